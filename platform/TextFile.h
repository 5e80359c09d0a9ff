#pragma once
// Text files as the editor opens and saves them: the encoding and line-end
// style a file was read with are kept so that a save writes it back the same.
#include "platform/RegularFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QSaveFile;

namespace platform {

// Utf16LE and Utf16BE files start with their byte-order mark, and keep it.
enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Utf16LE, Utf16BE };
enum class LineEnds { CRLF, LF, CR };

struct TextFileContent {
    bool ok = false;
    QString error;                 // why reading failed
    QString text;                  // CR LF line ends
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnds lineEnds = LineEnds::CRLF;
};

class TextFile {
public:
    // Only a regular file of at most `limit` bytes is read; anything else
    // fails without blocking.
    static TextFileContent read(const QString& path, qint64 limit = MaxDocumentBytes);
    // UTF-16 when it starts with a byte-order mark (and has whole code
    // units), UTF-8 (after its mark, if any) when valid, else Windows-1252
    // byte for byte, a mark included. The line-end style is that of the
    // first line end (CR LF when there is none); every line end, whatever
    // its kind, becomes CR LF in the text.
    static TextFileContent decode(const QByteArray& bytes);

    // The text's line ends (any kind) written as `lineEnds`; characters the
    // encoding lacks become "?" (ask with canEncode first).
    static QByteArray encode(const QString& text, TextEncoding encoding, LineEnds lineEnds);
    // Atomic: on failure the old file stays whole and false is returned.
    static bool write(const QString& path, const QString& text, TextEncoding encoding,
                      LineEnds lineEnds);
    static bool canEncode(const QString& text, TextEncoding encoding);
};

// Writes `bytes` at `path` atomically: false on failure, the old file then
// whole. A file written over keeps its permission bits, and its owner and
// group as far as the system allows.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same for content that `write` puts into the new file piece by piece
// (false from it fails the whole write).
bool replaceFileAtomically(const QString& path, const std::function<bool(QSaveFile&)>& write);

// Called once at program start: a write past the process's file-size limit
// then fails as on a full disk, instead of SIGXFSZ ending the program with
// every unsaved document.
void letOversizedWritesFail();

// Any line ends turned into CR LF: CR LF, lone CR and lone LF each give one.
QString normalizeLineEnds(const QString& text);

// A data file (document type definitions, lists) as text with CR LF line
// ends; "" (and `ok` false) when it cannot be read, is no regular file or
// is larger than `limit` bytes.
QString readDataFile(const QString& path, bool* ok = nullptr, qint64 limit = MaxDataFileBytes);

} // namespace platform
