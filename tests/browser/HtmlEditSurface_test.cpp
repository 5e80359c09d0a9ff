// The visual editing surface on the real web engine: a page is loaded from a
// file, edited by command with the page's own scripts off, and saved back.
#include "platform/HtmlEditSurface.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;

class EngineSurface : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        surface = new platform::WebHtmlEditSurface;
        surface->resize(800, 600);
        surface->show();
    }
    static void TearDownTestSuite()
    {
        delete surface;
        surface = nullptr;
    }

    static bool load(const QString& path)
    {
        QSignalSpy done(surface, &platform::HtmlEditSurface::documentComplete);
        if (!surface->loadDocument(path))
            return false;
        return done.wait(kWaitMs) && done.back().at(0).toBool();
    }

    static QVariant run(const QString& script)
    {
        QVariant result;
        bool finished = false;
        surface->runScript(script, [&](const QVariant& v) {
            result = v;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, kWaitMs))
            ADD_FAILURE() << "script did not finish";
        return result;
    }

    // The file as the document would read it back.
    static QString save(const QString& path)
    {
        bool finished = false;
        bool ok = false;
        surface->saveDocument(path, [&](bool result) {
            ok = result;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, kWaitMs) || !ok)
            return QStringLiteral("<save failed>");
        return platform::TextFile::read(path).text;
    }

    static inline platform::WebHtmlEditSurface* surface = nullptr;
    QString folder = testsupport::makeTempFolder();
};

TEST_F(EngineSurface, BoldOnASelectionIsSavedAsMarkup)
{
    const QString path = testsupport::writeFile(
        folder + "/caching.htm",
        "\xEF\xBB\xBF<!DOCTYPE html>\r\n<html><head><title>T</title></head>"
        "<body><p id=\"p\">one two caf\xC3\xA9</p><script>document.title = 'ran';</script></body></html>\r\n");
    ASSERT_TRUE(load(path));
    EXPECT_TRUE(surface->isLoaded());
    EXPECT_EQ(run("document.designMode").toString(), "on");

    // Select "two" inside the paragraph.
    run("var t = document.getElementById('p').firstChild; var r = document.createRange();"
        "r.setStart(t, 4); r.setEnd(t, 7); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);");
    ASSERT_TRUE(surface->execCommand(platform::HtmlEditSurface::Bold, platform::HtmlEditSurface::OptionDontPrompt));

    const QString saved = save(path);
    EXPECT_TRUE(saved.startsWith("<!DOCTYPE html>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("one <b>two</b> caf\u00E9")) << saved.toStdString();
    // The page's own script never ran.
    EXPECT_TRUE(saved.contains("<title>T</title>")) << saved.toStdString();
}

TEST_F(EngineSurface, FontSizeAndAnXmlDeclarationSurviveASave)
{
    const QString path = testsupport::writeFile(
        folder + "/caching.htm",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<html><body><p id=\"p\">big</p></body></html>");
    ASSERT_TRUE(load(path));
    run("var t = document.getElementById('p').firstChild; var r = document.createRange();"
        "r.selectNodeContents(t); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);");
    ASSERT_TRUE(surface->execCommand(platform::HtmlEditSurface::FontSize, platform::HtmlEditSurface::OptionDontPrompt,
                                     qint32(5)));
    const QString saved = save(folder + "/out.htm");
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<font size=\"5\">big</font>")) << saved.toStdString();
}

TEST_F(EngineSurface, AMissingFileIsRefusedAndCommandsNeedAPage)
{
    EXPECT_FALSE(surface->loadDocument(folder + "/none.htm"));
    platform::WebHtmlEditSurface fresh;
    EXPECT_FALSE(fresh.isLoaded());
    EXPECT_FALSE(fresh.execCommand(platform::HtmlEditSurface::Bold, platform::HtmlEditSurface::OptionDontPrompt));
    bool ok = true;
    fresh.saveDocument(folder + "/x.htm", [&](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFile::exists(folder + "/x.htm"));
}

} // namespace
