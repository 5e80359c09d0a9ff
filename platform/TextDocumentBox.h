#pragma once
// The rich-text box over a QTextDocument, shared by the editor and the
// widget-free buffer. Qt counts a line end as one character; the box keeps a
// CR LF copy of the text current from the document's change notices, so that
// reading the text costs nothing and positions map in logarithmic time. The
// copy is the text: characters the document reserves for itself (U+2029,
// U+FDD0, U+FDD1) are shown there as stand-ins, one for one.
// Colour and weight live in a model of the box's own, per line: colouring is
// never an edit of the document, and a view draws the colours through its
// block layouts' formats.
#include "platform/ColorModel.h"
#include "platform/RichTextBox.h"

#include <QHash>
#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>

#include <array>

class QTextDocument;

namespace platform {

class TextDocumentBox : public RichTextBox {
public:
    ~TextDocumentBox() override;

    QTextDocument* document() const { return m_doc; }

    // Position conversions between the CR LF text and the document.
    qsizetype toBoxPosition(int qtPos) const;
    int toQtPosition(qsizetype pos) const;  // clamps; inside a CR LF: the CR

    QString Text() const override;
    QString textRange(qsizetype start, qsizetype length) const override;
    // The same stretch without a copy: the room kept for edits is moved out
    // of it. Valid until the text next changes.
    QStringView textView(qsizetype start, qsizetype length) const;
    void setText(const QString& text) override;
    qsizetype length() const override { return m_text.size() - m_gapLength; }
    // Changes with every change of the text, and is never the same in two
    // boxes: what was read of one text at one revision holds until it moves.
    quint64 textRevision() const { return m_revision; }
    // The first place where the text may differ from the text at `revision`
    // (a revision of this box): length() when it is that text, -1 when that
    // is not known (many edits since, or not a revision of this box).
    qsizetype unchangedSince(quint64 revision) const;
    // Whether the text changed since the last setModified(false): a load or
    // a save clears it. Colour and other format changes never set it.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    qsizetype SelStart() const override;
    void setSelStart(qsizetype pos) override;
    qsizetype SelLength() const override;
    void setSelLength(qsizetype len) override;
    void select(qsizetype start, qsizetype len) override;
    QString SelText() const override;
    void setSelText(const QString& text) override;

    std::optional<quint32> SelColor() const override;
    void setSelColor(quint32 color) override;
    std::optional<bool> SelBold() const override;
    void setSelBold(bool bold) override;
    std::optional<bool> SelItalic() const override;
    void setSelItalic(bool on) override;
    std::optional<bool> SelUnderline() const override;
    void setSelUnderline(bool on) override;
    std::optional<bool> SelStrike() const override;
    void setSelStrike(bool on) override;
    std::optional<QString> SelFontName() const override;
    void setSelFontName(const QString& name) override;
    std::optional<double> SelFontSize() const override;
    void setSelFontSize(double points) override;
    std::optional<Alignment> SelAlignment() const override;
    void setSelAlignment(Alignment alignment) override;
    std::optional<bool> SelBullet() const override;
    void setSelBullet(bool on) override;

    qsizetype Find(const QString& text, qsizetype start, qsizetype end = -1,
                   bool matchCase = false) override;

    qsizetype GetLineFromChar(qsizetype pos) const override;
    qsizetype lineCount() const override;
    qsizetype lineStart(qsizetype line) const override;
    qsizetype lineEnd(qsizetype line) const override;

    ColorRuns colorRuns() const override;
    ColorRuns colorRuns(qsizetype start, qsizetype length) const override;
    void applyColorRuns(const ColorRuns& runs) override;
    TextSnapshot textSnapshot() const override { return m_pieces; }
    ColorSnapshot colorSnapshot() const override;
    // The colours applyColorRuns(runs) gives a box fresh from setText(text)
    // whose default colour is `defaultFore`, made without a box: another
    // thread makes them while the box takes the text, and restoreColors
    // then gives them to it.
    static ColorSnapshot colorsFor(const QString& text, const ColorRuns& runs, quint32 defaultFore);
    void restoreColors(const ColorSnapshot& snapshot) override;
    void setDefaultFormat(const QString& fontName, double sizePt, quint32 foreColor,
                          quint32 backColor) override;
    quint32 defaultForeColor() const override { return m_defaultFore; }
    quint32 defaultBackColor() const { return m_defaultBack; }
    QString defaultFontName() const { return m_defaultFontName; }
    double defaultFontSize() const { return m_defaultFontSize; }

    RichDocument richDocument() const override;
    void setRichDocument(const RichDocument& doc) override;

    void setTextChangedHandler(std::function<void()> handler) override;

protected:
    // The document is not owned; it must outlive the box.
    explicit TextDocumentBox(QTextDocument* doc);

    virtual QTextCursor boxCursor() const = 0;
    virtual void setBoxCursor(const QTextCursor& c) = 0;
    // Views react here: a pending insertion format, new default colours, a
    // changed text.
    virtual void insertionFormatChanged(const QTextCharFormat&) {}
    virtual void defaultFormatChanged() {}
    virtual void textModified() {}
    // Lines of the colour model changed colour or weight.
    virtual void colorsChanged() {}

    // The caret moved: a pending insertion format no longer applies.
    void caretMoved();

    // Gives the block's layout (line `number`) the formats of its line
    // unless it has them already. Returns whether the layout's formats
    // changed; the caller then marks the block's contents dirty so that it
    // is laid out again.
    // With weightOnly the layout gets only the bold stretches, which set
    // where the glyphs stand; the view then draws the colours itself (see
    // colorFormats), and a change of colour alone lays nothing out again.
    // With mostRanges at or above zero, the layout gets at most that many
    // stretches, the first ones; the rest of the line has none.
    bool drawColors(const QTextBlock& block, qsizetype number, bool weightOnly = false, qsizetype mostRanges = -1);
    // The formats of [from, to) of line `number`, counted from `from`.
    QList<QTextLayout::FormatRange> colorFormats(qsizetype number, int from, int to);
    // Every line gives its layout its formats again when next shown: the
    // view changed how it draws them.
    void redrawAllColors();
    // Whether line `number`'s layout has its formats as the model now stands.
    bool colorsDrawn(qsizetype number) const
    {
        return number >= 0 && number < m_colors.lineCount() && m_colors.drawn(number);
    }
    // Lines given their formats since the last forgetColorsOutside.
    qsizetype linesDrawnSinceForgetting() const { return m_drawnSinceForgetting; }
    // Takes the formats back from the layouts of the lines outside [first,
    // last] (they are given again when shown): paging through a large page
    // would otherwise leave every line holding them.
    void forgetColorsOutside(qsizetype first, qsizetype last);

private:
    void onContentsChange(int position, int removed, int added);
    QTextBlock blockAt(qsizetype pos) const;
    QTextBlock searchBlockAt(qsizetype pos) const;
    struct BlockSpot {
        int revision = -1;  // the document's revision it was found in
        QTextBlock block;
        int qtStart = 0;
        int qtLength = 0;
        int number = 0;
    };
    template <class Holds>
    const BlockSpot* findSpot(Holds holds) const;
    const BlockSpot* spotForQt(int qtPos) const;
    const BlockSpot* spotForBox(qsizetype pos) const;
    void rememberBlock(const QTextBlock& b) const;
    void noteEdit(qsizetype start);
    QTextCharFormat insertionFormat() const;
    QTextCharFormat charFormatAt(int qtPos) const;
    void changeCharFormat(const QTextCharFormat& change);
    template <class T, class Get>
    std::optional<T> uniformCharValue(Get get) const;
    template <class T, class Get>
    std::optional<T> uniformBlockValue(Get get) const;
    template <class T, class Get>
    std::optional<T> uniformColorValue(Get get) const;
    void notifyTextChanged();
    const QTextCharFormat& drawFormat(ColorModel::Format format);
    ColorModel::Format colorFormatAt(qsizetype pos) const;
    ColorModel::Format newTextFormat(qsizetype start, qsizetype removed) const;
    void resetColors();
    void overlayColors(const ColorRuns& runs, bool setColor, bool setBold, bool onlyDiffering);
    void changeSelColor(ColorModel::Format format, bool setColor, bool setBold);
    void rebuildPieces();
    void setBoxText(const QString& text);
    void closeGap() const;
    QChar charAt(qsizetype i) const { return m_text.at(i < m_gap ? i : i + m_gapLength); }
    void replaceText(qsizetype start, qsizetype removed, const QString& inserted);
    void replaceInPieces(qsizetype start, qsizetype removed, const QString& inserted);

    QTextDocument* m_doc;
    QMetaObject::Connection m_connection;
    // CR LF copy of the document's text, but for m_gapLength characters of
    // no meaning at m_gap (see replaceText).
    mutable QString m_text;
    mutable qsizetype m_gap = 0;
    mutable qsizetype m_gapLength = 0;
    quint64 m_revision = 0;
    bool m_modified = false;
    // The last edits: the revision each made and where it began.
    struct Edit {
        quint64 revision = 0;
        qsizetype start = 0;
    };
    std::array<Edit, 32> m_edits{};
    size_t m_editCount = 0;
    // The blocks last looked up (see spotForQt).
    mutable std::array<BlockSpot, 2> m_spots{};
    mutable size_t m_nextSpot = 0;
    // The same text in pieces for undo steps to share. m_text itself is
    // never handed to them: the next edit would copy all of it.
    TextSnapshot m_pieces;
    QTextCharFormat m_pending;  // formats other than colour and weight
    // Colour and weight set with nothing selected, for the text typed next.
    std::optional<quint32> m_pendingColor;
    std::optional<bool> m_pendingBold;
    quint32 m_defaultFore = 0;
    quint32 m_defaultBack = 0xFFFFFF;
    QString m_defaultFontName = QStringLiteral("Courier New");
    double m_defaultFontSize = 8.5;
    int m_formatOnly = 0;  // >0 while the box itself changes formats or the whole text
    std::function<void()> m_onTextChanged;
    ColorModel m_colors;
    QHash<quint64, QTextCharFormat> m_drawFormats;
    qsizetype m_drawnSinceForgetting = 0;
    // The box's own insertion under way: where it goes and its real text.
    struct Inserting {
        bool active = false;
        qsizetype start = 0;
        QString text;
    };
    Inserting m_inserting;
};

} // namespace platform
