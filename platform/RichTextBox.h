#pragma once
// The rich-text edit box as the program uses it: the document's source editor
// and the hidden buffers that imports, the colour cache and the text
// conversions work in. Positions count in a text whose line ends are CR LF,
// two characters each; a position that falls between the CR and the LF of a
// line end is taken as the position of the CR.
#include "platform/RichText.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// A box's text as an undo step keeps it: in pieces shared with the box, so
// that keeping it copies nothing and the box's next edit copies one piece
// instead of the whole text.
class TextSnapshot {
public:
    bool isNull() const { return m_pieces.empty(); }
    qsizetype size() const;
    QString toString() const;

    // A piece: one byte a character where every character is Latin-1, as
    // in most markup, else UTF-16. A page's pieces then hold half what its
    // text does.
    class Piece {
    public:
        Piece() = default;
        explicit Piece(QStringView text);
        qsizetype size() const { return m_wide ? m_text.size() : m_bytes.size(); }
        bool isEmpty() const { return size() == 0; }
        // No other piece or snapshot shares the characters.
        bool isDetached() const { return m_wide ? m_text.isDetached() : m_bytes.isDetached(); }
        // Appends [from, from + n) (clamped to the piece) to `out`.
        void appendTo(QString& out, qsizetype from = 0, qsizetype n = -1) const;
        // Replaces [at, at + removed) by `inserted` where the piece lies.
        void replace(qsizetype at, qsizetype removed, QStringView inserted);

    private:
        bool m_wide = false;
        QByteArray m_bytes;  // Latin-1, unless m_wide
        QString m_text;      // when m_wide
    };

private:
    friend class TextDocumentBox;
    std::vector<Piece> m_pieces;
};

// A box's colours and weights as an undo step keeps them, shared with the
// box line by line. Only a box reads it.
class ColorSnapshot {
public:
    bool isNull() const { return !m_data; }

private:
    friend class TextDocumentBox;
    std::shared_ptr<const void> m_data;
};

class RichTextBox {
public:
    virtual ~RichTextBox();

    // The whole text, CR LF line ends. Kept current as the text changes;
    // the first read after an edit costs a move of the text after it.
    virtual QString Text() const = 0;
    // The characters [start, start + length) of the text, clamped to it: at
    // the cost of the stretch, whatever the edits before. What the typing
    // logic reads around the caret.
    virtual QString textRange(qsizetype start, qsizetype length) const = 0;
    // Any of CR LF, CR or LF in `text` becomes one line end.
    virtual void setText(const QString& text) = 0;
    virtual qsizetype length() const = 0;

    // Setting SelStart collapses the selection there; SelLength extends it
    // from SelStart. Both are clamped to the text.
    virtual qsizetype SelStart() const = 0;
    virtual void setSelStart(qsizetype pos) = 0;
    virtual qsizetype SelLength() const = 0;
    virtual void setSelLength(qsizetype len) = 0;
    virtual void select(qsizetype start, qsizetype len) = 0;
    virtual QString SelText() const = 0;
    // Replaces the selection (or inserts at the caret) and leaves the caret
    // after the new text, nothing selected.
    virtual void setSelText(const QString& text) = 0;

    // Character formats of the selection: no value when the selection mixes
    // several. With nothing selected they read the insertion format: one set
    // since the caret last moved, else that of the character before the caret
    // (of the first character at position 0). Setting them with nothing
    // selected sets the insertion format.
    virtual std::optional<quint32> SelColor() const = 0;  // 0x00BBGGRR
    virtual void setSelColor(quint32 color) = 0;
    virtual std::optional<bool> SelBold() const = 0;
    virtual void setSelBold(bool bold) = 0;
    virtual std::optional<bool> SelItalic() const = 0;
    virtual void setSelItalic(bool on) = 0;
    virtual std::optional<bool> SelUnderline() const = 0;
    virtual void setSelUnderline(bool on) = 0;
    virtual std::optional<bool> SelStrike() const = 0;
    virtual void setSelStrike(bool on) = 0;
    virtual std::optional<QString> SelFontName() const = 0;
    virtual void setSelFontName(const QString& name) = 0;
    virtual std::optional<double> SelFontSize() const = 0;  // points
    virtual void setSelFontSize(double points) = 0;
    // Paragraph formats of the lines the selection touches.
    virtual std::optional<Alignment> SelAlignment() const = 0;
    virtual void setSelAlignment(Alignment alignment) = 0;
    virtual std::optional<bool> SelBullet() const = 0;
    virtual void setSelBullet(bool on) = 0;

    // Searches [start, end) (end -1: to the end of the text); selects the match
    // and returns its position, or returns -1 and leaves the selection.
    virtual qsizetype Find(const QString& text, qsizetype start, qsizetype end = -1,
                           bool matchCase = false) = 0;

    // Logical lines, counted from 0; word wrap does not count.
    virtual qsizetype GetLineFromChar(qsizetype pos) const = 0;
    virtual qsizetype lineCount() const = 0;
    virtual qsizetype lineStart(qsizetype line) const = 0;
    // The position of the line's CR (the text's end for the last line).
    virtual qsizetype lineEnd(qsizetype line) const = 0;

    virtual int firstVisibleLine() const = 0;
    virtual void setFirstVisibleLine(int line) = 0;
    // The caret's rectangle in the box's client pixels (empty without a view).
    virtual QRect caretRect() const = 0;
    // Twips; lines wrap only when the margin is below noWrapMargin.
    virtual int RightMargin() const = 0;
    virtual void setRightMargin(int twips) = 0;
    static constexpr int noWrapMargin = 1000000;

    // How a file is read or written. Auto reads a file that starts with
    // "{\rtf" as rich text and anything else as text; for saving it means text.
    enum class FileFormat { Auto, Text, Rtf };

    // Text is decoded as UTF-8 or Windows-1252 with any line ends; rich text
    // goes through the reader (see setRtfReader), and Rtf refuses a file that
    // is not RTF. False leaves the box as it was.
    virtual bool LoadFile(const QString& path, FileFormat format = FileFormat::Auto);
    // Text: UTF-8 with CR LF line ends. Rtf: the text with its character and
    // paragraph formats. Written atomically: on failure the old file stays.
    virtual bool SaveFile(const QString& path, FileFormat format = FileFormat::Text) const;

    // The seam for the rich-text reader: it fills the box from RTF bytes and
    // returns false when it cannot. Our own reader is installed from the
    // start; setting an empty one puts it back.
    using RtfReader = std::function<bool(RichTextBox& box, const QByteArray& rtf)>;
    static void setRtfReader(RtfReader reader);
    static const RtfReader& rtfReader();

    // Colour and weight of the whole text as merged runs covering it.
    virtual ColorRuns colorRuns() const = 0;
    // The same for the lines that hold [start, start + length): what a
    // colouring near the caret reads, at the cost of those lines only.
    virtual ColorRuns colorRuns(qsizetype start, qsizetype length) const = 0;
    // Applies the runs (in one step); only stretches whose colour or weight
    // differ from the text's are touched. Never counts as a text change.
    virtual void applyColorRuns(const ColorRuns& runs) = 0;

    // Cheap copies for undo steps: taking one copies no whole text or
    // colouring, and neither does the edit after it.
    virtual TextSnapshot textSnapshot() const = 0;
    virtual ColorSnapshot colorSnapshot() const = 0;
    // Gives the text the colours of the snapshot, taken when the box held
    // this same text (setText of the text snapshot first). Never counts as a
    // text change. A snapshot of other text is laid over as its runs.
    virtual void restoreColors(const ColorSnapshot& snapshot) = 0;
    virtual void setDefaultFormat(const QString& fontName, double sizePt, quint32 foreColor,
                                  quint32 backColor) = 0;
    virtual quint32 defaultForeColor() const = 0;

    virtual RichDocument richDocument() const = 0;
    virtual void setRichDocument(const RichDocument& doc) = 0;

    // Called after every change of the text itself, never for format changes.
    virtual void setTextChangedHandler(std::function<void()> handler) = 0;
};

} // namespace platform
