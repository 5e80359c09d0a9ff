#pragma once
// The file and colour buttons of the element dialogs, and the pieces of a
// tabbed dialog. Pickers answer nothing when the person cancels or when the
// choice cannot be used; the button then leaves its box as it was.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace dialogs {

// The sixteen colour names the colour boxes offer, in their order.
QStringList colorNames();

// The open-file dialog in the website manager's folder with `filter`
// ("Desc|*.a;*.b"); the chosen file's full path.
std::optional<QString> pickFile(const QString& filter);

// The colour dialog; the chosen colour as "#RRGGBB".
std::optional<QString> pickColor();

// The colour dialog opening on `lastColor`; the chosen colour as "#RRGGBB".
// A usable choice becomes the next `lastColor`.
std::optional<QString> pickColorFrom(quint32& lastColor);

// A framed label filled with `value` (0x00BBGGRR) for the person to click;
// `clickFilter` watches its events to see the click.
QLabel* colorSwatch(quint32 value, QObject* clickFilter);
// A swatch's colour value (0x00BBGGRR).
quint32 swatchColor(const QLabel* swatch);
void setSwatchColor(QLabel* swatch, quint32 value);

// The file picker's choice put into `box` as a bare file name: pages refer to
// files of the site folder the picker starts in.
void pickFileNameInto(QLineEdit* box, const QString& filter);

// The colour picker's choice put into the edit field of `box`.
void pickColorInto(QComboBox* box);

// A new area under `parent` holding `count` pages stacked in one cell, so the
// window keeps its size as tabs change; the pages join the end of `pages`.
QWidget* stackedPages(QWidget* parent, int count, QList<QWidget*>& pages,
                      Qt::Alignment alignment = Qt::AlignTop);

// A form layout on each of `pages`, in their order.
QList<QFormLayout*> formsOn(const QList<QWidget*>& pages);

// Hides every page but `index` (from 0); an index outside the pages hides all.
void showOnlyPage(const QList<QWidget*>& pages, int index);

// The page that is showing; a later one wins, as only one ever shows. -1 when
// none does.
int shownPage(const QList<QWidget*>& pages);

} // namespace dialogs
