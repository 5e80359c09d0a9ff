/*
 * Copies a plain-text box's raw document text character by character, writing each paragraph or
 * line separator as CR LF.
 */
#include "platform/PlainTextBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace platform {

QString plainTextBoxText(const QPlainTextEdit& box)
{
    const QString raw = box.document()->toRawText();
    QString text;
    // The extra sixteenth leaves room for the second character each CR LF adds.
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += QLatin1String("\r\n");
        else
            text += c;
    }
    return text;
}

} // namespace platform
