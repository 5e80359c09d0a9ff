// The colour cache through the main window's services, on a real editor in a
// document window of the MDI area, with the cache folder of the test program.
#include "document/ColorCache.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

using platform::ColorRun;
using platform::ColorRuns;

namespace {

// Colours no colouring run would ever give: seeing them after an open proves
// the copy came from the cache and was not coloured again.
constexpr quint32 CachedTag = 0x123456;
// Paired with CachedTag, this marker colour is used for the text between tags.
constexpr quint32 CachedText = 0x654321;

// A bare document window whose only pane is a RichEditor. Its overrides do nothing or map the
// caption to the window title, which gives the cache a real editor to load into and read from.
class TestDocument : public DocumentWindow {
public:
    TestDocument()
    {
        sourceEditor = new platform::RichEditor(this);
    }
    bool hasPreviewPane() const override { return false; }
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }
    void placeCompletionPopup() override {}
    void fitPanes() override {}
    void onAttributesListDoubleClicked() override {}
    void onTagsListDoubleClicked() override {}
};

// Points the per-user cache folder somewhere else for one test.
class CacheHome {
public:
    // Saves the current value so the destructor can restore it when the scope ends.
    explicit CacheHome(const QString& folder) : old_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", folder.toLocal8Bit());
    }
    ~CacheHome() { qputenv("XDG_CACHE_HOME", old_); }

private:
    QByteArray old_;
};

class ColorCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the folder before each test keeps a copy left by an earlier test from counting
        // as cached.
        QDir(ColorCache::folder()).removeRecursively();
        main = std::make_unique<MainWindow>();
        site = testsupport::makeTempFolder();
    }

    // A new document window, made the active one.
    platform::RichEditor& openWindow()
    {
        // The window is made active because PushColorCache and PopColorCache work on the active
        // document window. Once no window is open, pushing caches nothing and popping fails.
        auto* doc = new TestDocument;
        QMdiSubWindow* sub = main->MDIArea->addSubWindow(doc);
        sub->show();
        main->MDIArea->setActiveSubWindow(sub);
        return *doc->sourceEditor;
    }

    void closeWindow()
    {
        // Deleting the active subwindow closes the document. With one window open, none is active
        // afterwards.
        delete main->MDIArea->currentSubWindow();
    }

    // Opens `path` as a new document does: through the cache, then caching it.
    platform::RichEditor& open(const QString& path)
    {
        platform::RichEditor& editor = openWindow();
        // PopColorCache loads the file into the active editor, either from a fresh cache copy or
        // from the file itself, and returns false when that fails. The push that follows writes
        // the cache for what was loaded.
        EXPECT_TRUE(main->PopColorCache(path)) << path.toStdString();
        main->PushColorCache(path);
        return editor;
    }

    // Colours every tag of the editor's text CachedTag (bold for "<b"), the
    // rest CachedText, as a colouring run would have left it.
    static ColorRuns colourAsCached(platform::RichEditor& editor)
    {
        // For example, "<p>ab" gives a tag run over positions 0 to 2 and a text run over 3 to 4.
        // Text with no closing ">" becomes a single text run up to the end.
        const QString text = editor.Text();
        ColorRuns runs;
        qsizetype pos = 0;
        while (pos < text.size()) {
            const qsizetype open = text.indexOf(u'<', pos);
            const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
            if (open < 0 || close < 0) {
                runs.append(ColorRun{pos, text.size() - pos, CachedText, false});
                break;
            }
            if (open > pos)
                runs.append(ColorRun{pos, open - pos, CachedText, false});
            // Any tag whose first two characters are "<b" is bold, which includes "<body>" as well
            // as "<b>".
            runs.append(ColorRun{open, close + 1 - open, CachedTag, text.mid(open, 2) == u"<b"});
            pos = close + 1;
        }
        editor.applyColorRuns(runs);
        // The test returns the runs as the editor holds them after applying, so later comparisons
        // use the editor's own form of the runs.
        return editor.colorRuns();
    }

    // Any run in a marker colour proves that the colours came from the cache.
    static bool showsCachedColours(const platform::RichEditor& editor)
    {
        for (const ColorRun& r : editor.colorRuns())
            if (r.color == CachedTag || r.color == CachedText)
                return true;
        return false;
    }

    QString docPath(const QString& name) const { return site + QLatin1Char('/') + name; }

    std::unique_ptr<MainWindow> main;
    QString site;
};

TEST_F(ColorCacheTest, ReopensColouredFromTheCacheWithoutColouringAgain)
{
    // The file holds byte 0xE9 and an LF. The editor shows é and CRLF, so the file is decoded as
    // Windows-1252 and its line ends are turned into CRLF.
    const QString path = testsupport::writeFile(docPath("index.htm"), "<p>caf\xE9 <b>bold</b></p>\nend");
    platform::RichEditor& first = open(path);
    EXPECT_EQ(first.Text(), QString::fromUtf16(u"<p>caf\u00E9 <b>bold</b></p>\r\nend"));
    const ColorRuns coloured = colourAsCached(first);
    main->PushColorCache(path);  // as Save does, after the colouring
    closeWindow();
    // Closing the only window leaves no document active.
    EXPECT_EQ(main->activeDocumentWindow(), nullptr);

    platform::RichEditor& again = open(path);
    EXPECT_EQ(again.Text(), QString::fromUtf16(u"<p>caf\u00E9 <b>bold</b></p>\r\nend"));
    EXPECT_EQ(again.colorRuns(), coloured);
    // The file's own form is still known, so a save writes it back alike.
    EXPECT_EQ(main->activeDocumentWindow()->FileEncoding, platform::TextEncoding::Windows1252);
    EXPECT_EQ(main->activeDocumentWindow()->FileLineEnds, platform::LineEnds::LF);
}

// What the file holds when the document is opened again, against a cache
// written from the text "<p>a</p>\r\n<p>b</p>".
TEST_F(ColorCacheTest, CacheIsUsedOnlyWhenItsTextIsTheFiles)
{
    // The table shows that the cache counts as fresh when the file differs from it only in
    // line-end form or in one final line end. Any other difference in content makes the open read
    // the file.
    const QString cachedText = "<p>a</p>\r\n<p>b</p>";
    struct Case {
        const char* name;
        QByteArray file;
        bool fromCache;
        QString editorText;
    };
    const Case cases[] = {
        {"unchanged", "<p>a</p>\r\n<p>b</p>", true, cachedText},
        {"saved with a final line end", "<p>a</p>\r\n<p>b</p>\r\n", true, cachedText + "\r\n"},
        {"same text with LF line ends", "<p>a</p>\n<p>b</p>", true, cachedText},
        {"changed by another program", "<p>a</p>\r\n<p>c</p>", false, "<p>a</p>\r\n<p>c</p>"},
        {"two line ends more", "<p>a</p>\r\n<p>b</p>\r\n\r\n", false, "<p>a</p>\r\n<p>b</p>\r\n\r\n"},
        {"two other characters more", "<p>a</p>\r\n<p>b</p>xy", false, "<p>a</p>\r\n<p>b</p>xy"},
        {"shortened", "<p>a</p>\r\n<p>b", false, "<p>a</p>\r\n<p>b"},
        {"emptied", "", false, ""},
    };
    for (const Case& c : cases) {
        const QString path = docPath(QStringLiteral("fresh.htm"));
        // Each case first rebuilds a cache from the same text, so the cases do not depend on each
        // other.
        testsupport::writeFile(path, cachedText.toUtf8());
        // The push inside open() stores the uncoloured text, so a second push is needed to store
        // the marker colours.
        colourAsCached(open(path));
        main->PushColorCache(path);
        closeWindow();

        // The file is changed after caching, the way another program would change it.
        testsupport::writeFile(path, c.file);
        platform::RichEditor& editor = open(path);
        EXPECT_EQ(editor.Text(), c.editorText) << c.name;
        EXPECT_EQ(showsCachedColours(editor), c.fromCache) << c.name;
        closeWindow();

        // Opening rewrote the cache: the next open of the same file uses it.
        if (!c.fromCache && !c.editorText.isEmpty()) {
            // This colours and caches the new text, then reopens to show that the rewritten cache
            // is now accepted.
            colourAsCached(open(path));
            main->PushColorCache(path);
            closeWindow();
            EXPECT_TRUE(showsCachedColours(open(path))) << c.name;
            closeWindow();
        }
    }
}

TEST_F(ColorCacheTest, CorruptCacheCountsAsMissing)
{
    const QByteArray text = "<html>\r\n<body>text</body>\r\n</html>";
    const QString path = testsupport::writeFile(docPath("page.htm"), text);
    colourAsCached(open(path));
    main->PushColorCache(path);
    closeWindow();
    // The cache file's path is the cache folder joined with the name flattened from the document
    // path.
    const QString cacheFile = ColorCache::folder() + QLatin1Char('/') + ColorCache::fileName(path);
    const QByteArray good = testsupport::readFile(cacheFile);
    // A good cache file is RTF, and every case below replaces its bytes.
    ASSERT_TRUE(good.startsWith("{\\rtf"));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not rtf", "<html>\r\n<body>text</body>\r\n</html>"},
        {"binary", QByteArray("\x00\xFF\xFE{\\rtf", 8)},
        {"cut short", good.left(good.size() / 2)},
        {"deeply nested groups", "{\\rtf1" + QByteArray(100000, '{') + "x"},
        {"hostile control words", "{\\rtf1\\ansi\\uc99999999\\u-99999999 \\'zz\\fs-5 " + text + "}"},
    };
    // In each case the open falls back to the file: the text is intact and no marker colour
    // appears.
    for (const Case& c : cases) {
        testsupport::writeFile(cacheFile, c.bytes);
        platform::RichEditor& editor = open(path);
        EXPECT_EQ(editor.Text(), QString::fromLatin1(text)) << c.name;
        EXPECT_FALSE(showsCachedColours(editor)) << c.name;
        closeWindow();
    }

    // A folder in the cache file's place is no cache either.
    QFile::remove(cacheFile);
    // A folder is made at the cache file's own path, so the cache can be neither read nor written
    // there.
    ASSERT_TRUE(QDir().mkpath(cacheFile));
    platform::RichEditor& editor = open(path);
    EXPECT_EQ(editor.Text(), QString::fromLatin1(text));
}

// Two documents whose paths flatten to one cache name never show each
// other's copy; they only take turns at the file.
TEST_F(ColorCacheTest, DocumentsSharingACacheNameNeverSeeEachOthersText)
{
    // Given the mapping from "/" to "$" shown in FromThePath, "a/b.htm" and "a$b.htm" flatten to
    // the same cache name.
    QDir().mkpath(docPath("a"));
    const QString one = testsupport::writeFile(docPath("a/b.htm"), "<p>one</p>");
    const QString two = testsupport::writeFile(docPath("a$b.htm"), "<p>two</p>");
    ASSERT_EQ(ColorCache::fileName(one), ColorCache::fileName(two));

    colourAsCached(open(one));
    main->PushColorCache(one);
    closeWindow();
    // The cache now holds "<p>one</p>", which differs from this file's text, so the file is read
    // instead.
    platform::RichEditor& editor = open(two);
    EXPECT_EQ(editor.Text(), "<p>two</p>");
    EXPECT_FALSE(showsCachedColours(editor));
}

TEST_F(ColorCacheTest, UnwritableCacheFolderChangesNothingTheUserSees)
{
    const QByteArray text = "<p>hello</p>\r\n";
    const QString path = testsupport::writeFile(docPath("plain.htm"), text);

    // The cache folder's place is taken by a file, so it can be neither
    // made nor written, whoever runs the program.
    const QString blocked = testsupport::makeTempFolder();
    testsupport::writeFile(blocked + QStringLiteral("/lorvane"), "not a folder");
    {
        // The override lasts only for this block. Afterwards the test's own cache folder applies
        // again.
        CacheHome home(blocked);
        platform::RichEditor& editor = open(path);
        EXPECT_EQ(editor.Text(), QString::fromLatin1(text));
        colourAsCached(editor);
        main->PushColorCache(path);
        main->RefreshColorCache();
        // The blocking file is left untouched, so the failure to write was silent.
        EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/lorvane")).isFile());
        closeWindow();
        EXPECT_EQ(open(path).Text(), QString::fromLatin1(text));
        closeWindow();
    }

    // A read-only cache folder (which binds everyone but the superuser).
    ASSERT_TRUE(QDir().mkpath(ColorCache::folder()));
    // With write permission removed, both pushing and refreshing fail to write. Opening still
    // reads the file.
    QFile::setPermissions(ColorCache::folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    platform::RichEditor& editor = open(path);
    EXPECT_EQ(editor.Text(), QString::fromLatin1(text));
    colourAsCached(editor);
    main->PushColorCache(path);
    main->RefreshColorCache();
    closeWindow();
    EXPECT_EQ(open(path).Text(), QString::fromLatin1(text));
    // Write permission is restored so that the later steps, and the next test's removal of the
    // folder, can write.
    QFile::setPermissions(ColorCache::folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A cache file made read-only is left as it is, and still used while fresh.
    const QString cacheFile = ColorCache::folder() + QLatin1Char('/') + ColorCache::fileName(path);
    // The cache is written directly, with one marker-coloured run over the first five characters,
    // for the window that is still open.
    ASSERT_TRUE(ColorCache::write(path, QString::fromLatin1(text), {{0, 5, CachedTag, false}}, "Courier New", 8.5));
    QFile::setPermissions(cacheFile, QFileDevice::ReadOwner);
    const QByteArray kept = testsupport::readFile(cacheFile);
    closeWindow();
    // A read-only cache file is still loaded while its text matches the file.
    platform::RichEditor& again = open(path);
    EXPECT_TRUE(showsCachedColours(again));
    again.applyColorRuns({{0, 5, CachedText, true}});
    main->PushColorCache(path);
    // Pushing different colours leaves the read-only file byte for byte as it was.
    EXPECT_EQ(testsupport::readFile(cacheFile), kept);

    // No document window: nothing to cache, nothing to load.
    closeWindow();
    main->PushColorCache(path);
    EXPECT_FALSE(main->PopColorCache(path));
}

TEST_F(ColorCacheTest, UnreadableDocumentFailsTheOpenAndNotTheCache)
{
    openWindow();
    // With a window open, a document that cannot be read makes PopColorCache return false.
    EXPECT_FALSE(main->PopColorCache(docPath("missing.htm")));
}

// Each "/", "\" and ":" becomes "$", so "C:\web" gives "C$$web". An empty path, "." and ".." all
// give an empty name.
TEST(ColorCacheName, FromThePath)
{
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/web/index.htm", "$web$index.htm"},
        {"C:\\web\\index.htm", "C$$web$index.htm"},
        {"C:\\a.htm", "C$$a.htm"},
        {"D:\\a.htm", "D$$a.htm"},
        {"/a/b.htm", "$a$b.htm"},
        {"/a$b.htm", "$a$b.htm"},
        {"", ""},
        {".", ""},
        {"..", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorCache::fileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST(ColorCacheName, LongPathsAreCutWithoutSharingANameOrBreakingACharacter)
{
    // This path is 285 characters long, which is more than the 255 allowed for a file name.
    const QString deep = QStringLiteral("/site") + QString(QStringLiteral("/folder")).repeated(40);
    // Each repeat is 9 bytes in UTF-8 (é, t, é and a four-byte emoji), so the path runs to 541
    // bytes.
    const QString wide = QStringLiteral("/") + QString::fromUtf16(u"\u00E9t\u00E9\U0001F600").repeated(60);
    struct Case {
        const char* name;
        QString a;
        QString b;
        QString extension;
    };
    const Case cases[] = {
        {"differ at the end", deep + "/a.htm", deep + "/b.htm", ".htm"},
        {"differ at the start", "/x" + deep + "/page.html", "/y" + deep + "/page.html", ".html"},
        {"several bytes a character", wide + "/a.php", wide + "/b.php", ".php"},
        {"no extension", deep + "/README", deep + "/README2", ""},
        {"long extension dropped", deep + "/a." + QString(40, u'x'), deep + "/b." + QString(40, u'x'), ""},
    };
    // The two names must differ and keep between 201 and 255 encoded bytes. They must survive a
    // UTF-8 round trip, which a split character would not, and must keep a short extension.
    for (const Case& c : cases) {
        const QString na = ColorCache::fileName(c.a);
        const QString nb = ColorCache::fileName(c.b);
        EXPECT_NE(na, nb) << c.name;
        for (const QString& n : {na, nb}) {
            EXPECT_LE(QFile::encodeName(n).size(), 255) << c.name;
            EXPECT_GT(QFile::encodeName(n).size(), 200) << c.name;
            EXPECT_EQ(QString::fromUtf8(n.toUtf8()), n) << c.name << ": a character was split";
            EXPECT_TRUE(c.extension.isEmpty() ? !n.endsWith(".htm") : n.endsWith(c.extension)) << c.name;
        }
    }
}

TEST_F(ColorCacheTest, LongPathReopensFromTheCache)
{
    QString folder = site;
    // Twelve long folder names push the full path past 255 characters, so the cache name must be
    // cut.
    for (int i = 0; i < 12; ++i)
        folder += QStringLiteral("/a-rather-long-folder-name-%1").arg(i);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = testsupport::writeFile(folder + QStringLiteral("/index.htm"), "<p>deep</p>");
    ASSERT_GT(path.size(), 255);
    const ColorRuns coloured = colourAsCached(open(path));
    main->PushColorCache(path);
    closeWindow();
    EXPECT_EQ(open(path).colorRuns(), coloured);
}

TEST_F(ColorCacheTest, PruningRemovesOnlyFilesOlderThan15Days)
{
    const QDateTime now(QDate(2026, 3, 20), QTime(9, 30));
    ASSERT_TRUE(QDir().mkpath(ColorCache::folder()));
    struct Case {
        const char* name;
        QDateTime modified;
        bool readOnly;
        bool kept;
    };
    // The file from 15 days ago is kept and the one from 16 calendar days ago is removed, although
    // both are about 15 days and 9½ hours older than now. Age is therefore counted in calendar
    // days, not 24-hour spans. Dates in the future are judged the same way.
    const Case cases[] = {
        {"today", now, false, true},
        {"15 days ago, early in the day", QDateTime(QDate(2026, 3, 5), QTime(0, 1)), false, true},
        {"16 calendar days ago, late in the day", QDateTime(QDate(2026, 3, 4), QTime(23, 59)), false, false},
        {"a year ago", now.addYears(-1), false, false},
        {"15 days ahead", now.addDays(15), false, true},
        {"16 days ahead", now.addDays(16), false, false},
        {"old but read-only", now.addDays(-40), true, true},
    };
    for (const Case& c : cases) {
        const QString file = ColorCache::folder() + QLatin1Char('/') + QString::fromLatin1(c.name);
        testsupport::writeFile(file, "{\\rtf1 x}");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(c.modified, QFileDevice::FileModificationTime));
        f.close();
        // A read-only file is kept however old it is.
        if (c.readOnly)
            QFile::setPermissions(file, QFileDevice::ReadOwner);
    }
    const QString subfolder = ColorCache::folder() + QStringLiteral("/a folder");
    ASSERT_TRUE(QDir().mkpath(subfolder));

    // Three files are removed: the one from 16 calendar days ago, the one from a year ago and the
    // one from 16 days ahead.
    EXPECT_EQ(ColorCache::pruneFilesOlderThan15Days(now), 3);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(ColorCache::folder() + QLatin1Char('/') + QString::fromLatin1(c.name)), c.kept)
            << c.name;
    // Folders inside the cache are never removed.
    EXPECT_TRUE(QFileInfo(subfolder).isDir());

    // Without a cache folder there is nothing to do.
    QDir(ColorCache::folder()).removeRecursively();
    EXPECT_EQ(ColorCache::pruneFilesOlderThan15Days(now), 0);
}

} // namespace
