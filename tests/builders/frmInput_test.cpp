/*
 * Tests the form input builder: the panel shown for each element type, the one-character access
 * key box, the option grid with its cell editor, and the markup OK inserts. Most tests make the
 * window with frmInput::instance() and delete it themselves, so each case starts fresh. The
 * insertion tests open it from a menu under a Session instead.
 */
#include "builders/frmInput.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <vector>

using dialogtest::Session;

namespace {

// The panels and rows a person sees, by name.
QStringList showing(const frmInput& d)
{
    // The panels and text rows checked; the order is fixed so the expected lists compare directly.
    const std::pair<QWidget*, const char*> parts[] = {
        {d.Picture1, "Picture1"}, {d.Picture2, "Picture2"}, {d.Picture3, "Picture3"}, {d.Picture4, "Picture4"},
        {d.Picture5, "Picture5"}, {d.Picture6, "Picture6"}, {d.Picture8, "Picture8"}, {d.Picture9, "Picture9"},
        {d.Text20, "Text20"},     {d.Text21, "Text21"},
    };
    QStringList names;
    for (const auto& [w, name] : parts)
        if (w->isVisibleTo(&d))
            names << QLatin1String(name);
    return names;
}

} // namespace

TEST(frmInput, OneTypePanelShowsAtATime)
{
    struct Case {
        const char* name;
        // Pointers to member radio buttons, clicked in order.
        std::vector<QRadioButton* frmInput::*> clicks;
        QStringList expect;
    };
    const Case cases[] = {
        {"opening: Button", {}, {"Picture6"}},
        {"textbox then listbox", {&frmInput::Option9, &frmInput::Option10}, {"Picture4"}},
        {"file search keeps the size row only", {&frmInput::Option12}, {"Picture8"}},
        {"file search then text brings the rows back",
         {&frmInput::Option12, &frmInput::Option8},
         {"Picture8", "Text20", "Text21"}},
        {"password", {&frmInput::Option4}, {"Picture8", "Text20", "Text21"}},
        {"checkbox", {&frmInput::Option1}, {"Picture1"}},
        {"hidden", {&frmInput::Option2}, {"Picture2"}},
        {"image", {&frmInput::Option3}, {"Picture3"}},
        {"radio", {&frmInput::Option5}, {"Picture5"}},
        {"reset", {&frmInput::Option6}, {"Picture6"}},
        {"submit", {&frmInput::Option7}, {"Picture6"}},
        {"textbox", {&frmInput::Option9}, {"Picture9"}},
    };
    for (const Case& c : cases) {
        frmInput& d = frmInput::instance();
        // Each new instance starts on Button (Option11); this relies on the delete at the end of
        // the loop body.
        EXPECT_TRUE(d.Option11->isChecked()) << c.name;
        for (auto button : c.clicks)
            (d.*button)->click();
        EXPECT_EQ(showing(d), c.expect) << c.name;
        delete &d;
    }
}

TEST(frmInput, AccessKeyKeepsOneCharacter)
{
    frmInput& d = frmInput::instance();
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("ab"), QStringLiteral("a")},
        {QStringLiteral("xyz"), QStringLiteral("x")},
        {QString::fromUtf8("\xF0\x9F\x94\x91z"), QString::fromUtf8("\xF0\x9F\x94\x91")},  // not half a character
    };
    for (const auto& c : cases) {
        d.txtAccess->clear();
        // insert() acts like typing; the box trims what it receives to its first character.
        d.txtAccess->insert(c.typed);
        EXPECT_EQ(d.txtAccess->text(), c.kept) << c.typed.toStdString();
        // The cursor sits after the kept text: for the four-byte UTF-8 character that is 2 UTF-16
        // units, so the surrogate pair stays whole.
        EXPECT_EQ(d.txtAccess->cursorPosition(), c.kept.size());
    }
    delete &d;
}

TEST(frmInput, OptionGridRowsAndCellEditor)
{
    frmInput& d = frmInput::instance();
    platform::FlexGrid& g = *d.Grid1;
    // The grid starts with one row, two columns and no fixed rows or columns, so row 0 is already
    // an option row.
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.ColWidth(0), 2500);
    EXPECT_EQ(g.ColWidth(1), 1270);

    d.cmdListMinus->click();  // the last row stays
    EXPECT_EQ(g.Rows(), 1);
    d.cmdListPlus->click();
    d.cmdListPlus->click();
    EXPECT_EQ(g.Rows(), 3);
    d.cmdListMinus->click();
    EXPECT_EQ(g.Rows(), 2);

    const auto type = [&](int row, int col, const QString& text) {
        g.setRow(row);
        g.setCol(col);
        // The click copies the cell's text into txtChange and selects it.
        d.Grid1_Click();
        d.txtChange->insert(text);  // replaces the selected copy
    };
    type(0, 0, QStringLiteral("Red"));
    type(0, 1, QStringLiteral("r"));
    type(1, 0, QStringLiteral("Blue"));
    type(0, 0, QStringLiteral("Rose"));
    // Rose replaced Red because typing overwrote the selected copy, and the editor writes its text
    // back to the cell.
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Rose"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Blue"));

    g.setRow(0);
    g.setCol(1);
    d.Grid1_Click();
    EXPECT_EQ(d.txtChange->text(), QStringLiteral("r"));
    // Clicking a filled cell reloads its text and selects all of it.
    EXPECT_EQ(d.txtChange->selectedText(), QStringLiteral("r"));
    delete &d;
}

TEST(frmInput, OkInsertsTheChosenElement)
{
    struct Case {
        const char* name;
        std::function<void(frmInput&)> fill;
        const char* expect;
    };
    const Case cases[] = {
        {"defaults: an empty button", [](frmInput&) {}, "<button></button>"},
        {"empty list of one row",
         [](frmInput& d) { d.Option10->click(); },
         "<select size=\"1\">\r\n<option value=\"\"></option>\r\n</select>"},
        {"list with two options",
         [](frmInput& d) {
             d.Option10->click();
             d.cboListSize->setCurrentText(QStringLiteral("2"));
             d.chkMultiple->setChecked(true);
             d.cmdListPlus->click();
             d.Grid1->setTextMatrix(0, 0, QStringLiteral("One"));
             d.Grid1->setTextMatrix(0, 1, QStringLiteral("1"));
             // Row 1, column 1 is left empty, hence value="" on the second option.
             d.Grid1->setTextMatrix(1, 0, QStringLiteral("Two"));
         },
         "<select size=\"2\" multiple=\"multiple\">\r\n<option value=\"1\">One</option>\r\n"
         "<option value=\"\">Two</option>\r\n</select>"},
        {"radio text follows directly",
         [](frmInput& d) {
             d.Option5->click();
             d.txtName->setText(QStringLiteral("ok"));
             d.Text13->setText(QStringLiteral("Yes"));
             d.Text12->setText(QStringLiteral("1"));
             // Text15 belongs to another panel and is ignored for a radio; the label text Yes
             // follows the tag directly.
             d.Text15->setText(QStringLiteral("ignored"));
         },
         R"(<input type="radio" name="ok" value="1" />Yes)"},
        {"file search ignores the hidden rows",
         [](frmInput& d) {
             d.Option12->click();
             d.Text19->setText(QStringLiteral("30"));
             d.Text20->setText(QStringLiteral("99"));
             // Text20 and Text21 are hidden for file search, so their text is left out.
             d.Text21->setText(QStringLiteral("v"));
         },
         R"(<input type="file" size="30" />)"},
        {"textarea keeps its lines",
         [](frmInput& d) {
             d.Option9->click();
             d.chkDisabled->setChecked(true);
             d.Text23->setText(QStringLiteral("40"));
             // The "\n" typed here comes out as "\r\n".
             d.Text26->setPlainText(QStringLiteral("a\nb"));
         },
         "<textarea disabled=\"disabled\" cols=\"40\">a\r\nb</textarea>"},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QString());
        s.w->setEnabled(false);
        s.onShow<frmInput>([&](frmInput& d) {
            c.fill(d);
            d.Command1_Click();
        });
        s.toolsItem(QStringLiteral("Form Input..."))->trigger();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
        // The main window is enabled again after OK.
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(frmInput, CancelInsertsNothingAndPaletteOpensIt)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<frmInput>([](frmInput& d) {
        d.Text15->setText(QStringLiteral("x"));
        d.Command2_Click();
    });
    // Item 2 of the forms palette opens the input builder.
    s.w->popFormsItem_Click(2);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    // Cancel leaves the document's Saver flag set.
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
    EXPECT_TRUE(s.w->isEnabled());
}
