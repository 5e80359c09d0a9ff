/*
 * Tests how PageDisplay decides what to show and where, and the documentation pages it may be
 * handed. `isAddress` sorts text into an address or page text. `plan` then writes page text to a
 * hand-over file in the site folder and picks one of four places: the embedded preview, the
 * default handler, a configured browser, or nothing. `showOutside` acts on that plan through the
 * recording launcher and the scripted dialogs. The tests read back the launcher's calls and the
 * dialogs' messages to check what was launched or reported. The last two tests pin the manual and
 * lesson paths and the exact lines of the contact page.
 */
#include "platform/StandardDialogs.h"
#include "platform/DesktopLauncher.h"
#include "shell/Documentation.h"
#include "shell/PageDisplay.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// `controller` is the text handed to `isAddress`, and `address` is the verdict it must return.
struct AddressCase {
    const char* name;
    QString controller;
    bool address;
};

TEST(PageDisplay, AddressOrPageText)
{
    const QString site = testsupport::makeTempFolder();
    const QString existing = testsupport::writeFile(site + "/page one.htm", "<p>x</p>");
    // Only the manual and lesson paths under this data folder count as addresses while missing;
    // the "documentationx" neighbour below shows that a shared prefix is not enough.
    const QString program = "/opt/lorvane/data";
    const AddressCase cases[] = {
        {"http", "http://www.w3.org/TR/xhtml1/", true},
        {"https", "https://www.php.net/manual/en/function.echo.php", true},
        {"scheme in capitals", "HTTP://WWW.W3.ORG/", true},
        {"scheme in mixed case", "HtTpS://x.org", true},
        {"file address", "file:///x", true},
        {"mailto", "mailto:someone@example.org", true},
        {"about", "about:blank", true},
        {"hierarchical address with a blank", "http://example.org/a b.htm", true},
        {"address with surrounding blanks", "  https://example.org/ \r\n", true},
        {"existing file with a blank", existing, true},
        {"manual even when missing", Documentation::manualPath(program), true},
        {"lesson even when missing", Documentation::lessonPath(program, 6), true},
        {"missing file outside the documentation", "/no/such/file.htm", false},
        {"folder", site, false},
        {"documentation folder's neighbour", program + "/documentationx/a.htm", false},
        {"relative file name", "page one.htm", false},
        {"page text", "<html>\r\n<body>http://x.org</body>\r\n</html>", false},
        {"page text beginning with an address", "http://x.org\r\n<p>link</p>", false},
        {"one-line text with a colon", "Note: see the manual", false},
        {"one-letter scheme", "c:/page.htm", false},
        {"plain word", "hello", false},
        {"empty", "", false},
        {"contact page", Documentation::contactPageText(), false},
    };
    // Taken together, the cases accept a scheme of two or more letters in any case, with blanks
    // and line ends trimmed, and also an existing file, even one whose name has a blank.
    // Multi-line text is refused even when it starts with an address, as are a one-letter scheme
    // such as "c:", folders and relative names.
    for (const AddressCase& c : cases)
        EXPECT_EQ(PageDisplay::isAddress(c.controller, program), c.address) << c.name;
}

// The name caching.htm is joined with exactly one slash, whether the folder is the root, ends in a
// slash, or does not.
TEST(PageDisplay, HandOverFileFollowsTheFolder)
{
    EXPECT_EQ(PageDisplay::handOverFilePath("/"), "/caching.htm");
    EXPECT_EQ(PageDisplay::handOverFilePath("/home/u/site"), "/home/u/site/caching.htm");
    EXPECT_EQ(PageDisplay::handOverFilePath("/home/u/site/"), "/home/u/site/caching.htm");
}

// Each test gets a fresh temp folder as its site, so hand-over files from one test never meet
// another.
class PageDisplayPlan : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialogs;
    platform::RecordingLauncher shell;
    QString site = testsupport::makeTempFolder();

    // The browser defaults to "None", which `plan` treats like an empty setting: the page goes to
    // the default handler.
    PageDisplay::Request request(const QString& controller, bool withPreviewPane, const QString& browser = "None")
    {
        return {controller, site, withPreviewPane, browser, "/opt/lorvane/data"};
    }
};

TEST_F(PageDisplayPlan, PageTextGoesThroughTheHandOverFile)
{
    // Contact page text is not an address, so with the preview pane on it is written to
    // caching.htm and shown there.
    const PageDisplay::Plan plan = PageDisplay::plan(request(Documentation::contactPageText(), true));
    EXPECT_EQ(plan.where, PageDisplay::Plan::Where::EmbeddedPreview);
    EXPECT_EQ(plan.page, site + "/caching.htm");
    const QByteArray written = testsupport::readFile(plan.page);
    // The text already ends in "\r\n" and the write appends one more, so the file ends in two.
    EXPECT_TRUE(written.endsWith("</html>\r\n\r\n")) << "the page's last line end and the write's own";
    EXPECT_EQ(written, (Documentation::contactPageText() + "\r\n").toUtf8());
    // An embedded preview is not shown outside: `showOutside` returns false and launches nothing.
    EXPECT_FALSE(PageDisplay::showOutside(plan));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(PageDisplayPlan, AnHttpsAddressIsShownNotWritten)
{
    const PageDisplay::Plan plan = PageDisplay::plan(request("https://example.org/", true));
    EXPECT_EQ(plan.where, PageDisplay::Plan::Where::EmbeddedPreview);
    EXPECT_EQ(plan.page, "https://example.org/");
    EXPECT_FALSE(QFileInfo::exists(site + "/caching.htm"));
}

TEST_F(PageDisplayPlan, AUsersOwnCachingPageIsNeverOverwritten)
{
    testsupport::writeFile(site + "/caching.htm", "<p>mine</p>");
    // caching.htm holds the user's "<p>mine</p>", which is not a page the program wrote, so the
    // plan moves on to caching1.htm and leaves the user's file untouched.
    const PageDisplay::Plan first = PageDisplay::plan(request("<p>one</p>", true));
    EXPECT_EQ(first.page, site + "/caching1.htm");
    EXPECT_EQ(testsupport::readFile(site + "/caching.htm"), QByteArray("<p>mine</p>"));
    EXPECT_EQ(testsupport::readFile(first.page), QByteArray("<p>one</p>\r\n"));

    // The program's own hand-over file is reused; one the user has since
    // saved over is his, and the next name is taken.
    EXPECT_EQ(PageDisplay::plan(request("<p>two</p>", true)).page, site + "/caching1.htm");
    testsupport::writeFile(site + "/caching1.htm", "<p>also mine</p>");
    // Once caching1.htm holds the user's text, it is skipped in turn and caching2.htm is written.
    const PageDisplay::Plan third = PageDisplay::plan(request("<p>three</p>", true));
    EXPECT_EQ(third.page, site + "/caching2.htm");
    EXPECT_EQ(testsupport::readFile(site + "/caching1.htm"), QByteArray("<p>also mine</p>"));
}

TEST_F(PageDisplayPlan, ExternalBrowsers)
{
    // Never saved, saved empty, and a path with blanks passed as the program.
    for (const QString& setting : {QString("None"), QString("")}) {
        shell.calls.clear();
        // With no browser configured, the address goes to the default handler as the only
        // argument, with an empty program name.
        const PageDisplay::Plan plan = PageDisplay::plan(request("http://x.org/", false, setting));
        EXPECT_EQ(plan.where, PageDisplay::Plan::Where::DefaultHandler);
        EXPECT_TRUE(PageDisplay::showOutside(plan));
        ASSERT_EQ(shell.calls.size(), 1);
        EXPECT_EQ(shell.calls[0].program, "");
        EXPECT_EQ(shell.calls[0].arguments, QStringList{"http://x.org/"});
    }
    shell.calls.clear();
    // Page text with a configured browser is first written to caching.htm. The browser's path,
    // blank and all, is passed as the program, and the file as its single argument.
    const PageDisplay::Plan plan = PageDisplay::plan(request("<p>hi</p>", false, "/opt/My Browser/browse"));
    EXPECT_EQ(plan.where, PageDisplay::Plan::Where::ExternalBrowser);
    EXPECT_TRUE(PageDisplay::showOutside(plan));
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, "/opt/My Browser/browse");
    EXPECT_EQ(shell.calls[0].arguments, QStringList{site + "/caching.htm"});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PageDisplayPlan, Failures)
{
    // The default handler's failure is silent; the configured browser's is not.
    shell.succeed = false;
    // With `succeed` false every launch fails, but only the configured browser's failure reaches
    // the dialogs.
    PageDisplay::showOutside(PageDisplay::plan(request("http://x.org/", false)));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    PageDisplay::showOutside(PageDisplay::plan(request("http://x.org/", false, "/usr/bin/nothing")));
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to load browser specified in Settings."});

    // A hand-over file that cannot be written shows nothing at all.
    dialogs.shown.clear();
    shell.calls.clear();
    // Pointing the site into a folder that does not exist makes the hand-over write fail.
    site += "/missing-folder";
    const PageDisplay::Plan plan = PageDisplay::plan(request("<p>hi</p>", false));
    EXPECT_EQ(plan.where, PageDisplay::Plan::Where::Nothing);
    // The Nothing plan still counts as handled: `showOutside` returns true after the message, with
    // no launch.
    EXPECT_TRUE(PageDisplay::showOutside(plan));
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to cache web page."});
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST(Documentation, PagePaths)
{
    EXPECT_EQ(Documentation::manualPath("/usr/share/lorvane/data"),
              "/usr/share/lorvane/data/documentation/manual.htm");
    // A trailing slash on the data folder does not produce a doubled slash.
    EXPECT_EQ(Documentation::manualPath("/data/"), "/data/documentation/manual.htm");
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Documentation::lessonPath("/d", n), QString("/d/documentation/Lesson%1.htm").arg(n));
    // Lessons are numbered 1 to 6; any number outside that range gives an empty path.
    EXPECT_EQ(Documentation::lessonPath("/d", 0), "");
    EXPECT_EQ(Documentation::lessonPath("/d", 7), "");
}

TEST(Documentation, ContactPage)
{
    const QString text = Documentation::contactPageText();
    ASSERT_TRUE(text.endsWith("</html>\r\n"));
    // Dropping the final "\r\n" before splitting keeps the split from adding an empty last line,
    // so 26 is the true line count.
    const QStringList lines = text.chopped(2).split("\r\n");
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[1], "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    EXPECT_EQ(lines[9], "The development of Lorvane has been greatly fueled by user input.  We want to hear "
                        "from you!<br />");
    EXPECT_EQ(lines[14], "<form name=\"MailForm\" action=\"mailto:" + Documentation::CommentAddress
                             + "?subject=Posted Comments\" method=\"POST\" enctype=\"multipart/form-data\">");
    // The form's inputs are written as they always were, not closed with " />".
    EXPECT_EQ(lines[16], "<input type=\"TEXT\" name=\"TheName\" size=\"30\"><br />");
    EXPECT_EQ(lines[21], "<input type=\"SUBMIT\" name=\"Submit\" value=\"Submit Comments\">");
}

} // namespace
