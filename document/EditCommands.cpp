// What the edit commands decide without a window: the line a "Goto Line..."
// answer names, the menus' tags and the clipboard's line ends.
#include "document/EditCommands.h"

#include "platform/NumberText.h"

#include <cmath>

namespace EditCommands {

// Reads the answer in two checks: the numbertext::isNumber test, then the leading number compared
// against 1 and its own floor. For example "12" gives 12, while "0", "-3" and "2.5" give no value.
std::optional<qint64> lineNumberFromAnswer(const QString& answer)
{
    if (!numbertext::isNumber(answer))
        return std::nullopt;
    // The test below is written as !(value >= 1) so that a NaN fails it too, which value < 1 would
    // let through.
    const double value = numbertext::leadingNumber(answer);
    // A fractional line names no line; the search for it would never settle.
    if (!(value >= 1) || std::floor(value) != value)
        return std::nullopt;
    // Far past any text: "Line Does Not Exist" either way.
    return value > 1e15 ? qint64(1e15) : qint64(value);
}

// The list is built once, on the first call, and every later call gets the same list by reference.
// It holds 21 pairs: the 15 written out here, then headings 1 to 6.
const QList<TagPair>& xhtmlMenuTags()
{
    static const QList<TagPair> tags = [] {
        QList<TagPair> t{
            {QStringLiteral("&Paragraph <p></p>"), QStringLiteral("<p>"), QStringLiteral("</p>")},
            {QStringLiteral("&Line Break <br />"), QStringLiteral("<br />"), QString()},
            {QStringLiteral("Horizontal &Rule <hr />"), QStringLiteral("<hr />"), QString()},
            {QStringLiteral("&Center <center></center>"), QStringLiteral("<center>"), QStringLiteral("</center>")},
            {QStringLiteral("&Bold Text <b></b>"), QStringLiteral("<b>"), QStringLiteral("</b>")},
            {QStringLiteral("&Italized <i></i>"), QStringLiteral("<i>"), QStringLiteral("</i>")},
            {QStringLiteral("&Underline <u></u>"), QStringLiteral("<u>"), QStringLiteral("</u>")},
            {QStringLiteral("&Directory List <dir></dir>"), QStringLiteral("<dir>"), QStringLiteral("</dir>")},
            {QStringLiteral("&Itemized List <menu></menu>"), QStringLiteral("<menu>"), QStringLiteral("</menu>")},
            {QStringLiteral("&Ordered List <ol></ol>"), QStringLiteral("<ol>"), QStringLiteral("</ol>")},
            {QStringLiteral("&Unordered List <ul></ul>"), QStringLiteral("<ul>"), QStringLiteral("</ul>")},
            {QStringLiteral("&List Item <li></li>"), QStringLiteral("<li>"), QStringLiteral("</li>")},
            {QStringLiteral("Definition List <dl></dl>"), QStringLiteral("<dl>"), QStringLiteral("</dl>")},
            {QStringLiteral("Defintion List Term <dt></dt>"), QStringLiteral("<dt>"), QStringLiteral("</dt>")},
            {QStringLiteral("Definition List Definition <dd></dd>"), QStringLiteral("<dd>"), QStringLiteral("</dd>")},
        };
        // For i = 3 this gives the caption "Heading &3 <h3></h3>", the opening "<h3>" and the
        // closing "</h3>". Each %1 in a string takes the same number.
        for (int i = 1; i <= 6; ++i)
            t.append({QStringLiteral("Heading &%1 <h%1></h%1>").arg(i), QStringLiteral("<h%1>").arg(i),
                      QStringLiteral("</h%1>").arg(i)});
        return t;
    }();
    return tags;
}

// Only indexes 8, 9, 10 and 12 to 15 have tags. Index 11, and any index outside 8 to 15, falls to
// the default and gives no value.
std::optional<TagPair> popupTags(int index)
{
    switch (index) {
    case 8: return TagPair{QStringLiteral("Center Text <center></center>"), QStringLiteral("<center>"), QStringLiteral("</center>")};
    case 9: return TagPair{QStringLiteral("&Line Break <br />"), QStringLiteral("<br />"), QString()};
    case 10: return TagPair{QStringLiteral("Paragraph Tag <p></p>"), QStringLiteral("<p>"), QStringLiteral("</p>")};
    case 12: return TagPair{QStringLiteral("&Bold Text <b></b>"), QStringLiteral("<b>"), QStringLiteral("</b>")};
    case 13: return TagPair{QStringLiteral("&Italic Text <i></i>"), QStringLiteral("<i>"), QStringLiteral("</i>")};
    case 14: return TagPair{QStringLiteral("&Strikethru Text <strike></strike>"), QStringLiteral("<strike>"), QStringLiteral("</strike>")};
    case 15: return TagPair{QStringLiteral("&Underline Text <u></u>"), QStringLiteral("<u>"), QStringLiteral("</u>")};
    default: return std::nullopt;
    }
}

// Only CR LF pairs change; a lone CR stays as it is. For example "a\r\nb" becomes "a\nb".
QString toClipboardText(const QString& selection)
{
    QString text = selection;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The order of the three replacements matters. Folding CR LF to LF first keeps the lone-CR step
// from turning each pair into two breaks. For example "a\rb\r\nc\nd" comes out as
// "a\r\nb\r\nc\r\nd".
QString fromClipboardText(const QString& clipboard)
{
    QString text = clipboard;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The insertion service indents after every CR LF; a bare LF would slip past it.
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

} // namespace EditCommands
