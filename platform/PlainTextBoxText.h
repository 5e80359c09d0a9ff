#pragma once
// The text of a multi-line plain-text box as the person typed it, with CR LF
// line ends. QPlainTextEdit::toPlainText() turns a no-break space into a
// blank, so a typed U+00A0 never reached the markup.
#include <QString>

class QPlainTextEdit;

namespace platform {

// Every character of `box` as typed; each line break, from Return
// (a new paragraph) or Shift+Return (a line separator), as CR LF.
QString plainTextBoxText(const QPlainTextEdit& box);

} // namespace platform
