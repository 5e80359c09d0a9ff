#pragma once
// The tag palette's nine categories and the items of their popups, as plain
// data: what each item writes around the selection or at the caret, or which
// window it opens. The main window turns this into its tabs and menus.
#include <QList>
#include <QString>

namespace TagPalette {

enum class Action {
    Wrap,    // wrapSelection(opening, closing); an empty closing drops the selection
    Block,   // insertMarkup(opening): lines joined by CR LF, none at the end
    Dialog,  // opens `window`
};

// The windows palette items open; several items share one window.
enum class Window {
    None,
    NewPageWizard,
    LinkDialog,
    FrameBuilder,
    ImageDialog,
    ListBuilder,
    MarqueeDialog,
    ParagraphBuilder,
    SpecialEffects,
    TableBuilder,
    FontDialog,
    FormBuilder,
    AutomaticFormBuilder,
    FormFieldBuilder,
    SearchBoxes,
    FloatingFrameDialog,
    SoundDialog,
    ImageMapBuilder,
    VrmlSiteMap,
    ScriptElementDialog,
    InTagEventScript,
    ScriptWizard,
    ObjectTagBuilder,  // the one window that stays open beside the document
    AppletDialog,
    ParameterDialog,
    ServerScriptSnippets,
    StyleSheetFull,
    StyleSheetInline,
    StyleSheetInTag,
};

struct Item {
    QString caption;  // as the menu holds it: "&&" shows as one "&"
    Action action = Action::Wrap;
    QString opening;  // Wrap: the opening text; Block: the whole block
    QString closing;  // Wrap only
    Window window = Window::None;
};

struct Category {
    QString tabCaption;   // on the palette's tab
    QString menuCaption;  // the popup's own caption
    QString menuName;     // the popup's name, "popFont"
    QList<Item> items;    // indexed from 0
};

inline constexpr int TabCount = 9;

// Tab 1 at index 0.
const QList<Category>& categories();

// The item at `index` (from 0) of tab `tab` (1 to 9); nullptr outside the table.
const Item* item(int tab, int index);

} // namespace TagPalette
