/*
 * Tests the markup generators on their own, with no dialog. generateForm writes a form frame from
 * FormFields, applyMailHandling fills the fields a mail form needs, and generateInput writes one
 * form element from InputFields according to its type. Each case compares the whole output, with
 * lines joined by CRLF.
 */
#include "builders/FormMarkup.h"
#include "builders/InputMarkup.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Joins the lines with CRLF and adds none after the last, matching how the generators separate
// lines.
QString crlf(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* l : lines)
        list << QString::fromUtf8(l);
    return list.join(QStringLiteral("\r\n"));
}

} // namespace

TEST(FormMarkup, FrameCarriesTheFilledAttributesInTableOrder)
{
    struct Case {
        const char* name;
        std::function<void(FormFields&)> fill;
        const char* tag;
    };
    // Nothing filled gives a bare <form>; filling in reverse order shows that attributes still
    // follow name, id, class, title, action, method, target, enctype.
    const Case cases[] = {
        {"nothing filled", [](FormFields&) {}, "<form>"},
        {"every field, filled out of order",
         [](FormFields& f) {
             f.enctype = QStringLiteral("multipart/form-data");
             f.target = QStringLiteral("_top");
             f.method = QStringLiteral("POST");
             f.action = QStringLiteral("/cgi-bin/post");
             f.title = QStringLiteral("T");
             f.className = QStringLiteral("c");
             f.id = QStringLiteral("i");
             f.name = QStringLiteral("n");
         },
         R"(<form name="n" id="i" class="c" title="T" action="/cgi-bin/post" method="POST" target="_top" enctype="multipart/form-data">)"},
        {"typed values are written as typed",
         [](FormFields& f) {
             f.method = QStringLiteral("put");
             // Ampersands and angle brackets are not escaped; the values go into the tag exactly
             // as typed.
             f.action = QStringLiteral("a.php?x=1&y=<?=$z?>");
         },
         R"(<form action="a.php?x=1&y=<?=$z?>" method="put">)"},
    };
    for (const Case& c : cases) {
        FormFields f;
        c.fill(f);
        // The frame is the begin comment, the tag, two empty lines, </form> and the end comment,
        // so three CRLFs separate the tag from </form>.
        EXPECT_EQ(generateForm(f),
                  crlf({"<!-- Begin Form -->", c.tag, "", "", "</form>", "<!-- Form End -->"}))
            << c.name;
    }
}

TEST(FormMarkup, MailHandlingOwnsFourFieldsAndIgnoresAnEmptyAddress)
{
    FormFields f;
    f.id = QStringLiteral("keep");
    f.name = QStringLiteral("old");
    // An empty address changes nothing: name keeps old and action stays empty.
    applyMailHandling(f, QString());
    EXPECT_EQ(f.name, QStringLiteral("old"));
    EXPECT_EQ(f.action, QString());

    applyMailHandling(f, QStringLiteral("a@example.org"));
    // The second address replaces the first; name becomes MailForm while id, which mail handling
    // leaves alone, keeps its value.
    applyMailHandling(f, QStringLiteral("b@example.org"));
    // at(1) picks the tag line, the one after the begin comment.
    EXPECT_EQ(generateForm(f).split(QStringLiteral("\r\n")).at(1),
              QStringLiteral(R"(<form name="MailForm" id="keep" action="mailto:b@example.org?subject=Posted Data" )"
                             R"(method="POST" enctype="multipart/form-data">)"));
}

TEST(InputMarkup, EachTypeWritesItsOwnFieldsOnly)
{
    using T = InputFields::Type;
    // Every field is filled, so a type that reads another panel's box shows.
    InputFields all;
    all.checkboxValue = QStringLiteral("cb");
    all.checked = true;
    all.hiddenValue = QStringLiteral("hid");
    all.imageAlign = QStringLiteral("MIDDLE");
    all.imageSource = QStringLiteral("go.gif");
    all.listSize = QStringLiteral("3");
    all.multiple = true;
    all.options = {{QStringLiteral("One"), QStringLiteral("1")}};
    all.radioText = QStringLiteral("Yes");
    all.radioValue = QStringLiteral("y");
    all.buttonLabel = QStringLiteral("Go");
    all.width = QStringLiteral("20");
    all.maxLength = QStringLiteral("40");
    all.textValue = QStringLiteral("tv");
    all.cols = QStringLiteral("30");
    all.rows = QStringLiteral("4");
    all.textboxValue = QStringLiteral("line 1\r\nline 2");

    struct Case {
        T type;
        const char* expect;
    };
    // Text and Password share width, max length and value; Reset and Submit both use the button
    // label as their value; Radio writes its text after the tag.
    const Case cases[] = {
        {T::Button, R"(<button>Go</button>)"},
        {T::Checkbox, R"(<input type="checkbox" value="cb" checked="checked" />)"},
        {T::FileSearch, R"(<input type="file" size="20" />)"},
        {T::Hidden, R"(<input type="hidden" value="hid" />)"},
        {T::Image, R"(<input type="image" align="MIDDLE" src="go.gif" />)"},
        {T::Listbox, "<select size=\"3\" multiple=\"multiple\">\r\n<option value=\"1\">One</option>\r\n</select>"},
        {T::Password, R"(<INPUT TYPE="password" size="20" maxlength="40" value="tv" />)"},
        {T::Radio, R"(<input type="radio" value="y" />Yes)"},
        {T::Reset, R"(<input type="reset" value="Go" />)"},
        {T::Submit, R"(<input type="submit" value="Go" />)"},
        {T::Text, R"(<input type="text" size="20" maxlength="40" value="tv" />)"},
        {T::Textbox, "<textarea cols=\"30\" rows=\"4\">line 1\r\nline 2</textarea>"},
    };
    for (const Case& c : cases) {
        // Each case copies the fully filled set and changes only the type, so any extra attribute
        // in the output would come from another type's fields.
        InputFields f = all;
        f.type = c.type;
        EXPECT_EQ(generateInput(f), QString::fromUtf8(c.expect)) << c.expect;
    }
}

TEST(InputMarkup, CommonAttributesComeRightAfterTheOpening)
{
    InputFields f;
    f.name = QStringLiteral("n");
    f.id = QStringLiteral("i");
    f.className = QStringLiteral("c");
    f.title = QStringLiteral("t");
    f.accessKey = QStringLiteral("k");
    f.disabled = true;
    // The common attributes follow the element name directly for button and select, and follow the
    // type attribute for input, always in this order.
    const QString common = QStringLiteral(R"( name="n" id="i" class="c" title="t" accesskey="k" disabled="disabled")");

    f.type = InputFields::Type::Button;
    EXPECT_EQ(generateInput(f), QStringLiteral("<button") + common + QStringLiteral("></button>"));
    f.type = InputFields::Type::Hidden;
    f.hiddenValue = QStringLiteral("v");
    EXPECT_EQ(generateInput(f), QStringLiteral(R"(<input type="hidden")") + common + QStringLiteral(R"( value="v" />)"));
    f.type = InputFields::Type::Listbox;
    EXPECT_TRUE(generateInput(f).startsWith(QStringLiteral("<select") + common + QStringLiteral(">\r\n")));
}

TEST(InputMarkup, ListOptionsOnePerRowEvenWhenEmpty)
{
    InputFields f;
    f.type = InputFields::Type::Listbox;
    f.listSize = QStringLiteral("1");
    // One default row gives one option with an empty value attribute rather than none.
    f.options = {{}};
    EXPECT_EQ(generateInput(f), crlf({R"(<select size="1">)", R"(<option value=""></option>)", "</select>"}));

    // With no size, the select tag carries no size attribute.
    f.listSize.clear();
    // There is a filled row, an empty row and a row with text but no value; each still gives its
    // own option, and a missing value is written as value="".
    f.options = {{QStringLiteral("Red"), QStringLiteral("r")}, {}, {QStringLiteral("Blue"), QString()}};
    EXPECT_EQ(generateInput(f), crlf({"<select>", R"(<option value="r">Red</option>)", R"(<option value=""></option>)",
                                      R"(<option value="">Blue</option>)", "</select>"}));
}
