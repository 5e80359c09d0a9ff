#pragma once
// What the edit commands decide without a window: the line a "Goto Line..."
// answer names, the tags of the XHTML menu and the context menu, and the
// line ends text takes on its way to and from the clipboard.
#include <QList>
#include <QString>
#include <optional>

namespace EditCommands {

// The line (from 1) that an answer to "Goto Line..." names: a whole number
// above 0. Empty, non-numeric, fractional, zero or negative answers name none.
std::optional<qint64> lineNumberFromAnswer(const QString& answer);

// An opening and a closing text for wrapSelection; an empty closing text replaces
// the selection by the opening text.
struct TagPair {
    QString caption;
    QString opening;
    QString closing;
};

// The XHTML menu's items by caption (headings and lists included).
const QList<TagPair>& xhtmlMenuTags();

// The context menu's tag items: index 8 to 15; an index without tags gives
// no value.
std::optional<TagPair> popupTags(int index);

// The clipboard holds the host's line ends; the document works in CR LF.
QString toClipboardText(const QString& selection);
QString fromClipboardText(const QString& clipboard);

} // namespace EditCommands
