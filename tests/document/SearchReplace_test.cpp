/*
 * Checks the text logic of find and replace. findNext searches on from the selection and wraps
 * once, giving an index or -1. selectionIsMatch decides whether the selection may be replaced, and
 * replaceAll rewrites every match from left to right. In all three an empty search text matches
 * nothing.
 */
#include "document/SearchReplace.h"

#include <gtest/gtest.h>

TEST(SearchReplace, FindNextStartsAfterTheSelectionAndWrapsOnce)
{
    struct Case {
        const char* name;
        QString text;
        QString needle;
        qsizetype selStart;
        bool matchCase;
        qsizetype expected;
    };
    const QString page = QStringLiteral("<p>one</p> two <P>three</P>");
    // In `page`, "<p>" is at 0, "one" at 3, "two" at 11 and "<P>" at 15. The search starts one
    // past selStart, so from 0 the case-blind "<p>" is found at 15, and from 15 it wraps back to
    // 0. "aaaa" searched for "aa" from 0 therefore gives 1.
    const Case cases[] = {
        {"from the top", page, QStringLiteral("<p>"), 0, false, 15},
        {"before the first match", page, QStringLiteral("two"), 0, false, 11},
        {"last match selected wraps to the first", page, QStringLiteral("<p>"), 15, false, 0},
        {"only match selected finds it again", page, QStringLiteral("two"), 11, false, 11},
        {"case ignored", page, QStringLiteral("<P>"), 1, false, 15},
        {"case matched skips other cases", page, QStringLiteral("<p>"), 0, true, 0},
        {"case matched finds its own case", page, QStringLiteral("<P>"), 0, true, 15},
        {"not found", page, QStringLiteral("four"), 0, false, -1},
        {"not found in this case", page, QStringLiteral("TWO"), 0, true, -1},
        {"empty search text", page, QString(), 0, false, -1},
        {"caret at the end wraps", page, QStringLiteral("one"), page.size(), false, 3},
        {"overlapping text moves one on", QStringLiteral("aaaa"), QStringLiteral("aa"), 0, false, 1},
        {"across a line end", QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), 0, false, 0},
        {"empty text", QString(), QStringLiteral("x"), 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchReplace::findNext(c.text, c.needle, c.selStart, c.matchCase), c.expected);
    }
}

TEST(SearchReplace, OnlyTheSearchTextUnderTheCaseRuleMayBeReplaced)
{
    struct Case {
        const char* name;
        QString selected;
        QString needle;
        bool matchCase;
        bool expected;
    };
    // The whole selection must equal the search text, so "cats" against "cat" is refused. An empty
    // search text is refused even when the selection is empty too.
    const Case cases[] = {
        {"same text", QStringLiteral("Cat"), QStringLiteral("Cat"), true, true},
        {"other case, case ignored", QStringLiteral("CAT"), QStringLiteral("cat"), false, true},
        {"other case, case matched", QStringLiteral("CAT"), QStringLiteral("cat"), true, false},
        {"other text", QStringLiteral("dog"), QStringLiteral("cat"), false, false},
        {"longer selection", QStringLiteral("cats"), QStringLiteral("cat"), false, false},
        {"empty selection", QString(), QString(), false, false},
        {"empty search text", QStringLiteral("cat"), QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchReplace::selectionIsMatch(c.selected, c.needle, c.matchCase), c.expected);
    }
}

TEST(SearchReplace, ReplaceAllGoesLeftToRightWithoutOverlap)
{
    struct Case {
        const char* name;
        QString text;
        QString needle;
        QString replacement;
        bool matchCase;
        QString expected;
    };
    // Scanning goes on after each replacement, so "aaaaa" with "aa" is replaced at 0 and 2, and
    // the last a stays, giving "xxa". A replacement that contains the search text, as in "a" to
    // "aa", is not searched again and gives "aa-aa".
    const Case cases[] = {
        {"every occurrence", QStringLiteral("<b>a</b><b>b</b>"), QStringLiteral("b>"), QStringLiteral("i>"), true,
         QStringLiteral("<i>a</i><i>b</i>")},
        {"no overlap", QStringLiteral("aaaaa"), QStringLiteral("aa"), QStringLiteral("x"), true, QStringLiteral("xxa")},
        {"case ignored", QStringLiteral("Font FONT font"), QStringLiteral("font"), QStringLiteral("span"), false,
         QStringLiteral("span span span")},
        {"case matched", QStringLiteral("Font FONT font"), QStringLiteral("font"), QStringLiteral("span"), true,
         QStringLiteral("Font FONT span")},
        {"replacement holds the search text", QStringLiteral("a-a"), QStringLiteral("a"), QStringLiteral("aa"), true,
         QStringLiteral("aa-aa")},
        {"replaced by nothing", QStringLiteral("a b c"), QStringLiteral(" "), QString(), true, QStringLiteral("abc")},
        {"empty search text changes nothing", QStringLiteral("abc"), QString(), QStringLiteral("x"), false,
         QStringLiteral("abc")},
        {"not found", QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("x"), false, QStringLiteral("abc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchReplace::replaceAll(c.text, c.needle, c.replacement, c.matchCase), c.expected);
    }
}
