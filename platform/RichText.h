#pragma once
// Plain data for formatted text, shared by the rich-text boxes, the RTF reader
// and writer, the colour engine and undo. Positions count in the program's
// text model, where a line end is CR LF (two characters).
#include <QString>
#include <QVector>

namespace platform {

// The colour and weight of a stretch of characters: all the colour engine
// computes and all the colour cache and undo keep of a document.
struct ColorRun {
    qsizetype start = 0;
    qsizetype length = 0;
    quint32 color = 0;   // 0x00BBGGRR
    bool bold = false;
    friend bool operator==(const ColorRun&, const ColorRun&) = default;
};
using ColorRuns = QVector<ColorRun>;

enum class Alignment { Left, Right, Center, Justify };

// Character formats beyond colour and weight, as imported rich text carries.
struct CharFormat {
    quint32 color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString fontName;     // "" = the document's default font
    double fontSize = 0;  // points; 0 = the document's default size
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct FormatRun {
    qsizetype start = 0;
    qsizetype length = 0;
    CharFormat format;
    friend bool operator==(const FormatRun&, const FormatRun&) = default;
};

// One paragraph (a line up to its CR LF).
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct RichDocument {
    QString text;                         // CR LF line ends
    QVector<FormatRun> runs;              // cover the text in order, no gaps
    QVector<ParagraphFormat> paragraphs;  // one per line of `text`
    QString defaultFontName = QStringLiteral("Courier New");
    double defaultFontSize = 8.5;
    friend bool operator==(const RichDocument&, const RichDocument&) = default;
};

} // namespace platform
