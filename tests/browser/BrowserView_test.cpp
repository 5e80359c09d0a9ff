// The web engine itself, headless: few tests, one view shared by all, since
// each start of the engine costs seconds.
#include "document/PreviewCopy.h"
#include "document/SaveEncoding.h"
#include "platform/BrowserView.h"
#include "platform/TextFile.h"
#include "shell/DocumentFile.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs before main makes the QApplication. The tests run as root, where the
// engine's sandbox refuses to start, and there is no GPU.
const bool engineEnvironment = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    platform::BrowserView::prepareEngine();
    return true;
}();

constexpr int kWaitMs = 15000;

QByteArray tallPage(const char* title)
{
    return QByteArray("<html><head><title>") + title
        + "</title></head><body><div style=\"height:5000px\">top</div>bottom</body></html>";
}

class EngineView : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        view = new platform::WebBrowserView;
        view->resize(800, 600);
        view->show();
    }
    static void TearDownTestSuite()
    {
        delete view;
        view = nullptr;
    }

    // Navigates and waits until the page has loaded; false when it did not.
    static bool load(const QString& pathOrAddress)
    {
        QSignalSpy done(view, &platform::BrowserView::navigateComplete);
        view->navigate(pathOrAddress);
        if (!done.wait(kWaitMs))
            return false;
        return done.back().at(1).toBool();
    }

    static bool scrolledTo(int y)
    {
        return QTest::qWaitFor([y] { return view->scrollY() == y; }, kWaitMs);
    }

    static inline platform::WebBrowserView* view = nullptr;
    QString folder = testsupport::makeTempFolder();
};

TEST_F(EngineView, ShowsALocalFileAndItsTitle)
{
    const QString path = testsupport::writeFile(
        folder + "/my page.htm", "<html><head><title>Local page</title></head><body>x</body></html>");
    ASSERT_TRUE(load(path));
    EXPECT_EQ(view->title(), "Local page");
    EXPECT_EQ(view->location(), QUrl::fromLocalFile(path).toString());
}

// A windows-1251 page with text typed into its title, saved as File > Save
// writes it: the browser, reading the page by its own declaration, shows the
// title the editor shows, whether the charset holds the text, references
// stand in, or the page went out as UTF-8 after a Yes.
TEST_F(EngineView, ASavedWindows1251PageShowsItsText)
{
    const QByteArray page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                            "<title>\xC6</title></head><body>x</body></html>\r\n";
    struct Case {
        const char* name;
        const char16_t* typed;  // after the title's first character
        const char16_t* shown;
    } cases[] = {
        {"held", u"\u0417\u20AC", u"\u0416\u0417\u20AC"},
        {"references", u"\u00E9\u4E2D", u"\u0416\u00E9\u4E2D"},
        {"utf-8 after yes", u"\u00E9</title><script>var s = '\u00E9';</script><title>",
         u"\u0416\u00E9"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = testsupport::writeFile(folder + QString("/page%1.htm").arg(n++), page);
        const platform::TextFileContent opened = platform::TextFile::read(path);
        ASSERT_EQ(opened.encoding, platform::TextEncoding::Charset) << c.name;
        QString text = opened.text;
        text.insert(text.indexOf(QStringLiteral("</title>")), QString::fromUtf16(c.typed));
        const auto plan = SaveEncoding::plan(text, path, opened.encoding, opened.charset,
                                             [](const QString&) { return true; });
        ASSERT_TRUE(plan) << c.name;
        ASSERT_TRUE(DocumentFile::write(path, plan->text, plan->encoding, opened.lineEnds, plan->charset)) << c.name;
        ASSERT_TRUE(load(path)) << c.name;
        EXPECT_EQ(view->title(), QString::fromUtf16(c.shown)) << c.name;
    }
}

TEST_F(EngineView, ARefreshOpensWhereThePreviousPageWasScrolled)
{
    const QByteArray page = tallPage("Tall");
    const QString document = testsupport::writeFile(folder + "/tall.html", page);
    ASSERT_TRUE(load(document));
    EXPECT_EQ(view->scrollY(), 0);

    // Each preview's script alone brings the copy back to the offset read
    // before it; a blank page between clears what the engine last reported.
    for (const auto& [trigger, offset] : {std::pair{PreviewCopy::Trigger::Tab1, 300},
                                          std::pair{PreviewCopy::Trigger::Timer, 1200}}) {
        view->setScrollY(offset);
        ASSERT_TRUE(scrolledTo(offset));
        const PreviewCopy::Copy copy =
            PreviewCopy::make(document, folder, QString::fromUtf8(page), trigger,
                              PreviewCopy::restoreOffset(view->title(), view->scrollY()));
        ASSERT_TRUE(PreviewCopy::write(copy));
        ASSERT_TRUE(load("about:blank"));
        ASSERT_TRUE(scrolledTo(0));
        ASSERT_TRUE(load(copy.path));
        EXPECT_TRUE(scrolledTo(offset)) << view->scrollY();
    }
}

TEST_F(EngineView, APageThatOpensWindowsGetsNone)
{
    testsupport::writeFile(folder + "/other.htm", "<html><body>other</body></html>");
    const QString path = testsupport::writeFile(
        folder + "/opener.htm",
        "<html><head><title>Opener</title></head><body>"
        "<script>window.open('other.htm', '_blank'); window.open('other.htm', 'named');</script>"
        "</body></html>");
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QSignalSpy refused(view, &platform::BrowserView::newWindowRefused);
    ASSERT_TRUE(load(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() >= 2; }, kWaitMs)) << refused.size();
    QTest::qWait(200);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(view->title(), "Opener");
    EXPECT_EQ(view->location(), QUrl::fromLocalFile(path).toString());
}

} // namespace
