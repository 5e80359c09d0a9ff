/*
 * Tests the markup insertion service: insertMarkup, wrapSelection and ChangeCase. An insertion
 * replaces the selection as one undo step that empties redo and ends the typing run. When AutoTab
 * is on, inserted lines are indented by the caret line's leading tabs. New text is coloured by
 * where it lands rather than by the formatting at the insertion point. ChangeCase converts tags
 * while leaving comments, server blocks and script bodies alone.
 */
#include "tests/document/DocumentFixture.h"

namespace {

using InsertionService = DocumentFixture;

} // namespace

TEST_F(InsertionService, AnInsertionIsOneUndoStepAndEmptiesRedo)
{
    open(QStringLiteral("<p>ab</p>"));
    form->usingKeys = true;
    // A typing run and a caret context are set up so the test can see the insertion clear both.
    form->caretContext = CaretContext::Context{CaretContext::Kind::Tag, 1, 0};
    ed().setSelStart(4);
    // The caret at 4 lies between a and b, so XY lands there.
    main->insertMarkup(QStringLiteral("XY"));
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>aXYb</p>"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    EXPECT_FALSE(form->usingKeys);
    EXPECT_EQ(form->caretContext, std::nullopt);
    // The insertion leaves no range behind: the next colouring is whole.
    main->recolour();
    EXPECT_EQ(colorAt(0), main->typing.colors.otherTags);

    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>ab</p>"));
    // A new insertion after undo empties redo, so redoStep leaves the text as it is.
    main->insertMarkup(QStringLiteral("Z"));
    const QString after = ed().Text();
    form->redoStep();
    EXPECT_EQ(ed().Text(), after);
}

TEST_F(InsertionService, AnEmptyInsertionStillTakesItsStepAndDeletesTheSelection)
{
    open(QStringLiteral("<p>abc</p>"));
    // Offsets 3 to 6 hold abc; inserting nothing deletes it and still records a step.
    ed().select(3, 3);
    main->insertMarkup(QString());
    EXPECT_EQ(ed().Text(), QStringLiteral("<p></p>"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>abc</p>"));
}

TEST_F(InsertionService, InsertedLinesFollowTheTabsOpeningTheCaretLine)
{
    struct Case {
        const char* name;
        QString text;
        qsizetype caret;
        QString autoTab;
        QString expected;  // the inserted text
    };
    const QString three = QStringLiteral("a\r\nb\r\nc");
    const QString twoTabs = QStringLiteral("x\r\n\t\tz");
    // Only tabs that open the caret's line and stand before the caret are copied after each CR LF
    // of the inserted text. Two leading tabs before caret 5 give two per line, and a tab after q
    // does not count. With the caret at 4, only the first of three tabs is before it. Caret 0 or
    // AutoTab 0 adds none.
    const Case cases[] = {
        {"two leading Tabs", twoTabs, 5, QStringLiteral("1"), QStringLiteral("a\r\n\t\tb\r\n\t\tc")},
        {"AutoTab off", twoTabs, 5, QStringLiteral("0"), three},
        {"caret at 0", QStringLiteral("\t\tz"), 0, QStringLiteral("1"), three},
        {"Tabs after other characters", QStringLiteral("x\r\n\tq\tz"), 7, QStringLiteral("1"), QStringLiteral("a\r\n\tb\r\n\tc")},
        {"Tabs after the caret", QStringLiteral("x\r\n\t\t\tz"), 4, QStringLiteral("1"), QStringLiteral("a\r\n\tb\r\n\tc")},
        {"first line", QStringLiteral("\tz"), 1, QStringLiteral("1"), QStringLiteral("a\r\n\tb\r\n\tc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text);
        setting(settings::prefs::AutoTab, c.autoTab);
        ed().setSelStart(c.caret);
        // insertMarkup returns the text it actually inserted, and the next check finds that text
        // at the caret.
        EXPECT_EQ(main->insertMarkup(three), c.expected);
        EXPECT_EQ(ed().Text().mid(c.caret, c.expected.size()), c.expected);
        main.reset();
    }
}

TEST_F(InsertionService, WrapSelectionWrapsOrReplacesTheSelection)
{
    open(QStringLiteral("say word now"));
    ed().select(4, 4);
    main->wrapSelection(QStringLiteral("<i>"), QStringLiteral("</i>"));
    EXPECT_EQ(ed().Text(), QStringLiteral("say <i>word</i> now"));
    // Two tags inserted: the caret stands between them.
    EXPECT_EQ(ed().SelStart(), at("</i>"));

    ed().select(at("word"), 4);
    main->wrapSelection(QStringLiteral("<hr />"), QString());
    EXPECT_EQ(ed().Text(), QStringLiteral("say <i><hr /></i> now"));
    EXPECT_EQ(ed().SelStart(), at("</i>"));

    ed().setSelStart(ed().length());
    main->wrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"));
    EXPECT_EQ(ed().Text(), QStringLiteral("say <i><hr /></i> now<b></b>"));
    EXPECT_EQ(ed().SelStart(), at("</b>"));
}

TEST_F(InsertionService, TextInsertedIntoPlainTextIsPlainAndItsTagsColouredAtOnce)
{
    open(QStringLiteral("<p>before after</p>"));
    main->recolour();
    // The insertion point's own colour and weight must not leak in.
    ed().select(at("before"), 6);
    ed().setSelColor(255);
    ed().setSelBold(true);
    ed().setSelStart(at(" after"));
    main->insertMarkup(QStringLiteral(" <table>x</table>"));
    // The table tag is coloured at once without a recolour, its content gets colour 0, and neither
    // is bold.
    EXPECT_EQ(colorAt(at("<table>")), main->typing.colors.tableTags);
    EXPECT_EQ(colorAt(at("x</")), 0u);
    EXPECT_FALSE(boldAt(at("x</")));
    EXPECT_FALSE(boldAt(at("<table>")));
    // A start and an end tag: the caret stands before the end tag.
    EXPECT_EQ(ed().SelStart(), at("</table>"));
}

TEST_F(InsertionService, TextInsertedIntoATagTakesTheColourOfItsOpeningBracket)
{
    open(QStringLiteral("<td class=x>cell</td>"));
    main->recolour();
    // The caret's own colour differs from the tag's.
    ed().select(at("x>"), 1);
    ed().setSelColor(0);
    ed().setSelStart(at("x>") + 1);
    // The inserted attribute takes the tableTags colour of the tag's opening bracket, not the
    // colour 0 painted just before the caret.
    main->insertMarkup(QStringLiteral(" id=y"));
    EXPECT_EQ(colorAt(at("id=y")), main->typing.colors.tableTags);
    EXPECT_EQ(colorAt(at("y>")), main->typing.colors.tableTags);
}

TEST_F(InsertionService, CommentsScriptBodiesAndServerBlocksGiveTheirColourUnlessSwitchedOff)
{
    struct Case {
        const char* name;
        QString text;
        QString caretAfter;
        bool switchedOff;
        quint32 TagColors::*expected;  // nullptr: the insertion point's colour
    };
    // expected names the TagColors member the insertion should take; nullptr means the 255 painted
    // before the caret should win, as it does once OnOff is 1 and the special colours are off.
    const Case cases[] = {
        {"comment", QStringLiteral("<!-- a b -->"), QStringLiteral("a"), false, &TagColors::commentsAndScripts},
        {"script body", QStringLiteral("<script>a b</script>"), QStringLiteral("<script>a"), false, &TagColors::commentsAndScripts},
        {"server block", QStringLiteral("<% a b %>"), QStringLiteral("<% a"), false, &TagColors::serverScripts},
        {"comment, colouring off", QStringLiteral("<!-- a b -->"), QStringLiteral("a"), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text);
        main->recolour();
        setting(settings::prefs::OnOff, c.switchedOff ? QStringLiteral("1") : QStringLiteral("0"));
        const qsizetype caret = at(c.caretAfter) + c.caretAfter.size();
        // A colour of its own at the insertion point shows which colour won.
        ed().select(caret - 1, 1);
        ed().setSelColor(255);
        ed().setSelStart(caret);
        main->insertMarkup(QStringLiteral("NEW"));
        EXPECT_EQ(colorAt(at("NEW")), c.expected ? main->typing.colors.*(c.expected) : 255u);
        main.reset();
    }
}

TEST_F(InsertionService, ChangeCaseConvertsTagsButLeavesProgramsAlone)
{
    open(QString());
    const QString source = QStringLiteral(
        "<p class=\"Keep\">Text <!-- <b> --> <% If X Then %><script>var a = \"<b>\";</script></p>");
    QString text = source;
    // UCase raises tag and attribute names but keeps the quoted value Keep, the comment, the
    // server block and the script body. The text is converted in place as well as returned.
    EXPECT_EQ(main->ChangeCase(QStringLiteral("UCase"), text),
              QStringLiteral("<P CLASS=\"Keep\">Text <!-- <b> --> <% If X Then %><SCRIPT>var a = \"<b>\";</SCRIPT></P>"));
    EXPECT_EQ(text.left(3), QStringLiteral("<P "));
    QString other = source;
    // The mode name is case-sensitive: ucase returns the source unchanged.
    EXPECT_EQ(main->ChangeCase(QStringLiteral("ucase"), other), source);
    // Lower-casing the converted text restores the source, whose tags were lower case to begin
    // with.
    EXPECT_EQ(main->ChangeCase(QStringLiteral("LCase"), text), source);
}
