/*
 * Drives the List Builder dialog through a test Session and checks the list markup it inserts into
 * the document. typeInto mimics a click on a grid cell followed by typing into the floating cell
 * editor. list builds the expected insertion from CR LF-joined lines: the begin comment, the
 * opening tag, the items, the closing tag and the end comment. The cases cover the fresh dialog's
 * defaults, list types and numbering, item colours, the definition column, multi-row selection,
 * row removal and cancelling.
 */
#include "builders/ListBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// A click on a cell (with the selection dragged to rowSel), then typing.
void typeInto(ListBuilderDialog& d, int row, int col, const QString& text, int rowSel = -1)
{
    // Row 0 is the header, so item rows start at 1.
    d.itemsGrid->setRow(row);
    d.itemsGrid->setCol(col);
    // A negative rowSel selects just the clicked row; a larger one drags the selection down to
    // that row, so typing fills every row in between.
    d.itemsGrid->setRowSel(rowSel < 0 ? row : rowSel);
    // The click handler shows the editor over the current cell, and the setText that follows
    // stands for the user's typing into it.
    d.onItemsGridClicked();
    d.cellEdit->setText(text);
}

QString list(const QString& open, const QStringList& items, const QString& close)
{
    // The items are joined first, so a list of several items spans several lines inside the frame.
    return QStringList{QStringLiteral("<!-- Begin List -->"), open, items.join(QStringLiteral("\r\n")), close,
                       QStringLiteral("<!-- End List -->")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

TEST(ListBuilderDialog, FreshBuilderFromTheToolsMenu)
{
    Session s;
    s.document(QStringLiteral("x"));
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("The List Builder"));
        EXPECT_TRUE(d.orderedListRadio->isChecked());
        EXPECT_TRUE(d.numberingPanel->isVisibleTo(&d));
        EXPECT_EQ(d.numberingTypeLabel->text(), QStringLiteral("Regular Numbers"));
        EXPECT_EQ(d.colorStateLabel->text(), QStringLiteral("No Colors Set"));
        EXPECT_EQ(d.startNumberEdit->text(), QStringLiteral("1"));
        EXPECT_FALSE(d.cellEdit->isVisibleTo(&d));
        // Two rows are the header and one empty item row; the single column is 3860 wide, the same
        // total the two definition columns share later (1310 + 2550).
        EXPECT_EQ(d.itemsGrid->Rows(), 2);
        EXPECT_EQ(d.itemsGrid->Cols(), 1);
        EXPECT_EQ(d.itemsGrid->ColWidth(0), 3860);
        // The editor stays hidden until a cell is clicked.
        typeInto(d, 1, 0, QStringLiteral("Apples"));
        EXPECT_TRUE(d.cellEdit->isVisibleTo(&d));
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("&List Builder..."))->trigger();
    EXPECT_TRUE(s.shown);
    // An ordered list starts at 1 with regular numbers by default, and the list follows the
    // document's existing "x".
    EXPECT_EQ(s.text(), QStringLiteral("x") + list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                                                   {QStringLiteral("<li>Apples</li>")}, QStringLiteral("</ol>")));
    // Inserting marks the document as changed.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(ListBuilderDialog, NumberingAndTypes)
{
    struct Case {
        const char* name;
        std::function<void(ListBuilderDialog&)> choose;
        const char* open;
        const char* close;
        // Whether the numbering panel should be visible for this list type; only the ordered case
        // expects it.
        bool numberingShown;
    };
    const Case cases[] = {
        {"no start, small roman", [](ListBuilderDialog& d) {
             // An empty start number drops the start attribute; row 3 of the numbering list is
             // expected to read "Small Roman Numerals" and give type "i".
             d.startNumberEdit->clear();
             d.numberingTypeList->setCurrentRow(3);
         }, "<ol type=\"i\">", "</ol>", true},
        {"unordered", [](ListBuilderDialog& d) {
             // Checking the radio and then calling its handler by hand is what switches the list
             // type in these cases.
             d.unorderedListRadio->setChecked(true);
             d.onUnorderedListClicked();
         }, "<ul>", "</ul>", false},
        {"itemized", [](ListBuilderDialog& d) {
             d.itemizedListRadio->setChecked(true);
             d.onItemizedListClicked();
         }, "<menu>", "</menu>", false},
        {"directory", [](ListBuilderDialog& d) {
             d.directoryListRadio->setChecked(true);
             d.onDirectoryListClicked();
         }, "<dir>", "</dir>", false},
    };
    for (const Case& c : cases) {
        // A fresh Session per case, so each builder starts from its defaults and an empty
        // document.
        Session s;
        s.document(QString());
        QString label;
        s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
            // Markup typed into an item goes into the list as written, not escaped.
            typeInto(d, 1, 0, QStringLiteral("<b>a</b>"));
            c.choose(d);
            // The label is read inside the callback, before OK closes the dialog, and is checked
            // afterwards only in the ordered case.
            label = d.numberingTypeLabel->text();
            EXPECT_EQ(d.numberingPanel->isVisibleTo(&d), c.numberingShown) << c.name;
            d.onOkClicked();
        });
        ListBuilderDialog::showModalAndUnload();
        EXPECT_EQ(s.text(), list(QString::fromUtf8(c.open), {QStringLiteral("<li><b>a</b></li>")},
                                 QString::fromUtf8(c.close))) << c.name;
        if (c.numberingShown) {
            EXPECT_EQ(label, QStringLiteral("Small Roman Numerals"));
        }
    }
}

TEST(ListBuilderDialog, OneColouredItemColoursThemAll)
{
    Session s;
    platform::ScriptedDialogs answers;
    // The first colour request is answered as cancelled (nullopt), the second with 0x0000FF.
    answers.colors = {std::nullopt, 0x0000FFu};
    s.document(QString());
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        // Two more rows make three items, in rows 1 to 3.
        d.onAddRowClicked();
        d.onAddRowClicked();
        typeInto(d, 1, 0, QStringLiteral("one"));
        typeInto(d, 3, 0, QStringLiteral("three"));
        // Row 2 is typed last, so it is the current cell when the colour is picked.
        typeInto(d, 2, 0, QStringLiteral("two"));
        // A cancelled pick leaves item colours off and the label unchanged.
        d.onTextColorClicked();  // cancelled
        EXPECT_FALSE(d.UseItemColors);
        EXPECT_EQ(d.colorStateLabel->text(), QStringLiteral("No Colors Set"));
        d.onTextColorClicked();
        EXPECT_TRUE(d.UseItemColors);
        EXPECT_EQ(d.colorStateLabel->text(), QStringLiteral("Using Selected Colors"));
        // 0x0000FF shows as red because the value keeps red in its low byte, as the #FF0000 in the
        // markup confirms.
        EXPECT_EQ(d.cellEdit->palette().color(QPalette::Text), QColor(Qt::red));
        d.onOkClicked();
    });
    ListBuilderDialog::showModalAndUnload();
    // Once colours are on, every item gets a span, and items never given a colour come out black.
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                             {QStringLiteral("<li><span style=\"color:#000000\">one</span></li>"),
                              QStringLiteral("<li><span style=\"color:#FF0000\">two</span></li>"),
                              QStringLiteral("<li><span style=\"color:#000000\">three</span></li>")},
                             QStringLiteral("</ol>")));
}

TEST(ListBuilderDialog, DefinitionColumnComesBackEmpty)
{
    Session s;
    s.document(QString());
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        d.definitionListRadio->setChecked(true);
        d.onDefinitionListClicked();
        // Switching to a definition list adds a second column and splits the width as 1310 + 2550
        // = 3860, the single column's width.
        EXPECT_EQ(d.itemsGrid->Cols(), 2);
        EXPECT_EQ(d.itemsGrid->ColWidth(0), 1310);
        EXPECT_EQ(d.itemsGrid->ColWidth(1), 2550);
        EXPECT_FALSE(d.numberingPanel->isVisibleTo(&d));
        d.onAddRowClicked();
        typeInto(d, 1, 0, QStringLiteral("HTML"));
        // This definition text is in column 1, which the switch to an unordered list below drops.
        typeInto(d, 1, 1, QStringLiteral("dropped"));
        d.unorderedListRadio->setChecked(true);
        d.onUnorderedListClicked();
        EXPECT_EQ(d.itemsGrid->Cols(), 1);
        EXPECT_FALSE(d.cellEdit->isVisibleTo(&d)) << "a type change closes the editor";
        d.definitionListRadio->setChecked(true);
        d.onDefinitionListClicked();
        // Switching back adds an empty definition column; the earlier text is not restored.
        EXPECT_EQ(d.itemsGrid->TextMatrix(1, 1), QString());
        typeInto(d, 1, 1, QStringLiteral("Markup"));
        typeInto(d, 2, 0, QStringLiteral("CSS"));
        d.onOkClicked();
    });
    ListBuilderDialog::showModalAndUnload();
    // Each row gives a dt and dd pair, and a row with no definition still gets an empty dd.
    EXPECT_EQ(s.text(), list(QStringLiteral("<dl>"),
                             {QStringLiteral("<dt>HTML</dt>"), QStringLiteral("<dd>Markup</dd>"),
                              QStringLiteral("<dt>CSS</dt>"), QStringLiteral("<dd></dd>")},
                             QStringLiteral("</dl>")));
}

TEST(ListBuilderDialog, TypingReachesTheWholeSelection)
{
    Session s;
    s.document(QString());
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        d.onAddRowClicked();
        d.onAddRowClicked();
        typeInto(d, 1, 0, QStringLiteral("first"));
        // Clicking copies only the current cell's text; typing then fills
        // every selected cell.
        typeInto(d, 2, 0, QStringLiteral("same"), 3);
        d.onOkClicked();
    });
    ListBuilderDialog::showModalAndUnload();
    // Rows 2 and 3 both take the typed text, while row 1 keeps its own.
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"),
                             {QStringLiteral("<li>first</li>"), QStringLiteral("<li>same</li>"),
                              QStringLiteral("<li>same</li>")},
                             QStringLiteral("</ol>")));
}

TEST(ListBuilderDialog, MinusKeepsOneRowAndTheEditorOverTheCurrentCell)
{
    Session s;
    s.document(QString());
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        typeInto(d, 1, 0, QStringLiteral("only"));
        // Hiding the editor first shows that the removal brings it back.
        d.cellEdit->hide();
        // With only one item row the removal keeps that row, so the grid stays at header plus one,
        // and the editor reopens over it with its text.
        d.onRemoveRowClicked();
        EXPECT_EQ(d.itemsGrid->Rows(), 2);
        EXPECT_TRUE(d.cellEdit->isVisibleTo(&d));
        EXPECT_EQ(d.cellEdit->text(), QStringLiteral("only"));

        // The row being edited goes: the editor now shows the cell it is
        // over, so typing there does not copy the removed row's text.
        d.onAddRowClicked();
        typeInto(d, 2, 0, QStringLiteral("gone"));
        // Removing row 2 leaves row 1 current, and the editor shows "only", so appending "!" edits
        // that row.
        d.onRemoveRowClicked();
        EXPECT_EQ(d.itemsGrid->Rows(), 2);
        EXPECT_EQ(d.cellEdit->text(), QStringLiteral("only"));
        d.cellEdit->setText(d.cellEdit->text() + QStringLiteral("!"));
        d.onOkClicked();
    });
    ListBuilderDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), list(QStringLiteral("<ol start=\"1\" type=\"1\">"), {QStringLiteral("<li>only!</li>")},
                             QStringLiteral("</ol>")));
}

TEST(ListBuilderDialog, CancelInsertsNothingAndEachOpeningStartsAfresh)
{
    Session s;
    // Cancel must leave both the text and the unsaved-changes flag as they were.
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        typeInto(d, 1, 0, QStringLiteral("x"));
        d.onCancelClicked();
    });
    ListBuilderDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    int opened = 0;
    s.onShow<ListBuilderDialog>([&](ListBuilderDialog& d) {
        ++opened;
        EXPECT_EQ(d.itemsGrid->TextMatrix(1, 0), QString());
        d.onCancelClicked();
    });
    // Both the Lists menu's first item and the non-coding tools menu's item 4 open the builder,
    // and each opening must show an empty grid even after text was typed into an earlier,
    // cancelled one.
    s.w->onListsMenuItemTriggered(0);
    s.w->onNonCodingToolsMenuItemTriggered(4);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
}
