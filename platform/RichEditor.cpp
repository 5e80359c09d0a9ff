#include "platform/RichEditor.h"

#include "platform/KeyAdapter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

RichEditor::RichEditor(QWidget* parent)
    : QPlainTextEdit(parent)
    , TextDocumentBox(QPlainTextEdit::document())
{
    setUndoRedoEnabled(false);
    setWrapping(NoWrap);
    // Dropped files belong to the main window, which opens them.
    setAcceptDrops(false);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });
    connect(QPlainTextEdit::document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { followBlockChange(position, added); });
    m_blockCount = QPlainTextEdit::document()->blockCount();
}

RichEditor::~RichEditor()
{
    if (m_keys)
        m_keys->m_editor = nullptr;
}

int RichEditor::firstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

void RichEditor::setFirstVisibleLine(int line)
{
    // The scroll bar counts display lines; unwrapped blocks count one each.
    const QTextBlock b = QPlainTextEdit::document()->findBlockByNumber(
        std::clamp(line, 0, QPlainTextEdit::document()->blockCount() - 1));
    verticalScrollBar()->setValue(b.firstLineNumber());
}

QRect RichEditor::caretRect() const
{
    return m_heldCaret ? cursorRect(*m_heldCaret) : cursorRect();
}

void RichEditor::setBoxCursor(const QTextCursor& c)
{
    if (m_caretBatches > 0)
        m_heldCaret = c;
    else
        setTextCursor(c);
}

RichEditor::CaretBatch::~CaretBatch()
{
    if (--m_editor.m_caretBatches > 0 || !m_editor.m_heldCaret)
        return;
    const QTextCursor c = *m_editor.m_heldCaret;
    m_editor.m_heldCaret.reset();
    m_editor.setTextCursor(c);
}

void RichEditor::setRightMargin(int twips)
{
    m_rightMargin = twips;
    setWrapping(twips < noWrapMargin ? WidgetWidth : NoWrap);
}

void RichEditor::setWrapping(LineWrapMode mode)
{
    if (mode == lineWrapMode())
        return;
    setLineWrapMode(mode);
    m_layoutWidth = viewport()->width();
}

// Lines that never wrap don't depend on the editor's width, yet Qt lays every
// line of the page out again whenever the width changes: on a 20 MB page each
// step of a splitter drag, or maximizing the window, cost 80 ms. Unwrapped,
// a width change only moves the scroll bars, unless the editor gets narrower
// than the width Qt last laid the lines out for: the page is at least that
// wide, and would scroll on into nothing. That width is mostly the editor's
// first, before it is shown, so it seldom comes to that.
void RichEditor::resizeEvent(QResizeEvent* e)
{
    const int width = e->size().width();
    if (lineWrapMode() == NoWrap && e->oldSize().width() != width && width >= m_layoutWidth) {
        QResizeEvent heightOnly(e->size(), QSize(width, e->oldSize().height()));
        QPlainTextEdit::resizeEvent(&heightOnly);
        return;
    }
    QPlainTextEdit::resizeEvent(e);
    if (e->oldSize().width() != width)
        m_layoutWidth = width;
}

void RichEditor::insertionFormatChanged(const QTextCharFormat& f)
{
    mergeCurrentCharFormat(f);
}

void RichEditor::defaultFormatChanged()
{
    setFont(QPlainTextEdit::document()->defaultFont());
    QPalette p = palette();
    const quint32 fore = defaultForeColor();
    p.setColor(QPalette::Text, QColor(int(fore & 0xFF), int((fore >> 8) & 0xFF), int((fore >> 16) & 0xFF)));
    const quint32 back = defaultBackColor();
    p.setColor(QPalette::Base, QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF)));
    setPalette(p);
}

void RichEditor::colorsChanged()
{
    // A long line drawn from its stretch may show new colours with its
    // layout unchanged.
    ++m_layoutGeneration;
    viewport()->update();
}

namespace {

// Lines drawn, and screens of lines kept beside the screen, before the lines
// far from it give up their formats: a few megabytes of formats at most.
constexpr qsizetype forgetColorsAfter = 4096;
constexpr int keptBesideScreen = 256;

// Lines longer than this are drawn from what the view shows of them.
constexpr int longLine = 16384;

// The most stretches of colour or weight a long line's layout holds. Qt
// splits the line's runs at each stretch's ends one by one, moving all the
// runs after each split: a key in a minified page of 4 MB, every colour
// in its layout, took 20 s. Past these the line shows its text
// plain, or, where the view draws the colours itself, not bold.
constexpr qsizetype longLineRanges = 2048;

// Whether the font's bold glyphs are as wide as its others: then a long
// line's layout, whose glyphs the view draws itself, needs no weights.
bool boldKeepsWidth(const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF regular(font);
    const QFontMetricsF heavy(bold);
    for (QChar c : QStringView(u"M<i.\u00e9"))
        if (regular.horizontalAdvance(c) != heavy.horizontalAdvance(c))
            return false;
    return true;
}

bool drawsAsWritten(QStringView text);

} // namespace

// What of a long line's formats its layout holds: its colours and weights
// up to a point, or (see colorsFromStretch) its weights alone, or nothing.
qsizetype RichEditor::rangesKept(const QTextBlock& block, bool weightOnly) const
{
    if (block.length() <= longLine)
        return -1;
    return weightOnly && m_boldKeepsWidth ? 0 : longLineRanges;
}

bool RichEditor::drawsLongLinesFromStretch() const
{
    return lineWrapMode() == NoWrap && !overwriteMode();
}

// Whether a long line's layout may hold only its weights, its colours drawn
// from the stretch in view: only where the stretch is always drawn, and
// where colours cannot move a glyph. Qt shapes each run of one format on its
// own, so a proportional font's kerning changes where a colour changes;
// a fixed-pitch font's glyphs stand where they stand whatever the colours.
bool RichEditor::colorsFromStretch(const QTextBlock& block) const
{
    if (!m_weightOnlyLongLines || block.length() <= longLine || !block.layout()->preeditAreaText().isEmpty())
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormatIndex() != block.charFormatIndex())
            return false;
    return drawsAsWritten(block.text());
}

void RichEditor::paintEvent(QPaintEvent* e)
{
    // A line whose layout holds its weights only would be drawn without its
    // colours by Qt: its formats are given again when how lines are drawn
    // changes.
    const bool weightOnly = drawsLongLinesFromStretch() && QFontInfo(font()).fixedPitch();
    if (font() != m_measuredFont) {
        m_measuredFont = font();
        m_boldKeepsWidth = boldKeepsWidth(m_measuredFont);
        redrawAllColors();
    }
    if (weightOnly != m_weightOnlyLongLines) {
        m_weightOnlyLongLines = weightOnly;
        redrawAllColors();
    }
    drawVisibleColors();
    if (m_longLineOnScreen && drawsLongLinesFromStretch())
        paintWithLongLines(e);
    else
        QPlainTextEdit::paintEvent(e);
    // After the paint, not in it: the lines given up are laid out again.
    if (linesDrawnSinceForgetting() > forgetColorsAfter && !m_forgetQueued) {
        m_forgetQueued = true;
        QMetaObject::invokeMethod(this, &RichEditor::forgetFarColors, Qt::QueuedConnection);
    }
}

void RichEditor::forgetFarColors()
{
    m_forgetQueued = false;
    if (m_shapedBlocks.empty())
        return;
    forgetColorsOutside(qsizetype(m_shapedBlocks.front()) - keptBesideScreen,
                        qsizetype(m_shapedBlocks.back()) + keptBesideScreen);
}

// Colours reach a block's layout only when the block is about to be shown:
// a whole page's colouring then costs what the screen shows, not what the
// page holds. A block whose formats change is laid out again (bold is wider).
void RichEditor::drawVisibleColors()
{
    const QTextBlock firstBlock = firstVisibleBlock();
    QTextBlock block = firstBlock;
    const qreal bottom = viewport()->rect().bottom();
    const int first = block.blockNumber();
    int last = first - 1;
    int from = -1;
    int to = -1;
    // Each block's place from the one before it, as the paint itself goes:
    // asking the editor for each block's place walks from the top again.
    qreal top = block.isValid() ? blockBoundingGeometry(block).translated(contentOffset()).top() : 0;
    m_longLineOnScreen = false;
    while (block.isValid() && top <= bottom) {
        const qreal height = blockBoundingRect(block).height();
        m_longLineOnScreen = m_longLineOnScreen || block.length() > longLine;
        const bool weightOnly = !colorsDrawn(last + 1) && colorsFromStretch(block);
        if (drawColors(block, last + 1, weightOnly, rangesKept(block, weightOnly))) {
            if (from < 0)
                from = block.position();
            to = block.position() + block.length();
        }
        ++last;
        top += height;
        block = block.next();
    }
    if (from >= 0) {
        QPlainTextEdit::document()->markContentsDirty(from, to - from);
        ++m_layoutGeneration;
    }
    keepShapedLines(firstBlock, first, last);
}

// What QPlainTextEdit's own paint does, but for lines longer than the
// screen: Qt draws every glyph of a line at each paint, however little of it
// shows, and a minified page on one line took seconds a paint, the caret's
// blink included. Those lines are drawn from the stretch the view shows.
void RichEditor::paintWithLongLines(QPaintEvent* e)
{
    QTextDocument* doc = QPlainTextEdit::document();
    QPainter painter(viewport());
    QPointF offset(contentOffset());
    QRect er = e->rect();
    const QRect viewportRect = viewport()->rect();
    const bool editable = !isReadOnly();
    const qreal maximumWidth = doc->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    // The right margin stays clear of selections drawn the full width.
    const int maxX = int(offset.x() + std::max<qreal>(viewportRect.width(), maximumWidth)
                         - doc->documentMargin() + cursorWidth());
    er.setRight(std::min(er.right(), maxX));
    painter.setClipRect(er);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());

    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        QTextLayout* layout = block.layout();
        if (!block.isVisible()) {
            offset.ry() += r.height();
            continue;
        }
        if (r.bottom() >= er.top() && r.top() <= er.bottom()) {
            const QBrush bg = block.blockFormat().background();
            if (bg != Qt::NoBrush) {
                QRectF contentsRect = r;
                contentsRect.setWidth(std::max(r.width(), maximumWidth));
                painter.fillRect(contentsRect, bg);
            }
            QList<QTextLayout::FormatRange> selections;
            const int blpos = block.position();
            const int bllen = block.length();
            for (const QAbstractTextDocumentLayout::Selection& range : context.selections) {
                const int selStart = range.cursor.selectionStart() - blpos;
                const int selEnd = range.cursor.selectionEnd() - blpos;
                if (selStart < bllen && selEnd > 0 && selEnd > selStart) {
                    selections.append(QTextLayout::FormatRange{selStart, selEnd - selStart, range.format});
                } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                           && block.contains(range.cursor.position())) {
                    const QTextLine l = layout->lineForTextPosition(range.cursor.position() - blpos);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), range.format};
                    if (o.start + o.length == bllen - 1)
                        ++o.length;  // the line end
                    selections.append(o);
                }
            }
            if (!drawLongLine(painter, block, offset, selections, er))
                layout->draw(&painter, offset, selections, er);
            const bool drawCursor = (editable || (textInteractionFlags() & Qt::TextSelectableByKeyboard))
                                    && context.cursorPosition >= blpos && context.cursorPosition < blpos + bllen;
            if (drawCursor || (editable && context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty())) {
                int cpos = context.cursorPosition;
                cpos = cpos < -1 ? layout->preeditAreaPosition() - (cpos + 2) : cpos - blpos;
                layout->drawCursor(&painter, offset, cpos, cursorWidth());
            }
        }
        offset.ry() += r.height();
        if (offset.y() > viewportRect.height())
            break;
    }
}

namespace {

constexpr int longestRun = 4096;

// Qt begins a new run of glyphs where a colour changes, after a tab and
// every 4096 characters of one colour; each run is shaped on its own. The
// last such start at or before `pos` (`afterTab` is where the last tab
// within a run's length before it ends, or 0): the stretch drawn begins
// there, so that it is shaped as the whole line is.
int runStartBefore(const QList<QTextLayout::FormatRange>& formats, int pos, int afterTab)
{
    int boundary = 0;
    auto it = std::upper_bound(formats.begin(), formats.end(), pos,
                               [](int p, const QTextLayout::FormatRange& f) { return p < f.start; });
    if (it != formats.begin()) {
        --it;
        boundary = pos < it->start + it->length ? it->start : it->start + it->length;
    }
    boundary = std::max(boundary, afterTab);
    return boundary + (pos - boundary) / longestRun * longestRun;
}

// Tab stops for a stretch of a line that begins `offset` pixels after the
// line's start and is at most `width` wide: Qt measures the stops from the
// line's start, and would measure the stretch's from the stretch's.
QList<QTextOption::Tab> tabStopsFrom(qreal offset, qreal distance, qreal width)
{
    if (distance <= 0)
        distance = 80;  // Qt's own when none is set
    QList<QTextOption::Tab> stops;
    for (qreal stop = std::floor(offset / distance + 1) * distance; stop - offset <= width + distance;
         stop += distance)
        stops.append(QTextOption::Tab(stop - offset, QTextOption::LeftTab));
    return stops;
}

// The formats of [from, to) among a layout's, counted from `from`.
QList<QTextLayout::FormatRange> formatsWithin(const QList<QTextLayout::FormatRange>& formats, int from, int to)
{
    QList<QTextLayout::FormatRange> within;
    auto it = std::upper_bound(formats.begin(), formats.end(), from,
                               [](int p, const QTextLayout::FormatRange& f) { return p < f.start + f.length; });
    for (; it != formats.end() && it->start < to; ++it) {
        const int a = std::max(it->start, from);
        const int b = std::min(it->start + it->length, to);
        if (a < b)
            within.append(QTextLayout::FormatRange{a - from, b - a, it->format});
    }
    return within;
}

// Right-to-left text is shown in another order than it is stored.
bool drawsAsWritten(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x590) {
            switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            case QChar::DirAN:
                return false;
            default:
                break;
            }
        }
    }
    return true;
}

} // namespace

// The stretch of the block's line from just before the view's left edge to
// past its right edge, laid out on its own with the line's colours, placed
// where Qt places it in the whole line: glyph for glyph the same picture.
bool RichEditor::layOutVisibleStretch(const QTextBlock& block, qreal left)
{
    VisibleStretch& s = m_stretch;
    s.drawable = false;
    s.text.reset();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineAt(0);
    // A format of the text itself (rather than a colour) would have to be
    // carried over too: such lines are drawn as Qt draws them.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormatIndex() != block.charFormatIndex())
            return false;
    constexpr int beside = 16;  // characters drawn beyond each edge
    const int textLength = block.length() - 1;
    const int first = line.xToCursor(left, QTextLine::CursorBetweenCharacters);
    const QList<QTextLayout::FormatRange> formats = layout->formats();
    const int start = std::max(0, first - beside);
    QTextCursor c(QPlainTextEdit::document());
    c.setPosition(block.position() + std::max(0, start - longestRun));
    c.setPosition(block.position() + start, QTextCursor::KeepAnchor);
    const int tab = int(c.selectedText().lastIndexOf(u'\t'));
    const int from = runStartBefore(formats, start, tab < 0 ? 0 : std::max(0, start - longestRun) + tab + 1);
    const qreal x = line.cursorToX(from);
    const qreal right = left + viewport()->width();
    const QFontMetricsF metrics(QPlainTextEdit::document()->defaultFont());
    // At least a character a pixel is shown; the stretch grows if not.
    for (int length = viewport()->width() + 2 * beside;; length *= 2) {
        const int to = std::min(textLength, std::max(first, from) + length);
        c.setPosition(block.position() + from);
        c.setPosition(block.position() + to, QTextCursor::KeepAnchor);
        const QString text = c.selectedText();
        if (!drawsAsWritten(text))
            return false;
        auto stretch = std::make_unique<QTextLayout>(text, QPlainTextEdit::document()->defaultFont());
        QTextOption option = layout->textOption();
        option.setWrapMode(QTextOption::NoWrap);
        if (text.contains(u'\t')) {
            if (!option.tabs().isEmpty())
                return false;
            option.setTabs(tabStopsFrom(x - line.x(), option.tabStopDistance(),
                                        2 * (to - from) * std::max(metrics.maxWidth(), option.tabStopDistance())));
        }
        stretch->setTextOption(option);
        stretch->setFormats(stretchFormats(block, formats, from, to));
        stretch->setCacheEnabled(true);
        stretch->beginLayout();
        QTextLine l = stretch->createLine();
        if (l.isValid()) {
            l.setLineWidth(line.width());
            l.setPosition(QPointF(x, 0));
        }
        stretch->endLayout();
        if (!l.isValid())
            return false;
        if (to == textLength || x + l.naturalTextWidth() >= right + beside) {
            s.from = from;
            s.x = x;
            s.text = std::move(stretch);
            s.drawable = true;
            return true;
        }
    }
}

// The formats of the stretch [from, to) of a long line, counted from `from`:
// the glyphs must stand where they stand in the line. A layout holding
// colours is drawn as it is. One holding weights alone has its colours
// from the lines' model, bold only as far as the layout holds weights.
QList<QTextLayout::FormatRange> RichEditor::stretchFormats(const QTextBlock& block,
                                                           const QList<QTextLayout::FormatRange>& formats,
                                                           int from, int to)
{
    const bool colored = std::any_of(formats.begin(), formats.end(), [](const QTextLayout::FormatRange& f) {
        return f.format.hasProperty(QTextFormat::ForegroundBrush);
    });
    if (colored)
        return formatsWithin(formats, from, to);
    QList<QTextLayout::FormatRange> ranges = colorFormats(block.blockNumber(), from, to);
    if (formats.size() < longLineRanges)
        return ranges;
    const int weightsEnd = formats.back().start + formats.back().length;
    for (QTextLayout::FormatRange& r : ranges)
        if (from + r.start >= weightsEnd && r.format.hasProperty(QTextFormat::FontWeight))
            r.format.clearProperty(QTextFormat::FontWeight);
    return ranges;
}

// A line of one block longer than the screen, drawn from the stretch the
// view shows. False when it is to be drawn as Qt draws it.
bool RichEditor::drawLongLine(QPainter& painter, const QTextBlock& block, const QPointF& offset,
                              const QList<QTextLayout::FormatRange>& selections, const QRect& clip)
{
    QTextLayout* layout = block.layout();
    if (block.length() <= longLine || layout->lineCount() != 1 || !layout->preeditAreaText().isEmpty())
        return false;
    const QTextLine line = layout->lineAt(0);
    const QPointF origin = offset + layout->position();
    const int scroll = horizontalScrollBar()->value();
    VisibleStretch& s = m_stretch;
    if (s.layout != layout || s.generation != m_layoutGeneration || s.scroll != scroll
        || s.width != viewport()->width() || s.lineWidth != line.naturalTextWidth()) {
        s.layout = layout;
        s.generation = m_layoutGeneration;
        s.scroll = scroll;
        s.width = viewport()->width();
        s.lineWidth = line.naturalTextWidth();
        layOutVisibleStretch(block, -origin.x());
    }
    if (!s.drawable)
        return false;
    const QTextLine shown = s.text->lineAt(0);
    const int length = s.text->text().size();
    const bool toLineEnd = s.from + length == block.length() - 1;
    QList<QTextLayout::FormatRange> within;
    for (const QTextLayout::FormatRange& r : selections) {
        const int a = std::max(0, r.start - s.from);
        // Past the stretch's end only where the line itself ends there.
        const int b = std::min(r.start + r.length - s.from, toLineEnd ? length + 1 : length);
        if (a < b)
            within.append(QTextLayout::FormatRange{a, b - a, r.format});
    }
    const QPointF at(origin.x(), origin.y() + line.y() + line.ascent() - shown.ascent());
    if (within.isEmpty() || (shown.ascent() == line.ascent() && shown.descent() == line.descent())) {
        s.text->draw(&painter, at, within, clip);
        return true;
    }
    // Selections are as high as the line, and the stretch's line is lower
    // (a taller glyph stands elsewhere in it): each selection's ground is
    // laid the line's height, and its text drawn over it as selected.
    s.text->draw(&painter, at, {}, clip);
    const QRectF lineRect(origin.x() + line.x(), origin.y() + line.y(), line.width(), line.height());
    for (const QTextLayout::FormatRange& r : within) {
        QRectF ground = lineRect;
        if (!r.format.hasProperty(QTextFormat::FullWidthSelection)) {
            // The line end shows selected as a space.
            const qreal left = shown.cursorToX(r.start);
            const qreal right = r.start + r.length > length
                                    ? shown.cursorToX(length) + QFontMetricsF(font()).horizontalAdvance(u' ')
                                    : shown.cursorToX(r.start + r.length);
            ground.setLeft(origin.x() + left);
            ground.setRight(origin.x() + right);
        } else {
            ground.setLeft(clip.left());
            ground.setRight(clip.right() + 1);
        }
        ground = ground.intersected(QRectF(clip));
        if (ground.isEmpty())
            continue;
        painter.save();
        painter.fillRect(ground, r.format.background());
        painter.setClipRect(ground, Qt::IntersectClip);
        s.text->draw(&painter, at, {QTextLayout::FormatRange{0, length, r.format}}, clip);
        painter.restore();
    }
    return true;
}

namespace {

// The characters of the lines on screen whose glyphs are kept, together.
// Glyphs take about 40 bytes a character: a screen of ordinary lines keeps
// a few thousand, and one line of a minified page of up to 4 MB (160 MB of
// glyphs) is kept too. Without its glyphs a line is shaped whole at every
// paint, the caret's blink included, as Qt does: a 1.7 MB line took 0.5 s
// a paint, and a page on one 8 MB line kept the program busy for good.
// Lines past what is left are shaped afresh as before. A line counts its
// end too, and a page of 4 MB on one line has a few short lines beside it.
constexpr qsizetype shapedCharacters = 4 * 1024 * 1024 + longLine;

void dropShapes(QTextLayout* layout)
{
    layout->setCacheEnabled(false);
    // An empty layout pass frees what the layout holds; the block is laid
    // out again when it is next needed, as after any edit.
    layout->beginLayout();
    layout->endLayout();
}

} // namespace

// Coloured text is split into many runs, and Qt shapes every run again at
// each paint unless the layout keeps its glyphs. The lines on screen keep
// them, so a keystroke reshapes only the line it changed; lines that leave
// the screen give them up, so memory stays that of one screen.
void RichEditor::keepShapedLines(const QTextBlock& firstBlock, int first, int last)
{
    const std::vector<int> before = std::move(m_shapedBlocks);
    m_shapedBlocks.clear();
    QTextBlock lastBlock;
    QTextBlock b = firstBlock;
    qsizetype shaped = 0;
    for (int number = first; number <= last && b.isValid(); ++number, b = b.next()) {
        lastBlock = b;
        QTextLayout* layout = b.layout();
        shaped += b.length();
        if (shaped > shapedCharacters) {
            if (layout->cacheEnabled())
                dropShapes(layout);
            continue;
        }
        layout->setCacheEnabled(true);
        m_shapedBlocks.push_back(number);
    }
    // The lines that left the screen, mostly a few beside it: reached from
    // its first or last line rather than searched for among all the lines.
    constexpr int nearby = 64;
    for (int number : before) {
        if (number >= first && number <= last)
            continue;
        QTextBlock gone;
        if (number < first && first - number <= nearby && firstBlock.isValid()) {
            gone = firstBlock;
            for (int k = first; k > number && gone.isValid(); --k)
                gone = gone.previous();
        } else if (number > last && number - last <= nearby && lastBlock.isValid()) {
            gone = lastBlock;
            for (int k = last; k < number && gone.isValid(); ++k)
                gone = gone.next();
        } else {
            gone = QPlainTextEdit::document()->findBlockByNumber(number);
        }
        if (gone.isValid() && gone.layout()->cacheEnabled())
            dropShapes(gone.layout());
    }
}

// Keeps the numbers of the blocks holding glyphs right across an edit.
// Blocks before the change keep theirs, blocks after it move with the
// count; a block the change ran through is now at its start or its end.
void RichEditor::followBlockChange(int position, int added)
{
    ++m_layoutGeneration;
    QTextDocument* doc = QPlainTextEdit::document();
    // An edit within a long line: Qt lays the line out once after this, so
    // the formats it is to hold go in now rather than at the paint, which
    // would lay it out a second time.
    if (const QTextBlock block = doc->findBlock(position);
        block.isValid() && block.length() > longLine && block.contains(position + added)) {
        const int number = block.blockNumber();
        if (!colorsDrawn(number)) {
            const bool weightOnly = colorsFromStretch(block);
            drawColors(block, number, weightOnly, rangesKept(block, weightOnly));
        }
    }
    const int count = doc->blockCount();
    const int moved = count - m_blockCount;
    m_blockCount = count;
    if (m_shapedBlocks.empty())
        return;
    const int end = doc->characterCount() - 1;
    const int start = doc->findBlock(std::clamp(position, 0, end)).blockNumber();
    const int addedBlocks = doc->findBlock(std::clamp(position + added, 0, end)).blockNumber() - start;
    const int removedBlocks = addedBlocks - moved;
    std::vector<int> numbers;
    numbers.reserve(m_shapedBlocks.size() + 1);
    for (int number : m_shapedBlocks) {
        if (number < start) {
            numbers.push_back(number);
        } else if (number > start + removedBlocks) {
            numbers.push_back(number + moved);
        } else {
            numbers.push_back(start);
            numbers.push_back(start + addedBlocks);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    m_shapedBlocks = std::move(numbers);
}

void RichEditor::keyPressEvent(QKeyEvent* e)
{
    if (m_keys)
        m_keys->keyPress(e);
    else
        QPlainTextEdit::keyPressEvent(e);
}

void RichEditor::keyReleaseEvent(QKeyEvent* e)
{
    if (m_keys)
        m_keys->keyRelease(e);
    else
        QPlainTextEdit::keyReleaseEvent(e);
}

void RichEditor::inputMethodEvent(QInputMethodEvent* e)
{
    const bool composing = !textCursor().block().layout()->preeditAreaText().isEmpty();
    if (m_keys)
        m_keys->inputMethod(e);
    else
        QPlainTextEdit::inputMethodEvent(e);
    // Qt draws a line being composed: it needs its colours in its layout.
    if (composing != !textCursor().block().layout()->preeditAreaText().isEmpty())
        redrawAllColors();
}

// The middle button would paste the X selection behind the program's back
// (no undo step, no colouring).
void RichEditor::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(e);
}

void RichEditor::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(e);
}

} // namespace platform
