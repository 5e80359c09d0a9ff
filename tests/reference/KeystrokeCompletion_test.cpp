// Tag completion, attribute quotes and colours as the user types them.
#include "document/KeystrokeLogic.h"
#include "tests/reference/KeystrokeFixture.h"

#include <functional>

namespace {

// One typing scenario: the start text and caret, the keys typed, a hook run after the loop
// restores its settings, and the expected text and selection. In "end of text", "<p>" becomes
// "<p></p>" with the caret at 3 after "<p>" and the four characters of "</p>" selected, hence
// selStart 3 and selLength 4.
struct Case {
    const char* name;
    QString before;
    qsizetype caret;  // -1: end of the text
    QString keys;
    std::function<void(MainWindow&)> options;
    QString after;
    qsizetype selStart;
    qsizetype selLength;
};

// The hook for cases that keep all five settings at the 1 the loop gives them.
void defaults(MainWindow&) {}

} // namespace

class KeystrokeCompletion : public KeystrokeFixture {};

TEST_F(KeystrokeCompletion, CloseAngleBracket)
{
    // Each hook clears exactly one setting, so in its case only that setting differs from the
    // defaults.
    const auto whiteSpaceOff = [](MainWindow& m) { m.typing.xml.endTagsOnSpaceOnly = 0; };
    const auto noHighlight = [](MainWindow& m) { m.typing.xml.highlightEndTags = 0; };
    const auto noEndTags = [](MainWindow& m) { m.typing.xml.endTags = 0; };
    const auto noCase = [](MainWindow& m) { m.typing.xml.lowerCaseTags = 0; };
    // With the white-space option on, "<p>" typed before the letter "a" gets no end tag and
    // nothing is selected; with it off, "</p>" comes back. Upper case is lowered to "<p></p>"
    // unless the case option is off, which gives "<P></P>". "<div/>" still gets "</div>", six
    // characters selected.
    const Case cases[] = {
        {"end of text", "", -1, "<p>", defaults, "<p></p>", 3, 4},
        {"end of a line", "x\r\ny", 1, "<p>", defaults, "x<p></p>\r\ny", 4, 4},
        {"before a letter", "abc", 0, "<p>", defaults, "<p>abc", 3, 0},
        {"before a letter, white-space option off", "abc", 0, "<p>", whiteSpaceOff, "<p></p>abc", 3, 4},
        {"end tag not highlighted", "", -1, "<p>", noHighlight, "<p></p>", 3, 0},
        {"end tags off", "", -1, "<p>", noEndTags, "<p>", 3, 0},
        {"upper case lowered", "", -1, "<P>", defaults, "<p></p>", 3, 4},
        {"case option off", "", -1, "<P>", noCase, "<P></P>", 3, 4},
        {"attributes kept", "", -1, "<A HREF=\"X.htm\">", defaults, "<a href=\"X.htm\"></a>", 16, 4},
        {"BR with XHTML current", "", -1, "<BR>", defaults, "<br />", 6, 0},
        {"br already closed", "", -1, "<br />", defaults, "<br />", 6, 0},
        {"br closed without blank", "", -1, "<br/>", defaults, "<br/>", 5, 0},
        {"div closed by slash still ended", "", -1, "<div/>", defaults, "<div/></div>", 6, 6},
        {"end tag", "", -1, "</p>", defaults, "</p>", 4, 0},
        {"server block", "", -1, "<% x %>", defaults, "<% x %>", 7, 0},
        {"processing instruction", "", -1, "<?xml v ?>", defaults, "<?xml v ?>", 10, 0},
        {"doctype neither closed nor lowered", "", -1, "<!DOCTYPE HTML>", defaults, "<!DOCTYPE HTML>", 15, 0},
        {"empty tag", "", -1, "<>", defaults, "<>", 2, 0},
        {"in text", "a b", -1, ">", defaults, "a b>", 4, 0},
        {"first two characters", "", -1, "a>", defaults, "a>", 2, 0},
        {"stray < in text keeps its case", "if a < B", -1, ">", defaults, "if a < B>", 9, 0},
        {"script body", "<script>x</script>", 9, "a>", defaults, "<script>xa></script>", 11, 0},
        {"comment not after --", "<!-- a  -->", 7, ">", defaults, "<!-- a > -->", 8, 0},
        {"comment closed", "<!-- A --", -1, ">", defaults, "<!-- A -->", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on every pass, because an earlier case's hook changed main's settings; without it,
        // noEndTags would also suppress the end tag in every later case.
        main->typing.xml.emptyTagSlash = 1;
        main->typing.xml.lowerCaseTags = 1;
        main->typing.xml.endTags = 1;
        main->typing.xml.highlightEndTags = 1;
        main->typing.xml.endTagsOnSpaceOnly = 1;
        c.options(*main);
        // Loading replaces the text, recolours it and resets the caret context, so nothing from
        // the previous case carries over.
        load(c.before, c.caret);
        type(c.keys);
        EXPECT_EQ(ed().Text(), c.after);
        EXPECT_EQ(ed().SelStart(), c.selStart);
        EXPECT_EQ(ed().SelLength(), c.selLength);
    }
}

// isEmptyElement answers from whichever top-level node is bold: under "SMIL 1.0" "br" is not
// empty, so "<BR>" gets "</BR>" and keeps its upper case.
TEST_F(KeystrokeCompletion, OtherDocumentTypeKeepsCaseAndItsOwnEmptyElements)
{
    makeCurrent(QStringLiteral("SMIL 1.0"));
    load(QString());
    type(QStringLiteral("<BR>"));
    EXPECT_EQ(ed().Text(), "<BR></BR>");
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("br")));
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("BR")));

    // Under "XHTML1 Transitional", "br" is empty but "BR" is not, so the lookup is case-sensitive;
    // an empty name, a doctype and "p" are not empty either.
    makeCurrent(QStringLiteral("XHTML1 Transitional"));
    EXPECT_TRUE(keystrokes::isEmptyElement(QStringLiteral("br")));
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("BR")));
    EXPECT_FALSE(keystrokes::isEmptyElement(QString()));
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("!DOCTYPE")));
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("p")));
    // A name is matched whole, not as part of another element's name.
    for (const char* name : {"col", "hr", "area"})
        EXPECT_TRUE(keystrokes::isEmptyElement(QString::fromLatin1(name))) << name;
    // "colgroup" contains "col" and "co" is the start of "col", yet neither counts.
    for (const char* name : {"colgroup", "b", "r", "co"})
        EXPECT_FALSE(keystrokes::isEmptyElement(QString::fromLatin1(name))) << name;

    makeCurrent(QString());  // no bold root at all
    EXPECT_FALSE(keystrokes::isEmptyElement(QStringLiteral("br")));
}

// In "text <p></p>", index 0 stays plain, 5 and 7 are the brackets of "<p>", and 8 and 11 are
// those of "</p>", all in the tag colour. The completion also marks the document changed.
TEST_F(KeystrokeCompletion, CompletedTagsAreColouredAsTags)
{
    load(QStringLiteral("text "));
    type(QStringLiteral("<p>"));
    ASSERT_EQ(ed().Text(), "text <p></p>");
    EXPECT_EQ(colorAt(0), 0u);
    EXPECT_EQ(colorAt(5), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(7), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(8), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(11), main->typing.colors.otherTags);
    EXPECT_TRUE(form->hasUnsavedChanges());

    // Text typed after the tag is plain again.
    load(ed().Text(), 8);
    // The caret at 8 sits between "<p>" and "</p>", so "hi" lands at 8 and 9.
    type(QStringLiteral("hi"));
    EXPECT_EQ(ed().Text(), "text <p>hi</p>");
    EXPECT_EQ(colorAt(8), 0u);
    EXPECT_EQ(colorAt(9), 0u);
}

// With quoteAttributes on, "=" typed after a name outside quotes adds two quotes with the caret
// between them: "<a href=" ends at 7, the quotes take 8 and 9, and the caret stays at 9.
TEST_F(KeystrokeCompletion, EqualsQuotesTheValueOutsideQuotes)
{
    main->typing.xml.quoteAttributes = 1;
    load(QString());
    type(QStringLiteral("<a href="));
    EXPECT_EQ(ed().Text(), "<a href=\"\"");
    EXPECT_EQ(ed().SelStart(), 9);

    load(QStringLiteral("<a title=\"x"));
    type(QStringLiteral("="));
    EXPECT_EQ(ed().Text(), "<a title=\"x=");

    // Caret 13 is before ">". "id=" fills 13 to 15 and the quotes 16 and 17, so the caret ends at
    // 17.
    load(QStringLiteral("<a title=\"x\" >"), 13);
    type(QStringLiteral("id="));
    EXPECT_EQ(ed().Text(), "<a title=\"x\" id=\"\">");
    EXPECT_EQ(ed().SelStart(), 17);

    main->typing.xml.quoteAttributes = 0;
    load(QString());
    type(QStringLiteral("<a href="));
    EXPECT_EQ(ed().Text(), "<a href=");
}

TEST_F(KeystrokeCompletion, ColouringOff)
{
    // With this setting written as "1", the characters typed into coloured markup at 3 and 4 stay
    // plain.
    settings::write(settings::prefs::OnOff, QStringLiteral("1"));
    load(QStringLiteral("<b>bold</b>"), 3);
    type(QStringLiteral("xy"));
    EXPECT_EQ(colorAt(3), 0u);
    EXPECT_EQ(colorAt(4), 0u);

    // "<!-" gets the comment colour when the comment opens, colouring or not.
    load(QString());
    type(QStringLiteral("<!--"));
    EXPECT_EQ(ed().Text(), "<!--");
    EXPECT_EQ(colorAt(0), main->typing.colors.commentsAndScripts);
    EXPECT_EQ(colorAt(2), main->typing.colors.commentsAndScripts);

    // Server text is still bold.
    load(QStringLiteral("<%  %>"), 3);
    type(QStringLiteral("x"));
    EXPECT_TRUE(boldAt(3));
    EXPECT_NE(colorAt(3), main->typing.colors.serverScripts);
}

// The server colour and bold apply as soon as "<%" is typed, and also to text typed inside an
// existing block at 3.
TEST_F(KeystrokeCompletion, ServerBlocksAreBoldInTheServerColour)
{
    load(QString());
    type(QStringLiteral("<%"));
    EXPECT_EQ(colorAt(0), main->typing.colors.serverScripts);
    EXPECT_TRUE(boldAt(0));
    load(QStringLiteral("<%  %>"), 3);
    type(QStringLiteral("x"));
    EXPECT_EQ(colorAt(3), main->typing.colors.serverScripts);
    EXPECT_TRUE(boldAt(3));

    // Written as "0", AspBold turns off the bold; the colour is not checked here.
    settings::write(settings::prefs::AspBold, QStringLiteral("0"));
    load(QStringLiteral("<%  %>"), 3);
    type(QStringLiteral("y"));
    EXPECT_FALSE(boldAt(3));
}

TEST_F(KeystrokeCompletion, ScriptDocumentsGetNoCompletion)
{
    // A caption ending in ".js" turns completion off, so "<p>" stays as typed.
    form->setCaption(QStringLiteral("page.js"));
    load(QString());
    type(QStringLiteral("<p>"));
    EXPECT_EQ(ed().Text(), "<p>");
}
