/*
 * Tests the list builder: the default ordered list, the other list types and numbering styles,
 * item colours, the two-column definition list, the cell editor over the grid, and cancel. Each
 * test drives the window in a Session::onShow callback and ends with OK or Cancel. It then
 * compares the document with text built by the list helper below.
 */
#include "builders/frmLists.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// A click on a cell (with the selection dragged to rowSel), then typing.
void typeInto(frmLists& d, int row, int col, const QString& text, int rowSel = -1)
{
    // Row and column set the current cell, and setRowSel stretches the selection down to rowSel.
    // Grid1_Click puts the Text1 editor over the cell, and setText then writes into every selected
    // cell.
    d.Grid1->setRow(row);
    d.Grid1->setCol(col);
    d.Grid1->setRowSel(rowSel < 0 ? row : rowSel);
    d.Grid1_Click();
    d.Text1->setText(text);
}

QString list(const QString& open, const QStringList& items, const QString& close)
{
    // Markers, opening tag, items and closing tag each take their own line, joined by CRLF with
    // none at the end.
    return QStringList{QStringLiteral("<!-- Begin List -->"), open, items.join(QStringLiteral("\r\n")), close,
                       QStringLiteral("<!-- End List -->")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

TEST(frmLists, FreshBuilderFromTheToolsMenu)
{
    Session s;
    s.document(QStringLiteral("x"));
    s.onShow<frmLists>([&](frmLists& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("The List Builder"));
        EXPECT_TRUE(d.Option2->isChecked());
        EXPECT_TRUE(d.Picture1->isVisibleTo(&d));
        EXPECT_EQ(d.Label4->text(), QStringLiteral("Regular Numbers"));
        EXPECT_EQ(d.Label5->text(), QStringLiteral("No Colors Set"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("1"));
        EXPECT_FALSE(d.Text1->isVisibleTo(&d));
        // Two rows yield one item below, since items start at row 1; row 0 is never written.
        EXPECT_EQ(d.Grid1->Rows(), 2);
        EXPECT_EQ(d.Grid1->Cols(), 1);
        EXPECT_EQ(d.Grid1->ColWidth(0), 3860);
        typeInto(d, 1, 0, QStringLiteral("Apples"));
        // The editor appears only after a cell click.
        EXPECT_TRUE(d.Text1->isVisibleTo(&d));
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("&List Builder..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("x") + list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                                                   {QStringLiteral("<li>Apples</li>")}, QStringLiteral("</ol>")));
    // The insertion clears the Saver flag.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(frmLists, NumberingAndTypes)
{
    struct Case {
        const char* name;
        std::function<void(frmLists&)> choose;
        const char* open;
        const char* close;
        bool numberingShown;
    };
    const Case cases[] = {
        {"no start, small roman", [](frmLists& d) {
             // An empty start box drops the start attribute.
             d.Text3->clear();
             // Row 3 of the numbering list picks type "i".
             d.List1->setCurrentRow(3);
         }, "<ol type=\"i\">", "</ol>", true},
        {"unordered", [](frmLists& d) { d.Option3->setChecked(true); d.Option3_Click(); }, "<ul>", "</ul>", false},
        {"itemized", [](frmLists& d) { d.Option4->setChecked(true); d.Option4_Click(); }, "<menu>", "</menu>", false},
        {"directory", [](frmLists& d) { d.Option5->setChecked(true); d.Option5_Click(); }, "<dir>", "</dir>", false},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QString());
        QString label;
        s.onShow<frmLists>([&](frmLists& d) {
            typeInto(d, 1, 0, QStringLiteral("<b>a</b>"));
            c.choose(d);
            label = d.Label4->text();
            EXPECT_EQ(d.Picture1->isVisibleTo(&d), c.numberingShown) << c.name;
            d.Command1_Click();
        });
        frmLists::showModalAndUnload();
        // Item text is copied as typed; the <b> markup is not escaped.
        EXPECT_EQ(s.text(), list(QString::fromUtf8(c.open), {QStringLiteral("<li><b>a</b></li>")},
                                 QString::fromUtf8(c.close))) << c.name;
        if (c.numberingShown) {
            EXPECT_EQ(label, QStringLiteral("Small Roman Numerals"));
        }
    }
}

TEST(frmLists, OneColouredItemColoursThemAll)
{
    Session s;
    platform::ScriptedDialogs answers;
    // The first colour request is cancelled; the second returns 0x0000FF, which comes out as
    // #FF0000 and red, so the low byte holds red.
    answers.colors = {std::nullopt, 0x0000FFu};
    s.document(QString());
    s.onShow<frmLists>([&](frmLists& d) {
        d.cmdPlus_Click();
        d.cmdPlus_Click();
        typeInto(d, 1, 0, QStringLiteral("one"));
        typeInto(d, 3, 0, QStringLiteral("three"));
        typeInto(d, 2, 0, QStringLiteral("two"));
        d.Command3_Click();  // cancelled
        EXPECT_FALSE(d.UseItemColors);
        EXPECT_EQ(d.Label5->text(), QStringLiteral("No Colors Set"));
        // The colour goes to the current row (row 2, the last one typed). Once any item has a
        // colour, every other item is written with #000000.
        d.Command3_Click();
        EXPECT_TRUE(d.UseItemColors);
        EXPECT_EQ(d.Label5->text(), QStringLiteral("Using Selected Colors"));
        // The editor shows its text in the chosen colour.
        EXPECT_EQ(d.Text1->palette().color(QPalette::Text), QColor(Qt::red));
        d.Command1_Click();
    });
    frmLists::showModalAndUnload();
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                             {QStringLiteral("<li><span style=\"color:#000000\">one</span></li>"),
                              QStringLiteral("<li><span style=\"color:#FF0000\">two</span></li>"),
                              QStringLiteral("<li><span style=\"color:#000000\">three</span></li>")},
                             QStringLiteral("</ol>")));
}

TEST(frmLists, DefinitionColumnComesBackEmpty)
{
    Session s;
    s.document(QString());
    s.onShow<frmLists>([&](frmLists& d) {
        d.Option1->setChecked(true);
        d.Option1_Click();
        EXPECT_EQ(d.Grid1->Cols(), 2);
        // The definition type switches the grid to two columns.
        EXPECT_EQ(d.Grid1->ColWidth(0), 1310);
        EXPECT_EQ(d.Grid1->ColWidth(1), 2550);
        EXPECT_FALSE(d.Picture1->isVisibleTo(&d));
        d.cmdPlus_Click();
        typeInto(d, 1, 0, QStringLiteral("HTML"));
        typeInto(d, 1, 1, QStringLiteral("dropped"));
        d.Option3->setChecked(true);
        d.Option3_Click();
        // Going back to one column drops the second column.
        EXPECT_EQ(d.Grid1->Cols(), 1);
        EXPECT_FALSE(d.Text1->isVisibleTo(&d)) << "a type change closes the editor";
        d.Option1->setChecked(true);
        d.Option1_Click();
        // The restored column comes back empty.
        EXPECT_EQ(d.Grid1->TextMatrix(1, 1), QString());
        typeInto(d, 1, 1, QStringLiteral("Markup"));
        typeInto(d, 2, 0, QStringLiteral("CSS"));
        d.Command1_Click();
    });
    frmLists::showModalAndUnload();
    // Each row gives a dt and a dd, even when the dd is empty.
    EXPECT_EQ(s.text(), list(QStringLiteral("<dl>"),
                             {QStringLiteral("<dt>HTML</dt>"), QStringLiteral("<dd>Markup</dd>"),
                              QStringLiteral("<dt>CSS</dt>"), QStringLiteral("<dd></dd>")},
                             QStringLiteral("</dl>")));
}

TEST(frmLists, TypingReachesTheWholeSelection)
{
    Session s;
    s.document(QString());
    s.onShow<frmLists>([&](frmLists& d) {
        d.cmdPlus_Click();
        d.cmdPlus_Click();
        typeInto(d, 1, 0, QStringLiteral("first"));
        // Clicking copies only the current cell's text; typing then fills
        // every selected cell.
        typeInto(d, 2, 0, QStringLiteral("same"), 3);
        d.Command1_Click();
    });
    frmLists::showModalAndUnload();
    // Rows 2 and 3 were both selected, so both hold the typed text.
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                             {QStringLiteral("<li>first</li>"), QStringLiteral("<li>same</li>"),
                              QStringLiteral("<li>same</li>")},
                             QStringLiteral("</ol>")));
}

TEST(frmLists, MinusKeepsOneRowAndTheEditorOverTheCurrentCell)
{
    Session s;
    s.document(QString());
    s.onShow<frmLists>([&](frmLists& d) {
        typeInto(d, 1, 0, QStringLiteral("only"));
        d.Text1->hide();
        // Minus with a single item keeps its row and brings the editor back over it.
        d.cmdMinus_Click();
        EXPECT_EQ(d.Grid1->Rows(), 2);
        EXPECT_TRUE(d.Text1->isVisibleTo(&d));
        EXPECT_EQ(d.Text1->text(), QStringLiteral("only"));

        // The row being edited goes: the editor now shows the cell it is
        // over, so typing there does not copy the removed row's text.
        d.cmdPlus_Click();
        typeInto(d, 2, 0, QStringLiteral("gone"));
        // This removes row 2, the row being edited.
        d.cmdMinus_Click();
        EXPECT_EQ(d.Grid1->Rows(), 2);
        // The editor now shows row 1, the cell it sits over.
        EXPECT_EQ(d.Text1->text(), QStringLiteral("only"));
        // The edit goes to row 1, so the removed row's text is never copied.
        d.Text1->setText(d.Text1->text() + QStringLiteral("!"));
        d.Command1_Click();
    });
    frmLists::showModalAndUnload();
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"), {QStringLiteral("<li>only!</li>")},
                             QStringLiteral("</ol>")));
}

TEST(frmLists, CancelInsertsNothingAndEachOpeningStartsAfresh)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmLists>([&](frmLists& d) {
        typeInto(d, 1, 0, QStringLiteral("x"));
        d.Command2_Click();
    });
    frmLists::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);

    int opened = 0;
    s.onShow<frmLists>([&](frmLists& d) {
        ++opened;
        EXPECT_EQ(d.Grid1->TextMatrix(1, 0), QString());
        d.Command2_Click();
    });
    // Two more entries open the builder, and each opening starts with an empty cell.
    s.w->popListsItem_Click(0);
    s.w->popNonCodingToolsItem_Click(4);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
}
