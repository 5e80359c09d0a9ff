// The Edit menu, the XHTML menu, the editor's context menu and the colour
// bar's "Other!" tab, acting on the active document.
#include "document/DocumentWindow.h"
#include "document/EditCommands.h"
#include "document/frmSearch.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "platform/Universal.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

// RAII guard that shows the wait cursor for as long as it lives. The constructor pushes the
// override cursor and the destructor pops it, so every early return or exception still restores
// the cursor. Copying is deleted so that one set is always paired with exactly one restore.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The colour the chooser opens with: the one chosen last.
quint32 lastChosenColor = 0;

// Yields null both when no document is current and when the document has no editor. Every handler
// below uses this as its single check before touching Text1.
platform::RichEditor* editorOf(DocumentWindow* form) { return form ? form->Text1 : nullptr; }

// A change the user made through a command rather than typing: its own undo
// step, no redo past it, and the document needs saving.
void beginCommandEdit(DocumentWindow& form)
{
    form.usingKeys = false;
    form.ProcessUndo();
    form.ResetRedo();
    form.Saver = false;
}

// Does nothing without an editor. Otherwise it opens an undo step before the selected text is
// replaced by nothing.
void deleteSelection(DocumentWindow* form)
{
    if (!editorOf(form))
        return;
    beginCommandEdit(*form);
    form->Text1->setSelText(QString());
}

// moder is passed straight to ChangeCase, which rewrites the tags in a copy of the whole text. The
// editor is written only if that copy differs. The caret and scroll position are put back, the
// text is recoloured and the document is marked unsaved.
void changeAllTagCase(MDIform1& main, const QString& moder)
{
    DocumentWindow* form = main.ActiveForm();
    platform::RichEditor* editor = editorOf(form);
    if (!editor)
        return;
    // setText replaces the whole text and loses the caret, so its offset is kept to be restored
    // below.
    const qsizetype caret = editor->SelStart();
    QString text = editor->Text();
    form->usingKeys = false;
    form->ProcessUndo();
    {
        // The wait cursor covers only the conversion. It is gone again before the editor is
        // rewritten and recoloured.
        WaitCursor wait;
        main.ChangeCase(moder, text);
    }
    // Rewriting an unchanged text would only throw its colours away.
    if (text != editor->Text()) {
        // Kept so that rewriting the text does not scroll the view back to the top.
        const int firstLine = editor->firstVisibleLine();
        editor->setText(text);
        editor->setFirstVisibleLine(firstLine);
    }
    editor->setSelStart(caret);
    main.Smartcolor();
    form->Saver = false;
}

} // namespace

// Wires every Edit-menu action, the popup items and each XHTML leaf item to its handler.
void MDIform1::connectEditCommands()
{
    connect(mnuUndoItem, &QAction::triggered, this, &MDIform1::mnuUndoItem_Click);
    connect(mnuRedoItem, &QAction::triggered, this, &MDIform1::mnuRedoItem_Click);
    connect(mnuCutItem, &QAction::triggered, this, &MDIform1::mnuCutItem_Click);
    connect(mnuCopyItem, &QAction::triggered, this, &MDIform1::mnuCopyItem_Click);
    connect(mnuItemPaste, &QAction::triggered, this, &MDIform1::mnuItemPaste_Click);
    connect(mnuDeleteItem, &QAction::triggered, this, &MDIform1::mnuDeleteItem_Click);
    connect(mnuSelectItem, &QAction::triggered, this, &MDIform1::mnuSelectItem_Click);
    connect(mnuFindItem, &QAction::triggered, this, &MDIform1::mnuFindItem_Click);
    connect(mnuReplaceItem, &QAction::triggered, this, &MDIform1::mnuReplaceItem_Click);
    connect(mnuCaseUpperItem, &QAction::triggered, this, &MDIform1::mnuCaseUpperItem_Click);
    connect(mnuCaseLowerItem, &QAction::triggered, this, &MDIform1::mnuCaseLowerItem_Click);
    connect(mnuLineItem, &QAction::triggered, this, &MDIform1::mnuLineItem_Click);
    // Qt has already flipped the tick of a checkable item; the handler flips it itself.
    connect(mnuWrapItem, &QAction::triggered, this, [this] {
        // Example: the item is unticked, Qt ticks it, this line unticks it, and the handler ticks
        // it again. The item ends ticked, as Qt intended.
        mnuWrapItem->setChecked(!mnuWrapItem->isChecked());
        mnuWrapItem_Click();
    });

    // Each popup item is connected with its own position, which mnuPopItem_Click switches on.
    // Separators get no connection, so their positions never reach it.
    for (int i = 0; i < mnuPopItem.size(); ++i)
        if (!mnuPopItem[i]->isSeparator())
            connect(mnuPopItem[i], &QAction::triggered, this, [this, i] { mnuPopItem_Click(i); });

    // Breadth-first walk over mnuHTMLbasic and all nested submenus. A submenu is queued instead of
    // connected. A leaf item is connected to one Addstuff call for every tag pair whose caption
    // matches its text. A leaf with no match stays unconnected.
    QList<QMenu*> menus{mnuHTMLbasic};
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* item : menu->actions()) {
            if (item->menu()) {
                menus << item->menu();
                continue;
            }
            for (const EditCommands::TagPair& tags : EditCommands::xhtmlMenuTags())
                if (tags.caption == item->text())
                    connect(item, &QAction::triggered, this,
                            [this, tags] { Addstuff(tags.opening, tags.closing); });
        }
    }
}

void MDIform1::mnuUndoItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!editorOf(form))
        return;
    form->HandleUndo();
    // HideAttr runs after the undo has changed the text, and focus goes back to the editor.
    HideAttr();
    form->Text1->setFocus();
}

void MDIform1::mnuRedoItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!editorOf(form))
        return;
    form->HandleRedo();
    HideAttr();
    form->Text1->setFocus();
}

void MDIform1::mnuCutItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!editorOf(form))
        return;
    // Cutting changes the document, so an undo step is opened before the selection is removed.
    beginCommandEdit(*form);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared first, then given the selection as converted by toClipboardText.
    clipboard->clear();
    clipboard->setText(EditCommands::toClipboardText(form->Text1->SelText()));
    form->Text1->setSelText(QString());
    form->Text1->setFocus();
}

// Copying leaves the document unchanged: no undo step and no unsaved mark.
void MDIform1::mnuCopyItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!editorOf(form))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(EditCommands::toClipboardText(form->Text1->SelText()));
    form->Text1->setFocus();
}

void MDIform1::mnuItemPaste_Click()
{
    // Clipboard text is converted by fromClipboardText and handed to PortableColor, which does the
    // inserting. This handler itself makes no editor check.
    PortableColor(EditCommands::fromClipboardText(QGuiApplication::clipboard()->text()));
}

void MDIform1::mnuDeleteItem_Click() { deleteSelection(ActiveForm()); }

void MDIform1::mnuSelectItem_Click()
{
    // Selects from offset 0 over the editor's full length.
    if (platform::RichEditor* editor = editorOf(ActiveForm()))
        editor->select(0, editor->length());
}

void MDIform1::mnuFindItem_Click() { frmSearch::showFind(); }

void MDIform1::mnuReplaceItem_Click() { frmSearch::showReplace(); }

void MDIform1::mnuCaseUpperItem_Click() { changeAllTagCase(*this, QStringLiteral("UCase")); }

void MDIform1::mnuCaseLowerItem_Click() { changeAllTagCase(*this, QStringLiteral("LCase")); }

// Also flips the tick itself, before and regardless of whether a document is open. The new tick
// state then becomes the document's WordWrapper, and ResizeMe re-lays the document out.
void MDIform1::mnuWrapItem_Click()
{
    mnuWrapItem->setChecked(!mnuWrapItem->isChecked());
    DocumentWindow* form = ActiveForm();
    if (!form)
        return;
    form->setFocus();
    form->WordWrapper = mnuWrapItem->isChecked();
    form->ResizeMe();
}

void MDIform1::mnuLineItem_Click()
{
    DocumentWindow* form = ActiveForm();
    platform::RichEditor* editor = editorOf(form);
    if (!editor)
        return;
    // Kept so the caret can be put back after the error message.
    const qsizetype caret = editor->SelStart();
    const QString answer = platform::Dialogs::current().input(QStringLiteral("Goto Line..."));
    const std::optional<qint64> line = EditCommands::lineNumberFromAnswer(answer);
    // No usable number from the answer ends the command quietly.
    if (!line)
        return;
    if (*line > editor->lineCount()) {
        MsgBox(QStringLiteral("Line Does Not Exist"));
        editor->setSelStart(caret);
        editor->setFocus();
        return;
    }
    // The whole line up to its own line end, which stays unselected.
    const qsizetype start = editor->lineStart(*line - 1);
    editor->select(start, editor->lineEnd(*line - 1) - start);
    editor->setFocus();
}

// Positions 0 to 6 repeat Edit commands. Every other position, 2 included, is looked up in
// popupTags, and an empty result inserts nothing.
void MDIform1::mnuPopItem_Click(int Index)
{
    switch (Index) {
    case 0: mnuUndoItem_Click(); return;
    case 1: mnuRedoItem_Click(); return;
    case 3: mnuCutItem_Click(); return;
    case 4: mnuCopyItem_Click(); return;
    case 5: mnuItemPaste_Click(); return;
    // The same delete as the Edit menu's: undoable, and the document is
    // marked changed so that closing it asks to save.
    case 6: deleteSelection(ActiveForm()); return;
    default:
        if (const auto tags = EditCommands::popupTags(Index))
            Addstuff(tags->opening, tags->closing);
        return;
    }
}

void MDIform1::clrbutton_Click()
{
    // Text5 holds the count of open documents, raised by NewForm and lowered when a sub-window is
    // destroyed. "0" means nothing to insert into.
    if (Text5->text() == QLatin1String("0"))
        return;
    DocumentWindow* form = ActiveForm();
    if (!editorOf(form))
        return;
    // Cancelling the chooser inserts nothing.
    if (const std::optional<quint32> chosen = platform::Dialogs::current().chooseColor(lastChosenColor)) {
        // The choice is remembered even if ColorToHTML then yields no markup.
        lastChosenColor = *chosen;
        if (const std::optional<QString> html = Universal::ColorToHTML(*chosen)) {
            // Undoable, and closing the document asks to save it.
            beginCommandEdit(*form);
            form->Text1->setSelText(*html);
        }
    }
    // Focus returns to the editor whether or not the chooser was cancelled.
    form->Text1->setFocus();
}
