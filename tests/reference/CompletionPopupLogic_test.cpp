// The completion popup's decisions on plain text: which list a caret inside a
// tag asks for, the partial word before it, and how an accepted entry is
// written.
#include "reference/CompletionPopup.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace CompletionPopup;

namespace {

// The caret is where "|" stands; the tag's "<" is the first one at or after
// `tagFrom` characters (1-based place returned).
struct Caret {
    QString text;
    qsizetype selStart = 0;
};
Caret caret(const QString& marked)
{
    const qsizetype at = marked.indexOf(u'|');
    return {QString(marked).remove(at, 1), at};
}

const char* name(Action a)
{
    switch (a) {
    case Action::NoChange: return "NoChange";
    case Action::Hide: return "Hide";
    case Action::TagList: return "TagList";
    case Action::AttributeList: return "AttributeList";
    }
    return "?";
}

} // namespace

TEST(CompletionPopupLogic, WhatTheCaretAsksFor)
{
    struct Case {
        const char* marked;
        qsizetype tagStart;
        Action action;
        const char* key;
    };
    const Case cases[] = {
        // a "<" just typed
        {"text <|", 6, Action::TagList, ""},
        {"<| x", 1, Action::TagList, ""},
        {"<|>", 1, Action::TagList, ""},
        {"<|\r\nnext", 1, Action::TagList, ""},
        // before existing letters: a name follows and the caret is still in it
        {"<|div>", 1, Action::Hide, ""},
        // nothing ends the name and the caret is not at the end of the text
        {"<|abc", 1, Action::NoChange, ""},
        // inside a quoted value
        {"<p class=\"|\">", 1, Action::Hide, ""},
        {"<p class=\"a b|\">", 1, Action::Hide, ""},
        // after an element's name and a blank, a Tab or a line end
        {"<p |", 1, Action::AttributeList, " p "},
        {"<p |>", 1, Action::AttributeList, " p "},
        {"<p\t|", 1, Action::AttributeList, " p "},
        {"<p\r\n|", 1, Action::AttributeList, " p "},
        {"<p id=\"a\" |>", 1, Action::AttributeList, " p "},
        {"<p id=\"a\"|>", 1, Action::AttributeList, " p "},
        {"x\r\n<img src=\"a\" |/>", 4, Action::AttributeList, " img "},
        // inside a name or an attribute's name
        {"<di|v>", 1, Action::Hide, ""},
        {"<div|", 1, Action::Hide, ""},
        {"<p cl|ass=\"\">", 1, Action::Hide, ""},
        // the name is empty but the caret has moved on
        {"< |", 1, Action::Hide, ""},
        // a name ending in "/" is looked up as it stands
        {"<br/ |", 1, Action::AttributeList, " br/ "},
        // an empty name past a blank matches no element (it would match
        // every EMPTY marker's blanks)
        {"< <|", 1, Action::Hide, ""},
        // the caller's position does not fit the caret: nothing happens
        {"<p |", 0, Action::NoChange, ""},
        {"|<p ", 1, Action::NoChange, ""},
    };
    for (const Case& c : cases) {
        const Caret at = caret(QString::fromUtf8(c.marked));
        const Decision d = decide(at.text, at.selStart, c.tagStart);
        EXPECT_EQ(name(d.action), std::string(name(c.action))) << c.marked;
        EXPECT_EQ(d.searchKey, QString::fromUtf8(c.key)) << c.marked;
    }
}

TEST(CompletionPopupLogic, PartialWordBeforeTheCaret)
{
    struct Case {
        const char* marked;
        qsizetype tagStart;
        const char* word;
    };
    const Case cases[] = {
        {"<|", 1, ""},
        {"<d|", 1, "d"},
        {"</d|", 1, "/d"},   // "/" is no delimiter: the end-tag entries begin with it
        {"<p cl|", 1, "cl"},
        {"<p cl|ass", 1, "cl"},
        {"<p class=\"ab|", 1, "ab"},
        {"<p\tid|", 1, "id"},
        {"<p\r\nid|", 1, "id"},
        {"a <b|", 3, "b"},
        {"x y <|", 5, ""},
        // the nearest delimiter lies before the tag's "<"
        {"x yz|", 3, ""},
        {"abc|", 1, ""},
    };
    for (const Case& c : cases) {
        const Caret at = caret(QString::fromUtf8(c.marked));
        EXPECT_EQ(partialWord(at.text, at.selStart, c.tagStart), QString::fromUtf8(c.word)) << c.marked;
    }
}

TEST(CompletionPopupLogic, HowAnEntryIsWritten)
{
    struct Case {
        const char* what;
        const char* marked;
        qsizetype selLength;
        const char* strAtt;
        bool popupShown;
        bool tagList;
        const char* entry;
        // expected
        qsizetype start;
        qsizetype length;
        const char* text;
        bool service;
        qsizetype caretBack;
    };
    const Case cases[] = {
        {"element right after <", "<|", 0, "", true, true, "div", 1, 0, "div ", true, 0},
        {"element over its first letters", "<d|", 0, "d", true, true, "div", 1, 1, "div ", true, 0},
        {"element: a blank before counts for nothing", "a <d|", 0, "d", true, true, "div", 3, 1, "div ", true, 0},
        {"end tag over </ and a letter", "x </d|", 0, "/d", true, true, "/div", 2, 3, "</div>", true, 0},
        {"end tag right after <", "<|", 0, "", true, true, "/p", 0, 1, "</p>", true, 0},
        {"comment replaces the <", "x <|", 0, "", true, true, "!--", 2, 1, "<!--    -->", true, 5},
        {"comment at the very start", "<|", 0, "", true, true, "!--", 0, 1, "<!--    -->", true, 5},
        {"attribute after a blank, at the end", "<p |", 0, "", true, false, "class=\"\"", 3, 0, "class=\"\"", false, 1},
        {"attribute over its first letters, > after", "<p cl|>", 0, "cl", true, false, "class=\"\"", 3, 2,
         "class=\"\"", false, 1},
        {"attribute after a value: a blank before", "<p id=\"a\"|>", 0, "", true, false, "class=\"\"", 9, 0,
         " class=\"\"", false, 1},
        {"attribute before more text: a blank after", "<p |x>", 0, "", true, false, "id=\"\"", 3, 0, "id=\"\" ",
         false, 2},
        {"attribute after a Tab", "<p\t|x", 0, "", true, false, "id=\"\"", 3, 0, "id=\"\" ", false, 2},
        {"attribute after a line end, a line end after", "<p\r\n|\r\n", 0, "", true, false, "id=\"\"", 4, 0,
         "id=\"\"", false, 1},
        {"attribute before a Tab", "<p |\t>", 0, "", true, false, "id=\"\"", 3, 0, "id=\"\"", false, 1},
        {"attribute at position 0", "|", 0, "", true, false, "id=\"\"", 0, 0, "id=\"\"", false, 1},
        {"popup hidden: the partial word stays", "<p cl|", 0, "cl", false, false, "class=\"\"", 5, 0,
         " class=\"\"", false, 1},
        {"a selection is replaced", "<p |xyz>", 3, "", false, false, "id=\"\"", 3, 3, "id=\"\"", false, 1},
        {"a partial word longer than the text before it", "<|", 0, "abc", true, false, "id=\"\"", 0, 1, "id=\"\"",
         false, 1},
    };
    for (const Case& c : cases) {
        const Caret at = caret(QString::fromUtf8(c.marked));
        const Insertion plan = planInsertion(at.text, at.selStart, c.selLength, QString::fromUtf8(c.strAtt),
                                             c.popupShown, c.tagList, QString::fromUtf8(c.entry));
        EXPECT_EQ(plan.start, c.start) << c.what;
        EXPECT_EQ(plan.length, c.length) << c.what;
        EXPECT_EQ(plan.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(plan.throughInsertionService, c.service) << c.what;
        EXPECT_EQ(plan.caretBack, c.caretBack) << c.what;
    }
}
