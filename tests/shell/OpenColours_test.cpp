// What a document shows when it is opened through openDocumentWindow and opened again
// through the colour cache that the first open wrote.
#include "document/ColorCache.h"
#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::ColorRuns;

namespace {

const QByteArray page =
    "<html>\r\n<body>\r\n<table border=\"1\"><tr><td>cell</td></tr></table>\r\n"
    "<p>Go <a href=\"x.htm\">there</a> <b>now</b></p>\r\n<% Response.Write(1) %>\r\n"
    "<? echo 2; ?>\r\n<!-- note -->\r\n</body>\r\n</html>\r\n";

struct Session {
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> w;
    QString site;

    Session() : site(testsupport::makeTempFolder())
    {
        QDir(ColorCache::folder()).removeRecursively();
        w = testsupport::showMainWindow(false, site);
    }
    platform::RichEditor& editor() const { return *w->activeDocumentWindow()->sourceEditor; }
    void closeActive()
    {
        w->MDIArea->currentSubWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A whole colouring of `text` over `present` under the window's settings.
    ColorRuns colouredWhole(const QString& text, const ColorRuns& present) const
    {
        ColorEngine::ColorSettings s;
        s.colors.tableTags = w->typing.colors.tableTags;
        s.colors.frameTags = w->typing.colors.frameTags;
        s.colors.linkTags = w->typing.colors.linkTags;
        s.colors.commentsAndScripts = w->typing.colors.commentsAndScripts;
        s.colors.otherTags = w->typing.colors.otherTags;
        s.colors.serverScripts = w->typing.colors.serverScripts;
        s.ServerLanguage = w->typing.serverLanguage;
        s.readStoredColors();
        return ColorEngine::computeColors(text, s, present).runs;
    }
    QString cacheFile(const QString& path) const
    {
        return ColorCache::folder() + QLatin1Char('/') + ColorCache::fileName(path);
    }
};

// A first open shows a whole colouring of the text the editor shows, also
// where that text is not quite the file's.
TEST(OpenColours, FirstOpenShowsAWholeColouringOfTheEditorsText)
{
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        {"page", page},
        {"empty file", ""},
        {"LF line ends", "<p>a</p>\n<b>b</b>\n"},
        {"Windows-1252", "<p title=\"caf\xE9\">caf\xE9</p>"},
        {"paragraph separator in text", "<p>a\xE2\x80\xA9" "b</p><i>c</i>"},
        {"Qt's own marks in a tag", "<p id=\"\xEF\xB7\x90\">a</p><b>b</b>"},
    };
    for (const Case& c : cases) {
        Session s;
        const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), c.file);
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        const QString text = s.editor().Text();
        ColorRuns present;
        if (!text.isEmpty())
            present.append({0, text.size(), s.editor().defaultForeColor(), false});
        EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, present)) << c.name;
    }
}

// A reopen shows what colouring the cached copy under the settings of the
// moment gives, whatever changed since the copy was written.
TEST(OpenColours, ReopenShowsTheColoursOfTheSettingsOfNow)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> change;
    };
    const Case cases[] = {
        {"nothing changed", [](MainWindow&) {}},
        {"table tag colour", [](MainWindow& w) { w.typing.colors.tableTags = 0x0000FF; }},
        {"other tag colour", [](MainWindow& w) { w.typing.colors.otherTags = 0x00FFFF; }},
        {"server block colour", [](MainWindow& w) { w.typing.colors.serverScripts = 0x111111; }},
        {"server language", [](MainWindow& w) { w.typing.serverLanguage = QStringLiteral("PHP"); }},
    };
    for (const Case& c : cases) {
        Session s;
        const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), page);
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        const QString text = s.editor().Text();
        const ColorRuns first = s.editor().colorRuns();
        EXPECT_EQ(first, s.colouredWhole(text, first)) << c.name;
        s.closeActive();

        c.change(*s.w);
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        EXPECT_EQ(s.editor().Text(), text) << c.name;
        EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, first)) << c.name;
        s.closeActive();

        // The copy the reopen wrote serves the next open alike.
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, first)) << c.name;
    }
}

// Whatever became of the file since its copy was cached, a reopen shows the
// text the file holds (less a line end a save added), coloured whole.
TEST(OpenColours, ReopenShowsTheFilesTextAsItIsNow)
{
    const QByteArray first = "<p>one</p>\r\n<b>two</b>";
    const QByteArray ended = first + "\r\n";
    struct Case {
        const char* name;
        QByteArray fileThen;
        QByteArray fileNow;
        QString shown;
    };
    const Case cases[] = {
        {"unchanged", first, first, QString::fromLatin1(first)},
        {"a final line end added by a save", first, first + "\r\n", QString::fromLatin1(first + "\r\n")},
        {"changed, same length", first, "<p>uno</p>\r\n<i>due</i>", QStringLiteral("<p>uno</p>\r\n<i>due</i>")},
        {"changed, two characters shorter", first, "<p>one</p>\r\n<b>t</b>",
         QStringLiteral("<p>one</p>\r\n<b>t</b>")},
        {"changed, ending in a line end", first, "<p>one</p>\r\n<b>tw\r\n",
         QStringLiteral("<p>one</p>\r\n<b>tw\r\n")},
        {"a blank line added after the last line end", ended, ended + "\r\n", QString::fromLatin1(ended + "\r\n")},
        {"a blank LF line added after the last line end", "<p>a</p>\n", "<p>a</p>\n\n",
         QStringLiteral("<p>a</p>\r\n\r\n")},
    };
    for (const Case& c : cases) {
        Session s;
        const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), c.fileThen);
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        s.closeActive();
        testsupport::writeFile(path, c.fileNow);
        // Twice: the first reopen rewrites the copy for the file as it is.
        for (int open = 0; open < 2; ++open) {
            ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
            EXPECT_EQ(s.editor().Text(), c.shown) << c.name << " open " << open;
            const ColorRuns present{{0, c.shown.size(), s.editor().defaultForeColor(), false}};
            EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(c.shown, present)) << c.name << " open " << open;
            s.closeActive();
        }
    }
}

// A file saved with the line end a save adds opens through the cache as it
// does without one: its last line is empty, and text typed at its end goes
// there.
TEST(OpenColours, SavedFileReopensThroughTheCacheAsWithout)
{
    Session s;
    const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), "<p>a</p>");
    ASSERT_TRUE(s.w->openDocumentWindow(path));
    ASSERT_TRUE(s.w->onSaveTriggered());
    ASSERT_EQ(testsupport::readFile(path), "<p>a</p>\r\n");
    s.closeActive();
    ASSERT_TRUE(ColorCache::read(path, QStringLiteral("<p>a</p>\r\n")));

    struct Opened {
        QString text;
        QString typed;
    };
    const auto openAndTypeAtTheEnd = [&] {
        Opened o;
        EXPECT_TRUE(s.w->openDocumentWindow(path));
        o.text = s.editor().Text();
        QTest::keyClick(&s.editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&s.editor(), QStringLiteral("x"));
        o.typed = s.editor().Text();
        return o;
    };
    const Opened cached = openAndTypeAtTheEnd();
    QDir(ColorCache::folder()).removeRecursively();
    const Opened uncached = openAndTypeAtTheEnd();

    EXPECT_EQ(uncached.text, QStringLiteral("<p>a</p>\r\n"));
    EXPECT_EQ(uncached.typed, QStringLiteral("<p>a</p>\r\nx"));
    EXPECT_EQ(cached.text, uncached.text);
    EXPECT_EQ(cached.typed, uncached.typed);
}

// A save caches whatever colours the editor has; the next open colours them.
TEST(OpenColours, ColoursCachedBySaveAreColouredOnReopen)
{
    Session s;
    const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), page);
    ASSERT_TRUE(s.w->openDocumentWindow(path));
    const QString text = s.editor().Text();
    const ColorRuns odd{{0, text.size(), 0x123456, true}};
    s.editor().applyColorRuns(odd);
    s.w->PushColorCache(path);  // as Save does
    s.closeActive();

    ASSERT_TRUE(s.w->openDocumentWindow(path));
    EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, odd));
    EXPECT_NE(s.editor().colorRuns(), odd);
}

// A copy that Save wrote is taken as a whole colouring once an open has
// coloured it without change, and not before.
TEST(OpenColours, ReopenAfterSaveCachesColoursThatColouringKeeps)
{
    struct Case {
        const char* name;
        bool oddColours;  // the editor's colours at the save are no colouring's
        bool stampedAfterReopen;
    };
    const Case cases[] = {
        {"colours as coloured", false, true},
        {"colours set by hand", true, false},
    };
    for (const Case& c : cases) {
        Session s;
        const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), page);
        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        const QString text = s.editor().Text();
        const ColorRuns odd{{0, text.size(), 0x123456, true}};
        if (c.oddColours)
            s.editor().applyColorRuns(odd);
        const ColorRuns saved = s.editor().colorRuns();
        s.w->PushColorCache(path);  // as Save does
        s.closeActive();
        ASSERT_TRUE(ColorCache::read(path, text)) << c.name;
        EXPECT_EQ(ColorCache::read(path, text)->stamp, "") << c.name;

        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, saved)) << c.name;
        s.closeActive();
        // The copy keeps the colours the save cached, stamped or not.
        const std::optional<ColorCache::Entry> copy = ColorCache::read(path, text);
        ASSERT_TRUE(copy) << c.name;
        EXPECT_EQ(copy->runs, saved) << c.name;
        EXPECT_EQ(!copy->stamp.isEmpty(), c.stampedAfterReopen) << c.name;

        ASSERT_TRUE(s.w->openDocumentWindow(path)) << c.name;
        EXPECT_EQ(s.editor().colorRuns(), s.colouredWhole(text, saved)) << c.name;
    }
}

// Opening keeps a used copy from being pruned, even when the open finds the
// copy holding exactly what it would write.
TEST(OpenColours, ReopenDatesTheCacheAsWrittenNow)
{
    Session s;
    const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), page);
    ASSERT_TRUE(s.w->openDocumentWindow(path));
    s.closeActive();
    const QString cache = s.cacheFile(path);
    const QByteArray bytes = testsupport::readFile(cache);
    ASSERT_FALSE(bytes.isEmpty());
    {
        QFile f(cache);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-20), QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(s.w->openDocumentWindow(path));
    EXPECT_EQ(testsupport::readFile(cache), bytes);
    EXPECT_EQ(QFileInfo(cache).lastModified().date(), QDate::currentDate());
    s.w->RefreshColorCache();
    EXPECT_TRUE(QFileInfo::exists(cache));
}

// A file that cannot be read any more fails its open, whatever its cache
// holds: the cached copy, read beside the file, is never shown in its stead.
TEST(OpenColours, UnreadableFileFailsItsOpenBesideItsCache)
{
    Session s;
    const QString path = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), page);
    ASSERT_TRUE(s.w->openDocumentWindow(path));
    s.closeActive();
    ASSERT_FALSE(ColorCache::peekStamp(path).isEmpty());
    const int windows = int(s.w->MDIArea->subWindowList().size());

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(s.w->openDocumentWindow(path));
    EXPECT_EQ(s.w->MDIArea->subWindowList().size(), windows);

    // Back as it was, it reopens through the same copy.
    testsupport::writeFile(path, page);
    ASSERT_TRUE(s.w->openDocumentWindow(path));
    EXPECT_EQ(s.editor().Text(), QString::fromLatin1(page));
}

} // namespace
