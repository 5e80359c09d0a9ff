#pragma once
// The document's source editor: a plain-text editing widget that is also a
// rich-text box. Its keys go through a KeyAdapter when one is attached.
#include "platform/TextDocumentBox.h"

#include <QPlainTextEdit>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class KeyAdapter;

class RichEditor : public QPlainTextEdit, public TextDocumentBox {
    Q_OBJECT
public:
    explicit RichEditor(QWidget* parent = nullptr);
    ~RichEditor() override;

    // One document serves both bases.
    QTextDocument* document() const { return QPlainTextEdit::document(); }

    int firstVisibleLine() const override;
    void setFirstVisibleLine(int line) override;
    QRect caretRect() const override;
    int RightMargin() const override { return m_rightMargin; }
    void setRightMargin(int twips) override;

    // Caret and selection moves made while one lives reach the editor once,
    // when the last one ends: each move otherwise lays out the caret's line
    // again to keep it in view, and a completed tag moved it four times.
    class CaretBatch {
    public:
        explicit CaretBatch(RichEditor& editor) : m_editor(editor) { ++m_editor.m_caretBatches; }
        ~CaretBatch();
        CaretBatch(const CaretBatch&) = delete;
        CaretBatch& operator=(const CaretBatch&) = delete;

    private:
        RichEditor& m_editor;
    };

    // The editor's own handling of a key, bypassing the adapter.
    void defaultKeyPress(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }
    void defaultKeyRelease(QKeyEvent* e) { QPlainTextEdit::keyReleaseEvent(e); }
    void defaultInputMethod(QInputMethodEvent* e) { QPlainTextEdit::inputMethodEvent(e); }

signals:
    // The text itself changed; QPlainTextEdit::textChanged also fires for
    // colour and other format changes.
    void textEdited();

protected:
    QTextCursor boxCursor() const override { return m_heldCaret ? *m_heldCaret : textCursor(); }
    void setBoxCursor(const QTextCursor& c) override;
    void insertionFormatChanged(const QTextCharFormat& f) override;
    void defaultFormatChanged() override;
    void textModified() override { emit textEdited(); }
    void colorsChanged() override;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool drawsLongLinesFromStretch() const;
    qsizetype rangesKept(const QTextBlock& block, bool weightOnly) const;
    bool colorsFromStretch(const QTextBlock& block) const;
    void paintWithLongLines(QPaintEvent* e);
    bool drawLongLine(QPainter& painter, const QTextBlock& block, const QPointF& offset,
                      const QList<QTextLayout::FormatRange>& selections, const QRect& clip);
    bool layOutVisibleStretch(const QTextBlock& block, qreal left);
    QList<QTextLayout::FormatRange> stretchFormats(const QTextBlock& block,
                                                   const QList<QTextLayout::FormatRange>& formats, int from, int to);
    void drawVisibleColors();
    void keepShapedLines(const QTextBlock& firstBlock, int first, int last);
    void followBlockChange(int position, int added);
    void forgetFarColors();
    void setWrapping(LineWrapMode mode);

    // Blocks whose layout keeps its shaped glyphs between paints: the lines
    // on screen at the last paint, numbered as the document now stands.
    std::vector<int> m_shapedBlocks;
    int m_blockCount = 1;
    bool m_forgetQueued = false;
    // The viewport's width when Qt last laid the lines out for a width.
    int m_layoutWidth = 0;

    // Counts the changes after which Qt lays lines out again: text, colours.
    quint64 m_layoutGeneration = 0;
    bool m_longLineOnScreen = false;
    // Long lines' layouts hold their weights only (see colorsFromStretch).
    bool m_weightOnlyLongLines = false;
    // Whether bold moves no glyph in the editor's font, measured for it.
    QFont m_measuredFont;
    bool m_boldKeepsWidth = false;
    // The stretch of a long line that the view shows, laid out on its own
    // (see drawLongLine), and what it was made for.
    struct VisibleStretch {
        const QTextLayout* layout = nullptr;
        quint64 generation = 0;
        int scroll = -1;
        int width = -1;
        qreal lineWidth = -1;
        bool drawable = false;
        int from = 0;   // in the block
        qreal x = 0;    // of `from` in the block's layout
        std::unique_ptr<QTextLayout> text;
    };
    VisibleStretch m_stretch;

    friend class KeyAdapter;
    KeyAdapter* m_keys = nullptr;
    int m_caretBatches = 0;
    std::optional<QTextCursor> m_heldCaret;
    int m_rightMargin = noWrapMargin;
};

} // namespace platform
