#pragma once
// Small stateless helpers that windows of every subsystem share.
#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QTableWidget;
class QWidget;
namespace platform { class RichTextBox; }

namespace Universal {

// A colour value (0x00BBGGRR, red in the low byte) as markup writes it: "#"
// and six upper-case hexadecimal digits, red, green, blue. Values outside
// 0..16777215 are refused with nullopt rather than clipped, so a caller that
// passes a damaged value notices instead of writing a wrong colour.
std::optional<QString> htmlColorText(qint64 value);

// The folder the operating system itself is installed in, without a trailing
// "/". There is no Windows folder here; the host's system programs and their
// shared files live under "/usr", which is what callers show or look in.
QString GetWindowsDir();

// Lays `textBox` over the grid's current cell (left, top and width of the
// cell; its height is left alone) and makes it visible. The text box must
// share the grid's parent. Returns false and leaves the box alone when the
// grid has no current cell.
bool MoveEditToCell(QWidget& textBox, QTableWidget& grid);

// Prints the box's text with its colours and fonts on `printer`, page by
// page: `left`, `top`, `right` and `bottom` are the margins in twips from the
// paper's edges; long lines wrap at the right margin and a line never straddles
// two pages. False when nothing was printed: the margins leave no room, or the
// printer would not start.
bool PrintRichText(const platform::RichTextBox& box, qint32 left, qint32 top, qint32 right, qint32 bottom,
                   QPrinter& printer);

// The system's default printer; nullptr when there is none.
std::unique_ptr<QPrinter> DefaultPrinter();

} // namespace Universal
