#pragma once
// The per-file colour cache: a copy of each opened document's text with its
// colours, so that a document opened again unchanged is shown coloured
// without a colouring run.
//
// Best effort throughout: a cache that cannot be written, read or trusted
// counts as missing, and no failure here ever fails an open, a save or the
// quit. A cached copy is used only when its text is the file's text.
#include "platform/RichText.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace ColorEngine {
struct ColorSettings;
}

namespace ColorCache {

// "Color-Caching" in the per-user cache folder.
QString folder();

// The cache file name of a document path: the path with every "/", "\" and
// ":" made "$" (/web/index.htm gives $web$index.htm). A name longer than a
// file name may be is cut and ends in a hash of the whole path and the
// document's extension, so that two long paths never share a name. "" when
// the path gives no usable name.
QString fileName(const QString& documentPath);

// Whether a cached text stands for a file's text: equal, or the file's text
// is the cached one followed by one CR LF (the line end a save adds to a
// text that does not end in one).
bool isFresh(const QString& cachedText, const QString& fileText);

struct Entry {
    QString text;  // the file's text
    // The copy's colours: they cover the copy's text, which may lack the
    // file's final line end (see isFresh).
    platform::ColorRuns runs;
    QString fontName;
    double fontSize = 0;
    QByteArray stamp;  // as given to write, for the copy's text
};

// Writes text and colours as the cache of documentPath, replacing an older
// copy. False when it could not be written; nothing else changes then. A
// stamp (see coloursStamp) tells a later open that the colours need no
// colouring run.
bool write(const QString& documentPath, const QString& text, const platform::ColorRuns& runs,
           const QString& fontName, double fontSize, const QByteArray& stamp = {});

// Marks the cache of documentPath as written now without writing it again,
// for an open that found it holding exactly what it would write. False when
// there is no such file or it cannot be changed (a read-only copy stays as
// it is).
bool touch(const QString& documentPath);

// The stamp of colours that a whole colouring under `settings` gives to a
// text of `textSize` characters: such colours come out of another whole
// colouring under the same settings unchanged, so an open that finds this
// stamp needs none.
QByteArray coloursStamp(const ColorEngine::ColorSettings& settings, qsizetype textSize);
// The stamp's part that depends on the settings alone: every stamp made
// under `settings` starts with it, whatever the text's size.
QByteArray coloursStampPrefix(const ColorEngine::ColorSettings& settings);

// The stamp the cache of documentPath carries, read from the head of the
// file alone; "" when there is none. Only a read() tells whether the copy
// can be used.
QByteArray peekStamp(const QString& documentPath);

// The cached copy of documentPath when one exists, reads and is fresh for
// fileText; nothing otherwise.
std::optional<Entry> read(const QString& documentPath, const QString& fileText);

// The cached copy of documentPath as it reads, its text the copy's own and
// not yet checked against the file's: for reading it while the file itself
// is read. Only fresh(copy, fileText) makes it an entry that can be shown.
std::optional<Entry> readCopy(const QString& documentPath);
std::optional<Entry> fresh(Entry copy, const QString& fileText);

// Deletes the cache files whose last change lies more than 15 calendar days
// from `now`, either way. Files that are read-only or cannot be deleted stay.
// Returns how many were deleted.
int pruneFilesOlderThan15Days(const QDateTime& now = QDateTime::currentDateTime());

} // namespace ColorCache
