// The tag palette on toolbar 0: nine tabs, each dropping its category's popup.
// What an item does comes from TagPalette's table; this file only makes the
// tabs and menus and routes clicks to the insertion service or a window.
#include "shell/MDIform1.h"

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
    // Builds the tag palette on toolbar 0 and routes its clicks. createTagPalette makes one popup
    // per TagPalette category, stores it in the matching pop* member through a small table, and
    // adds a checkable tab button for it to TabStrip1. A tab click calls TabStrip1_Click with a
    // 1-based tab number, which drops that popup. A popup item's click reaches the per-tab handler
    // with a 0-based item index, and that handler calls runPaletteItem with its fixed tab number.
    // runPaletteItem then wraps text, inserts a block, or opens a window through
    // openPaletteWindow. The table order, the category order and the handlers' tab numbers must
    // all agree.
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

void MDIform1::createTagPalette()
{
    using Handler = void (MDIform1::*)(int);
    // Holds the address of the member pointer, so that the loop below can store each new menu
    // straight into popFont, popForms and the rest.
    struct Popup {
        QMenu** menu;
        Handler click;
    };
    // Row t must belong to the same category as categories()[t], or items would be routed to
    // another tab's handler.
    const Popup popups[TagPalette::TabCount] = {
        {&popNonCodingTools, &MDIform1::popNonCodingToolsItem_Click},
        {&popFont, &MDIform1::popFontItem_Click},
        {&popForms, &MDIform1::popFormsItem_Click},
        {&popFrames, &MDIform1::popFramesItem_Click},
        {&popGraphicsSound, &MDIform1::popGraphicsSoundItem_Click},
        {&popLists, &MDIform1::popListsItem_Click},
        {&popTables, &MDIform1::popTablesItem_Click},
        {&popScripting, &MDIform1::popScriptingTools_Click},
        {&popStyle, &MDIform1::popStyleItem_Click},
    };

    // Parent of all nine category menus, which are added to it as submenus.
    popToolBar = new QMenu(QStringLiteral("popToolBar"), this);
    popToolBar->setObjectName(QStringLiteral("popToolBar"));

    // Nine captions share the toolbar's design width; the strip's classic small
    // Arial keeps them all on it.
    TabStrip1->setFont(QFont(QStringLiteral("Arial"), 8));
    auto* strip = new QHBoxLayout(TabStrip1);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    // Indexed by t up to TabCount, so the table must hold at least that many categories.
    const QList<TagPalette::Category>& categories = TagPalette::categories();
    for (int t = 0; t < TagPalette::TabCount; ++t) {
        const TagPalette::Category& category = categories[t];
        QMenu* menu = popToolBar->addMenu(category.menuCaption);
        menu->setObjectName(category.menuName);
        *popups[t].menu = menu;
        const Handler click = popups[t].click;
        for (int i = 0; i < category.items.size(); ++i) {
            QAction* item = menu->addAction(category.items[i].caption);
            // click and i are captured by value. The third item of the Forms popup therefore calls
            // popFormsItem_Click(2), which becomes runPaletteItem(3, 2).
            connect(item, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
        }

        auto* tab = new QToolButton(TabStrip1);
        tab->setText(category.tabCaption);
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        // Checked shows which popup is down; the click handler lifts it again.
        connect(tab, &QToolButton::clicked, this, [this, t] { TabStrip1_Click(t + 1); });
        strip->addWidget(tab);
        TabStrip1Tabs << tab;
    }
    // The trailing stretch takes up the leftover width so the tabs stay packed on the left.
    strip->addStretch(1);
}

void MDIform1::TabStrip1_Click(int index)
{
    // An index outside 1 to the tab count skips the drop, but the loop at the end still unchecks
    // every tab.
    if (index >= 1 && index <= TabStrip1Tabs.size()) {
        for (int t = 0; t < TabStrip1Tabs.size(); ++t)
            TabStrip1Tabs[t]->setChecked(t == index - 1);
        // This list must follow the same order as the tabs, so that tab 5 drops popGraphicsSound.
        const QList<QMenu*> popups{popNonCodingTools, popFont,  popForms,     popFrames, popGraphicsSound,
                                   popLists,          popTables, popScripting, popStyle};
        // A failing item ends the click quietly; the strip is cleared all the same.
        try {
            // Only exceptions derived from std::exception are caught here. Other exceptions pass
            // through and skip the clearing loop below.
            platform::dropPopup(*popups[index - 1]);
        } catch (const std::exception&) {
        }
    }
    for (QToolButton* tab : TabStrip1Tabs)
        tab->setChecked(false);
}

void MDIform1::runPaletteItem(int tab, int Index)
{
    // An unknown tab or index gives a null item, and the click then does nothing.
    const TagPalette::Item* item = TagPalette::item(tab, Index);
    if (!item)
        return;
    switch (item->action) {
    case TagPalette::Action::Wrap:
        // Wrap sends both the opening and closing text to Addstuff, while Block passes only the
        // opening text to PortableColor.
        Addstuff(item->opening, item->closing);
        break;
    case TagPalette::Action::Block:
        PortableColor(item->opening);
        break;
    case TagPalette::Action::Dialog:
        openPaletteWindow(item->window);
        break;
    }
}

// Each handler fixes its own 1-based tab number, so popStyleItem_Click(0) runs runPaletteItem(9,
// 0).
void MDIform1::popNonCodingToolsItem_Click(int Index) { runPaletteItem(1, Index); }
void MDIform1::popFontItem_Click(int Index) { runPaletteItem(2, Index); }
void MDIform1::popFormsItem_Click(int Index) { runPaletteItem(3, Index); }
void MDIform1::popFramesItem_Click(int Index) { runPaletteItem(4, Index); }
void MDIform1::popGraphicsSoundItem_Click(int Index) { runPaletteItem(5, Index); }
void MDIform1::popListsItem_Click(int Index) { runPaletteItem(6, Index); }
void MDIform1::popTablesItem_Click(int Index) { runPaletteItem(7, Index); }
void MDIform1::popScriptingTools_Click(int Index) { runPaletteItem(8, Index); }
void MDIform1::popStyleItem_Click(int Index) { runPaletteItem(9, Index); }
