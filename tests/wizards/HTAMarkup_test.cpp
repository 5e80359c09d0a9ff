/*
 * Tests generateHTA, which writes a whole page, and htaApplicationElement, which writes only the
 * HTA:APPLICATION line from HTAFields. The default and filled pages are checked against golden
 * data in the "hta" set. The other tests spell out exact text. The page is eleven CRLF-separated
 * lines with the element on the fifth. Attributes come in a fixed order: applicationname is kept
 * even when empty, empty optional values are left out, and six yes/no switches close the element.
 */
#include "wizards/HTAMarkup.h"
#include "tests/support/GoldenFiles.h"

#include <functional>

#include <gtest/gtest.h>

TEST(HTAMarkup, GoldenFiles)
{
    // HTAFields{} gives thin border, normal border style and window state, and every switch on, as
    // the defaults case below shows.
    goldentest::expectGolden(QStringLiteral("hta"), "defaults", generateHTA(HTAFields{}));
    HTAFields full;
    full.name = QStringLiteral("Organizer");
    full.version = QStringLiteral("1.2");
    full.border = QStringLiteral("dialog");
    full.borderStyle = QStringLiteral("sunken");
    full.windowState = QStringLiteral("maximize");
    full.icon = QStringLiteral("/home/ann/site/app.ico");
    full.maximizeButton = false;
    full.sysMenu = false;
    goldentest::expectGolden(QStringLiteral("hta"), "filled", generateHTA(full));
}

TEST(HTAMarkup, PageAroundTheElement)
{
    HTAFields f;
    f.name = QStringLiteral("My App");
    // Eleven pieces means ten separators and no line end after the closing html tag.
    const QStringList lines = generateHTA(f).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral(
                            R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)"));
    EXPECT_EQ(lines[1], QStringLiteral(R"(<html xmlns="http://www.w3.org/1999/xhtml">)"));
    EXPECT_EQ(lines[3], QStringLiteral("<title>My App</title>"));
    EXPECT_EQ(lines[4], htaApplicationElement(f));
    // The body holds two empty lines and nothing else.
    EXPECT_EQ(lines.mid(5), (QStringList{"</head>", "<body>", "", "", "</body>", "</html>"}));
}

TEST(HTAMarkup, ApplicationElement)
{
    // Tail written when all six switches are on, their default state.
    const QString switchesOn = QStringLiteral(
        R"( caption="yes" maximizebutton="yes" minimizebutton="yes" showintaskbar="yes" singleinstance="yes" sysmenu="yes">)");
    struct Case {
        const char* name;
        std::function<void(HTAFields&)> change;
        QString line;
    };
    const Case cases[] = {
        {"defaults", [](HTAFields&) {},
         QStringLiteral(R"(<HTA:APPLICATION ID=oHTA applicationname="" border="thin" borderstyle="normal" windowstate="normal")") +
             switchesOn},
        {"empty border left out, empty name kept",
         [](HTAFields& f) { f.border.clear(); },
         QStringLiteral(R"(<HTA:APPLICATION ID=oHTA applicationname="" borderstyle="normal" windowstate="normal")") +
             switchesOn},
        {"every optional box empty",
         [](HTAFields& f) { f.border.clear(); f.borderStyle.clear(); f.windowState.clear(); },
         QStringLiteral(R"(<HTA:APPLICATION ID=oHTA applicationname="")") + switchesOn},
        {"values outside the lists as typed, in the fixed order",
         [](HTAFields& f) {
             // Quotes in the name are written unescaped, and "huge" passes through although it is
             // not a list value. Version lands right after the name and icon after windowstate.
             f.name = QStringLiteral("A \"b\"");
             f.icon = QStringLiteral("x.ico");
             f.version = QStringLiteral("2");
             f.windowState = QStringLiteral("huge");
         },
         QStringLiteral(R"(<HTA:APPLICATION ID=oHTA applicationname="A "b"" version="2" border="thin" borderstyle="normal" windowstate="huge" icon="x.ico")") +
             switchesOn},
        {"switches off",
         [](HTAFields& f) {
             // Turned-off switches write "no" in place; the others stay "yes" and the order does
             // not change.
             f.caption = false;
             f.minimizeButton = false;
             f.singleInstance = false;
         },
         QStringLiteral(R"(<HTA:APPLICATION ID=oHTA applicationname="" border="thin" borderstyle="normal" windowstate="normal" caption="no" maximizebutton="yes" minimizebutton="no" showintaskbar="yes" singleinstance="no" sysmenu="yes">)")},
    };
    for (const Case& c : cases) {
        HTAFields f;
        c.change(f);
        EXPECT_EQ(htaApplicationElement(f), c.line) << c.name;
    }
}
