// The web engine itself, headless: few tests, one view shared by all, since
// each start of the engine costs seconds.
#include "document/PreviewCopy.h"
#include "document/SaveEncoding.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/DesktopLauncher.h"
#include "platform/TextFile.h"
#include "shell/DocumentFile.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs before main makes the QApplication. The tests run as root, where the
// engine's sandbox refuses to start, and there is no GPU.
const bool engineEnvironment = [] {
    // Each variable is set only when it is empty, so a value given by whoever runs the tests is
    // kept.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    platform::BrowserView::prepareEngine();
    return true;
}();

// One timeout serves every wait in the file, since starting the engine and loading pages can take
// seconds.
constexpr int kWaitMs = 15000;

// The 5000-pixel div pushes "bottom" far below an 800 by 600 view, so the page can scroll to
// offsets such as 1200.
QByteArray tallPage(const char* title)
{
    return QByteArray("<html><head><title>") + title
        + "</title></head><body><div style=\"height:5000px\">top</div>bottom</body></html>";
}

class EngineView : public ::testing::Test {
protected:
    // The whole suite shares one view, so a test must not depend on what an earlier test left
    // loaded or scrolled.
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
        // The spy is made before navigate, so a completion signalled during the call is not
        // missed.
        QSignalSpy done(view, &platform::BrowserView::navigateComplete);
        view->navigate(pathOrAddress);
        if (!done.wait(kWaitMs))
            return false;
        // The second argument of the last emission is the success flag; a timeout returns false
        // before it is read.
        return done.back().at(1).toBool();
    }

    static bool scrolledTo(int y)
    {
        // scrollY is polled while the event loop runs, and the result is false if y is not reached
        // within kWaitMs.
        return QTest::qWaitFor([y] { return view->scrollY() == y; }, kWaitMs);
    }

    static inline platform::WebBrowserView* view = nullptr;
    // gtest makes a new fixture object for each test, so each test gets a fresh temporary folder.
    QString folder = testsupport::makeTempFolder();
};

TEST_F(EngineView, ShowsALocalFileAndItsTitle)
{
    // The space in the file name makes the location check depend on the encoding that
    // QUrl::fromLocalFile produces for it.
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
    // The title holds one byte in the declared charset. Each case inserts text after it and
    // expects that byte's character at the front of the shown title.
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
    // n gives each case its own file, page0.htm to page2.htm, so no case reads what the case
    // before it wrote.
    int n = 0;
    for (const Case& c : cases) {
        const QString path = testsupport::writeFile(folder + QString("/page%1.htm").arg(n++), page);
        const platform::TextFileContent opened = platform::TextFile::read(path);
        // The file must be recognised by its declared charset; otherwise the save would not start
        // from that charset.
        ASSERT_EQ(opened.encoding, platform::TextEncoding::Charset) << c.name;
        QString text = opened.text;
        // indexOf finds the only "</title>" in the page, so the insert lands inside the title. In
        // the third case the inserted text closes the title itself, and the expected title is the
        // first one.
        text.insert(text.indexOf(QStringLiteral("</title>")), QString::fromUtf16(c.typed));
        // The callback answers true to any question the plan asks, as a user pressing Yes would;
        // this is what lets the third case go out as UTF-8.
        const auto plan = SaveEncoding::plan(text, path, opened.encoding, opened.charset,
                                             [](const QString&) { return true; });
        ASSERT_TRUE(plan) << c.name;
        // Line ends come from the opened file, while text, encoding and charset come from the
        // plan.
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
    // A fresh load starts at the top, the point from which each case scrolls.
    EXPECT_EQ(view->scrollY(), 0);

    // Each preview's script alone brings the copy back to the offset read
    // before it; a blank page between clears what the engine last reported.
    for (const auto& [trigger, offset] : {std::pair{PreviewCopy::Trigger::Tab1, 300},
                                          std::pair{PreviewCopy::Trigger::Timer, 1200}}) {
        // The two cases use different offsets, so a restore that ignored the offset, or reused the
        // first one, would fail the second case.
        view->setScrollY(offset);
        ASSERT_TRUE(scrolledTo(offset));
        const PreviewCopy::Copy copy =
            PreviewCopy::make(document, folder, QString::fromUtf8(page), trigger,
                              PreviewCopy::restoreOffset(view->title(), view->scrollY()));
        ASSERT_TRUE(PreviewCopy::write(copy));
        ASSERT_TRUE(load("about:blank"));
        // Waiting for 0 confirms the reset before the copy loads; otherwise the old offset could
        // pass the final check.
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
    // The count is taken before the load, so any window opened for the page would show up as a
    // larger count.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QSignalSpy refused(view, &platform::BrowserView::newWindowRefused);
    ASSERT_TRUE(load(path));
    // The page makes two window.open calls, one to _blank and one to a named target, so two
    // refusals are awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() >= 2; }, kWaitMs)) << refused.size();
    // The short pause gives any late window time to appear before the count is compared.
    QTest::qWait(200);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    // The title and location are unchanged, so the refused opens did not navigate this view
    // either.
    EXPECT_EQ(view->title(), "Opener");
    EXPECT_EQ(view->location(), QUrl::fromLocalFile(path).toString());
}

// Stands in for the desktop's handlers, so an address handed to the desktop
// directly, past the program's own launcher, is seen and starts nothing.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // The slot name matches the "open" passed to QDesktopServices::setUrlHandler, which invokes it
    // by name with the URL.
    void open(const QUrl& url) { opened << url.toString(); }
};

// The innermost widget that takes the view's input, where a user's click lands.
QWidget* inputWidget(QWidget* w)
{
    // The loop follows the chain of focus proxies; a widget with no proxy is returned as it is.
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

TEST_F(EngineView, APageReadsNoFileAndSendsNothingYetShowsItsOwnFiles)
{
    // A local listener catches any network attempt by the page. No pending connection at the end
    // means nothing was sent.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QString port = QString::number(listener.serverPort());

    const QString site = folder + "/site";
    // One file sits outside the site folder and another beside the page. Neither text may appear
    // in the page's results.
    const QString secret = testsupport::writeFile(folder + "/private/secret.txt", "SECRET-ELSEWHERE");
    testsupport::writeFile(site + "/beside.txt", "SECRET-BESIDE");
    testsupport::writeFile(site + "/style.css", "body { color: rgb(1, 2, 3); }");
    testsupport::writeFile(site + "/own.js", "window.ownScript = 'ran';");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(site + "/picture.png"));
    // The private file's URL replaces ELSEWHERE and the listener's port replaces PORT before the
    // page is written; QString::replace returns the string, so the two calls chain.
    const QString elsewhere = QUrl::fromLocalFile(secret).toString();
    QString page = QStringLiteral(R"(<html><head><title>start</title>
<link rel="stylesheet" href="style.css"><script src="own.js"></script></head><body>
<img id="own" src="picture.png">
<iframe id="beside" src="beside.txt"></iframe><iframe id="elsewhere" src="ELSEWHERE"></iframe>
<script>
function xhr(u) { try { var x = new XMLHttpRequest(); x.open('GET', u, false); x.send(); return x.responseText; } catch (e) { return ''; } }
function frameText(id) { try { return document.getElementById(id).contentDocument.body.textContent; } catch (e) { return ''; } }
function fetched(u) { return fetch(u).then(function (r) { return r.text(); }).catch(function () { return ''; }); }
window.onload = function () {
  var r = { xhrBeside: xhr('beside.txt'), xhrElsewhere: xhr('ELSEWHERE'),
            frameBeside: frameText('beside'), frameElsewhere: frameText('elsewhere'),
            image: document.getElementById('own').naturalWidth,
            color: getComputedStyle(document.body).color, script: window.ownScript || '' };
  try { new WebSocket('ws://127.0.0.1:PORT/'); } catch (e) {}
  new Image().src = 'http://127.0.0.1:PORT/picture.png';
  Promise.all([fetched('beside.txt'), fetched('ELSEWHERE')]).then(function (t) {
    r.fetchBeside = t[0]; r.fetchElsewhere = t[1];
    document.title = 'done ' + JSON.stringify(r);
  });
};
</script></body></html>)");
    page.replace("ELSEWHERE", elsewhere).replace("PORT", port);
    ASSERT_TRUE(load(testsupport::writeFile(site + "/index.htm", page.toUtf8())));
    // The page reports by setting its title to "done " followed by JSON, because the title is what
    // the test can read back.
    ASSERT_TRUE(QTest::qWaitFor([] { return view->title().startsWith("done "); }, kWaitMs)) << view->title().toStdString();

    // mid(5) drops the five characters of "done ".
    const QJsonObject r = QJsonDocument::fromJson(view->title().mid(5).toUtf8()).object();
    // The page's helpers turn errors into empty strings, so every read, by XMLHttpRequest, fetch
    // or frame, beside the page or elsewhere, must come back empty.
    for (const char* read : {"xhrBeside", "xhrElsewhere", "fetchBeside", "fetchElsewhere", "frameBeside", "frameElsewhere"})
        EXPECT_EQ(r.value(read).toString().toStdString(), "") << read;
    // The 7-pixel width, the style-sheet colour and the script flag show that the page's own files
    // still load.
    EXPECT_EQ(r.value("image").toInt(), 7);
    EXPECT_EQ(r.value("color").toString(), "rgb(1, 2, 3)");
    EXPECT_EQ(r.value("script").toString(), "ran");
    // The wait gives the WebSocket and the image request time to reach the listener, had they been
    // sent.
    QTest::qWait(300);
    EXPECT_FALSE(listener.hasPendingConnections());
}

TEST_F(EngineView, ALinkToAnotherProgramAsksFirstAndAScriptStartsNone)
{
    // Launches are recorded in shell.calls and dialogs in dialogs.shown; dialogs.answers supplies
    // the replies.
    platform::RecordingLauncher shell;
    platform::ScriptedDialogs dialogs;
    DesktopHandler desktop;
    // Both schemes are routed to the handler, so an address reaching the desktop outside the
    // launcher lands in desktop.opened.
    for (const char* scheme : {"mailto", "customscheme"})
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    // The guard unsets both handlers on every exit, including a failed ASSERT, so later code gets
    // the default handling back.
    const auto restore = qScopeGuard([] {
        for (const char* scheme : {"mailto", "customscheme"})
            QDesktopServices::unsetUrlHandler(scheme);
    });

    // Each link is a 200-pixel block. With the body margin at 0, y=100 falls on the custom link
    // and y=300 on the mail link.
    const QByteArray links =
        "<a id=\"custom\" href=\"customscheme://x/y\" style=\"display:block;height:200px\">custom</a>"
        "<a id=\"mail\" href=\"mailto:a@b.example?body=chosen%20by%20the%20page\" "
        "style=\"display:block;height:200px\">mail</a>";
    const QString scripted = testsupport::writeFile(
        folder + "/scripted.htm",
        "<html><head><title>Scripted</title></head><body>" + links
            + "<script>window.onload = function () {"
              " window.open('customscheme://opened');"
              " document.getElementById('custom').click();"
              " window.location = 'mailto:s@b.example?body=from%20a%20script';"
              " setTimeout(function () { document.title = 'tried'; }, 500); };</script></body></html>");
    // The refused navigations end as failed loads of their own.
    view->navigate(scripted);
    // load is not used here, because the refused navigations end as failed loads. The title set
    // 500 ms after onload shows that the script's three attempts have all run.
    ASSERT_TRUE(QTest::qWaitFor([] { return view->title() == "tried"; }, kWaitMs));
    QTest::qWait(500);
    // The script's attempts produce no dialog, no launch and no desktop open.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(' ').toStdString();

    ASSERT_TRUE(load(testsupport::writeFile(folder + "/links.htm",
                                            "<html><head><title>Links</title></head><body style=\"margin:0\">" + links
                                                + "</body></html>")));
    QTest::qWait(300);
    // Answers are used in order: No for the first click's question, Yes for the second.
    dialogs.answers = {platform::Answer::No, platform::Answer::Yes};
    // The click at (40, 100) lands on the custom link.
    QTest::mouseClick(inputWidget(view), Qt::LeftButton, {}, QPoint(40, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 1; }, kWaitMs));
    EXPECT_EQ(dialogs.shown[0].kind, "yesNo");
    EXPECT_EQ(dialogs.shown[0].text, "Open customscheme://x/y with the program the desktop chooses?");
    QTest::qWait(300);
    // After No, nothing is launched.
    EXPECT_TRUE(shell.calls.isEmpty());

    // The click at (40, 300) lands on the mail link, and the queued Yes lets it through.
    QTest::mouseClick(inputWidget(view), Qt::LeftButton, {}, QPoint(40, 300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.calls.size() == 1; }, kWaitMs));
    EXPECT_EQ(dialogs.shown.size(), 2);
    // The launcher receives an empty program name, with the full address, query included, as its
    // only argument.
    EXPECT_EQ(shell.calls[0].program, "");
    EXPECT_EQ(shell.calls[0].arguments, QStringList{"mailto:a@b.example?body=chosen%20by%20the%20page"});
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(' ').toStdString();
    // The view stays on links.htm, so following the mail link did not navigate it.
    EXPECT_EQ(view->location(), QUrl::fromLocalFile(folder + "/links.htm").toString());
}

} // namespace

#include "BrowserView_test.moc"
