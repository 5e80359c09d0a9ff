// The font, floating frame, applet, parameter, script and rule dialogs
// driven through their controls on a main window with one document.
#include "dialogs/HorizontalRuleDialog.h"
#include "dialogs/TagPalette.h"
#include "dialogs/AppletDialog.h"
#include "dialogs/FontDialog.h"
#include "dialogs/FloatingFrameDialog.h"
#include "dialogs/ScriptElementDialog.h"
#include "dialogs/ParameterDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;


// The Tools item opens the dialog with the screen fonts as face choices, with face and size blank
// and the size list not editable. Since the primary face stays empty, OK wraps the selection in a
// font tag naming only the secondary face, followed by size and colour, and marks the document
// changed.
TEST(FontDialog, WrapsTheSelectionFromTheToolsMenu)
{
    Session s;
    s.document(QStringLiteral("say Hi there"), QStringLiteral("Hi"));
    s.w->screenFontList = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
    QStringList faces;
    s.onShow<FontDialog>([&](FontDialog& d) {
        for (int i = 0; i < d.primaryFontCombo->count(); ++i)
            faces << d.primaryFontCombo->itemText(i);
        EXPECT_EQ(d.primaryFontCombo->currentText(), QString());
        EXPECT_EQ(d.fontSizeCombo->currentText(), QString());
        EXPECT_FALSE(d.fontSizeCombo->isEditable());
        d.fontSizeCombo->setCurrentText(QStringLiteral("3"));
        d.fontColorCombo->setEditText(QStringLiteral("RED"));
        d.secondaryFontCombo->setEditText(QStringLiteral("Beta"));
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("Font &Wizard..."))->trigger();
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(faces, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(s.text(), QStringLiteral("say <font face=\"Beta\" size=\"3\" color=\"RED\">Hi</font> there"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

// Choose opens the picker at the last accepted colour, 0 at first and 0x0000FF afterwards, and a
// cancelled pick leaves the box text as it was.
TEST(FontDialog, ChooseStartsFromTheLastColourAndCancelKeepsTheBox)
{
    Session s;
    s.document(QStringLiteral("x"));
    platform::ScriptedDialogs answers;
    answers.colors << std::optional<quint32>(0x0000FF) << std::nullopt;
    s.onShow<FontDialog>([](FontDialog& d) {
        d.onChooseClicked();
        EXPECT_EQ(d.fontColorCombo->currentText(), QStringLiteral("#FF0000"));
        d.onChooseClicked();  // cancelled
        EXPECT_EQ(d.fontColorCombo->currentText(), QStringLiteral("#FF0000"));
        d.onCancelClicked();
    });
    FontDialog::showModalAndUnload();
    EXPECT_EQ(answers.colorStarts, (QList<quint32>{0, 0x0000FF}));
    EXPECT_EQ(s.text(), QStringLiteral("x")) << "Cancel inserts nothing";
}

// Find opens the file picker in the site folder and keeps only the file name of the chosen path.
// The main window is disabled beforehand so the test can check that both OK and Cancel enable it
// again.
TEST(FloatingFrameDialog, FindTakesTheBareFileNameAndEveryExitEnablesTheMainWindow)
{
    Session s;
    s.document(QString());
    platform::ScriptedDialogs answers;
    // The file sits in a subfolder of the site, so dropping the directory part shows in the src
    // attribute.
    answers.openResults << QStringList{s.site + QStringLiteral("/sub/page.htm")};
    s.w->setEnabled(false);
    s.onShow<FloatingFrameDialog>([](FloatingFrameDialog& d) {
        d.onFindClicked();
        d.scrollBarsCheck->setChecked(true);
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("Floating Frame..."))->trigger();
    ASSERT_EQ(answers.fileRequests.size(), 1);
    EXPECT_EQ(answers.fileRequests[0].folder, s.site);
    EXPECT_EQ(s.text(),
              QStringLiteral("<iframe align=\"TOP\" name=\"Frame1\" src=\"page.htm\" frameborder=\"0\" scrolling=\"yes\"></iframe>"));
    EXPECT_TRUE(s.w->isEnabled());

    // A second opening starts with an empty file box, and cancelling it leaves the single iframe
    // from the first run.
    s.w->setEnabled(false);
    s.onShow<FloatingFrameDialog>([](FloatingFrameDialog& d) {
        EXPECT_EQ(d.htmlFileEdit->text(), QString()) << "a closed dialog starts afresh";
        d.onCancelClicked();
    });
    FloatingFrameDialog::showModalAndUnload();
    EXPECT_TRUE(s.w->isEnabled());
    EXPECT_EQ(s.text().count(QStringLiteral("<iframe")), 1);
}

TEST(AppletDialog, ToolsEntryInsertsTheElement)
{
    Session s;
    s.document(QString());
    // An emptied hspace drops that attribute while the other sizes keep their default of 100, and
    // the alignment is written right after the name.
    s.onShow<AppletDialog>([](AppletDialog& d) {
        d.htmlNameEdit->setText(QStringLiteral("clock"));
        d.fileNameEdit->setText(QStringLiteral("Clock.class"));
        d.alignmentCombo->setEditText(QStringLiteral("CENTER"));
        d.hspaceCombo->setEditText(QString());
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("&Java Applet..."))->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("<applet name=\"clock\" align=\"CENTER\" codebase=\"\" code=\"Clock.class\" "
                                       "width=\"100\" height=\"100\" vspace=\"100\"></applet>"));
}

// The dialog pairs a two-column FlexGrid with one edit box. A grid click loads the current cell
// into the box, fully selected, and typing in the box writes back to the current cell.
TEST(ParameterDialog, GridRowsThroughTheEditBox)
{
    Session s;
    s.document(QString());
    s.onShow<ParameterDialog>([](ParameterDialog& d) {
        platform::FlexGrid& g = *d.parametersGrid;
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.Cols(), 2);
        EXPECT_EQ(g.ColWidth(0), 3000);
        EXPECT_EQ(g.ColWidth(1), 1750);

        // Typing before any click fills the first name.
        d.cellEdit->setText(QStringLiteral("a"));
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("a"));

        // Removing is refused while only one row is left.
        d.onRemoveRowClicked();
        EXPECT_EQ(g.Rows(), 1) << "the last row stays";

        // Two adds give three rows, and each cell is then chosen by row and column, clicked and
        // typed into.
        d.onAddRowClicked();
        d.onAddRowClicked();
        const char* cells[][2] = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                g.setRow(r);
                g.setCol(c);
                d.onParametersGridClicked();
                d.cellEdit->setText(QString::fromUtf8(cells[r][c]));
            }

        // "+" then "-" gives back the rows as they were.
        d.onAddRowClicked();
        d.onRemoveRowClicked();
        EXPECT_EQ(g.Rows(), 3);

        // A click loads the cell, all selected, so typing replaces it.
        g.setRow(1);
        g.setCol(0);
        d.onParametersGridClicked();
        EXPECT_EQ(d.cellEdit->text(), QStringLiteral("b"));
        EXPECT_EQ(d.cellEdit->selectedText(), QStringLiteral("b"));
        // OK turns each grid row into one param line, in row order.
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("Parameters..."))->trigger();
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("<param name=\"a\" value=\"1\" />\r\n<param name=\"b\" value=\"2\" />\r\n"
                                       "<param name=\"c\" value=\"3\" />"));
}

// Cancel discards the typed cell and still enables the main window that was disabled.
TEST(ParameterDialog, CancelInsertsNothingAndEnablesTheMainWindow)
{
    Session s;
    s.document(QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<ParameterDialog>([](ParameterDialog& d) {
        d.cellEdit->setText(QStringLiteral("a"));
        d.onCancelClicked();
    });
    ParameterDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->isEnabled());
}

// Left unchanged, the language is Javascript and the body is the commented CDATA block. A second
// run on a fresh document sets VBS and then cancels, leaving the text as it was.
TEST(ScriptElementDialog, OkAtOnceInsertsTheJavaScriptBody)
{
    Session s;
    s.document(QString());
    s.onShow<ScriptElementDialog>([](ScriptElementDialog& d) { d.onOkClicked(); });
    s.toolsItem(QStringLiteral("&Script Tags..."))->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("<script language=\"Javascript\">\r\n<!--\r\n// <![CDATA[\r\n\r\n\r\n// ]]>\r\n"
                                       "// -->\r\n</script>"));

    s.document(QStringLiteral("keep"));
    s.onShow<ScriptElementDialog>([](ScriptElementDialog& d) {
        d.languageCombo->setEditText(QStringLiteral("VBS"));
        d.onCancelClicked();
    });
    ScriptElementDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
}

// The picked 0xC0C0C0 is written as #C0C0C0, and noshade comes after width in the tag.
TEST(HorizontalRuleDialog, SetColorWritesTheHexForm)
{
    Session s;
    s.document(QString());
    platform::ScriptedDialogs answers;
    answers.colors << std::optional<quint32>(0xC0C0C0);
    s.onShow<HorizontalRuleDialog>([](HorizontalRuleDialog& d) {
        d.onSetColorClicked();
        d.noShadeCheck->setChecked(true);
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("&Horizontal Rule..."))->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("<hr color=\"#C0C0C0\" size=\"4\" width=\"100%\" noshade=\"noshade\" />"));
}

// Each palette item that names one of these windows must, when its tab handler is called with the
// item's index, show a dialog with the listed title.
TEST(ElementDialogs, PaletteItemsOpenTheirDialogs)
{
    using W = TagPalette::Window;
    Session s;
    s.document(QString());
    const auto& categories = TagPalette::categories();
    using Click = void (MainWindow::*)(int);
    // clicks[t] is the handler for palette tab t, so this order has to match the order of
    // categories().
    const Click clicks[TagPalette::TabCount] = {
        &MainWindow::onNonCodingToolsMenuItemTriggered, &MainWindow::onFontMenuItemTriggered,          &MainWindow::onFormsMenuItemTriggered,
        &MainWindow::onFramesMenuItemTriggered,         &MainWindow::onGraphicsSoundMenuItemTriggered, &MainWindow::onListsMenuItemTriggered,
        &MainWindow::onTablesMenuItemTriggered,         &MainWindow::onScriptingMenuItemTriggered,     &MainWindow::onStyleMenuItemTriggered,
    };
    struct Case {
        W window;
        const char* title;
    };
    const Case cases[] = {
        {W::FontDialog, "Font Wizard"},         {W::FloatingFrameDialog, "Floating Frame"},
        {W::AppletDialog, "Java Applet"},       {W::ParameterDialog, "Insert Parameters"},
        {W::ScriptElementDialog, "Insert Script"}, {W::MarqueeDialog, "Marquees"},
        {W::SpecialEffects, "Special Effects"},
    };
    for (const Case& c : cases) {
        int opened = 0;
        for (int t = 0; t < categories.size(); ++t)
            for (int i = 0; i < categories[t].items.size(); ++i) {
                if (categories[t].items[i].window != c.window)
                    continue;
                QString title;
                // The hook and title are set afresh for each item, so an item that shows no dialog
                // leaves the title empty and fails the check.
                dialogs::setShowHook([&](QDialog& d) { title = d.windowTitle(); });
                (s.w.get()->*clicks[t])(i);
                EXPECT_EQ(title, QString::fromUtf8(c.title)) << categories[t].items[i].caption.toStdString();
                ++opened;
            }
        // Each listed window must appear on at least one palette tab.
        EXPECT_GE(opened, 1) << c.title;
    }
    EXPECT_EQ(s.text(), QString()) << "closing without OK inserts nothing";
}
