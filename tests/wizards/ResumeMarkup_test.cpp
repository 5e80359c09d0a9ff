/*
 * Checks the resume page generator directly on field structs, without the dialog. Golden files
 * cover a name-only and a full resume. Line-level checks cover the contact lines, the definition
 * list of sections, which fields are escaped, and the fixed order of sections. bodyOf cuts the
 * page down to the run from the name heading to the closing list tag, and each test slices that
 * further.
 */
#include "wizards/ResumeMarkup.h"
#include "tests/support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace {

// The page separates lines with CRLF; a trailing CRLF would give a final empty entry.
QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// From the heading line to "</dl>".
QStringList bodyOf(const ResumeFields& f)
{
    const QStringList lines = linesOf(generateResume(f));
    const qsizetype from = lines.indexOf(QStringLiteral("<font face=\"arial\">")) + 1;
    const qsizetype to = lines.indexOf(QStringLiteral("</dl>"));
    // Starts one past the font line, at the name heading, and adds one to the length so "</dl>" is
    // kept.
    return lines.mid(from, to - from + 1);
}

ResumeFields named(const char* name)
{
    // Only the name is set; every other field keeps its default.
    ResumeFields f;
    f.name = QString::fromUtf8(name);
    return f;
}

} // namespace

TEST(ResumeMarkup, GoldenFiles)
{
    ResumeFields full = named("Ann Smith");
    // The full case has a CRLF address, every contact field and every section filled with its
    // title plus " text". Section 3 carries a double space, markup, quotes and an ampersand to pin
    // their escaping.
    full.address = QStringLiteral("1 Main St.\r\nSpringfield");
    full.phone = QStringLiteral("555-0100");
    full.fax = QStringLiteral("555-0101");
    full.email = QStringLiteral("ann@example.org");
    const auto titles = resumeSectionTitles();
    for (int i = 0; i < ResumeFields::SectionCount; ++i)
        full.sections[i] = titles[i] + QStringLiteral(" text");
    full.sections[3] = QStringLiteral("2001  Acme <Inc>\r\n\"Chief\" & more");

    // Two golden files in the resume set, one with the name alone and one full.
    goldentest::expectGolden(QStringLiteral("resume"), "name-only", generateResume(named("Ann")));
    goldentest::expectGolden(QStringLiteral("resume"), "full", generateResume(full));
}

TEST(ResumeMarkup, OnlyTheNameGivesBareContactLines)
{
    const QString page = generateResume(named("Ann"));
    // With only a name, the empty address still gives a bare "<br />", the Phone label is written
    // regardless, and the list of sections is empty. The name also becomes the page title, and the
    // page ends without a final line end.
    EXPECT_EQ(bodyOf(named("Ann")),
              (QStringList{R"(<font size="6">Ann</font><br />)", "<br />", "Phone: <br />", "<dl>", "</dl>"}));
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n<title>Ann</title>\r\n")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</dl>\r\n</font>\r\n</body>\r\n</html>")));
}

TEST(ResumeMarkup, ContactLines)
{
    struct Case {
        const char* name;
        const char* fax;
        const char* email;
        QStringList lines;  // after the address line, before "<dl>"
    };
    const Case cases[] = {
        {"fax and e-mail", "1", "a@b", {"Phone: 9<br />", "Fax: 1<br />", "a@b<br />"}},
        {"e-mail without a label", "", "a@b", {"Phone: 9<br />", "a@b<br />"}},
        {"fax alone", "1", "", {"Phone: 9<br />", "Fax: 1<br />"}},
    };
    for (const Case& c : cases) {
        ResumeFields f;
        f.phone = QStringLiteral("9");
        f.fax = QString::fromUtf8(c.fax);
        f.email = QString::fromUtf8(c.email);
        const QStringList body = bodyOf(f);
        // Drops the name and address lines in front and "<dl>" and "</dl>" at the end, leaving the
        // contact lines. Phone is written in every case; Fax is labelled and appears only when
        // filled; the e-mail is unlabelled and appears only when filled.
        EXPECT_EQ(body.mid(2, body.size() - 4), c.lines) << c.name;
    }
}

TEST(ResumeMarkup, SectionsAndTheirConversion)
{
    struct Case {
        const char* name;
        int section;
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"two lines", 2, "BSc\r\nMSc",
         {"<dt><b>Education</b></dt>", "<dd>BSc<br />", "MSc</dd><br><br />", ""}},
        {"line feeds alone", 6, "On\nrequest",
         {"<dt><b>References</b></dt>", "<dd>On<br />", "request</dd><br><br />", ""}},
        {"markup escaped", 0, R"(a <b>  "c")",
         {"<dt><b>Objective</b></dt>", "<dd>a &lt;b&gt; &nbsp;&quot;c&quot;</dd><br><br />", ""}},
    };
    for (const Case& c : cases) {
        ResumeFields f;
        f.sections[c.section] = QString::fromUtf8(c.text);
        const QStringList body = bodyOf(f);
        const qsizetype dl = body.indexOf(QStringLiteral("<dl>"));
        // Keeps the lines after "<dl>" up to but not including "</dl>"; the last is empty because
        // each section ends with a blank line. CRLF and a bare LF both break lines, markup and
        // quotes are escaped, and a second space becomes &nbsp;, so a, space, <b>, two spaces, "c"
        // gives a &lt;b&gt; &nbsp;&quot;c&quot;.
        EXPECT_EQ(body.mid(dl + 1, body.size() - dl - 2), c.lines) << c.name;
    }
}

TEST(ResumeMarkup, OneLineFieldsGoInAsTyped)
{
    // Name and phone go in raw, markup and all, while the address is escaped like the sections.
    ResumeFields f = named("<i>Ann</i>");
    f.phone = QStringLiteral("<555>");
    f.address = QStringLiteral("A <b>");
    const QStringList body = bodyOf(f);
    EXPECT_EQ(body[0], QStringLiteral("<font size=\"6\"><i>Ann</i></font><br />"));
    EXPECT_EQ(body[1], QStringLiteral("A &lt;b&gt;<br />"));
    EXPECT_EQ(body[2], QStringLiteral("Phone: <555><br />"));
}

TEST(ResumeMarkup, SectionsKeepTheirFixedOrder)
{
    ResumeFields f;
    // Filled out of order; titles come out by section index, and unfilled sections get no title.
    f.sections[6] = QStringLiteral("r");
    f.sections[0] = QStringLiteral("o");
    f.sections[4] = QStringLiteral("a");
    QStringList titles;
    for (const QString& line : bodyOf(f))
        if (line.startsWith(QStringLiteral("<dt>")))
            titles << line;
    EXPECT_EQ(titles, (QStringList{"<dt><b>Objective</b></dt>", "<dt><b>Affiliations</b></dt>",
                                   "<dt><b>References</b></dt>"}));
}
