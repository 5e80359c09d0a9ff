/*
 * Carries out the find dialog's text work on plain strings, leaving the editor alone; each
 * function turns the dialog's Match Case box into Qt's case rule through rule().
 */
#include "document/SearchReplace.h"

namespace SearchReplace {

namespace {
Qt::CaseSensitivity rule(bool matchCase) { return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }
} // namespace

qsizetype findNext(QStringView text, const QString& needle, qsizetype selStart, bool matchCase)
{
    if (needle.isEmpty())
        return -1;
    // The search starts one past the selection start, so a selected match is stepped over:
    // selStart 5 searches from 6, and any negative selStart searches from 0.
    const qsizetype from = std::max<qsizetype>(selStart, -1) + 1;
    if (from < text.size()) {
        const qsizetype at = text.indexOf(needle, from, rule(matchCase));
        if (at >= 0)
            return at;
    }
    // Wrapping searches again from the start; this is how the only match, already selected at
    // selStart, is found once more.
    return text.indexOf(needle, 0, rule(matchCase));
}

bool selectionIsMatch(const QString& selected, const QString& needle, bool matchCase)
{
    return !selected.isEmpty() && selected.compare(needle, rule(matchCase)) == 0;
}

QString replaceAll(const QString& text, const QString& needle, const QString& replacement, bool matchCase)
{
    // An empty needle would match between every pair of characters, so the text comes back
    // unchanged.
    if (needle.isEmpty())
        return text;
    QString result = text;
    result.replace(needle, replacement, rule(matchCase));
    return result;
}

} // namespace SearchReplace
