#pragma once
// Text files as the editor opens and saves them: the encoding and line-end
// style a file was read with are kept so that a save writes it back the same.
#include "platform/RegularFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>
#include <optional>

class QSaveFile;

namespace platform {

// Utf16LE, Utf16BE, Utf32LE and Utf32BE files start with their byte-order
// mark, and keep it; the NoMark kinds of UTF-16 have none. Charset is any
// other charset a page declares (Shift_JIS, windows-1251 ...), named by the
// content's `charset`.
enum class TextEncoding {
    Utf8, Utf8Bom, Windows1252, Utf16LE, Utf16BE, Utf16LENoMark, Utf16BENoMark, Utf32LE, Utf32BE, Charset
};
enum class LineEnds { CRLF, LF, CR };

struct TextFileContent {
    bool ok = false;
    QString error;                 // why reading failed
    QString text;                  // CR LF line ends
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray charset;            // the charset's name, for TextEncoding::Charset
    LineEnds lineEnds = LineEnds::CRLF;
};

class TextFile {
public:
    // Only a regular file of at most `limit` bytes is read; anything else
    // fails without blocking.
    static TextFileContent read(const QString& path, qint64 limit = MaxDocumentBytes);
    // UTF-32 or UTF-16 when it starts with that byte-order mark (and has
    // whole code units), UTF-16 without a mark when every other byte of its
    // start is NUL, UTF-8 (after its mark, if any) when valid, else the
    // charset the page declares when its bytes read and write back the
    // same in it, else Windows-1252 byte for byte, a mark included. A page
    // of ASCII bytes that declares a charset is read in it, so that what is
    // typed into it goes out as the page says. The line-end style is that
    // of the first line end (CR LF when there is none); every line end,
    // whatever its kind, becomes CR LF in the text.
    static TextFileContent decode(const QByteArray& bytes);

    // The text's line ends (any kind) written as `lineEnds`; characters the
    // encoding lacks become "?" (ask with canEncode first). `charset` names
    // the charset of TextEncoding::Charset.
    static QByteArray encode(const QString& text, TextEncoding encoding, LineEnds lineEnds,
                             const QByteArray& charset = {});
    // The same pair with every line end left as it is, for a change that must
    // keep each byte it does not replace: encodeAsIs(decodeAsIs(b, &e), e)
    // gives back b.
    static QString decodeAsIs(const QByteArray& bytes, TextEncoding* encoding, QByteArray* charset = nullptr);
    static QByteArray encodeAsIs(const QString& text, TextEncoding encoding, const QByteArray& charset = {});
    // Atomic: on failure the old file stays whole and false is returned.
    static bool write(const QString& path, const QString& text, TextEncoding encoding,
                      LineEnds lineEnds, const QByteArray& charset = {});
    static bool canEncode(const QString& text, TextEncoding encoding, const QByteArray& charset = {});
    // True for the encodings that hold every character: the UTFs.
    static bool isUnicode(TextEncoding encoding);
    // The name a page declares for text in this encoding ("utf-8",
    // "windows-1252", "utf-16" ...), `charset` for TextEncoding::Charset.
    static QString charsetName(TextEncoding encoding, const QByteArray& charset = {});
};

// Whether an encoding holds one character (a code point, or a lone
// surrogate); a charset's answers are kept, so asking for each character of
// a long text costs little.
class CharacterFit {
public:
    CharacterFit(TextEncoding encoding, const QByteArray& charset = {});
    ~CharacterFit();
    bool holds(char32_t c);

private:
    TextEncoding encoding_;
    std::optional<QStringEncoder> encoder_;
    std::optional<QStringDecoder> decoder_;
    QHash<char32_t, bool> answers_;
};

// Writes `bytes` at `path` atomically: false on failure, the old file then
// whole. A file written over keeps its permission bits, and its owner and
// group as far as the system allows. A file with more than one name (hard
// links) is rewritten in place instead, so that every name sees the change.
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
