// The thumbnail browser on a site folder of 200 photographs: what the window
// costs before it can be shown (listing and measuring), decoding every
// thumbnail small against decoding each picture whole and then scaling it,
// and the window from load to its last thumbnail.
#include "bench/BenchSupport.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "shell/MainWindow.h"
#include "tools/ThumbnailSheet.h"
#include "tools/ThumbnailBrowserDialog.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int PictureCount = 200;

// 180 camera-sized JPEGs and 20 screen-sized bitmaps, with enough detail
// that the JPEGs compress like photographs rather than flat colour.
class SiteFolder {
public:
    SiteFolder()
    {
        for (int i = 0; i < PictureCount; ++i) {
            const bool bitmap = i % 10 == 9;
            QImage image(bitmap ? QSize(800, 600) : QSize(1600, 1200), QImage::Format_RGB32);
            QPainter p(&image);
            QLinearGradient g(0, 0, image.width(), image.height());
            g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 160, 220));
            g.setColorAt(1, QColor::fromHsv((i * 91) % 360, 200, 90));
            p.fillRect(image.rect(), g);
            for (int k = 0; k < 60; ++k)
                p.fillRect((k * 131 + i * 17) % image.width(), (k * 71 + i * 29) % image.height(), 90, 60,
                           QColor::fromHsv((k * 53 + i) % 360, 255, 255));
            p.end();
            const QString name = QStringLiteral("photo%1.%2").arg(i, 3, 10, QLatin1Char('0'))
                                     .arg(bitmap ? QLatin1String("bmp") : QLatin1String("jpg"));
            image.save(platform::joinPath(dir.path(), name), bitmap ? "BMP" : "JPG", 85);
        }
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

const SiteFolder& site()
{
    static const SiteFolder folder;
    return folder;
}

QList<thumbnails::Picture> measured()
{
    QList<thumbnails::Picture> pictures;
    for (const QString& name : thumbnails::pictureFiles(site().path()))
        if (const auto p = thumbnails::measure(site().path(), name))
            pictures << *p;
    return pictures;
}

void BM_ThumbnailListAndMeasure(benchmark::State& state)
{
    site();  // made once, outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(measured().size());
    state.SetItemsProcessed(state.iterations() * PictureCount);
}
BENCHMARK(BM_ThumbnailListAndMeasure)->Unit(benchmark::kMillisecond);

void BM_ThumbnailDecodeSmall(benchmark::State& state)
{
    const QList<thumbnails::Picture> pictures = measured();
    for (auto _ : state)
        for (const thumbnails::Picture& p : pictures)
            benchmark::DoNotOptimize(thumbnails::thumbnail(p).constBits());
    state.SetItemsProcessed(state.iterations() * pictures.size());
}
BENCHMARK(BM_ThumbnailDecodeSmall)->Unit(benchmark::kMillisecond);

// For comparison: every picture read at its full size, then scaled down.
void BM_ThumbnailDecodeWholeThenScale(benchmark::State& state)
{
    const QList<thumbnails::Picture> pictures = measured();
    for (auto _ : state)
        for (const thumbnails::Picture& p : pictures) {
            const QImage whole = QImageReader(p.path).read();
            benchmark::DoNotOptimize(
                whole.scaled(thumbnails::thumbnailPixels(p.pixels), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).constBits());
        }
    state.SetItemsProcessed(state.iterations() * pictures.size());
}
BENCHMARK(BM_ThumbnailDecodeWholeThenScale)->Unit(benchmark::kMillisecond);

// Argument 0: until the window could be shown; 1: until every thumbnail is in.
void BM_ThumbnailBrowserLoad(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    MainWindow main;
    main.fileList.Path = site().path();
    for (auto _ : state) {
        ThumbnailBrowserDialog browser;
        browser.showSitePictures();
        if (state.range(0) == 1)
            browser.finishThumbnails();
        benchmark::DoNotOptimize(browser.pendingThumbnails());
        state.PauseTiming();
        browser.done(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * PictureCount);
}
BENCHMARK(BM_ThumbnailBrowserLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
