#pragma once
// The automatic form builder's catalogue, its chosen-list moves and the form
// it writes: a two-column table of labels and inputs with Submit and Reset.
#include <QString>
#include <QStringList>

struct AutoFormFields {
    QString formName;
    QStringList chosen;  // catalogue texts, in output order
};

namespace autoform {

// The nineteen catalogue fields, in list order.
QStringList catalogue();

// The input a catalogue field writes (one line, no line end); "" for a text
// that is not in the catalogue.
QString inputFor(const QString& field);

// Appends each of `selected` not yet in `chosen`, in the order given.
void transfer(QStringList& chosen, const QStringList& selected);

// The chosen list's moves. `selected` is the selected row, -1 for none; each
// returns the row selected afterwards, and does nothing without a suitable
// selection.
int remove(QStringList& chosen, int selected);
int moveUp(QStringList& chosen, int selected);
int moveDown(QStringList& chosen, int selected);

} // namespace autoform

// Lines ending in CR LF, the last ("</form>") included.
QString generateAutoForm(const AutoFormFields& fields);
