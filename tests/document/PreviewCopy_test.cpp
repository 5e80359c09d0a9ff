/*
 * Checks how a document's preview copy is named, placed, filled, written and removed. copyName and
 * copyPath choose a "caching" name beside the document, make builds the copy's path and content
 * from the caption, folder, text, trigger and scroll offset, and write puts that content on disk.
 * The later tests use real temporary folders: they check that no file of the user's is overwritten
 * and that removeFor deletes only a copy still holding what was last written for the same owner
 * object.
 */
#include "document/PreviewCopy.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QObject>

#include <functional>
#include <gtest/gtest.h>

namespace {

using PreviewCopy::Trigger;

// The name keeps the extension after the last dot of the file name, with its case. A name with no
// extension, or with only a leading or trailing dot, gets ".htm". Only the last part of a double
// extension counts, so "a.tar.gz" gives "caching.gz".
TEST(PreviewCopy, Name)
{
    struct Case {
        const char* caption;
        const char* name;
    };
    // In the last four cases a document already called "caching" plus its extension, in any case,
    // pushes the copy to "caching1". "caching1.htm" itself is no clash, so it keeps plain
    // "caching.htm".
    const Case cases[] = {
        {"/site/index.html", "caching.html"},
        {"/site/index.htm", "caching.htm"},
        {"/site/INDEX.HTM", "caching.HTM"},
        {"/site/style.css", "caching.css"},
        {"/site/app.js", "caching.js"},          // not "cachingp.js"
        {"/site/page.sh", "caching.sh"},
        {"/site/a.tar.gz", "caching.gz"},
        {"/site/README", "caching.htm"},
        {"/my.site/README", "caching.htm"},      // a dot in a folder is no extension
        {"/site/.profile", "caching.htm"},
        {"/site/trailing.", "caching.htm"},
        {"New 3", "caching.htm"},
        // A document named like its preview copy must not be overwritten by it.
        {"/site/caching.htm", "caching1.htm"},
        {"/site/Caching.HTM", "caching1.HTM"},
        {"/site/caching.html", "caching1.html"},
        {"/site/caching1.htm", "caching.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewCopy::copyName(c.caption), c.name) << c.caption;
}

// A caption that is a path puts the copy in that path's folder and ignores the second argument,
// which is used only for an untitled caption. A document or folder at the root gives "/caching…"
// with no doubled slash.
TEST(PreviewCopy, Folder)
{
    EXPECT_EQ(PreviewCopy::copyPath("/home/u/site/a.html", "/elsewhere"), "/home/u/site/caching.html");
    EXPECT_EQ(PreviewCopy::copyPath("/a.css", "/elsewhere"), "/caching.css");
    EXPECT_EQ(PreviewCopy::copyPath("New 1", "/home/u/site"), "/home/u/site/caching.htm");
    EXPECT_EQ(PreviewCopy::copyPath("New 12", "/"), "/caching.htm");
}

// Both triggers scroll to (0, offset) after 5 ms, and every line ends in CRLF. Tab1 writes
// lower-case tags with "}" and the closing tag on separate lines, while Timer writes upper-case
// tags with "}</SCRIPT>" on one line. The next test relies on these texts differing.
TEST(PreviewCopy, ScriptTexts)
{
    EXPECT_EQ(PreviewCopy::scrollScript(Trigger::Tab1, 300),
              "<script language=\"Javascript\">\r\n"
              "setTimeout('ScrollStart()',5)\r\n"
              "function ScrollStart() {\r\n"
              "window.scrollTo(0,300)\r\n"
              "}\r\n"
              "</script>\r\n");
    EXPECT_EQ(PreviewCopy::scrollScript(Trigger::Timer, 0),
              "<SCRIPT language=\"Javascript\">\r\n"
              "setTimeout('ScrollStart()',5)\r\n"
              "function ScrollStart() {\r\n"
              "window.scrollTo(0,0)\r\n"
              "}</SCRIPT>\r\n");
}

// Because the two scripts differ, comparing the tail with each one shows which trigger's script
// make appended. For an offset of 42 exactly one of them must match, or neither.
TEST(PreviewCopy, WhichCopyTakesWhichScript)
{
    struct Case {
        const char* caption;
        Trigger trigger;
        bool lowerScript;
        bool upperScript;
    };
    // Both previews add their script to pages of the ".htm" kind only; a style
    // sheet or script file previewed by the timer stays as it is.
    const Case cases[] = {
        {"/s/a.html", Trigger::Tab1, true, false},
        {"/s/a.HTM", Trigger::Tab1, true, false},
        {"New 2", Trigger::Tab1, true, false},
        {"/s/a.css", Trigger::Tab1, false, false},
        {"/s/a.html", Trigger::Timer, false, true},
        {"New 2", Trigger::Timer, false, true},
        {"/s/a.css", Trigger::Timer, false, false},
        {"/s/a.xml", Trigger::Timer, false, false},
    };
    const QString text = "<p>one</p>\r\n<p>two</p>";
    for (const Case& c : cases) {
        const PreviewCopy::Copy copy = PreviewCopy::make(c.caption, "/site", text, c.trigger, 42);
        // make keeps the document text as it is and always adds CRLF. The tail starts text.size()
        // + 2 characters in and holds either the script or nothing.
        ASSERT_TRUE(copy.content.startsWith(text + "\r\n")) << c.caption;
        const QString tail = copy.content.mid(text.size() + 2);
        EXPECT_EQ(tail == PreviewCopy::scrollScript(Trigger::Tab1, 42), c.lowerScript) << c.caption;
        EXPECT_EQ(tail == PreviewCopy::scrollScript(Trigger::Timer, 42), c.upperScript) << c.caption;
        if (!c.lowerScript && !c.upperScript) {
            EXPECT_EQ(tail, "") << c.caption;
        }
    }
}

// The offset is dropped to 0 only for the title "Lorvane XI Manual". Any other title, such as "My
// page", gets back the 900 it was given.
TEST(PreviewCopy, TheManualIsNeverRestoredToAnOffset)
{
    EXPECT_EQ(PreviewCopy::restoreOffset("Lorvane XI Manual", 900), 0);
    EXPECT_EQ(PreviewCopy::restoreOffset("My page", 900), 900);
}

// The document is itself named caching.htm, so the copy goes to caching1.htm beside it, even
// though "/elsewhere" is passed. The copy's bytes must equal its content as UTF-8, which the
// accented letter makes visible.
TEST(PreviewCopy, WritingLeavesADocumentNamedLikeItsCopyAlone)
{
    const QString site = testsupport::makeTempFolder();
    const QString document = testsupport::writeFile(site + "/caching.htm", "<p>mine</p>\r\n");
    const PreviewCopy::Copy copy = PreviewCopy::make(document, "/elsewhere", "<p>édited</p>", Trigger::Tab1, 0);
    ASSERT_TRUE(PreviewCopy::write(copy));
    EXPECT_EQ(copy.path, site + "/caching1.htm");
    EXPECT_EQ(testsupport::readFile(document), "<p>mine</p>\r\n");
    EXPECT_EQ(testsupport::readFile(copy.path), copy.content.toUtf8());

    // Writing into a folder that does not exist must report false.
    EXPECT_FALSE(PreviewCopy::write({site + "/no/such/folder/caching.htm", "x"}));
}

// Files the user has in the folder keep their names; the copy takes the
// next "caching" name, never the document's own.
TEST(PreviewCopy, TheCopyTakesANameNoFileOfTheUsersHas)
{
    struct Case {
        const char* name;
        QStringList users;  // files in the folder, the document first
        QString copy;
    };
    // Each case gets a fresh folder, since files left by one case would change the free name in
    // the next. The copy tries caching, caching1, caching2 and so on with the document's
    // extension, skipping existing files and the document's own name. A clash under another
    // extension does not count, so page.html beside caching.htm still takes caching.html.
    const Case cases[] = {
        {"nothing in the way", {"page.htm"}, "caching.htm"},
        {"his own caching page", {"page.htm", "caching.htm"}, "caching1.htm"},
        {"his caching pages up to 2", {"page.htm", "caching.htm", "caching1.htm", "caching2.htm"}, "caching3.htm"},
        {"another extension in the way only", {"page.html", "caching.htm"}, "caching.html"},
        {"the document named like its copy", {"caching.htm"}, "caching1.htm"},
        {"the document is the next name", {"caching1.htm", "caching.htm"}, "caching2.htm"},
        {"no extension", {"README", "caching.htm"}, "caching1.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString site = testsupport::makeTempFolder();
        for (const QString& name : c.users)
            testsupport::writeFile(site + "/" + name, "<p>his</p>");
        const QString document = site + "/" + c.users.front();
        const PreviewCopy::Copy copy = PreviewCopy::make(document, "/elsewhere", "<p>x</p>", Trigger::Tab1, 0);
        EXPECT_EQ(copy.path, site + "/" + c.copy);
        // After the write, every user file must still hold its own bytes.
        ASSERT_TRUE(PreviewCopy::write(copy));
        for (const QString& name : c.users)
            EXPECT_EQ(testsupport::readFile(site + "/" + name), "<p>his</p>") << name.toStdString();
    }

    // For an untitled caption the given folder itself is checked, so an existing caching.htm there
    // moves the copy to caching1.htm.
    const QString site = testsupport::makeTempFolder();
    testsupport::writeFile(site + "/caching.htm", "<p>his</p>");
    EXPECT_EQ(PreviewCopy::freeCopyPath("New 2", site), site + "/caching1.htm");
}

// A copy goes with its document only while it holds exactly what the
// program wrote last; anything the user did to it since keeps it.
TEST(PreviewCopy, ClosingTheDocumentRemovesOnlyACopyStillAsWritten)
{
    const QString site = testsupport::makeTempFolder();
    const QString path = site + "/caching.htm";
    // These objects are only passed by address to write and removeFor, to say which owner each
    // write belongs to.
    QObject document;
    QObject other;
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool remains;
    };
    // The "same length" case differs from what was written only in one capital letter, so a check
    // on size alone would miss it. A file the user deleted is simply gone afterwards, and a write
    // for `other` makes the copy no longer `document`'s.
    const Case cases[] = {
        {"untouched", [] {}, false},
        {"changed by the user, same length", [&] { testsupport::writeFile(path, "<p>Page</p>"); }, true},
        {"changed by the user, longer", [&] { testsupport::writeFile(path, "<p>page</p>\r\n"); }, true},
        {"deleted by the user", [&] { QFile::remove(path); }, false},
        {"written since for another document",
         [&] { PreviewCopy::write({path, "<p>other</p>"}, platform::TextEncoding::Utf8, &other); }, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PreviewCopy::write({path, "<p>page</p>"}, platform::TextEncoding::Utf8, &document)) << c.name;
        c.meanwhile();
        PreviewCopy::removeFor(&document);
        EXPECT_EQ(QFile::exists(path), c.remains) << c.name;
        // These two calls reset the state, so no record or file from one case carries into the
        // next.
        PreviewCopy::removeFor(&other);
        QFile::remove(path);
    }
}

} // namespace
