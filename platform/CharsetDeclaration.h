#pragma once
// The charset a page names for itself, in a <meta> tag or an XML
// declaration, as browsers read it; and that name changed where a save
// writes the page in another charset.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// The charset named by the first <meta … charset=…> in the first 4096
// characters, else by an <?xml … encoding=…?> declaration at the very start;
// lower case, "" when the page names none.
QByteArray declaredCharset(QStringView text);

// Names browsers read as UTF-8, and as Windows-1252 (Latin-1 and ASCII
// included), lower case.
bool isUtf8CharsetName(const QByteArray& name);
bool isWesternCharsetName(const QByteArray& name);

// `text` with every charset its <meta> tags and its XML declaration name
// replaced by `charset`; `changed` receives how many names differed.
QString withDeclaredCharset(const QString& text, const QString& charset, int* changed = nullptr);

} // namespace platform
