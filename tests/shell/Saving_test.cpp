/*
 * Checks how the main window saves documents to disk. Opening and saving must keep a file's
 * encoding, byte-order mark and line-end style byte for byte, and Save As must run through
 * scripted save dialogs and replace questions. Saves must fail without harming the old file when
 * the target is unwritable, the disk is full or the permission bits forbid writing. A full disk is
 * imitated with the process's file-size limit, held by FileSizeLimit or set directly in a
 * death-test child. The last tests cover pages in legacy charsets, whose saved bytes
 * asTheBrowserReads decodes through the page's own charset declaration.
 */
#include "document/EditorWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/CharsetDeclaration.h"
#include "platform/StatusBar.h"
#include "platform/TextFile.h"
#include "shell/DocumentFile.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::messagesShown;

namespace {

struct Session : testsupport::MainWindowSession {
    Session() : MainWindowSession(false) {}
    // Returns page.htm in the session's site folder; openPage writes it and the tests read it
    // back.
    QString page() const { return path(QStringLiteral("page.htm")); }
    // Writes `bytes` to page.htm and opens it; false when it did not open.
    bool openPage(const QByteArray& bytes) const { return w->openDocumentWindow(testsupport::writeFile(page(), bytes)); }
    // Replaces the active document's whole text, as if the user had typed it.
    void type(const QString& text) const
    {
        active()->sourceEditor->setText(text);
    }
};

// Text as a UTF-16 file holds it, with its byte-order mark.
QByteArray utf16(const char16_t* text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte-order mark, in the chosen byte order, ahead of the encoded text.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf16(text));
}

// Each failed write below expects this message to be the only one shown.
const QString cannotSave = QStringLiteral("Cannot save file.  It may be locked or read-only.");

// Makes writes past `bytes` fail as on a full disk, for its lifetime. Root
// is bound by it too, unlike by file permissions.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Only the soft limit changes and the hard limit stays, so the destructor can raise the
        // soft limit back.
        getrlimit(RLIMIT_FSIZE, &old_);
        // With SIGXFSZ ignored, a write past the limit no longer ends the process; the write fails
        // with EFBIG instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The old limit is restored before the old handler, so a restored handler never meets a
        // write still bound by the test's limit.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    // Holds the limits as they were before the constructor, restored whole by the destructor.
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

TEST(Saving, FinalLineEndIsAddedOnlyWhenMissing)
{
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"abc", "abc\r\n"},
        {"abc\r\n", "abc\r\n"},
        {"", "\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n"},
    };
    // Only a missing final CRLF is added. The empty text becomes a single line end, and
    // "a\r\n\r\n" keeps its blank last line.
    for (const auto& c : cases)
        EXPECT_EQ(DocumentFile::textToSave(QString::fromLatin1(c.text)), QString::fromLatin1(c.expect)) << c.text;
}

// Open, save, and again: the file keeps its encoding and line ends, and the
// second cycle changes no byte.
TEST(Saving, OpenAndSaveKeepTheFilesBytes)
{
    // Each row gives a file's bytes and what the file must hold after saving it unchanged. Rows
    // differ only where the final line end was missing, and then it is added in the file's own
    // style and encoding.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray afterSave;
    } cases[] = {
        {"crlf", "<p>a</p>\r\n<p>b</p>\r\n", "<p>a</p>\r\n<p>b</p>\r\n"},
        {"crlf without last line end", "<p>a</p>\r\nb", "<p>a</p>\r\nb\r\n"},
        {"lf", "<p>a</p>\n<p>b</p>\n", "<p>a</p>\n<p>b</p>\n"},
        {"lf without last line end", "a\nb", "a\nb\n"},
        {"cr", "a\rb\r", "a\rb\r"},
        {"windows-1252", "caf\xe9 \x80 \x93\r\n", "caf\xe9 \x80 \x93\r\n"},
        {"utf-8 with bom", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n"},
        {"utf-8", "\xE2\x82\xAC\r\n", "\xE2\x82\xAC\r\n"},
        {"utf-16le", utf16(u"<p>\u20AC</p>\r\nb\r\n", QStringConverter::Utf16LE),
         utf16(u"<p>\u20AC</p>\r\nb\r\n", QStringConverter::Utf16LE)},
        {"utf-16be lf", utf16(u"a\nb\n", QStringConverter::Utf16BE), utf16(u"a\nb\n", QStringConverter::Utf16BE)},
        {"utf-16le without last line end", utf16(u"a\r\nb", QStringConverter::Utf16LE),
         utf16(u"a\r\nb\r\n", QStringConverter::Utf16LE)},
        {"utf-8 mark then U+FEFF as text", "\xEF\xBB\xBF\xEF\xBB\xBF<p>a</p>\r\n", "\xEF\xBB\xBF\xEF\xBB\xBF<p>a</p>\r\n"},
        {"utf-16le without a mark", QByteArray("<\0p\0>\0\x16\x04\r\0\n\0", 12),
         QByteArray("<\0p\0>\0\x16\x04\r\0\n\0", 12)},
        {"utf-16be without a mark", QByteArray("\0<\0p\0>\x04\x16\0\r\0\n", 12),
         QByteArray("\0<\0p\0>\x04\x16\0\r\0\n", 12)},
        {"utf-32le", QByteArray("\xFF\xFE\0\0a\0\0\0\x00\xF6\x01\0\r\0\0\0\n\0\0\0", 20),
         QByteArray("\xFF\xFE\0\0a\0\0\0\x00\xF6\x01\0\r\0\0\0\n\0\0\0", 20)},
        {"utf-32be", QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\x04\x16\0\0\0\n", 16),
         QByteArray("\0\0\xFE\xFF\0\0\0a\0\0\x04\x16\0\0\0\n", 16)},
        {"NUL and U+2029 in utf-8", QByteArray("a\0b\xE2\x80\xA9\r\n", 8), QByteArray("a\0b\xE2\x80\xA9\r\n", 8)},
        {"windows-1251 page", "<meta charset=\"windows-1251\">\r\n<p>\xC6 \x88</p>\r\n",
         "<meta charset=\"windows-1251\">\r\n<p>\xC6 \x88</p>\r\n"},
        {"shift_jis page", "<meta charset=\"Shift_JIS\">\n<p>\x93\xfa\x96\x7b</p>\n",
         "<meta charset=\"Shift_JIS\">\n<p>\x93\xfa\x96\x7b</p>\n"},
        {"euc-jp page", "<meta charset=\"euc-jp\"><p>\xC6\xFC</p>\r\n", "<meta charset=\"euc-jp\"><p>\xC6\xFC</p>\r\n"},
        {"gb2312 page", "<meta charset=gb2312><p>\xD6\xD0</p>\r\n", "<meta charset=gb2312><p>\xD6\xD0</p>\r\n"},
        {"iso-8859-2 xml", "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>\r\n<p>\xB1</p>\r\n",
         "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>\r\n<p>\xB1</p>\r\n"},
        {"iso-8859-15 page", "<meta charset=\"iso-8859-15\"><p>\xA4</p>\r\n", "<meta charset=\"iso-8859-15\"><p>\xA4</p>\r\n"},
        {"shift_jis page with a stray byte", "<meta charset=shift_jis><p>\x93</p>\r\n",
         "<meta charset=shift_jis><p>\x93</p>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Session for each row keeps the rows from sharing windows.
        Session s;
        platform::ScriptedDialogs dialogs;
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), c.bytes);
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        // With no edits this save writes the text as opened; the first cycle may only add a
        // missing final line end.
        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), c.afterSave);

        // The file is opened again from what was just saved and saved once more, and no byte may
        // change. This shows the saved file is read back with the same encoding and line ends.
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), c.afterSave);
        // No row may raise any message, such as an encoding question.
        EXPECT_TRUE(messagesShown(dialogs).isEmpty());
    }
}

// What the user typed goes out in the file's own UTF-16, mark first, with
// the final line end in the file's style.
TEST(Saving, TypedTextInAUtf16FileStaysUtf16)
{
    const struct {
        const char* name;
        QStringConverter::Encoding encoding;
        const char16_t* before;
        const char16_t* after;
    } cases[] = {
        {"little-endian", QStringConverter::Utf16LE, u"<p>x</p>\r\n", u"<p>x</p>\r\n\u03A9 \u4E2D \U0001F600\r\n"},
        {"big-endian", QStringConverter::Utf16BE, u"<p>x</p>\r\n", u"<p>x</p>\r\n\u03A9 \u4E2D \U0001F600\r\n"},
        {"little-endian lf", QStringConverter::Utf16LE, u"<p>x</p>\n", u"<p>x</p>\n\u03A9 \u4E2D \U0001F600\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        platform::ScriptedDialogs dialogs;
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), utf16(c.before, c.encoding));
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        // The editor holds CRLF whatever the file used. On save the line ends return to the file's
        // style, which is why the lf row expects \n in after.
        EXPECT_EQ(s.active()->sourceEditor->Text(), QStringLiteral("<p>x</p>\r\n"));
        // The typed text has no final line end, so the save adds one in the file's style. U+1F600
        // takes a surrogate pair in UTF-16, so characters beyond the basic plane are covered too.
        s.type(QString::fromUtf16(u"<p>x</p>\r\n\u03A9 \u4E2D \U0001F600"));

        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), utf16(c.after, c.encoding));
        // UTF-16 holds every typed character, so no encoding question comes.
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST(Saving, UntitledDocumentGoesThroughSaveAsOnce)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(s.w->openDocumentWindow());
    s.type(QStringLiteral("abc"));
    const QString target = s.path(QStringLiteral("plain"));  // no extension is added
    // This is the only save-dialog answer queued; the second save below must not need another.
    dialogs.saveResults << target;

    // Saving an untitled document goes through the save dialog, which opens in the site folder
    // with the web documents filter first.
    ASSERT_TRUE(s.w->onSaveTriggered());
    EXPECT_EQ(testsupport::readFile(target), QByteArray("abc\r\n"));
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].folder, s.site);
    EXPECT_TRUE(dialogs.fileRequests[0].filter.startsWith(QLatin1String("All Web Documents |")));
    // After the save, the caption is the path, the document is clean and the path leads
    // RecentFiles.
    EXPECT_EQ(s.active()->caption(), target);
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
    EXPECT_EQ(s.w->RecentFiles.value(0), target);
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String(".htm")));

    s.type(QStringLiteral("abcd"));
    ASSERT_TRUE(s.w->onSaveTriggered());
    // Still one request: the document now has a name, so Save writes straight to it.
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(testsupport::readFile(target), QByteArray("abcd\r\n"));
}

TEST(Saving, CancelledSaveAsWritesNothing)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(s.w->openDocumentWindow());
    s.type(QStringLiteral("abc"));
    const QString caption = s.active()->caption();

    // No saveResults are queued, and the checks treat the save dialog as cancelled: the call
    // returns false and no file appears in the site folder.
    EXPECT_FALSE(s.w->onSaveTriggered());
    EXPECT_EQ(s.active()->caption(), caption);
    EXPECT_TRUE(s.active()->hasUnsavedChanges());
    EXPECT_TRUE(QDir(s.site).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messagesShown(dialogs).isEmpty());
}

TEST(Saving, SaveAsAsksBeforeReplacingAnotherFile)
{
    for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
        Session s;
        platform::ScriptedDialogs dialogs;
        const QString other = testsupport::writeFile(s.path(QStringLiteral("other.htm")), "keep me");
        ASSERT_TRUE(s.w->openDocumentWindow());
        s.type(QStringLiteral("new"));
        dialogs.saveResults << other;
        dialogs.answers << answer;

        // After No, the save dialog comes back and, with no second result queued, is cancelled.
        // That gives three dialogs: save, yesNo, save.
        const bool saved = s.w->onSaveAsTriggered();
        // No goes back to the dialog, which is cancelled here.
        ASSERT_EQ(dialogs.shown.size(), answer == platform::Answer::No ? 3 : 2);
        EXPECT_EQ(dialogs.shown[1].kind, QLatin1String("yesNo"));
        EXPECT_EQ(dialogs.shown[1].text, other + QStringLiteral(" already exists.\nDo you want to replace it?"));
        if (answer == platform::Answer::No) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(testsupport::readFile(other), QByteArray("keep me"));
            EXPECT_TRUE(s.active()->hasUnsavedChanges());
        } else {
            EXPECT_TRUE(saved);
            EXPECT_EQ(testsupport::readFile(other), QByteArray("new\r\n"));
            EXPECT_EQ(s.active()->caption(), other);
        }
    }
}

// Targets that cannot be written: the message, the document left unsaved
// under its old caption, nothing half-written.
TEST(Saving, SaveAsToAnUnwritablePlaceFails)
{
    Session s;
    const QString regularFile = testsupport::writeFile(s.path(QStringLiteral("file.txt")), "x");
    QDir(s.site).mkdir(QStringLiteral("folder.htm"));
    // Three ways a chosen path cannot be written: a parent that is a file, an existing folder, and
    // a parent folder that does not exist.
    const QString targets[] = {
        regularFile + QStringLiteral("/page.htm"),  // its folder is a regular file
        s.path(QStringLiteral("folder.htm")),       // a folder
        s.path(QStringLiteral("missing/page.htm")),
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(s.w->openDocumentWindow());
        s.type(QStringLiteral("abc"));
        // Each round opens a new untitled document, and this caption is the one that must survive
        // the failure.
        const QString caption = s.active()->caption();
        dialogs.saveResults << target;
        dialogs.answers << platform::Answer::Yes;  // to a replace question, should one come

        EXPECT_FALSE(s.w->onSaveAsTriggered());
        EXPECT_EQ(messagesShown(dialogs), QStringList{cannotSave});
        EXPECT_TRUE(s.active()->hasUnsavedChanges());
        EXPECT_EQ(s.active()->caption(), caption);
        // A failed Save As must not add the path to the recent files.
        EXPECT_FALSE(s.w->RecentFiles.contains(target));
    }
    // The file that stood as a parent and the folder are both left as they were.
    EXPECT_EQ(testsupport::readFile(regularFile), QByteArray("x"));
    EXPECT_TRUE(QFileInfo(s.path(QStringLiteral("folder.htm"))).isDir());
}

TEST(Saving, FullDiskLeavesTheOldFileWhole)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    const QByteArray old = "<p>old</p>\r\n";
    ASSERT_TRUE(s.openPage(old));
    // 64 KiB of text against the 4096-byte limit below, so the write is cut off well before its
    // end.
    s.type(QString(64 * 1024, QLatin1Char('x')));
    {
        FileSizeLimit full(4096);
        // The limit holds only inside this block and is lifted when full is destroyed.
        EXPECT_FALSE(s.w->onSaveTriggered());
    }
    EXPECT_EQ(messagesShown(dialogs), QStringList{cannotSave});
    // The whole file is compared, so any partial content from the failed write would show.
    EXPECT_EQ(testsupport::readFile(s.page()), old);
    EXPECT_TRUE(s.active()->hasUnsavedChanges());
    // Hidden files are listed too, so a leftover temporary file starting with a dot would show as
    // a second entry.
    EXPECT_EQ(QDir(s.site).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.htm")});

    // Room again: the same document saves.
    EXPECT_TRUE(s.w->onSaveTriggered());
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
}

// Saving over a file keeps its permission bits. A file its user may not
// write is refused; root may write any, and it still keeps its mode.
TEST(Saving, SavedFileKeepsItsMode)
{
    // Root is not bound by file permissions, so the read-only file is writable only when running
    // as root.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        mode_t mode;
        bool writable;
    } cases[] = {
        {"read-only", 0444, root},
        {"group may read", 0640, true},
        {"executable", 0755, true},
        {"owner alone", 0600, true},
        {"set-group-id", 02664, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "<p>old</p>\r\n";
        ASSERT_TRUE(s.openPage(old));
        const QString file = s.page();
        // The mode is set after opening, so only the save is affected by it.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        s.type(QStringLiteral("<p>new</p>\r\n"));

        EXPECT_EQ(s.w->onSaveTriggered(), c.writable);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // Masking with 07777 keeps the permission bits plus set-user-id, set-group-id and sticky,
        // and drops the file-type bits. The mode must match whether the save succeeded or was
        // refused.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (c.writable) {
            EXPECT_EQ(testsupport::readFile(file), QByteArray("<p>new</p>\r\n"));
            EXPECT_TRUE(messagesShown(dialogs).isEmpty());
        } else {
            EXPECT_EQ(testsupport::readFile(file), old);
            EXPECT_EQ(messagesShown(dialogs), QStringList{cannotSave});
        }
    }
}

// A page with a second name (a hard link, as a site's copy of a shared page)
// is saved where it is: every name shows the saved text. On a full disk both
// keep the old text.
TEST(Saving, AFileWithTwoNamesIsSavedUnderBoth)
{
    const struct {
        const char* name;
        bool full;
    } cases[] = {{"room on the disk", false}, {"full disk", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "<p>old</p>\r\n";
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
        const QString other = s.path(QStringLiteral("other name.htm"));
        // Creates a second hard link to page.htm, so both names share one inode.
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        // In the full case, the 64 KiB of filler overruns the 4096-byte limit set below.
        s.type(QStringLiteral("<p>new</p>\r\n") + QString(c.full ? 64 * 1024 : 0, QLatin1Char('x')));
        {
            // An optional, so the limit exists only for the full-disk case and ends with the
            // block.
            std::optional<FileSizeLimit> full;
            if (c.full)
                full.emplace(4096);
            EXPECT_EQ(s.w->onSaveTriggered(), !c.full);
        }
        // On success, the expected text is whatever page.htm now holds, which must start with the
        // new paragraph; on failure it is the old bytes.
        const QByteArray expected = c.full ? old : testsupport::readFile(file);
        EXPECT_TRUE(expected.startsWith(c.full ? "<p>old</p>" : "<p>new</p>"));
        EXPECT_EQ(testsupport::readFile(other), expected);
        struct stat a {}, b {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
        // The inode is the same after the save, so the file was written in place. A save that
        // wrote a new file and renamed it over page.htm would leave other name.htm on the old
        // inode and fail here.
        EXPECT_EQ(a.st_ino, b.st_ino);
        // Two entries, one for each name, so no temporary file is left behind.
        EXPECT_EQ(QDir(s.site).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// Past the process's file-size limit the save fails as on a full disk,
// with no signal ignored by the test: the program's own start-up step is all
// that keeps it alive. Run in a child process, which the signal would end.
TEST(SavingDeathTest, FileSizeLimitFailsTheSaveInsteadOfEndingTheProgram)
{
    // The threadsafe style runs the child as a fresh run of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saveBeyondTheLimit = [] {
        // This is called before anything writes, so it is the only step keeping the child alive
        // past the limit.
        platform::letOversizedWritesFail();
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "<p>old</p>\r\n";
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
        if (!s.w->openDocumentWindow(file))
            testsupport::exitChild(2);
        s.type(QString(64 * 1024, QLatin1Char('x')));
        // The limit is set directly rather than through FileSizeLimit, so the test itself ignores
        // no signal.
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The limit is lowered only after setup, so writing the old page and opening it are not
        // bound by it.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = s.w->onSaveTriggered();
        const bool whole = testsupport::readFile(file) == old;
        testsupport::exitChild(!saved && whole && messagesShown(dialogs) == QStringList{cannotSave} ? 0 : 1);
    };
    // Only exit code 0 passes; a child killed by SIGXFSZ, or one exiting with 1 or 2, fails.
    EXPECT_EXIT(saveBeyondTheLimit(), testing::ExitedWithCode(0), "");
}

TEST(Saving, CharacterOutsideTheFilesEncodingAsksFirst)
{
    for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "caf\xe9\r\n";
        // Text, not a page: no character references stand in for Omega.
        const QString file = testsupport::writeFile(s.path(QStringLiteral("notes.txt")), old);
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        // Omega is added to the text, and the file's encoding lacks it. Saving must therefore ask
        // one yesNo question before anything is written.
        s.type(QStringLiteral("caf\u00e9 \u03a9\r\n"));
        dialogs.answers << answer;

        const bool saved = s.w->onSaveTriggered();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, QLatin1String("yesNo"));
        if (answer == platform::Answer::No) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(testsupport::readFile(file), old);
            EXPECT_TRUE(s.active()->hasUnsavedChanges());
        } else {
            EXPECT_TRUE(saved);
            // Yes writes the whole text as UTF-8 with no mark, and the document keeps UTF-8 as its
            // encoding.
            EXPECT_EQ(testsupport::readFile(file), QByteArray("caf\xC3\xA9 \xCE\xA9\r\n"));
            EXPECT_EQ(s.active()->FileEncoding, platform::TextEncoding::Utf8);
        }
    }
}

TEST(Saving, UnwritableColourCacheDoesNotFailTheSave)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    const QString cache = platform::joinPath(platform::cacheFolder(), QStringLiteral("Color-Caching"));
    QDir(cache).removeRecursively();
    // A regular file where the colour cache folder should be, so any cache write made during the
    // save fails.
    testsupport::writeFile(cache, "not a folder");
    const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), "<b>x</b>\r\n");
    ASSERT_TRUE(s.w->openDocumentWindow(file));
    s.type(QStringLiteral("<b>y</b>\r\n"));

    // The save must still succeed and show no message.
    EXPECT_TRUE(s.w->onSaveTriggered());
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
    EXPECT_EQ(testsupport::readFile(file), QByteArray("<b>y</b>\r\n"));
    EXPECT_TRUE(messagesShown(dialogs).isEmpty());
    // The file is removed so later tests find the cache path free.
    QFile::remove(cache);
}

namespace {

// The saved bytes read in the charset the page itself declares.
QString asTheBrowserReads(const QByteArray& bytes)
{
    // A UTF-8 mark takes precedence over any declaration and is dropped from the decoded text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // Latin-1 maps each byte to one character, so an ASCII declaration is found in any page whose
    // charset keeps ASCII bytes as they are.
    const QByteArray declared = platform::declaredCharset(QString::fromLatin1(bytes));
    // A page with no declaration is read as UTF-8. An unknown charset name gives a marker text
    // that can never equal the editor's text.
    QStringDecoder decoder(declared.isEmpty() ? "utf-8" : declared.constData());
    return decoder.isValid() ? QString(decoder(bytes)) : QStringLiteral("(unknown charset %1)").arg(declared);
}

} // namespace

// What is typed into a page in a legacy charset is saved so that the page's
// own declaration reads it as the editor shows it: in the page's charset,
// as character references where markup takes them, or after a Yes as UTF-8
// with the declaration changed in the same save, one Undo from before.
TEST(Saving, SavedPageReadsByItsOwnDeclarationAsTheEditorShowsIt)
{
    const QByteArray cyrillicPage = "<html><head><meta charset=\"windows-1251\"></head>\r\n<body><p>\xC6</p></body></html>\r\n";
    const QByteArray westernPage = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<p>caf\xE9</p>\r\n";
    // Each case holds the page, the text typed before its first "</p>", the answers to any
    // question, the exact bytes saved and the status panel text afterward.
    struct Case {
        const char* name;
        QByteArray file;
        const char16_t* typed;  // replaces "</p>" with itself before it
        QStringList answers;    // "yes" for the question, when asked
        QByteArray saved;
        // The status is empty when nothing had to be replaced or asked about.
        const char* status;
    } cases[] = {
        {"held by windows-1251", cyrillicPage, u"\u0416\u20AC", {}, 
         "<html><head><meta charset=\"windows-1251\"></head>\r\n<body><p>\xC6\xC6\x88</p></body></html>\r\n", ""},
        {"references in windows-1251", cyrillicPage, u"\u00E9\u4E2D", {},
         "<html><head><meta charset=\"windows-1251\"></head>\r\n<body><p>\xC6&#233;&#20013;</p></body></html>\r\n",
         "2 characters that windows-1251 lacks were saved as character references."},
        {"script in windows-1251", cyrillicPage, u"<script>alert('\u00E9')</script>", {"yes"},
         "<html><head><meta charset=\"utf-8\"></head>\r\n<body><p>\xD0\x96<script>alert('\xC3\xA9')</script></p></body></html>\r\n",
         "Saved as UTF-8; the page's charset declaration now says utf-8."},
        {"script in an iso-8859-1 xml page", westernPage, u"<script>a='\u03A9'</script>", {"yes"},
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<p>caf\xC3\xA9<script>a='\xCE\xA9'</script></p>\r\n",
         "Saved as UTF-8; the page's charset declaration now says utf-8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        platform::ScriptedDialogs dialogs;
        for (const QString& a : c.answers)
            dialogs.answers << (a == "yes" ? platform::Answer::Yes : platform::Answer::No);
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), c.file);
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        const QString before = s.active()->sourceEditor->Text();
        const qsizetype at = before.indexOf(QStringLiteral("</p>"));
        // Inserting before the first "</p>" puts the typed text inside the page's first paragraph,
        // after its existing text.
        s.active()->sourceEditor->setText(QString(before).insert(at, QString::fromUtf16(c.typed)));

        ASSERT_TRUE(s.w->onSaveTriggered());
        // One dialog per scripted answer, so the cases with no answers must save without asking.
        EXPECT_EQ(dialogs.shown.size(), c.answers.size());
        const QByteArray saved = testsupport::readFile(file);
        EXPECT_EQ(saved, c.saved);
        // The saved bytes, read as a browser would through the page's own declaration, must equal
        // the editor's text with the final line end added.
        EXPECT_EQ(asTheBrowserReads(saved), DocumentFile::textToSave(s.active()->sourceEditor->Text()));
        // Panel 4 of the status bar reports what the save did; two characters outside windows-1251
        // give the count 2.
        EXPECT_EQ(s.w->mainStatusBar->panelText(4), QString::fromUtf8(c.status));
        if (!c.answers.isEmpty()) {
            EXPECT_TRUE(dialogs.shown[0].text.contains("declaration"));
        }

        // Opened again, the page reads as it was saved; a rewrite of the
        // text by the save is one Undo away.
        const QString shown = s.active()->sourceEditor->Text();
        // When the save rewrote the editor's text, as in the declaration cases, one Undo must
        // bring back exactly the typed text.
        if (shown != QString(before).insert(at, QString::fromUtf16(c.typed))) {
            s.w->undoAction->trigger();
            EXPECT_EQ(s.active()->sourceEditor->Text(), QString(before).insert(at, QString::fromUtf16(c.typed)));
        }
        // Reopening the saved file must show the same text the editor held after the save.
        ASSERT_TRUE(s.w->openDocumentWindow(file));
        EXPECT_EQ(s.active()->sourceEditor->Text(), shown);
    }
}

// Declining UTF-8 writes nothing and leaves the text and its declaration.
TEST(Saving, DecliningUtf8LeavesThePageAndItsFileAlone)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    const QByteArray old = "<meta charset=\"windows-1251\">\r\n<p>\xC6</p>\r\n";
    ASSERT_TRUE(s.openPage(old));
    // The typed style element holds a character the page's charset cannot carry, so the save asks
    // the UTF-8 question, which No declines.
    const QString typed = s.active()->sourceEditor->Text() + QString::fromUtf16(u"<style>p{content:'\u00E9'}</style>");
    s.type(typed);
    dialogs.answers << platform::Answer::No;
    EXPECT_FALSE(s.w->onSaveTriggered());
    EXPECT_EQ(testsupport::readFile(s.page()), old);
    // The editor text keeps its windows-1251 declaration, so declining rewrites nothing.
    EXPECT_EQ(s.active()->sourceEditor->Text(), typed);
    EXPECT_TRUE(s.active()->hasUnsavedChanges());
}
