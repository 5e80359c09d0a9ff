// The tag palette on toolbar 0: nine tabs, each dropping its category's popup.
// What an item does comes from TagPalette's table; this file only makes the
// tabs and menus and routes clicks to the insertion service or a window.
#include "shell/MainWindow.h"

#include "dialogs/TagPalette.h"
#include "builders/StyleSheetEditorDialog.h"
#include "builders/FormBuilderDialog.h"
#include "builders/FormFieldBuilderDialog.h"
#include "builders/ListBuilderDialog.h"
#include "builders/TableBuilderDialog.h"
#include "dialogs/SearchEngineDialog.h"
#include "wizards/AutoFormDialog.h"
#include "builders/ImageMapBuilderDialog.h"
#include "builders/ObjectTagBuilderDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/ParagraphBuilderDialog.h"
#include "dialogs/SoundDialog.h"
#include "dialogs/SpecialEffectsDialog.h"
#include "dialogs/AppletDialog.h"
#include "dialogs/FontDialog.h"
#include "dialogs/FloatingFrameDialog.h"
#include "dialogs/ScriptElementDialog.h"
#include "dialogs/MarqueeDialog.h"
#include "dialogs/ParameterDialog.h"
#include "platform/PopupMenu.h"
#include "wizards/FrameBuilderDialog.h"
#include "wizards/ServerSnippetDialog.h"
#include "wizards/InTagScriptDialog.h"
#include "wizards/PremadeScriptsDialog.h"
#include "wizards/QuickStartDialog.h"
#include "wizards/VrmlSiteMapDialog.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <exception>

namespace {

// The window a palette item opens.
void openPaletteWindow(TagPalette::Window window)
{
    using W = TagPalette::Window;
    // Each window value maps to the same static launcher the Tools menu uses, so a palette item
    // and its menu item open the same dialog.
    switch (window) {
    case W::ImageDialog:
        ImageDialog::showModalAndUnload();
        break;
    case W::SoundDialog:
        SoundDialog::showModalAndUnload();
        break;
    case W::LinkDialog:
        LinkDialog::showModalAndUnload();
        break;
    // Table Builder and the three style editor cases use their own entry points; the style cases
    // differ only in the Mode passed.
    case W::TableBuilder:
        TableBuilderDialog::showTableBuilder();
        break;
    case W::StyleSheetFull:
        StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full);
        break;
    case W::StyleSheetInline:
        StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Inline);
        break;
    case W::StyleSheetInTag:
        StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::InTag);
        break;
    case W::FormBuilder:
        FormBuilderDialog::showModalAndUnload();
        break;
    case W::FormFieldBuilder:
        FormFieldBuilderDialog::showModalAndUnload();
        break;
    case W::AutomaticFormBuilder:
        AutoFormDialog::showModalAndUnload();
        break;
    case W::SearchBoxes:
        SearchEngineDialog::showModalAndUnload();
        break;
    case W::FrameBuilder:
        FrameBuilderDialog::showModalAndUnload();
        break;
    case W::ListBuilder:
        ListBuilderDialog::showModalAndUnload();
        break;
    case W::FontDialog:
        FontDialog::showModalAndUnload();
        break;
    case W::FloatingFrameDialog:
        FloatingFrameDialog::showModalAndUnload();
        break;
    case W::AppletDialog:
        AppletDialog::showModalAndUnload();
        break;
    case W::ParameterDialog:
        ParameterDialog::showModalAndUnload();
        break;
    case W::ScriptElementDialog:
        ScriptElementDialog::showModalAndUnload();
        break;
    case W::MarqueeDialog:
        MarqueeDialog::showModalAndUnload();
        break;
    case W::SpecialEffects:
        SpecialEffectsDialog::showModalAndUnload();
        break;
    case W::ImageMapBuilder:
        ImageMapBuilderDialog::showModalAndUnload();
        break;
    case W::ParagraphBuilder:
        ParagraphBuilderDialog::showModalAndUnload();
        break;
    case W::ScriptWizard:
        PremadeScriptsDialog::showModalAndUnload();
        break;
    case W::ServerScriptSnippets:
        ServerSnippetDialog::showModalAndUnload();
        break;
    case W::InTagEventScript:
        InTagScriptDialog::showModalAndUnload();
        break;
    case W::NewPageWizard:
        QuickStartDialog::showModalAndUnload();
        break;
    case W::VrmlSiteMap:
        VrmlSiteMapDialog::showModalAndUnload();
        break;
    case W::ObjectTagBuilder:
        ObjectTagBuilderDialog::showBuilder();
        break;
    case W::None:  // an item that inserts text names no window
        break;
    }
}

} // namespace

void MainWindow::createTagPalette()
{
    using Handler = void (MainWindow::*)(int);
    // Each entry pairs the address of a popup member with that category's click handler, so the
    // loop below can both fill the member and wire the items.
    struct Popup {
        QMenu** menu;
        Handler click;
    };
    // Entry t must describe the category at position t of TagPalette::categories(), since the loop
    // reads both arrays with the same index.
    const Popup popups[TagPalette::TabCount] = {
        {&popNonCodingTools, &MainWindow::onNonCodingToolsMenuItemTriggered},
        {&popFont, &MainWindow::onFontMenuItemTriggered},
        {&popForms, &MainWindow::onFormsMenuItemTriggered},
        {&popFrames, &MainWindow::onFramesMenuItemTriggered},
        {&popGraphicsSound, &MainWindow::onGraphicsSoundMenuItemTriggered},
        {&popLists, &MainWindow::onListsMenuItemTriggered},
        {&popTables, &MainWindow::onTablesMenuItemTriggered},
        {&popScripting, &MainWindow::onScriptingMenuItemTriggered},
        {&popStyle, &MainWindow::onStyleMenuItemTriggered},
    };

    // popToolBar owns the nine category menus as submenus; being parented to the window, it is
    // deleted with it.
    popToolBar = new QMenu(QStringLiteral("popToolBar"), this);
    popToolBar->setObjectName(QStringLiteral("popToolBar"));

    // Nine captions share the toolbar's design width; the strip's classic small
    // Arial keeps them all on it.
    tagPaletteTabStrip->setFont(QFont(QStringLiteral("Arial"), 8));
    // The layout is installed on the strip widget itself; zero margins and spacing set the tabs
    // edge to edge.
    auto* strip = new QHBoxLayout(tagPaletteTabStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    // categories() must hold at least TabCount entries, because every index from 0 to TabCount - 1
    // is read.
    const QList<TagPalette::Category>& categories = TagPalette::categories();
    for (int t = 0; t < TagPalette::TabCount; ++t) {
        const TagPalette::Category& category = categories[t];
        QMenu* menu = popToolBar->addMenu(category.menuCaption);
        menu->setObjectName(category.menuName);
        *popups[t].menu = menu;
        const Handler click = popups[t].click;
        for (int i = 0; i < category.items.size(); ++i) {
            QAction* item = menu->addAction(category.items[i].caption);
            // The lambda captures the member-function pointer and the item's position, so clicking
            // the third item of the Forms menu calls onFormsMenuItemTriggered(2).
            connect(item, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
        }

        auto* tab = new QToolButton(tagPaletteTabStrip);
        tab->setText(category.tabCaption);
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        // Checked shows which popup is down; the click handler lifts it again.
        connect(tab, &QToolButton::clicked, this, [this, t] { onTagPaletteTabClicked(t + 1); });
        strip->addWidget(tab);
        tagPaletteTabs << tab;
    }
    // The trailing stretch keeps the tabs packed at the left edge when the strip is wider than
    // they are.
    strip->addStretch(1);
}

// The index is 1-based; a value outside 1 to the tab count skips the popup but still falls through
// to clear every tab.
void MainWindow::onTagPaletteTabClicked(int index)
{
    if (index >= 1 && index <= tagPaletteTabs.size()) {
        for (int t = 0; t < tagPaletteTabs.size(); ++t)
            tagPaletteTabs[t]->setChecked(t == index - 1);
        // The order here must match the popups array in createTagPalette, so index 3 picks
        // popForms.
        const QList<QMenu*> popups{popNonCodingTools, popFont,  popForms,     popFrames, popGraphicsSound,
                                   popLists,          popTables, popScripting, popStyle};
        // A failing item ends the click quietly; the strip is cleared all the same.
        try {
            // Any std::exception thrown while the popup is handled is swallowed so control still
            // reaches the loop that clears the tabs.
            platform::dropPopup(*popups[index - 1]);
        } catch (const std::exception&) {
        }
    }
    // Every tab is unchecked after the popup, whether the index was valid or not.
    for (QToolButton* tab : tagPaletteTabs)
        tab->setChecked(false);
}

// tab is 1-based, as the menu handlers pass it, and Index is the item's position within that
// category's menu.
void MainWindow::runPaletteItem(int tab, int Index)
{
    // A tab and index with no table entry yield null, and then the click does nothing.
    const TagPalette::Item* item = TagPalette::item(tab, Index);
    if (!item)
        return;
    // Wrap puts the opening and closing text around the selection, Block inserts only the opening
    // text, and Dialog opens the item's window.
    switch (item->action) {
    case TagPalette::Action::Wrap:
        wrapSelection(item->opening, item->closing);
        break;
    case TagPalette::Action::Block:
        insertMarkup(item->opening);
        break;
    case TagPalette::Action::Dialog:
        openPaletteWindow(item->window);
        break;
    }
}

// Each handler fixes its tab number, from 1 for the non-coding tools to 9 for style, in the same
// order as the popups array.
void MainWindow::onNonCodingToolsMenuItemTriggered(int Index) { runPaletteItem(1, Index); }
void MainWindow::onFontMenuItemTriggered(int Index) { runPaletteItem(2, Index); }
void MainWindow::onFormsMenuItemTriggered(int Index) { runPaletteItem(3, Index); }
void MainWindow::onFramesMenuItemTriggered(int Index) { runPaletteItem(4, Index); }
void MainWindow::onGraphicsSoundMenuItemTriggered(int Index) { runPaletteItem(5, Index); }
void MainWindow::onListsMenuItemTriggered(int Index) { runPaletteItem(6, Index); }
void MainWindow::onTablesMenuItemTriggered(int Index) { runPaletteItem(7, Index); }
void MainWindow::onScriptingMenuItemTriggered(int Index) { runPaletteItem(8, Index); }
void MainWindow::onStyleMenuItemTriggered(int Index) { runPaletteItem(9, Index); }
