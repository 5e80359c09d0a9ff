// The Edit menu, the XHTML menu, the editor's context menu and the colour
// bar's "Other!" tab, acting on the active document.
#include "document/DocumentWindow.h"
#include "document/EditCommands.h"
#include "dialogs/FindDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "platform/Universal.h"
#include "platform/NumberText.h"
#include "shell/MainWindow.h"
#include "shell/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

// The colour the chooser opens with: the one chosen last.
quint32 lastChosenColor = 0;

// Both a missing document and a document without a source editor give null, so each caller needs
// only one check before it touches the editor.
platform::RichEditor* editorOf(DocumentWindow* form) { return form ? form->sourceEditor : nullptr; }

// A change the user made through a command rather than typing: its own undo
// step, no redo past it, and the document needs saving.
void beginCommandEdit(DocumentWindow& form)
{
    form.usingKeys = false;
    // This runs before the caller changes the text, so the recorded step holds the text as it was
    // and one Undo brings it back.
    form.recordUndoStep();
    form.clearRedo();
    // Also when there was nothing to cut or delete.
    form.markUnsaved();
    // The popup offers completions for the text at the caret, which the caller is about to
    // replace.
    form.hideCompletionPopup();
}

// This is shared by the Edit menu's Delete and the context menu's item 6, so both record the same
// undo step and mark the document unsaved.
void deleteSelection(DocumentWindow* form)
{
    if (!editorOf(form))
        return;
    beginCommandEdit(*form);
    // Replacing the selection with an empty string removes it.
    form->sourceEditor->setSelText(QString());
}

// The moder string goes straight to ChangeCase, and the callers pass "UCase" or "LCase". The whole
// text is converted as one copy and written back only if it changed.
void changeAllTagCase(MainWindow& main, const QString& moder)
{
    DocumentWindow* form = main.activeDocumentWindow();
    platform::RichEditor* editor = editorOf(form);
    if (!editor)
        return;
    // setText moves the caret, so its position is kept here and restored after the rewrite.
    const qsizetype caret = editor->SelStart();
    QString text = editor->Text();
    form->usingKeys = false;
    form->recordUndoStep();
    {
        // The wait cursor lasts only while the conversion runs, because the scope ends right after
        // ChangeCase.
        WaitCursor wait;
        main.ChangeCase(moder, text);
    }
    // Rewriting an unchanged text would only throw its colours away.
    if (text != editor->Text()) {
        // The top line is kept so that replacing the whole text does not scroll the view.
        const int firstLine = editor->firstVisibleLine();
        editor->setText(text);
        editor->setFirstVisibleLine(firstLine);
    }
    editor->setSelStart(caret);
    // The recolouring runs whether or not the text was rewritten.
    main.recolour();
    // A text without tags to change counts as changed too.
    form->markUnsaved();
}

} // namespace

// This connects the Edit menu, the context menu and every leaf item of the XHTML menu, including
// the items in its submenus. An XHTML item is wired to each tag pair whose caption equals its
// text. An item that matches no caption stays unconnected, and an item that matches two captions
// is connected twice.
void MainWindow::connectEditCommands()
{
    connect(undoAction, &QAction::triggered, this, &MainWindow::onUndoTriggered);
    connect(redoAction, &QAction::triggered, this, &MainWindow::onRedoTriggered);
    connect(cutAction, &QAction::triggered, this, &MainWindow::mnuCutItem_Click);
    connect(copyAction, &QAction::triggered, this, &MainWindow::mnuCopyItem_Click);
    connect(pasteAction, &QAction::triggered, this, &MainWindow::mnuItemPaste_Click);
    connect(deleteAction, &QAction::triggered, this, &MainWindow::onDeleteTriggered);
    connect(selectAllAction, &QAction::triggered, this, &MainWindow::onSelectAllTriggered);
    connect(findAction, &QAction::triggered, this, &MainWindow::onFindTriggered);
    connect(replaceAction, &QAction::triggered, this, &MainWindow::onReplaceTriggered);
    connect(upperCaseTagsAction, &QAction::triggered, this, &MainWindow::onUpperCaseTagsTriggered);
    connect(lowerCaseTagsAction, &QAction::triggered, this, &MainWindow::onLowerCaseTagsTriggered);
    connect(gotoLineAction, &QAction::triggered, this, &MainWindow::onGotoLineTriggered);
    // Qt has already flipped the tick of a checkable item; the handler flips it itself.
    connect(mnuWrapItem, &QAction::triggered, this, [this] {
        // For example, clicking an unticked item makes Qt tick it, this line unticks it, and the
        // handler ticks it again, so wrapping ends up on.
        mnuWrapItem->setChecked(!mnuWrapItem->isChecked());
        onWordWrapTriggered();
    });

    // The index counts separators too, so each handler receives the item's position in
    // contextMenuActions. That position is the number onContextMenuItemTriggered switches on.
    for (int i = 0; i < contextMenuActions.size(); ++i)
        if (!contextMenuActions[i]->isSeparator())
            connect(contextMenuActions[i], &QAction::triggered, this, [this, i] { onContextMenuItemTriggered(i); });

    // The walk is breadth-first: a submenu found while scanning is queued and scanned after the
    // current menu.
    QList<QMenu*> menus{xhtmlMenu};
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
                            [this, tags] { wrapSelection(tags.opening, tags.closing); });
        }
    }
}

// The document's own undo history does the work. Afterwards the attribute list is hidden and focus
// goes back to the editor.
void MainWindow::onUndoTriggered()
{
    DocumentWindow* form = activeDocumentWindow();
    if (!editorOf(form))
        return;
    form->undoStep();
    hideAttributeList();
    form->sourceEditor->setFocus();
}

void MainWindow::onRedoTriggered()
{
    DocumentWindow* form = activeDocumentWindow();
    if (!editorOf(form))
        return;
    form->redoStep();
    hideAttributeList();
    form->sourceEditor->setFocus();
}

void MainWindow::mnuCutItem_Click()
{
    DocumentWindow* form = activeDocumentWindow();
    if (!editorOf(form))
        return;
    beginCommandEdit(*form);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is emptied first, so only the converted text of the selection is left on it.
    clipboard->clear();
    clipboard->setText(EditCommands::toClipboardText(form->sourceEditor->SelText()));
    form->sourceEditor->setSelText(QString());
    form->sourceEditor->setFocus();
}

// Copying leaves the text alone, so it records no undo step and does not mark the document
// unsaved.
void MainWindow::mnuCopyItem_Click()
{
    DocumentWindow* form = activeDocumentWindow();
    if (!editorOf(form))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(EditCommands::toClipboardText(form->sourceEditor->SelText()));
    form->sourceEditor->setFocus();
}

void MainWindow::mnuItemPaste_Click()
{
    // The clipboard text is converted before insertMarkup places it.
    insertMarkup(EditCommands::fromClipboardText(QGuiApplication::clipboard()->text()));
}

void MainWindow::onDeleteTriggered() { deleteSelection(activeDocumentWindow()); }

void MainWindow::onSelectAllTriggered()
{
    if (platform::RichEditor* editor = editorOf(activeDocumentWindow()))
        editor->select(0, editor->length());
}

void MainWindow::onFindTriggered() { FindDialog::showFind(); }

void MainWindow::onReplaceTriggered() { FindDialog::showReplace(); }

void MainWindow::onUpperCaseTagsTriggered() { changeAllTagCase(*this, QStringLiteral("UCase")); }

void MainWindow::onLowerCaseTagsTriggered() { changeAllTagCase(*this, QStringLiteral("LCase")); }

void MainWindow::onWordWrapTriggered()
{
    // When the menu item is clicked, the connected lambda has already undone Qt's flip, so this
    // flip is the only net change. The tick changes even when no document is open.
    mnuWrapItem->setChecked(!mnuWrapItem->isChecked());
    DocumentWindow* form = activeDocumentWindow();
    if (!form)
        return;
    form->setFocus();
    form->WordWrapper = mnuWrapItem->isChecked();
    form->fitPanes();
}

// The answer is taken as a 1-based line number. If lineNumberFromAnswer gives nothing, the method
// returns without a message. A number past the line count shows a message and keeps the caret
// where it was. For example, an answer of 3 selects from lineStart(2) for lineEnd(2) minus that
// start characters.
void MainWindow::onGotoLineTriggered()
{
    DocumentWindow* form = activeDocumentWindow();
    platform::RichEditor* editor = editorOf(form);
    if (!editor)
        return;
    const qsizetype caret = editor->SelStart();
    const QString answer = platform::StandardDialogs::current().input(QStringLiteral("Goto Line..."));
    const std::optional<qint64> line = EditCommands::lineNumberFromAnswer(answer);
    if (!line)
        return;
    if (*line > editor->lineCount()) {
        showMessage(QStringLiteral("Line Does Not Exist"));
        // The caret is put back where it was before the input dialog opened.
        editor->setSelStart(caret);
        editor->setFocus();
        return;
    }
    // The whole line up to its own line end, which stays unselected.
    const qsizetype start = editor->lineStart(*line - 1);
    editor->select(start, editor->lineEnd(*line - 1) - start);
    editor->setFocus();
}

void MainWindow::onContextMenuItemTriggered(int Index)
{
    switch (Index) {
    case 0: onUndoTriggered(); return;
    case 1: onRedoTriggered(); return;
    case 3: mnuCutItem_Click(); return;
    case 4: mnuCopyItem_Click(); return;
    case 5: mnuItemPaste_Click(); return;
    // The same delete as the Edit menu's: undoable, and the document is
    // marked changed so that closing it asks to save.
    case 6: deleteSelection(activeDocumentWindow()); return;
    default:
        // Any index without its own case, including 2, is passed to popupTags. An index with no
        // tag pair does nothing.
        if (const auto tags = EditCommands::popupTags(Index))
            wrapSelection(tags->opening, tags->closing);
        return;
    }
}

void MainWindow::clrbutton_Click()
{
    // With no document open, the chooser never opens.
    if (m_openDocumentCount == 0)
        return;
    DocumentWindow* form = activeDocumentWindow();
    if (!editorOf(form))
        return;
    // Cancelling the chooser inserts nothing.
    if (const std::optional<quint32> chosen = platform::StandardDialogs::current().chooseColor(lastChosenColor)) {
        // The colour is remembered even if it then gives no HTML text, so the chooser opens with
        // it next time.
        lastChosenColor = *chosen;
        if (const std::optional<QString> html = Universal::htmlColorText(*chosen)) {
            // Undoable, and closing the document asks to save it.
            beginCommandEdit(*form);
            form->sourceEditor->setSelText(*html);
        }
    }
    // Focus returns to the editor whether the chooser was cancelled or not.
    form->sourceEditor->setFocus();
}
