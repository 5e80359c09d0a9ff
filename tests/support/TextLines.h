#pragma once
// A generated text's lines: the generators end each line with CR LF.
#include <QString>
#include <QStringList>

namespace testsupport {

inline QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

} // namespace testsupport
