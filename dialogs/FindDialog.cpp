/*
 * Runs a modeless find-and-replace window over the active document's source editor. One instance
 * lives in s_instance, a QPointer that goes null once the dialog, deleted on close, is destroyed,
 * so instance() builds a fresh one on the next call. Each button first gets the editor through
 * openEditor, then leaves text searching to SearchReplace and insertion to MarkupInsertion.
 * Replace reuses Find Next to move the selection onto a match before replacing it, and Replace All
 * does its undo bookkeeping before touching the text and recolours afterwards. Any close
 * re-enables the main window.
 */
#include "dialogs/FindDialog.h"

#include "document/DocumentWindow.h"
#include "document/SearchReplace.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Guarded pointer: it becomes null when the dialog is destroyed, which is how instance() knows to
// build a new one.
QPointer<FindDialog> FindDialog::s_instance;

namespace {

// The active document's editor when a document is open; otherwise shows
// `noDocuments` and gives nullptr.
platform::RichEditor* openEditor(const QString& noDocuments)
{
    DocumentsHost* host = DocumentsHost::instance();
    if (!host || host->openDocumentCount() == 0) {
        showMessage(noDocuments);
        return nullptr;
    }
    // A document can be counted as open with no active window; then nullptr comes back without a
    // message and callers simply return.
    DocumentWindow* form = host->activeDocumentWindow();
    return form ? form->sourceEditor : nullptr;
}

} // namespace

FindDialog::FindDialog(QWidget* owner) : QDialog(owner)
{
    // Deleted when closed, so every close ends this instance and the next instance() call makes
    // another.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Find"));

    textToFindLabel = new QLabel(QStringLiteral("Text To Find:"), this);
    searchTextEdit = new QLineEdit(this);
    matchCaseCheck = new QCheckBox(QStringLiteral("Match Case"), this);
    replaceWithCheck = new QCheckBox(QStringLiteral("Replace With:"), this);
    replacementEdit = new QLineEdit(this);
    replacementEdit->setAutoFillBackground(true);
    findNextButton = new QPushButton(QStringLiteral("&Find Next"), this);
    replaceButton = new QPushButton(QStringLiteral("Replace"), this);
    replaceButton->setToolTip(QStringLiteral("Replaces the text currently selected in the editor."));
    replaceAllButton = new QPushButton(QStringLiteral("&Replace All"), this);
    doneButton = new QPushButton(QStringLiteral("&Done"), this);
    separatorLine = new QFrame(this);
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFrameShadow(QFrame::Sunken);
    // Enter in the dialog runs Find Next.
    findNextButton->setDefault(true);

    // Fields sit in columns 0 and 1 and the buttons in column 2; the separator spans columns 0 and
    // 1 of row 2, beside Replace All.
    auto* grid = new QGridLayout(this);
    grid->addWidget(textToFindLabel, 0, 0);
    grid->addWidget(searchTextEdit, 0, 1);
    grid->addWidget(findNextButton, 0, 2);
    grid->addWidget(matchCaseCheck, 1, 1);
    grid->addWidget(replaceButton, 1, 2);
    grid->addWidget(separatorLine, 2, 0, 1, 2);
    grid->addWidget(replaceAllButton, 2, 2);
    grid->addWidget(replaceWithCheck, 3, 0);
    grid->addWidget(replacementEdit, 3, 1);
    grid->addWidget(doneButton, 3, 2);

    // toggled rather than clicked, so showReplace's setChecked(true) also reaches the handler when
    // the box was unchecked.
    connect(replaceWithCheck, &QCheckBox::toggled, this, &FindDialog::onReplaceWithClicked);
    connect(findNextButton, &QPushButton::clicked, this, &FindDialog::onFindNextClicked);
    connect(replaceButton, &QPushButton::clicked, this, &FindDialog::onReplaceClicked);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindDialog::onReplaceAllClicked);
    connect(doneButton, &QPushButton::clicked, this, &FindDialog::onDoneClicked);

    // Starts in find-only mode: the replacement box greyed and disabled, along with both replace
    // buttons.
    setReplaceControls(false);
}

FindDialog& FindDialog::instance()
{
    if (!s_instance)
        s_instance = new FindDialog(DocumentsHost::ownerWidget());
    return *s_instance;
}

// Unlike instance(), this never creates a dialog.
FindDialog* FindDialog::existing() { return s_instance; }

void FindDialog::showFind()
{
    FindDialog& dialog = instance();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void FindDialog::showReplace()
{
    showFind();
    FindDialog& dialog = instance();
    // setChecked emits toggled only on a change; the explicit call below also covers a box that
    // was already checked.
    dialog.replaceWithCheck->setChecked(true);
    dialog.setReplaceControls(true);
}

void FindDialog::setReplaceControls(bool on)
{
    QPalette palette = replacementEdit->palette();
    // White when on, grey (192, 192, 192) when off; the colour is set in all three groups so the
    // grey shows while the box is disabled.
    const QColor back = on ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, back);
    replacementEdit->setPalette(palette);
    replacementEdit->setEnabled(on);
    replaceAllButton->setEnabled(on);
    replaceButton->setEnabled(on);
}

void FindDialog::onReplaceWithClicked() { setReplaceControls(replaceWithCheck->isChecked()); }

void FindDialog::onFindNextClicked()
{
    // The editor is fetched before the empty-search check, so with no document open the message
    // shows even for an empty search.
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open"));
    const QString needle = searchTextEdit->text();
    if (!editor || needle.isEmpty())
        return;
    const qsizetype at =
        SearchReplace::findNext(editor->Text(), needle, editor->SelStart(), matchCaseCheck->isChecked());
    if (at < 0) {
        showMessage(QStringLiteral("Text Not Found"));
        return;
    }
    // Selects the match, e.g. "abc" found at 10 selects 10 to 12, so a following Replace sees it
    // as the selection.
    editor->select(at, needle.size());
}

void FindDialog::onReplaceClicked()
{
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open."));
    if (!editor)
        return;
    const QString needle = searchTextEdit->text();
    const bool matchCase = matchCaseCheck->isChecked();
    // If the selection is not already the search text, Find Next moves it to the next match or
    // reports none; the check is repeated because that call may leave the selection unchanged.
    if (!SearchReplace::selectionIsMatch(editor->SelText(), needle, matchCase))
        onFindNextClicked();
    // Only a match is replaced: when the search found nothing, the user's
    // selection is not the text asked for and stays as it is.
    if (SearchReplace::selectionIsMatch(editor->SelText(), needle, matchCase))
        MarkupInsertion::instance()->insertMarkup(replacementEdit->text());
}

void FindDialog::onReplaceAllClicked()
{
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open"));
    if (!editor)
        return;
    DocumentWindow* form = DocumentsHost::instance()->activeDocumentWindow();
    const bool matchCase = matchCaseCheck->isChecked();
    const QString needle = searchTextEdit->text();
    const QString replacement = replacementEdit->text();

    // The undo bookkeeping, the unsaved flag and the completion popup are all dealt with before
    // any text changes.
    form->usingKeys = false;
    form->recordUndoStep();
    form->clearRedo();
    // Counts as a change even when nothing was found.
    form->markUnsaved();
    form->hideCompletionPopup();

    // Saved so the caret can be put back; it is restored only while it still lies inside the new
    // text, e.g. caret 50 in text shortened to 40 characters stays where the edit left it.
    const qsizetype caret = editor->SelStart();
    // Unchanged text is not written back: that would only cost its colours.
    if (editor->SelLength() == 0) {
        const QString text = editor->Text();
        const QString replaced = SearchReplace::replaceAll(text, needle, replacement, matchCase);
        if (replaced != text) {
            // The scroll position is kept across setText so the view does not jump to the top.
            const int firstLine = editor->firstVisibleLine();
            editor->setText(replaced);
            editor->setFirstVisibleLine(firstLine);
        }
    } else {
        const QString selected = editor->SelText();
        const QString replaced = SearchReplace::replaceAll(selected, needle, replacement, matchCase);
        if (replaced != selected)
            editor->setSelText(replaced);
    }
    // Recoloured in every case, even when nothing was replaced.
    MarkupInsertion::instance()->recolour();
    if (caret <= editor->length())
        editor->setSelStart(caret);
}

void FindDialog::onDoneClicked()
{
    // The keyboard goes back to the document: focusing the main window itself
    // left what the person typed next going nowhere.
    if (DocumentsHost* host = DocumentsHost::instance()) {
        host->mainWidget()->activateWindow();
        if (DocumentWindow* form = host->activeDocumentWindow(); form && form->sourceEditor)
            form->sourceEditor->setFocus();
    }
    // close() goes through closeEvent, which runs onClosed; the dialog is then deleted because of
    // WA_DeleteOnClose.
    close();
}

void FindDialog::onClosed()
{
    // Runs on every close path, since closeEvent calls it; the main window is enabled whether or
    // not it was disabled.
    if (DocumentsHost* host = DocumentsHost::instance())
        host->mainWidget()->setEnabled(true);
}

void FindDialog::closeEvent(QCloseEvent* e)
{
    // onClosed runs before the base handler finishes the close.
    onClosed();
    QDialog::closeEvent(e);
}
