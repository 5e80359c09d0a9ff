/*
 * Tests the table-of-contents page generator. Golden files pin whole pages, while line checks pin
 * the heading, the list and the closing lines. TOCFields holds a heading and a list of title and
 * address pairs. Each pair becomes one li line, in input order, and an empty pair is still written
 * as an empty link.
 */
#include "dialogs/TOCMarkup.h"
#include "tests/support/GoldenFiles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(TOCMarkup, GoldenFiles)
{
    struct Case {
        const char* name;
        TOCFields fields;
    };
    const Case cases[] = {
        {"empty", {}},
        {"pages", {QStringLiteral("Our <i>Site</i>"),
                   {{QStringLiteral("Home"), QStringLiteral("index.htm")},
                    {QStringLiteral("Tom & Jerry"), QStringLiteral("a b.htm?x=1&y=\"2\"")},
                    {QString(), QString()}}}},
    };
    goldentest::expectGoldenFiles(QStringLiteral("toc"), cases, [](const Case& c) { return generateTOC(c.fields); });
}

TEST(TOCMarkup, ListAndHeaderLines)
{
    struct Case {
        const char* name;
        TOCFields fields;
        QStringList middle;  // from the h3 line to "</ul>"
    };
    const Case cases[] = {
        {"no entries", {}, {"<h3></h3>", "<ul>", "</ul>"}},
        {"empty pair", {QStringLiteral("H"), {{}}}, {"<h3>H</h3>", "<ul>", R"(<li><a href=""></a></li>)", "</ul>"}},
        {"in order", {QString(), {{QStringLiteral("B"), QStringLiteral("b.htm")}, {QStringLiteral("A"), QStringLiteral("a.htm")}}},
         {"<h3></h3>", "<ul>", R"(<li><a href="b.htm">B</a></li>)", R"(<li><a href="a.htm">A</a></li>)", "</ul>"}},
    };
    for (const Case& c : cases) {
        const QString page = generateTOC(c.fields);
        const QStringList lines = page.split(QStringLiteral("\r\n"));
        const qsizetype h3 = lines.indexOf(QRegularExpression(QStringLiteral("<h3>.*</h3>")));
        ASSERT_EQ(h3, 9) << c.name;
        EXPECT_EQ(lines.mid(h3, c.middle.size()), c.middle) << c.name;
        // After "</ul>" come exactly the rule, the body close and the html close.
        EXPECT_EQ(lines.mid(h3 + c.middle.size()),
                  (QStringList{"<hr />", "</body>", "</html>"}))
            << c.name;
        // The page has no trailing line end, so the split leaves no empty last entry.
        EXPECT_FALSE(page.endsWith(QStringLiteral("\n"))) << c.name;
    }
    // The first two lines are the XHTML 1.0 Transitional doctype, split across two lines.
    const QStringList head = generateTOC({}).split(QStringLiteral("\r\n")).mid(0, 2);
    EXPECT_EQ(head, (QStringList{R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN")",
                                 R"("http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)"}));
}
