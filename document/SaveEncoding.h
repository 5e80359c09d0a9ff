#pragma once
// What a save writes when the text holds characters its file's encoding
// lacks. The saved bytes and the page's own charset declaration must agree:
// in a page such characters become character references where markup reads
// them; where it cannot (a script or style body, a comment), the user may
// save it as UTF-8, and its declaration then says so in the same save.
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class DocumentWindow;

namespace SaveEncoding {

struct Plan {
    QString text;  // the text to write, and to show when it differs
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    QByteArray charset;
    QString status;  // what the save changed, for the status bar; "" for nothing
};

// The question asked before a document goes out as UTF-8: `encodingName`
// lacks characters of the text; `declarationChanges` adds that the page's
// charset declaration changes with it.
QString question(const QString& encodingName, bool declarationChanges);

// The name the user knows an encoding by ("Windows-1252", "Shift_JIS").
QString displayName(platform::TextEncoding encoding, const QByteArray& charset);

// Whether the file at `path` is markup (a page, XML) by its extension:
// only there do character references stand for characters.
bool isMarkupFile(const QString& path);

// `text` with every character that `fit` does not hold written as a decimal
// character reference ("&#8364;"), when each stands in text or in a quoted
// attribute value; nullopt when one stands where a reference would change
// what the page means or is never read (script and style bodies, comments,
// CDATA, server blocks, declarations, tag and attribute names). `count`
// receives how many were written.
std::optional<QString> withCharacterReferences(const QString& text, platform::CharacterFit& fit,
                                               int* count = nullptr);

// How `text`, saved at `path` in `encoding`, goes out: unchanged when the
// encoding holds it; with character references in a page when they can
// hold it; else as UTF-8 with the page's declaration changed, when `ask`
// (given the question) agrees. nullopt when the user declines.
std::optional<Plan> plan(const QString& text, const QString& path, platform::TextEncoding encoding,
                         const QByteArray& charset, const std::function<bool(const QString&)>& ask);

// Puts the planned text into the document's editor as one undo step,
// keeping the caret and the view where they were.
void showInEditor(DocumentWindow& doc, const QString& text);

} // namespace SaveEncoding
