/*
 * Tests how the main window opens, counts, closes and saves document windows. It covers names
 * double-clicked in the website manager, the Open dialog's filter and multiple selection, dropped
 * files, untitled numbering, the status panels and the close prompt, including byte-for-byte and
 * encoding round trips. Each test builds a fresh Session, which has a temporary site folder and
 * helpers that count windows and write files into it. It then reads the messages, file requests
 * and prompts back from a platform::ScriptedDialogs created for that test. DialogRecorder hooks
 * dialog showing to capture what the image and sound dialogs held, and it puts the previous hook
 * back when it goes out of scope.
 */
#include "dialogs/DialogShow.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/SoundDialog.h"
#include "document/EditorWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/CommandLine.h"
#include "document/DocumentRouting.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

using testsupport::messagesShown;

namespace {

// A main window without the start-up's first document, its website manager
// folder a fresh temporary one.
struct Session : testsupport::MainWindowSession {
    // withPreviewPane is passed straight to MainWindowSession; only PreviewWindowsTakeTheFirstPage
    // asks for it.
    explicit Session(bool withPreviewPane = false) : MainWindowSession(withPreviewPane) {}
    // The number of MDI subwindows, which the tests compare with counter() to check that the
    // open-document count matches the windows actually present.
    qsizetype windows() const { return w->MDIArea->subWindowList().size(); }
    qint64 counter() const { return w->openDocumentCount(); }
    // Writes bytes to path(name) and returns the full path written, so the result can be passed
    // straight to openDocumentWindow; the default content is a small one-line page.
    QString file(const QString& name, const QByteArray& bytes = "<p>x</p>")
    {
        return testsupport::writeFile(path(name), bytes);
    }
    // Null when the active document window is not an EditorWindow, because qobject_cast returns
    // nullptr for other types.
    EditorWindow* active() const { return qobject_cast<EditorWindow*>(w->activeDocumentWindow()); }
    // Closes the active document window as its close box would.
    bool closeActive()
    {
        // Needs a current subwindow; with no document open, sub is null.
        QMdiSubWindow* sub = w->MDIArea->currentSubWindow();
        // close() returns false when the close event is refused, as when the save prompt is
        // cancelled or a save fails.
        const bool closed = sub->close();
        // Runs pending deleteLater deletions now, so a closed window is destroyed before the
        // caller reads windows() or counter().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
};

// Messages with the counter at the moment each was shown.
class CountingDialogs : public platform::ScriptedDialogs {
public:
    // Keeps a reference to the session, which must outlive this object.
    explicit CountingDialogs(const Session& s) : s_(s) {}
    QStringList log;
    void message(const QString& text, const QString& title) override
    {
        // Tags each message with the document count at that moment; for example, "Unable to load
        // file @1" means one document was open when the message appeared.
        log << text + QStringLiteral(" @") + QString::number(s_.counter());
        // Forwards to the base class so messagesShown() still sees the message.
        ScriptedDialogs::message(text, title);
    }

private:
    const Session& s_;
};

// What the image and sound dialogs held when they were shown.
struct ShownDialog {
    // "graphics" or "sound", matching the expect strings of the routing cases.
    QString kind;
    // For the image dialog these hold its URL, height and width boxes in that order; for the sound
    // dialog only text1 is used, holding its source box.
    QString text1, text2, text3;
};

// Records dialogs for as long as it is in scope; the hook captures this, so the object must stay
// where it was built.
class DialogRecorder {
public:
    DialogRecorder()
    {
        // setShowHook returns the hook it replaces, which the destructor restores so recorders do
        // not leak into later tests.
        previous_ = dialogs::setShowHook([this](QDialog& d) {
            if (auto* g = qobject_cast<ImageDialog*>(&d))
                shown.push_back({"graphics", g->urlEdit->text(), g->heightEdit->text(), g->widthEdit->text()});
            else if (auto* s = qobject_cast<SoundDialog*>(&d))
                shown.push_back({"sound", s->sourceEdit->text(), {}, {}});
        });
    }
    // Restores whatever hook was in place before this recorder was built.
    ~DialogRecorder() { dialogs::setShowHook(previous_); }
    std::vector<ShownDialog> shown;

private:
    dialogs::ShowHook previous_;
};

} // namespace

// Each case double-clicks one name and checks four things: how many windows opened, the active
// caption, any message shown, and which media dialog appeared with what values.
TEST(Documents, RoutingOfNamesInTheWebsiteManager)
{
    struct Case {
        const char* name;
        bool documentOpen;
        // The outcome expected for the name: a new document window, one of the two media dialogs,
        // a refusal message, no effect at all, or a load failure.
        const char* expect;  // "document", "graphics", "sound", "refused", "nothing", "failed"
        // text2 and text3 are the expected height and width boxes of the image dialog; they are
        // empty for every other outcome.
        const char* text2;
        const char* text3;
    };
    // The pictures and the sound are only dialogs when a document is open; without one the sound
    // does nothing. caching.htm is refused either way, and missing.htm is never written, so it
    // fails to load.
    const Case cases[] = {
        {"index.html", false, "document", "", ""},
        {"notes.json", false, "document", "", ""},  // contains ".js"
        {"photo.GIF", true, "graphics", "20", "30"},
        {"photo.png", true, "graphics", "", ""},
        {"song.wav", true, "sound", "", ""},
        {"song.wav", false, "nothing", "", ""},
        {"caching.htm", false, "refused", "", ""},
        {"caching.htm", true, "refused", "", ""},
        {"readme.md", false, "nothing", "", ""},
        {"missing.htm", false, "failed", "", ""},
    };
    // A fresh Session per case keeps windows and the counter from leaking between cases.
    for (const Case& c : cases) {
        Session s;
        s.file("index.html");
        s.file("notes.json", "{}");
        s.file("caching.htm");
        s.file("photo.GIF", testsupport::readFile(testsupport::dataPath("images/photo.gif")));
        s.file("photo.png", "not really a picture");
        s.file("song.wav", "RIFF");
        // The media cases need a document to insert into, so one is opened first; it is counted in
        // before.
        if (c.documentOpen) {
            ASSERT_TRUE(s.w->openDocumentWindow());
        }
        // Taken after the optional document opens, so opened counts only what the double-click
        // added.
        const qsizetype before = s.windows();
        platform::ScriptedDialogs answers;
        DialogRecorder recorder;

        s.w->onFileListDoubleClicked(QString::fromUtf8(c.name));

        const QString expect = QString::fromUtf8(c.expect);
        const qsizetype opened = s.windows() - before;
        // Exactly one new window for a document, none for every other outcome.
        EXPECT_EQ(opened, expect == "document" ? 1 : 0) << c.name;
        EXPECT_EQ(s.counter(), s.windows()) << c.name;
        if (expect == "document") {
            // The caption is the full path, site folder plus '/' plus the name.
            EXPECT_EQ(s.active()->caption(), s.site + QLatin1Char('/') + c.name) << c.name;
        }
        const QStringList messages = messagesShown(answers);
        // Only the refused and failed cases show a message, each exactly one.
        EXPECT_EQ(messages, expect == "refused"  ? QStringList{"Cannot Load Caching File."}
                            : expect == "failed" ? QStringList{"Unable to load file"}
                                                 : QStringList{})
            << c.name;
        if (expect == "graphics" || expect == "sound") {
            // The dialog's first box is the bare name that was double-clicked, not a full path.
            ASSERT_EQ(recorder.shown.size(), 1u) << c.name;
            EXPECT_EQ(recorder.shown[0].kind, expect) << c.name;
            EXPECT_EQ(recorder.shown[0].text1, QString::fromUtf8(c.name)) << c.name;
            EXPECT_EQ(recorder.shown[0].text2, QString::fromUtf8(c.text2)) << c.name;
            EXPECT_EQ(recorder.shown[0].text3, QString::fromUtf8(c.text3)) << c.name;
        } else {
            EXPECT_TRUE(recorder.shown.empty()) << c.name;
        }
    }
}

// other.png is never written to the site, yet it still opens the image dialog.
TEST(Documents, DialogsOpenFreshEachTime)
{
    // The image dialog is destroyed when it closes: a second image does not
    // inherit the first one's size.
    Session s;
    s.file("photo.GIF", testsupport::readFile(testsupport::dataPath("images/photo.gif")));
    ASSERT_TRUE(s.w->openDocumentWindow());
    DialogRecorder recorder;
    s.w->onFileListDoubleClicked("photo.GIF");
    s.w->onFileListDoubleClicked("other.png");
    ASSERT_EQ(recorder.shown.size(), 2u);
    // text3 is the width box; it is empty for the second image, while the first one showed 30.
    EXPECT_EQ(recorder.shown[1].text3, QString());
}

TEST(Documents, EmptyDocumentExtensionOpensNothing)
{
    // Builds MainWindow directly instead of a Session so that the document-type count of 0 is
    // written before the window is constructed and loads its state.
    testsupport::clearSettings();
    writeSetting(settings::PreferencesApp, settings::DocTypesSection, QStringLiteral("Count"), QStringLiteral("0"));
    shell::setCommandLine(QString());
    auto w = std::make_unique<MainWindow>();
    w->loadInitialState();
    const QString site = testsupport::makeTempFolder();
    w->fileList.Path = site;
    const QString page = testsupport::writeFile(site + "/index.html", "<p>x</p>");
    // With zero entries there are no document extensions at all.
    ASSERT_EQ(w->getDocTypes(), QString());

    platform::ScriptedDialogs answers;
    // The same page goes through three routes: double-click, drop, and the File Open menu.
    w->onFileListDoubleClicked("index.html");
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(page)});
    w->onFilesDropped(&drop);
    w->mnuOpenItem_Click();

    // The one window is the one a plain MainWindow starts with; none of the three routes adds
    // another.
    EXPECT_EQ(w->MDIArea->subWindowList().size(), 1);
    // The three routes together show this message only once.
    EXPECT_EQ(messagesShown(answers), QStringList{"Invalid Document Type."});
    ASSERT_EQ(answers.fileRequests.size(), 1);
    // With no entries the first filter pair still gets the bare pattern "*", so the filter string
    // stays well formed.
    EXPECT_TRUE(answers.fileRequests[0].filter.startsWith("All Web Documents |*|HTML Documents (*.htm;*.html)|"));
}

TEST(Documents, OpenFilterAndMultipleFiles)
{
    Session s;
    const QString a = s.file("a.htm");
    const QString b = s.file("b.php");
    platform::ScriptedDialogs answers;
    // Three files are chosen; the middle one does not exist.
    answers.openResults << QStringList{a, s.site + "/gone.htm", b};
    s.w->mnuOpenItem_Click();

    ASSERT_EQ(answers.fileRequests.size(), 1);
    const platform::FileDialogOptions& o = answers.fileRequests[0];
    EXPECT_TRUE(o.multiSelect);
    EXPECT_EQ(o.folder, s.site);
    // The first pair joins every web extension, listed alphabetically, and each later pair gives a
    // label and its pattern, separated by '|'.
    EXPECT_EQ(o.filter,
              "All Web Documents |*.asa;*.asp;*.css;*.hta;*.htm;*.html;*.inc;*.js;*.jsp;*.php;*.smil;*.txt;*.vbs;"
              "*.xml|HTML Documents (*.htm;*.html)|*.htm;*.html|HTML Applications (*.hta)|*.hta|Active Server "
              "Files (*.asp)|*.asp|Hypertext Preprocessor Files (*.php)|*.php|Synchronized Multimedia Integration "
              "Language Files (*.smil)|*.smil|Style Sheet Files (*.css)|*.css|Extensible Markup Language Files "
              "(*.xml)|*.xml|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // The file that fails ends the command quietly; the ones after it stay closed.
    EXPECT_EQ(s.windows(), 1);
    // Only a.htm opened: the missing file stopped the command, so b.php was never loaded, and no
    // message was shown.
    EXPECT_EQ(s.counter(), 1);
    EXPECT_TRUE(messagesShown(answers).isEmpty());

    // With no entries at all the first pair still has a pattern.
    EXPECT_TRUE(DocumentRouting::openFilter({}).startsWith("All Web Documents |*|HTML Documents"));
}

TEST(Documents, UntitledNumbersAreNotReused)
{
    Session s;
    ASSERT_TRUE(s.w->openDocumentWindow());
    ASSERT_TRUE(s.w->openDocumentWindow());
    // The second untitled window is named "New 2", and the subwindow's title matches the caption.
    EXPECT_EQ(s.active()->caption(), "New 2");
    EXPECT_EQ(s.w->MDIArea->currentSubWindow()->windowTitle(), "New 2");
    EXPECT_EQ(s.counter(), 2);
    ASSERT_TRUE(s.closeActive());
    EXPECT_EQ(s.counter(), 1);
    // After "New 2" closes the counter is back at 1, yet the next untitled window is "New 3"; the
    // number does not drop back.
    ASSERT_TRUE(s.w->openDocumentWindow());
    EXPECT_EQ(s.active()->caption(), "New 3");
    EXPECT_EQ(s.counter(), 2);
    EXPECT_EQ(s.windows(), 2);
}

TEST(Documents, CounterFollowsTheWindows)
{
    Session s;
    const QString page = s.file("page.htm");
    // The same file twice gives two windows.
    ASSERT_TRUE(s.w->openDocumentWindow(page));
    ASSERT_TRUE(s.w->openDocumentWindow(page));
    EXPECT_EQ(s.active()->caption(), page);
    // A freshly loaded file starts with no unsaved changes.
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
    EXPECT_EQ(s.counter(), 2);
    // A failed load leaves no window behind.
    EXPECT_FALSE(s.w->openDocumentWindow(s.site + "/gone.htm"));
    EXPECT_EQ(s.windows(), 2);
    EXPECT_EQ(s.counter(), 2);
    // Destroyed without a close request, the window still leaves the count.
    delete s.w->MDIArea->subWindowList().first();
    EXPECT_EQ(s.counter(), 1);
    ASSERT_TRUE(s.closeActive());
    EXPECT_EQ(s.counter(), 0);
    // With no documents left, the Tools menu is disabled.
    EXPECT_FALSE(s.w->toolsMenu->menuAction()->isEnabled());
}

// The size and line panels speak of the active document; with none left
// they are empty rather than the last one's.
TEST(Documents, StatusPanelsEmptyOnceTheLastDocumentCloses)
{
    Session s;
    ASSERT_TRUE(s.w->openDocumentWindow(s.file("one.htm", "<p>one</p>\r\n<p>two</p>")));
    ASSERT_TRUE(s.w->openDocumentWindow(s.file("two.htm", "<p>x</p>")));
    // Caret at offset 3 of the single line in two.htm, the active document.
    s.active()->sourceEditor->setSelStart(3);
    // Panel 2 gives the active file's size: "<p>x</p>" is 8 bytes. Panel 6 gives the caret's line,
    // here 1.
    EXPECT_EQ(s.w->mainStatusBar->panelText(2), QStringLiteral("8 bytes"));
    EXPECT_EQ(s.w->mainStatusBar->panelText(6), QStringLiteral("1"));

    // Close All returns true when every window closed; the deferred deletes are then flushed
    // before the counts are read.
    ASSERT_TRUE(s.w->onCloseAllTriggered());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.counter(), 0);
    EXPECT_EQ(s.w->mainStatusBar->panelText(2), QString());
    EXPECT_EQ(s.w->mainStatusBar->panelText(6), QString());
}

TEST(Documents, DropsOpenDocumentsByFileName)
{
    Session s;
    const QString a = s.file("a.htm");
    const QString c = s.file("c.css");
    // A folder whose name ends in .htm, holding a .md file, shows that the type is judged by the
    // file's own name and not its path.
    QDir().mkpath(s.site + "/site.htm");
    const QString inFolder = testsupport::writeFile(s.site + "/site.htm/notes.md", "x");

    CountingDialogs answers(s);
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(inFolder), QUrl::fromLocalFile(s.site + "/gone.htm"),
                  QUrl::fromLocalFile(c)});
    // The four URLs are handled in order: a.htm opens, notes.md is refused, gone.htm fails, and
    // c.css opens.
    s.w->onFilesDropped(&drop);

    // Both messages carry @1: each appeared while only a.htm was open, so one bad entry does not
    // stop the ones after it, unlike the Open dialog.
    EXPECT_EQ(answers.log, (QStringList{"Invalid Document Type. @1", "Unable to load file @1"}));
    EXPECT_EQ(s.windows(), 2);
    EXPECT_EQ(s.counter(), 2);
    // The last file dropped ends up active.
    EXPECT_EQ(s.active()->caption(), c);

    QMimeData text;
    text.setText("<p>no files</p>");
    // A drop with text and no URLs opens nothing.
    s.w->onFilesDropped(&text);
    EXPECT_EQ(s.windows(), 2);
}

TEST(Documents, PreviewWindowsTakeTheFirstPage)
{
    Session s(true);
    // In a preview session, "Manual" as the second argument leads InitNav to a path ending in
    // documentation/manual.htm, while a URL is stored as given.
    ASSERT_TRUE(s.w->openDocumentWindow(QStringLiteral("New"), QStringLiteral("Manual")));
    EXPECT_TRUE(s.active()->hasPreviewPane());
    EXPECT_TRUE(s.w->InitNav.endsWith("documentation/manual.htm"));
    ASSERT_TRUE(s.w->openDocumentWindow(QStringLiteral("New"), QStringLiteral("http://example.org/")));
    EXPECT_EQ(s.w->InitNav, "http://example.org/");

    Session plain(false);
    plain.w->InitNav = "kept";
    ASSERT_TRUE(plain.w->openDocumentWindow());
    EXPECT_FALSE(plain.active()->hasPreviewPane());
    // Without a preview pane, opening a document leaves InitNav as it was.
    EXPECT_EQ(plain.w->InitNav, "kept");
}

TEST(Documents, ClosePrompt)
{
    enum class Doc { Titled, Untitled };
    struct Case {
        const char* name;
        Doc doc;
        const char* text;
        bool saved;
        QList<platform::Answer> answers;
        // A null saveAs means no Save As dialog is expected; an empty one means the dialog is
        // cancelled; any other value is a file name inside the site.
        const char* saveAs;   // nullptr: no Save As expected; "" cancelled; else a name in the site
        // asked: whether the Yes/No/Cancel save prompt appears. closes: whether the window goes
        // away. canceler: the expected value of MainWindow::Canceler afterwards.
        bool asked;
        bool closes;
        bool canceler;
        const char* fileAfter;  // content of the written file; nullptr: the original stays
    };
    using platform::Answer;
    // An empty untitled document closes silently, but an empty titled one still asks. Yes on a
    // titled file writes it in place, while an untitled one goes through Save As.
    const Case cases[] = {
        {"saved never asks", Doc::Titled, "changed", true, {}, nullptr, false, true, false, nullptr},
        {"empty untitled never asks", Doc::Untitled, "", false, {}, nullptr, false, true, false, nullptr},
        {"empty titled asks", Doc::Titled, "", false, {Answer::No}, nullptr, true, true, false, nullptr},
        {"yes on titled writes the text", Doc::Titled, "<p>a</p>\r\n<p>b</p>", false, {Answer::Yes}, nullptr, true,
         true, false, "<p>a</p>\r\n<p>b</p>"},
        {"yes on untitled saves as", Doc::Untitled, "<p>new</p>", false, {Answer::Yes}, "out.htm", true, true, false,
         "<p>new</p>"},
        {"cancelled save as keeps the window", Doc::Untitled, "<p>new</p>", false, {Answer::Yes}, "", true, false,
         true, nullptr},
        {"save as over a file asks first", Doc::Untitled, "<p>new</p>", false, {Answer::Yes, Answer::No},
         "existing.htm", true, false, true, nullptr},
        {"no closes without writing", Doc::Titled, "changed", false, {Answer::No}, nullptr, true, true, false,
         nullptr},
        {"cancel keeps the window", Doc::Titled, "changed", false, {Answer::Cancel}, nullptr, true, false, true,
         nullptr},
    };
    for (const Case& c : cases) {
        Session s;
        const QString page = s.file("page.htm", "original");
        const QString existing = s.file("existing.htm", "existing");
        // Titled cases open page.htm; untitled cases open a new blank window.
        ASSERT_TRUE(c.doc == Doc::Titled ? s.w->openDocumentWindow(page) : s.w->openDocumentWindow()) << c.name;
        EditorWindow* form = s.active();
        form->sourceEditor->setText(QString::fromUtf8(c.text));
        // markSaved clears the unsaved state even though the text was just replaced.
        if (c.saved)
            form->markSaved();
        // Reset so the test sees only what this close does to Canceler.
        s.w->Canceler = false;

        platform::ScriptedDialogs answers;
        answers.answers = c.answers;
        if (c.saveAs)
            answers.saveResults << (QString::fromUtf8(c.saveAs).isEmpty() ? QString() : s.site + '/' + c.saveAs);
        const bool closed = s.closeActive();

        EXPECT_EQ(closed, c.closes) << c.name;
        EXPECT_EQ(s.windows(), c.closes ? 0 : 1) << c.name;
        EXPECT_EQ(s.counter(), c.closes ? 0 : 1) << c.name;
        // Canceler ends up true exactly in the cases where the close is refused.
        EXPECT_EQ(s.w->Canceler, c.canceler) << c.name;
        qsizetype asked = 0;
        // Only the yes/no/cancel prompts are counted; the replace question at Save As is another
        // kind and is left out.
        for (const auto& shown : answers.shown)
            if (shown.kind == "yesNoCancel") {
                ++asked;
                EXPECT_EQ(shown.text, "Do you want to save your document") << c.name;
                EXPECT_EQ(shown.title, "You have not saved your file") << c.name;
            }
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.name;
        if (c.saveAs) {
            // No at the replace question goes back to the dialog, cancelled here.
            const bool refused = c.answers.size() > 1 && c.answers[1] == Answer::No;
            ASSERT_EQ(answers.fileRequests.size(), refused ? 2 : 1) << c.name;
            // Save As offers only .htm files and starts in the site folder.
            EXPECT_EQ(answers.fileRequests[0].filter, "HTML Files (*.htm)|*.htm") << c.name;
            EXPECT_EQ(answers.fileRequests[0].folder, s.site) << c.name;
        } else {
            EXPECT_TRUE(answers.fileRequests.isEmpty()) << c.name;
        }
        // The file that should have been written: page.htm for titled cases, the chosen name for
        // untitled ones, and none when Save As was cancelled.
        const QString written = c.doc == Doc::Titled ? page
                              : c.saveAs && *c.saveAs ? s.site + '/' + c.saveAs
                                                      : QString();
        if (c.fileAfter) {
            EXPECT_EQ(testsupport::readFile(written), QByteArray(c.fileAfter)) << c.name;
            // A successful save on close adds the file to the recent-files list.
            EXPECT_TRUE(s.w->RecentFiles.contains(written)) << c.name;
        } else {
            // When nothing should be written, both page.htm and existing.htm keep their original
            // content, which also shows that No at the replace question leaves existing.htm
            // untouched.
            EXPECT_EQ(testsupport::readFile(page), QByteArray("original")) << c.name;
            EXPECT_EQ(testsupport::readFile(existing), QByteArray("existing")) << c.name;
        }
    }
}

TEST(Documents, FailedSaveOnCloseKeepsTheWindow)
{
    Session s;
    const QString folder = s.site + "/sub";
    const QString page = testsupport::writeFile(folder + "/page.htm", "original");
    ASSERT_TRUE(s.w->openDocumentWindow(page));
    s.active()->sourceEditor->setText("changed");
    // Removing the folder after the file is open makes the save on close fail.
    ASSERT_TRUE(QDir(folder).removeRecursively());

    platform::ScriptedDialogs answers;
    answers.answers << platform::Answer::Yes;
    // The failed save refuses the close: an error message is shown, the window and the count stay,
    // and Canceler is set.
    EXPECT_FALSE(s.closeActive());
    EXPECT_EQ(messagesShown(answers), QStringList{"Cannot save file.  It may be locked or read-only."});
    EXPECT_EQ(s.windows(), 1);
    EXPECT_EQ(s.counter(), 1);
    EXPECT_TRUE(s.w->Canceler);
}

TEST(Documents, OpenedAndSavedFilesComeBackByteForByte)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"utf-8", QByteArray("<p>caf\xc3\xa9 \xe2\x82\xac</p>\r\n<p>x</p>\r\n")},
        {"utf-8 with BOM", QByteArray("\xef\xbb\xbf<p>\xc3\xa9</p>\r\n")},
        {"BOM, then a byte that is no utf-8", QByteArray("\xef\xbb\xbf<p>caf\xe9</p>\r\n")},
        {"windows-1252", QByteArray("<p>caf\xe9 \x80 \x93quoted\x94</p>\r\n")},
        {"lf only", QByteArray("<p>a</p>\n<p>b</p>\n")},
        {"no final line end", QByteArray("<p>a</p>\r\n<p>b</p>")},
    };
    for (const Case& c : cases) {
        Session s;
        const QString page = s.file("page.htm", c.bytes);
        ASSERT_TRUE(s.w->openDocumentWindow(page)) << c.name;
        // markUnsaved makes the close prompt appear without changing the text, so the save writes
        // back exactly what was loaded.
        s.active()->markUnsaved();
        platform::ScriptedDialogs answers;
        answers.answers << platform::Answer::Yes;
        ASSERT_TRUE(s.closeActive()) << c.name;
        // The encoding, byte order mark, line endings and missing final line end must all survive
        // the load and save unchanged.
        EXPECT_EQ(testsupport::readFile(page), c.bytes) << c.name;
    }
}

TEST(Documents, TextTheFileEncodingLacksIsNotLost)
{
    // Saved from the close prompt: a page takes a character reference, a
    // text file goes out as UTF-8 once the user agrees.
    struct Case {
        const char* name;
        QList<platform::Answer> answers;
        QByteArray saved;
    } cases[] = {
        {"page.htm", {platform::Answer::Yes}, "caf\xe9 &#20013;"},
        {"notes.txt", {platform::Answer::Yes, platform::Answer::Yes}, "caf\xc3\xa9 \xe4\xb8\xad"},
    };
    for (const Case& c : cases) {
        Session s;
        const QString page = s.file(c.name, QByteArray("caf\xe9"));
        ASSERT_TRUE(s.w->openDocumentWindow(page)) << c.name;
        // The new text holds one character that the file's original single-byte encoding cannot
        // hold.
        s.active()->sourceEditor->setText(QString::fromUtf8("caf\xc3\xa9 \xe4\xb8\xad"));
        platform::ScriptedDialogs answers;
        answers.answers << c.answers;
        ASSERT_TRUE(s.closeActive()) << c.name;
        // The page needs only the save prompt; the text file also asks once more before switching
        // to UTF-8, so the number of prompts shown equals the number of answers.
        EXPECT_EQ(answers.shown.size(), c.answers.size()) << c.name;
        EXPECT_EQ(testsupport::readFile(page), c.saved) << c.name;
    }
}
