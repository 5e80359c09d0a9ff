/*
 * Drives the style sheet editor window through the main window's Tools items and the style
 * palette, and checks what each mode writes into the document. The editor keeps a static table of
 * property values per element that lives on after the window closes. Each test therefore clears it
 * before and after through CssSession. Tests register an onShow handler before opening the window,
 * and that handler fills the boxes and presses OK or Cancel, or closes the window.
 */
#include "builders/StyleSheetEditorDialog.h"
#include "builders/StyleCatalogue.h"
#include "platform/StandardDialogs.h"
#include "platform/TreeView.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Property numbers in catalogue order, the same positions used for propertyCombos and for a table
// row.
constexpr int FontSize = 1;
constexpr int FontStyle = 2;
constexpr int BackgroundColor = 13;
constexpr int Color = 17;

// Every test starts from an empty kept table, as a fresh program would.
struct CssSession : Session {
    // The static StyleTable outlives each window, so without this clearing a value typed in one
    // test would appear in the next.
    CssSession() { StyleSheetEditorDialog::StyleTable().clear(); }
    ~CssSession() { StyleSheetEditorDialog::StyleTable().clear(); }

    // The Tools menu entry in either submenu.
    void tools(const char* caption) const
    {
        // Finds the menu item by its caption and fails the test at once when no such item exists.
        QAction* item = toolsItem(QString::fromUtf8(caption));
        ASSERT_NE(item, nullptr) << caption;
        item->trigger();
    }
};

// Sets the editable text only; it does not pick an entry from the offered list.
void type(StyleSheetEditorDialog& d, int property, const char* value)
{
    d.propertyCombos[property]->setEditText(QString::fromUtf8(value));
}

// Fills the add box and presses Add, as a user adding an element would.
void add(StyleSheetEditorDialog& d, const char* element)
{
    d.addTagEdit->setText(QString::fromUtf8(element));
    d.onAddTagClicked();
}

// Reads back what the property box currently shows.
QString box(const StyleSheetEditorDialog& d, int property) { return d.propertyCombos[property]->currentText(); }

// The visible mode panels, as names.
QStringList modePanels(const StyleSheetEditorDialog& d)
{
    QStringList shown;
    // isVisibleTo(&d) asks whether a panel would be visible with the dialog itself, so the check
    // works inside the onShow handler.
    if (d.fullSheetPanel->isVisibleTo(&d))
        shown << QStringLiteral("fullSheetPanel");
    if (d.inlineSheetPanel->isVisibleTo(&d))
        shown << QStringLiteral("inlineSheetPanel");
    if (d.inTagPanel->isVisibleTo(&d))
        shown << QStringLiteral("inTagPanel");
    return shown;
}

} // namespace

// All six ways in lead to the same window title but show only their own mode panel. In each case
// closing the window also unloads it.
TEST(StyleSheetEditorDialog, EveryOpenerShowsExactlyItsModePanel)
{
    CssSession s;
    s.w->AddTags();
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* panel;
    };
    const Case cases[] = {
        {"Tools full", [&] { s.tools("Style Sheet..."); }, "fullSheetPanel"},
        {"Tools inline", [&] { s.tools("Inline Style Sheet..."); }, "inlineSheetPanel"},
        {"Tools in-tag", [&] { s.tools("In-tag Style..."); }, "inTagPanel"},
        {"palette full", [&] { s.w->onStyleMenuItemTriggered(0); }, "fullSheetPanel"},
        {"palette inline", [&] { s.w->onStyleMenuItemTriggered(1); }, "inlineSheetPanel"},
        {"palette in-tag after full", [&] { s.w->onStyleMenuItemTriggered(2); }, "inTagPanel"},
    };
    for (const Case& c : cases) {
        QStringList panels;
        s.onShow<StyleSheetEditorDialog>([&](StyleSheetEditorDialog& d) {
            panels = modePanels(d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Style Sheet Editor"));
            d.close();
        });
        c.open();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(panels, QStringList{QString::fromUtf8(c.panel)}) << c.name;
        EXPECT_FALSE(StyleSheetEditorDialog::loaded()) << c.name << ": the window is unloaded when it closes";
    }
}

// The caret sits at offset 8, just after "<head>\r\n". The sheet is inserted there, ahead of the
// remaining "\r\n</head>". For this document the window starts with a single body element and With
// style tags checked.
TEST(StyleSheetEditorDialog, FullSheetFromTheBoxesInCatalogueOrder)
{
    CssSession s;
    s.document(QStringLiteral("<head>\r\n\r\n</head>"), QString());
    s.editor().setSelStart(8);
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        EXPECT_EQ(d.elementsList->count(), 1);
        EXPECT_EQ(d.elementsList->currentItem()->text(), QStringLiteral("body"));
        EXPECT_TRUE(d.withStyleTagsRadio->isChecked());
        type(d, Color, "RED");
        d.propertyCombos[FontSize]->setCurrentIndex(d.propertyCombos[FontSize]->findText(QStringLiteral("12pt")));
        d.onOkClicked();
        EXPECT_FALSE(d.isVisible());
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("<head>\r\n<style type=\"text/css\">\r\n<!--\r\n/* <![CDATA[ */\r\n\r\n"
                                       "body {\r\n font-size: 12pt;\r\n color: RED;\r\n}\r\n\r\n"
                                       "/* ]]> */\r\n-->\r\n</style>\r\n</head>"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    // After OK the first row of the kept table is back to all empty values.
    EXPECT_EQ(StyleSheetEditorDialog::StyleTable().row(0), QStringList(StyleCatalogue::PropertyCount))
        << "OK empties the table";
}

// Two adds of p give two separate p elements next to body, so the list holds 3 entries. The value
// typed before any add belongs to body, the selected element.
TEST(StyleSheetEditorDialog, ElementListEditing)
{
    CssSession s;
    s.document(QString());
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        type(d, Color, "RED");
        add(d, "p");
        add(d, "p");
        add(d, "");  // nothing to add
        EXPECT_EQ(d.addTagEdit->text(), QString());
        ASSERT_EQ(d.elementsList->count(), 3);

        // Each element keeps its own values; selecting one shows them.
        d.elementsList->setCurrentRow(1);
        // The second element is new, so it starts with every box empty.
        EXPECT_EQ(box(d, Color), QString());
        type(d, FontStyle, "italic");
        d.elementsList->setCurrentRow(2);
        type(d, FontSize, "8pt");
        d.elementsList->setCurrentRow(0);
        EXPECT_EQ(box(d, Color), QStringLiteral("RED"));
        EXPECT_EQ(box(d, FontStyle), QString());

        // Removing the first p moves the second one's values up with it and
        // leaves nothing selected: typing then takes no value.
        d.elementsList->setCurrentRow(1);
        // Removing row 1 drops the italic p. The p holding 8pt moves up to row 1, which is why it
        // shows 8pt again further on.
        d.onRemoveElementClicked();
        EXPECT_EQ(d.elementsList->count(), 2);
        EXPECT_EQ(d.elementsList->currentRow(), -1);
        for (int i = 0; i < StyleCatalogue::PropertyCount; ++i)
            EXPECT_EQ(box(d, i), QString()) << i;
        // With no element selected a typed value goes into no row, and the box is cleared again.
        type(d, Color, "BLUE");
        EXPECT_EQ(box(d, Color), QString());
        d.onRemoveElementClicked();  // nothing selected: nothing happens
        EXPECT_EQ(d.elementsList->count(), 2);

        d.elementsList->setCurrentRow(1);
        EXPECT_EQ(box(d, FontSize), QStringLiteral("8pt"));
        // Only body's colour and the remaining p's font size reach the sheet; the removed p's
        // italic is gone.
        d.onOkClicked();
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n/* <![CDATA[ */\r\n\r\n"
                                       "body {\r\n color: RED;\r\n}\r\n\r\np {\r\n font-size: 8pt;\r\n}\r\n\r\n"
                                       "/* ]]> */\r\n-->\r\n</style>"));
}

// Closing the window leaves the document alone but keeps the typed values. A second open shows RED
// again, with the element list starting over from body only.
TEST(StyleSheetEditorDialog, ValuesOutliveAClosedWindowUntilOkOrCancel)
{
    CssSession s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        type(d, Color, "RED");
        d.close();  // neither OK nor Cancel
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("keep"));

    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        EXPECT_EQ(box(d, Color), QStringLiteral("RED"));
        EXPECT_EQ(d.elementsList->count(), 1) << "the list starts over";
        // Cancel clears the kept table without writing to the document, which stays unchanged and
        // unmodified.
        d.onCancelClicked();
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    s.onShow<StyleSheetEditorDialog>(
        [](StyleSheetEditorDialog& d) { EXPECT_EQ(box(d, Color), QString()) << "Cancel emptied the table"; });
    s.tools("Style Sheet...");
}

// The second argument to showStyleEditor starts the window with Without style tags checked. The
// sheet then goes in with no style element and no comment wrapper.
TEST(StyleSheetEditorDialog, NewDocumentLauncherWritesABareSheet)
{
    CssSession s;
    s.document(QString());
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        EXPECT_TRUE(d.withoutStyleTagsRadio->isChecked());
        type(d, FontSize, "12pt");
        type(d, Color, "RED");
        d.onOkClicked();
    });
    StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full, true);
    EXPECT_EQ(s.text(), QStringLiteral("body {\r\n font-size: 12pt;\r\n color: RED;\r\n}\r\n\r\n"));
}

// The inline element box starts as div each time. In this document lowercase br is closed in place
// with " />" and the selected b is dropped. Uppercase BR is wrapped like div, with the selection
// on its own line.
TEST(StyleSheetEditorDialog, InlineWrapsTheSelectionOrClosesAnEmptyElement)
{
    CssSession s;
    s.w->AddTags();  // the XHTML document type is current
    struct Case {
        const char* element;
        const char* expect;
    };
    const Case cases[] = {
        {"br", "a <br style=\" color: RED;\" /> c"},
        {"div", "a <div style=\" color: RED;\">\r\nb\r\n</div> c"},
        {"BR", "a <BR style=\" color: RED;\">\r\nb\r\n</BR> c"},
    };
    for (const Case& c : cases) {
        s.document(QStringLiteral("a b c"), QStringLiteral("b"));
        s.onShow<StyleSheetEditorDialog>([&](StyleSheetEditorDialog& d) {
            EXPECT_EQ(d.inlineElementEdit->text(), QStringLiteral("div"));
            d.inlineElementEdit->setText(QString::fromUtf8(c.element));
            type(d, Color, "RED");
            d.onOkClicked();
        });
        s.tools("Inline Style Sheet...");
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.element;
        EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges()) << c.element;
    }
    // The boxes are read directly: the kept table has no part in it.
    EXPECT_EQ(StyleSheetEditorDialog::StyleTable().value(0, Color), QString());
}

// The caret sits at offset 2, after "<p", so the empty style attribute goes in there. A single
// undo step removes all of it, so the insertion counts as one change.
TEST(StyleSheetEditorDialog, InTagWritesAtTheCaretAsOneUndoableChange)
{
    CssSession s;
    s.document(QStringLiteral("<p>x</p>"), QString());
    s.editor().setSelStart(2);
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) { d.onOkClicked(); });
    s.tools("In-tag Style...");
    EXPECT_EQ(s.text(), QStringLiteral("<p style=\"\">x</p>"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    s.w->activeDocumentWindow()->undoStep();
    EXPECT_EQ(s.text(), QStringLiteral("<p>x</p>"));

    // Here the selected class attribute is replaced by the style attribute. font-style (2) is
    // written before position (54) even though it was typed second.
    s.document(QStringLiteral("<p class=\"a\">"), QStringLiteral(" class=\"a\""));
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        type(d, 54, "absolute");
        type(d, FontStyle, "italic");
        d.onOkClicked();
    });
    s.tools("In-tag Style...");
    EXPECT_EQ(s.text(), QStringLiteral("<p style=\" font-style: italic; position: absolute;\">"));
}

// Records the colour each Choose Colour call starts from, then returns the scripted answer, where
// nullopt acts as a cancel.
TEST(StyleSheetEditorDialog, ColourButtonsFillTheirBoxFromTheLastColour)
{
    struct RecordingColours : platform::ScriptedDialogs {
        QList<quint32> initial;
        std::optional<quint32> chooseColor(quint32 start) override
        {
            initial << start;
            return ScriptedDialogs::chooseColor(start);
        }
    };
    CssSession s;
    s.document(QString());
    RecordingColours answers;
    // The answers are read with red in the low byte: 0x0080FF is written as #FF8000 and 0x000001
    // as #010000.
    answers.colors = {quint32(0x0080FF), std::nullopt, quint32(0x000001)};
    s.onShow<StyleSheetEditorDialog>([](StyleSheetEditorDialog& d) {
        d.backgroundColorButton->click();  // background-color: orange
        EXPECT_EQ(box(d, BackgroundColor), QStringLiteral("#FF8000"));
        d.textColorButton->click();  // cancelled: the box stays as it was
        EXPECT_EQ(box(d, Color), QString());
        d.borderBottomColorButton->click();
        EXPECT_EQ(box(d, 18), QStringLiteral("#010000"));
        d.onOkClicked();
    });
    s.tools("Style Sheet...");
    // The first call starts from 0 and each later call starts from the last colour chosen. The
    // cancelled call leaves that colour at 0x0080FF.
    EXPECT_EQ(answers.initial, (QList<quint32>{0, 0x0080FF, 0x0080FF}));
    EXPECT_TRUE(s.text().contains(QStringLiteral(" background-color: #FF8000;\r\n border-bottom-color: #010000;")))
        << s.text().toStdString();
}

// Choosing a category shows only its own page. The last choice here is category 2, which holds
// cursor (61). The font family box lists exactly the main window's screen fonts.
TEST(StyleSheetEditorDialog, CategoryBoxShowsOnePanel)
{
    CssSession s;
    s.document(QString());
    s.onShow<StyleSheetEditorDialog>([&s](StyleSheetEditorDialog& d) {
        for (int chosen : {0, 4, 2}) {
            d.categoryCombo->setCurrentIndex(chosen);
            for (int p = 0; p < StyleCatalogue::CategoryCount; ++p)
                EXPECT_EQ(d.categoryPages[p]->isVisibleTo(&d), p == chosen) << chosen << " " << p;
        }
        EXPECT_TRUE(d.propertyCombos[61]->isVisibleTo(&d)) << "cursor is a layout property";
        EXPECT_EQ(d.propertyLabels[61]->text(), QStringLiteral("cursor"));
        EXPECT_EQ(d.propertyCombos[0]->count(), s.w->screenFontList.size()) << "the screen fonts";
        d.close();
    });
    s.tools("Style Sheet...");
}
