#include "dialogs/CommandLanguage.h"

#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace CommandLanguage {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");

// The whole numbers from 1 up to the word's value ("2.5" counts 2), capped
// so that `linesEach` lines per item stay within the generated-line limit;
// nullopt when the word is no number or not above 0.
std::optional<qint64> acceptedCount(const QString& word, qint64 linesEach)
{
    if (!numbertext::isNumber(word))
        return std::nullopt;
    const double value = numbertext::leadingNumber(word);
    if (!(value > 0))
        return std::nullopt;
    const qint64 cap = std::max<qint64>(1, MaxGeneratedLines / std::max<qint64>(1, linesEach));
    // Compared as doubles first: 1e300 has no 64-bit integer.
    return value >= double(cap) ? cap : qint64(std::floor(value));
}

QString repeated(const QString& piece, qint64 times)
{
    return times > 0 ? piece.repeated(times) : QString();
}

QString table(const QString& rowsWord, const QString& columnsWord)
{
    // Each row is its "<tr>", its cells, an empty line and its "</tr>".
    const std::optional<qint64> columns = acceptedCount(columnsWord, 1);
    const qint64 cells = columns ? std::min(*columns, MaxGeneratedLines - 3) : 0;
    const std::optional<qint64> rows = acceptedCount(rowsWord, cells + 3);
    if (!rows)
        return {};
    const QString row = kTab + QLatin1String("<tr>") + kCrLf
        + repeated(kTab + kTab + QLatin1String("<td></td>") + kCrLf, cells)
        + kCrLf + kTab + QLatin1String("</tr>") + kCrLf;
    return QLatin1String("<table>") + kCrLf + repeated(row, *rows) + QLatin1String("</table>");
}

QString list(const QString& tag, const QString& countWord)
{
    const std::optional<qint64> items = acceptedCount(countWord, 1);
    return QLatin1Char('<') + tag + QLatin1Char('>') + kCrLf
        + repeated(kTab + QLatin1String("<li></li>") + kCrLf, items.value_or(0))
        + QLatin1String("</") + tag + QLatin1Char('>');
}

QString definitionList(const QString& countWord)
{
    const std::optional<qint64> pairs = acceptedCount(countWord, 2);
    const QString pair = kTab + QLatin1String("<dt></dt>") + kCrLf
        + kTab + kTab + QLatin1String("<dd></dd>") + kCrLf;
    return QLatin1String("<dl>") + kCrLf + repeated(pair, pairs.value_or(0)) + QLatin1String("</dl>");
}

QString scriptBlock(const QString& language, const QString& comment)
{
    return QLatin1String("<script language=\"") + language + QLatin1String("\">") + kCrLf
        + QLatin1String("<!--") + kCrLf
        + comment + QLatin1String(" <![CDATA[") + kCrLf
        + kCrLf
        + kCrLf
        + comment + QLatin1String(" ]]>") + kCrLf
        + comment + QLatin1String(" -->") + kCrLf
        + QLatin1String("</script>");
}

} // namespace

QString collapseBlanks(const QString& line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line)
        if (c != QLatin1Char(' ') || !out.endsWith(QLatin1Char(' ')))
            out += c;
    return out;
}

QString expand(const QString& line)
{
    // Empty parts are words too: a leading or trailing blank changes the count.
    const QStringList words = line.split(QLatin1Char(' '));
    const QString& command = words.front();
    if (words.size() == 3 && command == QLatin1String("table"))
        return table(words[1], words[2]);
    if (words.size() != 2)
        return {};
    if (command == QLatin1String("ol") || command == QLatin1String("ul") || command == QLatin1String("menu")
        || command == QLatin1String("dir"))
        return list(command, words[1]);
    if (command == QLatin1String("dl"))
        return definitionList(words[1]);
    if (command == QLatin1String("script")) {
        if (words[1] == QLatin1String("j"))
            return scriptBlock(QStringLiteral("javascript"), QStringLiteral("//"));
        if (words[1] == QLatin1String("v"))
            return scriptBlock(QStringLiteral("vbscript"), QStringLiteral("'"));
    }
    return {};
}

void RunCommandLine(QString& line)
{
    line = collapseBlanks(line);
    if (line.isEmpty())
        return;
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    // The Tools menu is off without a document; a caller that slips past it
    // must not reach an insertion with nowhere to go.
    if (!host || !insertion || !host->activeDocumentWindow())
        return;
    insertion->insertMarkup(expand(line));
}

} // namespace CommandLanguage
