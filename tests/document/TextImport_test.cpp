#include "document/TextImport.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST(textToXhtml, EscapesAndBreaks)
{
    const struct { const char* name; const char* text; const char* xhtml; } cases[] = {
        {"empty", "", ""},
        {"quote", "say \"hi\"", "say &quot;hi&quot;"},
        {"tag", "<p>", "&lt;p&gt;"},
        {"two blanks", "a  b", "a &nbsp;b"},
        {"three blanks", "a   b", "a &nbsp; b"},
        {"four blanks", "a    b", "a &nbsp; &nbsp;b"},
        {"one blank", "a b", "a b"},
        {"line break", "one\r\ntwo", "one<br />\r\ntwo"},
        {"trailing breaks", "x\r\n\r\n", "x<br />\r\n<br />\r\n"},
        {"lone CR and LF kept", "a\rb\nc\n\r", "a\rb\nc\n\r"},
        {"ampersand kept", "AT&T &amp;", "AT&T &amp;"},
        {"all together", "\"a\"  <b>\r\nc", "&quot;a&quot; &nbsp;&lt;b&gt;<br />\r\nc"},
        {"non-ASCII", "Grüße  €", "Grüße &nbsp;€"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextImport::textToXhtml(q(c.text)), q(c.xhtml)) << c.name;
}

TEST(changeTagCase, Lower)
{
    const struct { const char* name; const char* text; const char* lower; } cases[] = {
        {"names, quoted value kept", "<P CLASS=\"Big\">Text</P>", "<p class=\"Big\">Text</p>"},
        {"unquoted value converted", "<A HREF=Page.HTM>Go</A>", "<a href=page.htm>Go</a>"},
        {"single-quoted value kept", "<IMG ALT='Our Logo' SRC=\"A.GIF\">", "<img alt='Our Logo' src=\"A.GIF\">"},
        {"quote of the other kind inside a value", "<A TITLE=\"Don't\" HREF=X>", "<a title=\"Don't\" href=x>"},
        {"comment kept", "<!-- KEEP <B>THIS</B> --><B>", "<!-- KEEP <B>THIS</B> --><b>"},
        {"comment with > inside", "<!-- A > B --><I>", "<!-- A > B --><i>"},
        {"server block and text after it kept", "<% Response.Write(\"X\") %> Text <B>", "<% Response.Write(\"X\") %> Text <b>"},
        {"< inside server code", "<% If A < B Then %> TEXT <P>", "<% If A < B Then %> TEXT <p>"},
        {"> inside server code", "<% If A > B Then %><P>", "<% If A > B Then %><p>"},
        {"server block inside a tag", "<INPUT VALUE=<%=Name%> TYPE=Text>", "<input value=<%=Name%> type=text>"},
        {"server block inside a quoted value", "<A HREF=\"<%=Url%>\" TARGET=Top>", "<a href=\"<%=Url%>\" target=top>"},
        {"script body kept", "<SCRIPT TYPE=\"text/javascript\">if (A<B) X = \"Y\";</SCRIPT><P>",
         "<script type=\"text/javascript\">if (A<B) X = \"Y\";</script><p>"},
        {"style body kept", "<STYLE>P { COLOR: Red }</STYLE>", "<style>P { COLOR: Red }</style>"},
        {"end tag of another case", "<Script>Alert(1)</SCRIPT >", "<script>Alert(1)</script >"},
        {"</scripts> does not end the body", "<SCRIPT>A = '</SCRIPTS>'; B<C</SCRIPT>", "<script>A = '</SCRIPTS>'; B<C</script>"},
        {"self-closed script opens no body", "<SCRIPT SRC=\"A.js\" /><P>", "<script src=\"A.js\" /><p>"},
        {"scripts is no script", "<SCRIPTS>Text<B>", "<scripts>Text<b>"},
        {"stray < in text", "A < B and C > D <P>", "A < B and C > D <p>"},
        {"unbalanced quote ends at >", "<A TITLE=\"x>Say \"Hi THERE\" <B>", "<a title=\"x>Say \"Hi THERE\" <b>"},
        {"doctype kept", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\"><HTML>",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\"><html>"},
        {"non-ASCII name", "<ÜBER>", "<über>"},
        {"< at the very end", "Text <", "Text <"},
        {"unclosed tag", "<DIV CLASS", "<div class"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextImport::changeTagCase(q(c.text), false, QStringLiteral("ASP")), q(c.lower)) << c.name;
}

TEST(changeTagCase, Upper)
{
    const struct { const char* name; const char* text; const char* upper; } cases[] = {
        {"names and unquoted value", "<p class=\"big\" id=a>text</p>", "<P CLASS=\"big\" ID=A>text</P>"},
        {"empty element", "<br />", "<BR />"},
        {"server code kept", "<% response.write(x) %><b>", "<% response.write(x) %><B>"},
        {"xml declaration kept", "<?xml version=\"1.0\"?><html>", "<?xml version=\"1.0\"?><HTML>"},
        {"script body kept", "<script>var a = b;</script>", "<SCRIPT>var a = b;</SCRIPT>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextImport::changeTagCase(q(c.text), true, QStringLiteral("ASP")), q(c.upper)) << c.name;
}

TEST(changeTagCase, ServerLanguageChoosesTheBlockDelimiters)
{
    // PHP blocks are "<?" … "?>"; there "<%" is no block opener and no tag.
    EXPECT_EQ(TextImport::changeTagCase(q("<?php ECHO \"<B>\"; ?><P>"), false, QStringLiteral("PHP")),
              q("<?php ECHO \"<B>\"; ?><p>"));
    EXPECT_EQ(TextImport::changeTagCase(q("<?php if ($A < $B) ?> TEXT <P>"), false, QStringLiteral("PHP")),
              q("<?php if ($A < $B) ?> TEXT <p>"));
    EXPECT_EQ(TextImport::changeTagCase(q("<INPUT VALUE=<?=$X?>>"), false, QStringLiteral("PHP")),
              q("<input value=<?=$X?>>"));
    EXPECT_EQ(TextImport::changeTagCase(q("<% X %><P>"), false, QStringLiteral("PHP")), q("<% X %><p>"));
    // Without a main window the language is ASP.
    EXPECT_EQ(TextImport::changeTagCase(q("<% If A<B %> T <P>"), false), q("<% If A<B %> T <p>"));
}
