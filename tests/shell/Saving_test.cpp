#include "document/EditorWindow.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "shell/DocumentFile.h"
#include "shell/MainWindow.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Session {
    std::unique_ptr<MainWindow> w;
    QString site;

    Session()
    {
        testsupport::clearSettings();
        w = std::make_unique<MainWindow>();
        w->UseIE = false;
        site = testsupport::makeTempFolder();
        w->fileList.Path = site;
        w->show();
    }
    QString path(const QString& name) const { return site + QLatin1Char('/') + name; }
    DocumentWindow* active() const { return w->ActiveForm(); }
    void type(const QString& text) const
    {
        active()->sourceEditor->setText(text);
        active()->Saver = false;
    }
};

QStringList messagesOf(const platform::ScriptedDialogs& d)
{
    QStringList out;
    for (const auto& shown : d.shown)
        if (shown.kind == QLatin1String("message"))
            out << shown.text;
    return out;
}

// Text as a UTF-16 file holds it, with its byte-order mark.
QByteArray utf16(const char16_t* text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf16(text));
}

const QString cannotSave = QStringLiteral("Cannot save file.  It may be locked or read-only.");

// Makes writes past `bytes` fail as on a full disk, for its lifetime. Root
// is bound by it too, unlike by file permissions.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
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
    for (const auto& c : cases)
        EXPECT_EQ(DocumentFile::textToSave(QString::fromLatin1(c.text)), QString::fromLatin1(c.expect)) << c.text;
}

// Open, save, and again: the file keeps its encoding and line ends, and the
// second cycle changes no byte.
TEST(Saving, OpenAndSaveKeepTheFilesBytes)
{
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        platform::ScriptedDialogs dialogs;
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), c.bytes);
        ASSERT_TRUE(s.w->NewForm(file));
        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), c.afterSave);

        ASSERT_TRUE(s.w->NewForm(file));
        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), c.afterSave);
        EXPECT_TRUE(messagesOf(dialogs).isEmpty());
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
        ASSERT_TRUE(s.w->NewForm(file));
        EXPECT_EQ(s.active()->sourceEditor->Text(), QStringLiteral("<p>x</p>\r\n"));
        s.type(QString::fromUtf16(u"<p>x</p>\r\n\u03A9 \u4E2D \U0001F600"));

        ASSERT_TRUE(s.w->onSaveTriggered());
        EXPECT_EQ(testsupport::readFile(file), utf16(c.after, c.encoding));
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST(Saving, UntitledDocumentGoesThroughSaveAsOnce)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(s.w->NewForm());
    s.type(QStringLiteral("abc"));
    const QString target = s.path(QStringLiteral("plain"));  // no extension is added
    dialogs.saveResults << target;

    ASSERT_TRUE(s.w->onSaveTriggered());
    EXPECT_EQ(testsupport::readFile(target), QByteArray("abc\r\n"));
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].folder, s.site);
    EXPECT_TRUE(dialogs.fileRequests[0].filter.startsWith(QLatin1String("All Web Documents |")));
    EXPECT_EQ(s.active()->caption(), target);
    EXPECT_TRUE(s.active()->Saver);
    EXPECT_EQ(s.w->RecentFiles.value(0), target);
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1String(".htm")));

    s.type(QStringLiteral("abcd"));
    ASSERT_TRUE(s.w->onSaveTriggered());
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(testsupport::readFile(target), QByteArray("abcd\r\n"));
}

TEST(Saving, CancelledSaveAsWritesNothing)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(s.w->NewForm());
    s.type(QStringLiteral("abc"));
    const QString caption = s.active()->caption();

    EXPECT_FALSE(s.w->onSaveTriggered());
    EXPECT_EQ(s.active()->caption(), caption);
    EXPECT_FALSE(s.active()->Saver);
    EXPECT_TRUE(QDir(s.site).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messagesOf(dialogs).isEmpty());
}

TEST(Saving, SaveAsAsksBeforeReplacingAnotherFile)
{
    for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
        Session s;
        platform::ScriptedDialogs dialogs;
        const QString other = testsupport::writeFile(s.path(QStringLiteral("other.htm")), "keep me");
        ASSERT_TRUE(s.w->NewForm());
        s.type(QStringLiteral("new"));
        dialogs.saveResults << other;
        dialogs.answers << answer;

        const bool saved = s.w->onSaveAsTriggered();
        // No goes back to the dialog, which is cancelled here.
        ASSERT_EQ(dialogs.shown.size(), answer == platform::Answer::No ? 3 : 2);
        EXPECT_EQ(dialogs.shown[1].kind, QLatin1String("yesNo"));
        EXPECT_EQ(dialogs.shown[1].text, other + QStringLiteral(" already exists.\nDo you want to replace it?"));
        if (answer == platform::Answer::No) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(testsupport::readFile(other), QByteArray("keep me"));
            EXPECT_FALSE(s.active()->Saver);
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
    const QString targets[] = {
        regularFile + QStringLiteral("/page.htm"),  // its folder is a regular file
        s.path(QStringLiteral("folder.htm")),       // a folder
        s.path(QStringLiteral("missing/page.htm")),
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(s.w->NewForm());
        s.type(QStringLiteral("abc"));
        const QString caption = s.active()->caption();
        dialogs.saveResults << target;
        dialogs.answers << platform::Answer::Yes;  // to a replace question, should one come

        EXPECT_FALSE(s.w->onSaveAsTriggered());
        EXPECT_EQ(messagesOf(dialogs), QStringList{cannotSave});
        EXPECT_FALSE(s.active()->Saver);
        EXPECT_EQ(s.active()->caption(), caption);
        EXPECT_FALSE(s.w->RecentFiles.contains(target));
    }
    EXPECT_EQ(testsupport::readFile(regularFile), QByteArray("x"));
    EXPECT_TRUE(QFileInfo(s.path(QStringLiteral("folder.htm"))).isDir());
}

TEST(Saving, FullDiskLeavesTheOldFileWhole)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    const QByteArray old = "<p>old</p>\r\n";
    const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
    ASSERT_TRUE(s.w->NewForm(file));
    s.type(QString(64 * 1024, QLatin1Char('x')));
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(s.w->onSaveTriggered());
    }
    EXPECT_EQ(messagesOf(dialogs), QStringList{cannotSave});
    EXPECT_EQ(testsupport::readFile(file), old);
    EXPECT_FALSE(s.active()->Saver);
    EXPECT_EQ(QDir(s.site).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.htm")});

    // Room again: the same document saves.
    EXPECT_TRUE(s.w->onSaveTriggered());
    EXPECT_TRUE(s.active()->Saver);
}

// Saving over a file keeps its permission bits. A file its user may not
// write is refused; root may write any, and it still keeps its mode.
TEST(Saving, SavedFileKeepsItsMode)
{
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
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
        ASSERT_TRUE(s.w->NewForm(file));
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        s.type(QStringLiteral("<p>new</p>\r\n"));

        EXPECT_EQ(s.w->onSaveTriggered(), c.writable);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (c.writable) {
            EXPECT_EQ(testsupport::readFile(file), QByteArray("<p>new</p>\r\n"));
            EXPECT_TRUE(messagesOf(dialogs).isEmpty());
        } else {
            EXPECT_EQ(testsupport::readFile(file), old);
            EXPECT_EQ(messagesOf(dialogs), QStringList{cannotSave});
        }
    }
}

// Past the process's file-size limit the save fails as on a full disk,
// with no signal ignored by the test: the program's own start-up step is all
// that keeps it alive. Run in a child process, which the signal would end.
TEST(SavingDeathTest, FileSizeLimitFailsTheSaveInsteadOfEndingTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saveBeyondTheLimit = [] {
        platform::letOversizedWritesFail();
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "<p>old</p>\r\n";
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
        if (!s.w->NewForm(file))
            testsupport::exitChild(2);
        s.type(QString(64 * 1024, QLatin1Char('x')));
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = s.w->onSaveTriggered();
        const bool whole = testsupport::readFile(file) == old;
        testsupport::exitChild(!saved && whole && messagesOf(dialogs) == QStringList{cannotSave} ? 0 : 1);
    };
    EXPECT_EXIT(saveBeyondTheLimit(), testing::ExitedWithCode(0), "");
}

TEST(Saving, CharacterOutsideTheFilesEncodingAsksFirst)
{
    for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
        Session s;
        platform::ScriptedDialogs dialogs;
        const QByteArray old = "caf\xe9\r\n";
        const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), old);
        ASSERT_TRUE(s.w->NewForm(file));
        s.type(QStringLiteral("caf\u00e9 \u03a9\r\n"));
        dialogs.answers << answer;

        const bool saved = s.w->onSaveTriggered();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, QLatin1String("yesNo"));
        if (answer == platform::Answer::No) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(testsupport::readFile(file), old);
            EXPECT_FALSE(s.active()->Saver);
        } else {
            EXPECT_TRUE(saved);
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
    testsupport::writeFile(cache, "not a folder");
    const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), "<b>x</b>\r\n");
    ASSERT_TRUE(s.w->NewForm(file));
    s.type(QStringLiteral("<b>y</b>\r\n"));

    EXPECT_TRUE(s.w->onSaveTriggered());
    EXPECT_TRUE(s.active()->Saver);
    EXPECT_EQ(testsupport::readFile(file), QByteArray("<b>y</b>\r\n"));
    EXPECT_TRUE(messagesOf(dialogs).isEmpty());
    QFile::remove(cache);
}
