#pragma once
// Small stateless helpers that windows of every subsystem share.
#include <QString>
#include <optional>

class QTableWidget;
class QWidget;

namespace Universal {

// A colour value (0x00BBGGRR, red in the low byte) as markup writes it: "#"
// and six upper-case hexadecimal digits, red, green, blue. Values outside
// 0..16777215 are refused with nullopt rather than clipped, so a caller that
// passes a damaged value notices instead of writing a wrong colour.
std::optional<QString> ColorToHTML(qint64 value);

// The folder the operating system itself is installed in, without a trailing
// "/". There is no Windows folder here; the host's system programs and their
// shared files live under "/usr", which is what callers show or look in.
QString GetWindowsDir();

// Lays `textBox` over the grid's current cell (left, top and width of the
// cell; its height is left alone) and makes it visible. The text box must
// share the grid's parent. Returns false and leaves the box alone when the
// grid has no current cell.
bool MoveEditToCell(QWidget& textBox, QTableWidget& grid);

} // namespace Universal
