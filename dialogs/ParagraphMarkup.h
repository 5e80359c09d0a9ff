#pragma once
// The paragraph builder's rules apart from its window: the inserted frame,
// how a file name picks rich or plain text, how a toolbar toggle reads the
// selection, and cutting and splicing formatted text for the clipboard.
#include "platform/RichText.h"
#include "platform/RichTextBox.h"

#include <QString>
#include <QStringList>
#include <optional>

// "<!-- Begin Paragraph -->", "<p>", the converted text, "</p>",
// "<!-- End Paragraph -->", CR LF between, none after the last.
QString generateParagraph(const QString& convertedXhtml);

// Rich text when the name holds ".RTF" anywhere, in any case.
platform::RichTextBox::FileFormat paragraphFileFormat(const QString& fileName);

// A toggle switches off only what is on throughout; off and mixed go on.
bool toggledState(std::optional<bool> current);

// The font sizes the size list offers, and the item that shows a size (-1
// when it is not among them).
QStringList paragraphFontSizes();
int fontSizeItem(double points);

// The part [start, start + length) of `doc` with its formats.
platform::RichDocument sliceRichDocument(const platform::RichDocument& doc, qsizetype start, qsizetype length);
// `doc` with [start, start + length) replaced by `insert`: the inserted text
// keeps its character formats, the line it lands in keeps its paragraph
// format, and each further inserted line brings its own.
platform::RichDocument spliceRichDocument(const platform::RichDocument& doc, qsizetype start, qsizetype length,
                                          const platform::RichDocument& insert);
