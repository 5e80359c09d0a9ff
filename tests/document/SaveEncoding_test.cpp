/*
 * Checks how text is prepared for a save in an encoding that may lack some of its characters.
 * withCharacterReferences turns each missing character into a decimal reference where HTML parsing
 * would decode it, and gives no result when one stands where a reference would be read as plain
 * characters. plan builds on this: it keeps or references the page in its declared charset, or
 * asks a question and, given yes, saves as UTF-8 with its declaration rewritten.
 */
#include "document/SaveEncoding.h"

#include <gtest/gtest.h>

using platform::TextEncoding;

namespace {

// What Windows-1252 lacks (Omega, a CJK character, an emoji) becomes a
// reference where a browser reads one, and makes the page unable to take
// references where it would be read as text of a script, a style or a
// comment.
TEST(SaveEncoding, CharactersTheEncodingLacksBecomeReferencesOnlyWhereMarkupReadsThem)
{
    // References are decimal code points: U+03A9 becomes &#937;, and U+1F600 becomes the single
    // &#128512; rather than one reference per UTF-16 half. The é is held by Windows-1252 and stays
    // as it is. A self-closed script has no body, so the text after it is markup again, while a
    // tag name or an unquoted attribute value leaves no place for a reference.
    struct Case {
        const char* name;
        const char16_t* text;
        const char16_t* expected;  // nullptr: no references possible
    } cases[] = {
        {"text", u"<p>\u03A9 caf\u00E9</p>", u"<p>&#937; caf\u00E9</p>"},
        {"attribute value", u"<img alt=\"\u4E2D\" title='\u03A9'>", u"<img alt=\"&#20013;\" title='&#937;'>"},
        {"outside the BMP", u"<p>\U0001F600</p>", u"<p>&#128512;</p>"},
        {"title and textarea read references", u"<title>\u03A9</title><textarea>\u03A9</textarea>",
         u"<title>&#937;</title><textarea>&#937;</textarea>"},
        {"after a script's end", u"<script>var a = 1;</script><p>\u03A9</p>",
         u"<script>var a = 1;</script><p>&#937;</p>"},
        {"a self-closed script has no body", u"<script src=\"a.js\" /><p>\u03A9</p>",
         u"<script src=\"a.js\" /><p>&#937;</p>"},
        {"a stray < in text", u"a < b \u03A9", u"a < b &#937;"},
        {"> inside a quoted value", u"<a title=\"x>y\u03A9\">\u03A9</a>", u"<a title=\"x>y&#937;\">&#937;</a>"},
        {"script body", u"<script>alert('\u03A9');</script>", nullptr},
        {"script body in capitals", u"<SCRIPT>alert('\u03A9');</SCRIPT>", nullptr},
        {"style body", u"<style>p:after { content: '\u03A9'; }</style>", nullptr},
        {"comment", u"<!-- \u03A9 -->", nullptr},
        {"cdata", u"<![CDATA[\u03A9]]>", nullptr},
        {"server block", u"<?php echo '\u03A9'; ?>", nullptr},
        {"asp block", u"<% x = \"\u03A9\" %>", nullptr},
        {"tag name", u"<\u03A9>", nullptr},
        {"unquoted attribute", u"<p title=\u03A9>", nullptr},
        {"unclosed comment", u"<!-- a \u03A9", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh CharacterFit per case keeps one case from affecting the next. count is passed
        // but not checked.
        platform::CharacterFit fit(TextEncoding::Windows1252);
        int count = 0;
        const std::optional<QString> out =
            SaveEncoding::withCharacterReferences(QString::fromUtf16(c.text), fit, &count);
        if (!c.expected) {
            // A null expected value means the function must return no value at all, not an
            // unchanged text.
            EXPECT_FALSE(out) << c.name;
        } else {
            ASSERT_TRUE(out) << c.name;
            EXPECT_EQ(*out, QString::fromUtf16(c.expected)) << c.name;
        }
    }
}

// A page keeps its own charset where references hold the text; where they
// cannot, Yes saves it as UTF-8 and its declaration says so; a text file
// takes no references.
TEST(SaveEncoding, PlanKeepsThePagesCharsetOrChangesItsDeclarationWithTheAnswer)
{
    // Ж (U+0416) is in windows-1251 and stays as it is, while é is not and becomes &#233;. Inside
    // a script é cannot be referenced, so the user is asked. Yes gives UTF-8 with the meta
    // rewritten; no gives no plan at all. A .txt file is asked too, but its text, meta included,
    // is written unchanged as UTF-8.
    const QString meta = QStringLiteral("<meta charset=\"windows-1251\">\r\n");
    struct Case {
        const char* name;
        QString path;
        QString text;
        bool answer;
        bool asked;
        std::optional<QString> written;
        TextEncoding encoding;
    } cases[] = {
        {"held", "p.htm", meta + QString::fromUtf16(u"<p>\u0416</p>"), false, false,
         meta + QString::fromUtf16(u"<p>\u0416</p>"), TextEncoding::Charset},
        {"references", "p.htm", meta + QString::fromUtf16(u"<p>\u0416\u00E9</p>"), false, false,
         meta + QString::fromUtf16(u"<p>\u0416&#233;</p>"), TextEncoding::Charset},
        {"script, yes", "p.htm", meta + QString::fromUtf16(u"<script>a='\u00E9'</script>"), true, true,
         QString::fromUtf16(u"<meta charset=\"utf-8\">\r\n<script>a='\u00E9'</script>"), TextEncoding::Utf8},
        {"script, no", "p.htm", meta + QString::fromUtf16(u"<script>a='\u00E9'</script>"), false, true,
         std::nullopt, TextEncoding::Utf8},
        {"text file", "notes.txt", meta + QString::fromUtf16(u"\u00E9"), true, true,
         meta + QString::fromUtf16(u"\u00E9"), TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        QStringList questions;
        // The callback records each question it is asked and answers with the case's value, so the
        // test can check both whether a question came and what it said.
        const auto plan = SaveEncoding::plan(c.text, c.path, TextEncoding::Charset, "windows-1251",
                                             [&](const QString& q) { questions << q; return c.answer; });
        EXPECT_EQ(!questions.isEmpty(), c.asked) << c.name;
        ASSERT_EQ(plan.has_value(), c.written.has_value()) << c.name;
        if (!plan)
            continue;
        EXPECT_EQ(plan->text, *c.written) << c.name;
        EXPECT_EQ(plan->encoding, c.encoding) << c.name;
        // Only for a page must the question mention the declaration that would change.
        if (c.asked && c.path.endsWith(".htm")) {
            EXPECT_TRUE(questions[0].contains("declaration")) << c.name;
        }
    }
}

} // namespace
