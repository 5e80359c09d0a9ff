#include "document/CaretContext.h"

#include <gtest/gtest.h>

using CaretContext::GetPosInfo;
using CaretContext::isInServer;

namespace {

// `|` marks the caret in the text; the position passed is the character after it.
QString contextAt(const char* marked, const char* language = "ASP")
{
    QString text = QString::fromUtf8(marked);
    const qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    return GetPosInfo(text, caret + 1, QString::fromUtf8(language));
}

} // namespace

TEST(CaretContext, CodesAtTheCaret)
{
    const struct { const char* text; const char* language; const char* expected; } cases[] = {
        {"|<b>x", "ASP", "0\t-1"},
        {"ab <b|", "ASP", "1\t4\t0"},
        {"ab <b>|x", "ASP", "0\t-1"},
        {"ab <|", "ASP", "1\t4\t0"},
        {"<b title=\"x|\">", "ASP", "1\t1\t0"},
        {"a<% x = 1|", "ASP", "4\t2"},
        {"a<% x = 1 %|>", "ASP", "0\t-1"},
        {"a<% x = 1 %>|b", "ASP", "0\t-1"},
        {"a<% x %|", "ASP", "4\t2"},
        {"<? echo 1 |", "PHP", "4\t1"},
        {"<? echo 1 |", "ASP", "1\t1\t0"},
        {"<?xml version=\"1.0\" ?>|\\n<html>", "PHP", "0\t-1"},
        {"<?xml version=\"1.0\" |?>", "PHP", "4\t1"},
        {"x<!-- note <b> |", "ASP", "2\t2"},
        {"x<!-- note --> |", "ASP", "0\t-1"},
        // A "-->" inside a server block does not end the comment.
        {"x<!-- a <% s = \"-->\" %> b |--> c", "ASP", "2\t2"},
        {"<script type=\"text/javascript\">\\nvar a = 1 < 2;|", "ASP", "3\t31"},
        {"<SCRIPT>a|", "ASP", "3\t8"},
        {"<StYlE>p { }|", "ASP", "3\t7"},
        {"<script|>", "ASP", "1\t1\t0"},
        {"<script>a</script>|b", "ASP", "0\t-1"},
        // A self-closed start tag opens no body.
        {"<script src=\"a.js\" />|x", "ASP", "0\t-1"},
        {"<style />x <b|", "ASP", "1\t12\t0"},
        // "<script" written inside a server block is server code, not a script.
        {"<% s = \"<script>\" %>x|", "ASP", "0\t-1"},
        // A "%>" inside an attribute value ends the block, not the tag.
        {"<a href=\"<%=u%>\">|t</a>", "ASP", "0\t-1"},
        {"<a href=\"<%=u%>\" |>", "ASP", "1\t1\t0"},
        {"<a href=\"<%=u|", "ASP", "4\t10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contextAt(c.text, c.language), QString::fromUtf8(c.expected)) << c.text;
}

TEST(CaretContext, PositionOneAndOutOfRange)
{
    EXPECT_EQ(GetPosInfo(u"<b", 1, QStringLiteral("ASP")), QStringLiteral("0\t-1"));
    EXPECT_EQ(GetPosInfo(u"<b", 0, QStringLiteral("ASP")), QStringLiteral("0\t-1"));
    EXPECT_EQ(GetPosInfo(u"", 1, QStringLiteral("ASP")), QStringLiteral("0\t-1"));
    EXPECT_EQ(GetPosInfo(u"<b", 99, QStringLiteral("ASP")), QStringLiteral("1\t1\t0"));
}

TEST(CaretContext, PositionsPastTheWindowCountFromTheDocumentStart)
{
    const QString filler(50000, u'x');
    const QString text = filler + QStringLiteral("<td class=\"c\"");
    const qsizetype caret = text.size() + 1;
    const qsizetype offset = caret - 40000;
    EXPECT_EQ(GetPosInfo(text, caret, QStringLiteral("ASP")),
              QStringLiteral("1\t%1\t%2").arg(50001).arg(offset));

    // Constructs before the window are not seen: a comment opened 45,000
    // characters earlier no longer counts.
    const QString far = QStringLiteral("<!--") + QString(45000, u'y');
    EXPECT_EQ(GetPosInfo(far, far.size() + 1, QStringLiteral("ASP")), QStringLiteral("0\t-1"));
    const QString near = QString(45000, u'y') + QStringLiteral("<!--") + QString(100, u'y');
    EXPECT_EQ(GetPosInfo(near, near.size() + 1, QStringLiteral("ASP")), QStringLiteral("2\t45001"));

    const QString script = QString(41000, u'z') + QStringLiteral("<script>var a;");
    EXPECT_EQ(GetPosInfo(script, script.size() + 1, QStringLiteral("ASP")), QStringLiteral("3\t41008"));
}

TEST(CaretContext, IsInServer)
{
    const QString t = QStringLiteral("a<%b%>c");  // positions 1..7
    const struct { qsizetype pos; qsizetype start; bool inside; } cases[] = {
        {1, 0, false}, {2, 0, false}, {3, 0, true}, {4, 0, true}, {5, 0, true}, {6, 0, true}, {7, 0, false},
        // With a start, the character before the position is judged.
        {4, 1, true}, {7, 1, true}, {8, 1, false}, {4, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInServer(t, c.pos, u'%', c.start), c.inside) << c.pos << " from " << c.start;
    EXPECT_FALSE(isInServer(t, 4, u'?'));
}

TEST(CaretContext, IsScriptCaption)
{
    const struct { const char* caption; bool script; } cases[] = {
        {"/site/app.JS", true}, {"/site/notes.txt", true}, {"/site/a.css", true}, {"/site/a.vbs", true},
        {"New 1", false}, {"/site/index.htm", false}, {".js", false}, {"a.js", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaretContext::isScriptCaption(QString::fromUtf8(c.caption)), c.script) << c.caption;
}
