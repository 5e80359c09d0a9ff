/*
 * Checks colouring as the main window applies it to the active document's editor: a whole-document
 * recolour, a recolour limited to a range, and what must stay untouched around either. Each test
 * opens a fresh window with the fixture's open(), then calls main->recolour() with no argument for
 * the whole text, or with a start and length for a range. Per-character colour and bold are read
 * back through colorAt and boldAt at positions found with at(). Expected colours come from
 * main->typing.colors, so the checks hold whatever those colours are set to.
 */
#include "tests/document/DocumentFixture.h"
#include "platform/StatusBar.h"

#include <QSignalSpy>

namespace {

using ColorCoding = DocumentFixture;

// A page with one tag of each kind the checks probe (table, link, other tag, comment, server
// block), separated by CR LF, with plain words in a cell and on a line of their own.
const QString page = QStringLiteral(
    "<html>\r\n<table><tr><td>cell</td></tr></table>\r\n<a href=\"x\">link</a>\r\n"
    "<!-- note -->\r\n<%= server %>\r\ntext\r\n</html>");

} // namespace

TEST_F(ColorCoding, WholeModeGivesTagsTextAndServerBlocksTheirColours)
{
    open(page);
    main->recolour();
    EXPECT_EQ(colorAt(at("<table>")), main->typing.colors.tableTags);
    EXPECT_EQ(colorAt(at("<a ")), main->typing.colors.linkTags);
    EXPECT_EQ(colorAt(at("<html>")), main->typing.colors.otherTags);
    // at() gives the '<' of the comment; five characters on lands inside the comment text, past
    // its opener.
    EXPECT_EQ(colorAt(at("<!--") + 5), main->typing.colors.commentsAndScripts);
    EXPECT_EQ(colorAt(at("server")), main->typing.colors.serverScripts);
    EXPECT_TRUE(boldAt(at("server")));
    // Text between tags takes the plain foreground colour, which reads as 0 while no ForeColor
    // setting is stored; the fixture clears settings before each test.
    EXPECT_EQ(colorAt(at("cell")), 0u);
    EXPECT_FALSE(boldAt(at("cell")));
    EXPECT_EQ(main->mainStatusBar->panelText(4), QString());
}

TEST_F(ColorCoding, ColouringAgainChangesNothingAndIsNoTextChangeNorUndoStep)
{
    open(page);
    main->recolour();
    const platform::ColorRuns first = ed().colorRuns();
    // Both the editor's own edit signal and Qt's textChanged are watched, so a recolour that
    // rewrote the text through either path would be counted.
    QSignalSpy textChanges(&ed(), &platform::RichEditor::textEdited);
    QSignalSpy qtTextChanges(&ed(), &QPlainTextEdit::textChanged);
    main->recolour();
    EXPECT_EQ(ed().colorRuns(), first);
    EXPECT_EQ(textChanges.count(), 0);
    EXPECT_EQ(qtTextChanges.count(), 0);

    // Colouring took no step: there is nothing to undo.
    const QString text = ed().Text();
    form->undoStep();
    EXPECT_EQ(ed().Text(), text);
    // open() marked the loaded text as saved, so this holds only if colouring left the modified
    // state alone.
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(ColorCoding, PartialModeColoursOnlyInsideItsRangeAndResetsIt)
{
    open(QStringLiteral("<b>one</b> <i>two</i> <u>three</u>"));
    const qsizetype start = at("<i>");
    // The range runs from the '<' of <i> to just past </i>: 4 is the length of '</i>'.
    main->recolour({start, at("</i>") + 4 - start});
    EXPECT_EQ(colorAt(at("<i>")), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(at("</i>")), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(at("<b>")), 0u);
    EXPECT_EQ(colorAt(at("<u>")), 0u);
    // The range served that colouring alone: the next one is whole.
    main->recolour();
    EXPECT_EQ(colorAt(at("<b>")), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(at("<u>")), main->typing.colors.otherTags);
}

TEST_F(ColorCoding, CaretAndFirstVisibleLineSurviveWholeColouring)
{
    open(numberedLines(300));
    ed().setSelStart(ed().lineStart(120) + 3);
    ed().setFirstVisibleLine(100);
    ASSERT_EQ(ed().firstVisibleLine(), 100);
    main->recolour();
    EXPECT_EQ(ed().SelStart(), ed().lineStart(120) + 3);
    EXPECT_EQ(ed().SelLength(), 0);
    EXPECT_EQ(ed().firstVisibleLine(), 100);
    // Updates must be switched back on after colouring, or the editor would stop repainting.
    EXPECT_TRUE(ed().updatesEnabled());
}

TEST_F(ColorCoding, ScriptDocumentsStayUncolouredWithSelectionAndView)
{
    // The caption ends in .JS in upper case; both a range and a selection are set, so a
    // disturbance of either would show.
    open(page, true, QStringLiteral("/site/code.JS"));
    const platform::ColorRuns before = ed().colorRuns();
    ed().select(10, 5);
    main->recolour({3, 4});
    EXPECT_EQ(ed().colorRuns(), before);
    EXPECT_EQ(ed().SelStart(), 10);
    EXPECT_EQ(ed().SelLength(), 5);
}

TEST_F(ColorCoding, StoredSettingsAreReadOnEveryCall)
{
    open(page);
    setting(settings::prefs::ForeColor, QStringLiteral("255"));
    setting(settings::prefs::BackColor, QStringLiteral("65535"));
    setting(settings::prefs::AspBold, QStringLiteral("0"));
    main->recolour();
    EXPECT_EQ(colorAt(at("cell")), 255u);
    EXPECT_FALSE(boldAt(at("server")));
    // BackColor lands on the editor's default background rather than on a coloured run.
    EXPECT_EQ(ed().defaultBackColor(), 65535u);

    // Switched off: tags keep what they have, text and bold still follow.
    setting(settings::prefs::OnOff, QStringLiteral("1"));
    setting(settings::prefs::ForeColor, QStringLiteral("0"));
    setting(settings::prefs::AspBold, QStringLiteral("1"));
    // Writing the in-memory table colour has no effect here: with colouring switched off, the
    // table tag keeps the colour the first colouring gave it.
    main->typing.colors.tableTags = 123;
    main->recolour();
    EXPECT_EQ(colorAt(at("<table>")), 8388736u);
    EXPECT_EQ(colorAt(at("cell")), 0u);
    EXPECT_TRUE(boldAt(at("server")));
}

// Colouring a range of a long page (what a completed tag does) reads the text
// near its range; a script body opened there and closed far beyond, or never,
// is coloured as far as it really runs.
TEST_F(ColorCoding, PartialModeOnALongPageColoursBodiesToTheirRealEnd)
{
    const QString filler = QStringLiteral("plain words\r\n").repeated(10000);  // 130,000 characters
    struct Case {
        const char* name;
        QString text;
        QString range;   // the stretch coloured, from its first occurrence
        QString probe;   // a character to read, from its first occurrence
        bool inBody;     // whether it takes the body colour
    };
    // Each line of filler is 13 characters with its CR LF, so a body opened before it closes about
    // 130,000 characters later, or never.
    const Case cases[] = {
        {"body closed far away", "<script>" + filler + "x</script><p>after</p>", "<script>", "x</script>", true},
        {"after the far close", "<script>" + filler + "x</script><p>after</p>", "<script>", "after", false},
        {"body never closed", "<script>" + filler + "end", "<script>", "end", true},
        {"body closed nearby", "<script>y</script>" + filler, "<script>", "plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text);
        // Only the <script> start tag lies inside the range, so any body colour on the probe comes
        // from following the body to its real close.
        main->recolour({at(c.range), c.range.size()});
        EXPECT_EQ(colorAt(at(c.probe)) == main->typing.colors.commentsAndScripts, c.inBody);
        // A script start tag itself takes the other-tag colour; only what follows it is body.
        EXPECT_EQ(colorAt(at(c.range)), main->typing.colors.otherTags);
    }
}
