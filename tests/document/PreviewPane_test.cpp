// The preview pane of a document window, over a browser that records what it
// was asked to show: which copy is written where, with which script, and when.
#include "document/PreviewDocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

using PreviewCopy::Trigger;

// Each test gets its own temporary site folder and a shown main window that uses it. Messages
// shown by the program are collected in `dialogs` for the tests to check.
class PreviewPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `site` is set by its member initializer when the fixture is built, so it is ready by the
        // time SetUp passes it to the main window.
        main = testsupport::showMainWindow(true, site, {900, 700});
    }

    // An untitled document, or the file at `path`, with `text` typed in.
    PreviewDocumentWindow* open(const QString& text, const QString& path = QStringLiteral("New"))
    {
        EXPECT_TRUE(main->openDocumentWindow(path));
        auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
        EXPECT_NE(form, nullptr);
        // The first-page timer is stopped, so a start page can never navigate during a test and
        // mix its navigation into the ones being checked.
        form->firstPageTimer->stop();
        form->sourceEditor->setText(text);
        return form;
    }
    static platform::FakeBrowserView& pane(PreviewDocumentWindow* form)
    {
        // The cast takes the window's browser to be a FakeBrowserView. Its navigations list
        // records each page asked for, and its title and scroll position can be set by a test.
        return *static_cast<platform::FakeBrowserView*>(form->previewBrowser);
    }
    // Only files are listed, so an empty list means no copy was written.
    QStringList siteFiles() const { return QDir(site).entryList(QDir::Files); }

    platform::ScriptedDialogs dialogs;
    QString site = testsupport::makeTempFolder();
    std::unique_ptr<MainWindow> main;
};

TEST_F(PreviewPane, TheFirstPageComesAfterTheDelayAndWritesNothing)
{
    // A window opened with a start page keeps the browser hidden until its first-page timer fires,
    // waiting here at most 3000 ms. It then navigates straight to that page, shows the browser,
    // stops the timer and writes no copy.
    ASSERT_TRUE(main->openDocumentWindow(QStringLiteral("New"), site + "/start page.htm"));
    auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->previewBrowser->isVisibleTo(form));
    EXPECT_TRUE(pane(form).navigations.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane(form).navigations.isEmpty(); }, 3000));
    EXPECT_EQ(pane(form).navigations, QStringList{site + "/start page.htm"});
    EXPECT_TRUE(form->previewBrowser->isVisibleTo(form));
    EXPECT_FALSE(form->firstPageTimer->isActive());
    EXPECT_TRUE(siteFiles().isEmpty());
}

TEST_F(PreviewPane, PreviewNowWritesTheCopyAndShowsIt)
{
    struct Case {
        const char* name;
        QString document;  // "New" or a file name in the site folder
        QString title;     // of the page shown before
        int scrolled;
        QString copy;      // expected copy, in the site folder
        bool script;
        int restored;
    };
    // Tab 1 writes the copy, records it in MyPath, navigates to it first, shows the browser and
    // stops the delay timer. The cases share one folder, so the caching.htm written for the
    // untitled case is still there when b.htm is previewed; its expected name shows that an
    // earlier copy of the program's own does not push the name on. A style sheet gets no script,
    // so its restored value is never used.
    const Case cases[] = {
        {"untitled", "New", "Page", 300, "caching.htm", true, 300},
        {"html beside the document", "a.html", "Page", 120, "caching.html", true, 120},
        {"the manual is not restored", "b.htm", "Lorvane XI Manual", 900, "caching.htm", true, 0},
        {"style sheet without script", "style.css", "Page", 50, "caching.css", false, 0},
        {"document named like its copy", "caching.htm", "Page", 0, "caching1.htm", true, 0},
    };
    const QString text = "<p>one</p>\r\n<p>two</p>";
    for (const Case& c : cases) {
        // For a named document a file holding "x" is written first, so the last check can show the
        // document itself was left untouched.
        const QString path = c.document == "New" ? c.document : testsupport::writeFile(site + "/" + c.document, "x");
        PreviewDocumentWindow* form = open(text, path);
        // These are set before the click because the copy's script takes its offset from the page
        // on show and its title.
        pane(form).currentTitle = c.title;
        pane(form).currentScrollY = c.scrolled;
        form->onPreviewTabClicked(1);

        const QString copy = site + "/" + c.copy;
        EXPECT_EQ(form->MyPath, copy) << c.name;
        // value(0) gives an empty string when nothing was navigated, so a missing navigation fails
        // the check without indexing out of range.
        EXPECT_EQ(pane(form).navigations.value(0), copy) << c.name;
        EXPECT_TRUE(form->previewBrowser->isVisibleTo(form)) << c.name;
        EXPECT_FALSE(form->previewDelayTimer->isActive()) << c.name;
        const QString tail = c.script ? PreviewCopy::scrollScript(Trigger::Tab1, c.restored) : QString();
        EXPECT_EQ(testsupport::readFile(copy), (text + "\r\n" + tail).toUtf8()) << c.name;
        if (c.document != "New") {
            EXPECT_EQ(testsupport::readFile(path), "x") << c.name;
        }
    }
    // None of the five cases may show a message.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(PreviewPane, PreviewNowOfAnEmptyDocumentDoesNothingButStopTheTimer)
{
    // The delay timer is running after open even with empty text. Tab 1 then only stops it: no
    // path, no navigation and no file.
    PreviewDocumentWindow* form = open(QString());
    ASSERT_TRUE(form->previewDelayTimer->isActive());
    form->onPreviewTabClicked(1);
    EXPECT_FALSE(form->previewDelayTimer->isActive());
    EXPECT_TRUE(form->MyPath.isEmpty());
    EXPECT_TRUE(pane(form).navigations.isEmpty());
    EXPECT_TRUE(siteFiles().isEmpty());
}

TEST_F(PreviewPane, PreviewNowThatCannotWriteSaysSo)
{
    PreviewDocumentWindow* form = open("<p>x</p>");
    // Pointing the file list at a folder that does not exist makes the untitled copy's write fail.
    // Tab 1 reports this with one message and navigates nowhere.
    main->fileList.Path = site + "/gone";
    form->onPreviewTabClicked(1);
    EXPECT_EQ(dialogs.messages(), QStringList{"Trouble with the built-in browser"});
    EXPECT_TRUE(pane(form).navigations.isEmpty());
}

TEST_F(PreviewPane, AutomaticPreviewFollowsTheBoxAndTheText)
{
    PreviewDocumentWindow* form = open(QString());
    const QString copy = site + "/caching.htm";

    // Unticked, or with nothing to show: the timer ticks on without effect.
    form->onPreviewDelayTimeout();
    // First with the box unticked, then ticked over empty text, each timeout leaves the timer
    // running and writes nothing.
    form->autoPreviewCheck->setChecked(true);
    form->onPreviewDelayTimeout();
    EXPECT_TRUE(form->previewDelayTimer->isActive());
    EXPECT_TRUE(siteFiles().isEmpty());

    form->autoPreviewCheck->setChecked(false);
    form->sourceEditor->setText("<p>x</p>");
    form->onPreviewDelayTimeout();
    EXPECT_TRUE(form->previewDelayTimer->isActive());
    EXPECT_TRUE(siteFiles().isEmpty());

    // Ticked and with text, a timeout writes the copy with the Timer script at the shown page's
    // scroll of 75, navigates to it and stops the timer. Unlike tab 1, it leaves MyPath empty.
    form->autoPreviewCheck->setChecked(true);
    pane(form).currentScrollY = 75;
    form->onPreviewDelayTimeout();
    EXPECT_EQ(testsupport::readFile(copy), ("<p>x</p>\r\n" + PreviewCopy::scrollScript(Trigger::Timer, 75)).toUtf8());
    EXPECT_EQ(pane(form).navigations, QStringList{copy});
    EXPECT_TRUE(form->MyPath.isEmpty()) << "only tab 1 records its path";
    EXPECT_FALSE(form->previewDelayTimer->isActive());

    // The next change starts the delay again.
    form->sourceEditor->setText("<p>y</p>");
    EXPECT_TRUE(form->previewDelayTimer->isActive());
}

TEST_F(PreviewPane, AFailedAutomaticPreviewIsSilentAndStopsTheTimer)
{
    // A failed automatic preview shows no message and navigates nowhere. It also stops the timer,
    // so the failure does not repeat on every tick.
    PreviewDocumentWindow* form = open("<p>x</p>");
    form->autoPreviewCheck->setChecked(true);
    main->fileList.Path = site + "/gone";
    form->onPreviewDelayTimeout();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(pane(form).navigations.isEmpty());
    EXPECT_FALSE(form->previewDelayTimer->isActive());
}

TEST_F(PreviewPane, TheCopyIsWrittenInTheDocumentsEncoding)
{
    struct Case {
        const char* name;
        QByteArray file;     // the document as stored
        QString typed;       // appended to its text
        QByteArray copy;     // the copy's text before its line end and script
    };
    // Each document is a .css file, so no script is added and the copy is its text plus CRLF. The
    // documents take new names doc0, doc1 and so on, while every case overwrites the same
    // caching.css. The expected bytes show that the copy keeps the document's stored form, mark
    // included, and that adding U+0151 moves the whole copy to UTF-8.
    const Case cases[] = {
        {"windows-1252 stays so", "caf\xE9", "", "caf\xE9"},
        {"utf-8 stays so", "caf\xC3\xA9", "", "caf\xC3\xA9"},
        {"utf-8 with its mark", "\xEF\xBB\xBF" "caf\xC3\xA9", "", "\xEF\xBB\xBF" "caf\xC3\xA9"},
        // A character the code page lacks would turn into "?": UTF-8 instead,
        // as a save of the same text would write.
        {"windows-1252 that cannot hold the text", "caf\xE9", QString(QChar(0x0151)), "caf\xC3\xA9\xC5\x91"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = testsupport::writeFile(site + QString("/doc%1.css").arg(n++), c.file);
        ASSERT_TRUE(main->openDocumentWindow(path)) << c.name;
        auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
        form->firstPageTimer->stop();
        // Text() is the document as decoded from its file. Appending `typed` can give text that
        // the stored encoding cannot hold.
        form->sourceEditor->setText(form->sourceEditor->Text() + c.typed);
        form->onPreviewTabClicked(1);
        EXPECT_EQ(testsupport::readFile(site + "/caching.css"), c.copy + "\r\n") << c.name;
    }
}

TEST_F(PreviewPane, TheFourthTabSwapsTheArrangement)
{
    PreviewDocumentWindow* form = open("<p>x</p>");
    // The window is maximized so both arrangements have room and the geometry checks are
    // meaningful. Vertical is then set to false and the panes laid out, so every run starts from
    // the same arrangement.
    qobject_cast<QMdiSubWindow*>(form->parentWidget())->showMaximized();
    form->Vertical = false;
    form->arrangePanes();
    const auto besideTheEditor = [form] { return form->previewBrowser->x() > form->sourceEditor->geometry().right(); };
    const auto belowTheEditor = [form] { return form->previewBrowser->y() > form->sourceEditor->geometry().bottom(); };
    ASSERT_TRUE(belowTheEditor());
    // Each tab 4 click flips Vertical and lays the panes out again, moving the browser from below
    // the editor to beside it and back, without writing a copy.
    form->onPreviewTabClicked(4);
    EXPECT_TRUE(form->Vertical);
    EXPECT_TRUE(besideTheEditor());
    form->onPreviewTabClicked(4);
    EXPECT_FALSE(form->Vertical);
    EXPECT_TRUE(belowTheEditor());
    EXPECT_TRUE(siteFiles().isEmpty());
}

TEST_F(PreviewPane, AFinishedPageGivesTheEditorTheFocusOfTheActiveDocumentOnly)
{
    // The main window is made active so that hasFocus can report true for its widgets.
    QApplication::setActiveWindow(main.get());
    PreviewDocumentWindow* behind = open("<p>behind</p>");
    PreviewDocumentWindow* front = open("<p>front</p>");
    ASSERT_EQ(main->activeDocumentWindow(), front);
    front->onPreviewTabClicked(1);
    // When front's page finishes loading, front's editor gets the focus. A page that later
    // finishes in the window behind neither activates that window nor takes the focus from front's
    // editor.
    pane(front).completeNavigation();
    EXPECT_TRUE(front->sourceEditor->hasFocus());

    behind->previewBrowser->navigate(site + "/x.htm");
    pane(behind).completeNavigation();
    EXPECT_EQ(main->activeDocumentWindow(), front);
    EXPECT_TRUE(front->sourceEditor->hasFocus());
}

} // namespace
