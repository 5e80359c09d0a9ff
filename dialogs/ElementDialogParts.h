#pragma once
// Pieces the single-element dialogs share: what they read of the active
// document and the main window, the hand-over of their text as they close,
// and the boxes, rows and editable lists of their forms.
#include <QString>
#include <QStringList>

class DocumentWindow;
class QComboBox;
class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dialogs {

// The active document's selected text; empty without a document.
QString activeSelection();
// Writes `text` into `box` whole: a one-line box otherwise keeps only its
// first 32767 characters, and a long selection copied into it came back
// cut short when the dialog wrapped it.
void setWholeText(QLineEdit* box, const QString& text);
// Gives the active document's editor the keyboard focus, when there is one.
void focusActiveEditor();
// Hands a dialog's text to the insertion service.
void insertIntoActiveDocument(const QString& text);
// Writes `text` over the selection of `form`'s editor without the insertion
// service, as one undo step, and marks the document unsaved.
void writeIntoDocument(DocumentWindow& form, const QString& text);
// Closes `dialog` as accepted, then hands `text` to the insertion service.
void acceptAndInsert(QDialog* dialog, const QString& text);
// Closes `dialog` as cancelled, then gives the editor back its focus.
void rejectAndFocusEditor(QDialog* dialog);
// Gives the main window back its input, for a dialog that took it away
// while it was open and is closing now.
void enableMainWindow();
// The main window's screen-font list.
QStringList screenFonts();

// "from" to "to" in steps of `step`, each followed by `suffix`.
QStringList numberItems(int from, int to, int step = 1, const QString& suffix = QString());

// An editable combo box with `items` and no item chosen. What the person
// types and enters joins the list, as in any plain combo box.
QComboBox* editableList(const QStringList& items);

// An editable combo box with `items` and `text` in its edit field (an empty
// text leaves no item chosen). Typed text never joins the list.
QComboBox* editableCombo(const QStringList& items, const QString& text = QString());

// Return and Enter typed into `box` (a text box, or an editable combo box,
// which hands its keys to its line edit without the line edit's filters)
// go no further: in a box that edits the
// window's own list (a grid's cell editor, an entry to add, a hotspot) they
// would otherwise press the default button, OK or the one Qt picks for a
// window without one, and close or undo the unfinished work.
void keepReturnInBox(QWidget* box);

// A text box holding `text`, added to `form` as a row under `label`.
QLineEdit* addBox(QFormLayout* form, const char* label, const char* text = "");

// `box` with `button` beside it, added to `form` as a row under `label`; the
// box takes the row's spare width by `boxStretch`, as in QBoxLayout.
void addRowWithButton(QFormLayout* form, const QString& label, QWidget* box, QPushButton* button,
                      int boxStretch = 0);

// The OK and Cancel row under a dialog, right-aligned; OK is the default.
// A dialog whose buttons read otherwise names them.
QHBoxLayout* okCancelRow(QPushButton*& ok, QPushButton*& cancel, QDialog* dialog,
                         const QString& okCaption = QStringLiteral("&OK"),
                         const QString& cancelCaption = QStringLiteral("&Cancel"));

} // namespace dialogs
