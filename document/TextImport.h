#pragma once
// Text conversions without state: letter case inside tags, plain text to
// XHTML text, formatted text to XHTML markup. Callers build their markup from
// the returned text; nothing here touches a window.
#include <QString>

namespace platform {
struct RichDocument;
}

namespace TextImport {

// Upper- or lower-cases the element names, attribute names and unquoted
// values inside the tags of `text`. Left as they are: text between tags,
// quoted values (double or single quotes), comments, server-script blocks
// ("<%" … "%>" when `serverLanguage` is "ASP", else "<?" … "?>"), the bodies
// of script and style elements, markup declarations ("<!DOCTYPE …>") and
// processing instructions ("<?xml …?>"), and a "<" that cannot start a tag
// ("a < b"). The result has the length of `text`, so positions stay valid.
QString changeTagCase(const QString& text, bool upper, const QString& serverLanguage);

// The same with the server language of the main window ("ASP" when there is
// no main window yet).
QString changeTagCase(const QString& text, bool upper);

// Plain text as XHTML text: "<" → "&lt;", ">" → "&gt;", each pair of blanks
// (left to right, no overlap) → " &nbsp;", '"' → "&quot;", CR LF → "<br />"
// CR LF. "&" and lone CR or LF characters are kept as they are.
QString textToXhtml(const QString& text);

// Formatted text as XHTML markup: an outer normal span, one div per line with
// the line's alignment, weight, style, decoration, size, font and colour,
// "<li>" around bulleted lines, a span where the character format changes
// within a line, and "&nbsp;" runs for Tabs by the Tab's font size. Lines end
// at CR LF (a lone CR or LF ends one too). A run or paragraph the document
// lacks takes the defaults: plain black text in the document's default font,
// a left-aligned unbulleted line; a line past the last paragraph format takes
// the last one.
QString RichTextToXHTML(const platform::RichDocument& document);

} // namespace TextImport
