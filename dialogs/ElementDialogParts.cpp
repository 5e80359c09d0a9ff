/*
 * Connects the element dialogs to the active document and builds their common form pieces.
 * Document access runs from DocumentsHost to the active DocumentWindow and its sourceEditor, and
 * each step does nothing or answers empty when a link is missing. Text leaves a dialog either
 * through the MarkupInsertion service or, in writeIntoDocument, straight into the editor after the
 * window's undo bookkeeping.
 */
#include "dialogs/ElementDialogParts.h"

#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"
#include "seams/MarkupInsertion.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace dialogs {

namespace {

class ReturnKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the key here, so neither the box nor the dialog's default button sees
    // Return or Enter; every other event passes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

platform::RichEditor* activeEditor()
{
    DocumentsHost* host = DocumentsHost::instance();
    DocumentWindow* form = host ? host->activeDocumentWindow() : nullptr;
    return form ? form->sourceEditor : nullptr;
}

} // namespace

QString activeSelection()
{
    platform::RichEditor* editor = activeEditor();
    return editor ? editor->SelText() : QString();
}

void setWholeText(QLineEdit* box, const QString& text)
{
    // QLineEdit's length limit defaults to 32767 and setText cuts the text to that limit, so the
    // limit is raised before the text goes in.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(text);
}

void focusActiveEditor()
{
    if (platform::RichEditor* editor = activeEditor())
        editor->setFocus();
}

void insertIntoActiveDocument(const QString& text)
{
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    if (host && insertion && host->activeDocumentWindow())
        insertion->insertMarkup(text);
}

void writeIntoDocument(DocumentWindow& form, const QString& text)
{
    // Without its own undo step a direct write could not be undone.
    form.usingKeys = false;
    // The undo step is recorded before setSelText changes the text, and redo is cleared because
    // the new write ends any redo chain.
    form.recordUndoStep();
    form.clearRedo();
    form.hideCompletionPopup();
    form.sourceEditor->setSelText(text);
}

void acceptAndInsert(QDialog* dialog, const QString& text)
{
    // The dialog closes first; if there is no active document or insertion service, the text is
    // then dropped without notice.
    dialog->accept();
    insertIntoActiveDocument(text);
}

void rejectAndFocusEditor(QDialog* dialog)
{
    dialog->reject();
    focusActiveEditor();
}

void enableMainWindow()
{
    if (DocumentsHost* host = DocumentsHost::instance())
        host->mainWidget()->setEnabled(true);
}

QStringList screenFonts()
{
    EditorHost* editorHost = EditorHost::instance();
    return editorHost ? editorHost->screenFonts() : QStringList();
}

QStringList numberItems(int from, int to, int step, const QString& suffix)
{
    QStringList items;
    // numberItems(8, 20, 4, "pt") gives 8pt, 12pt, 16pt, 20pt; a `from` above `to` gives an empty
    // list, and `step` must be above 0 for the loop to end.
    for (int n = from; n <= to; n += step)
        items << QString::number(n) + suffix;
    return items;
}

QComboBox* editableList(const QStringList& items)
{
    auto* box = new QComboBox;
    box->setEditable(true);
    box->addItems(items);
    // addItems on an empty combo box selects its first item, so the choice is cleared afterwards
    // to leave the edit field blank.
    box->setCurrentIndex(-1);
    return box;
}

QComboBox* editableCombo(const QStringList& items, const QString& text)
{
    QComboBox* box = editableList(items);
    // NoInsert keeps Return from adding the typed text as a new item; setEditText then only fills
    // the field.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEditText(text);
    return box;
}

void keepReturnInBox(QWidget* box)
{
    // The filter is a child of the box, so it is deleted along with the box.
    box->installEventFilter(new ReturnKeeper(box));
}

QLineEdit* addBox(QFormLayout* form, const char* label, const char* text)
{
    auto* box = new QLineEdit(QString::fromUtf8(text));
    form->addRow(QString::fromUtf8(label), box);
    return box;
}

void addRowWithButton(QFormLayout* form, const QString& label, QWidget* box, QPushButton* button,
                      int boxStretch)
{
    auto* row = new QHBoxLayout;
    row->addWidget(box, boxStretch);
    row->addWidget(button);
    form->addRow(label, row);
}

QHBoxLayout* okCancelRow(QPushButton*& ok, QPushButton*& cancel, QDialog* dialog, const QString& okCaption,
                         const QString& cancelCaption)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new QPushButton(okCaption, dialog);
    // The buttons take the dialog as their parent, while the row has none until the caller adds
    // it; the caller still connects their clicks.
    ok->setDefault(true);
    cancel = new QPushButton(cancelCaption, dialog);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace dialogs
