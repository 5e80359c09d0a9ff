#include "platform/TextDocumentBox.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace platform {

namespace {

// A paragraph's bullet: a block property of ours, so that the plain-text
// editor needs no list objects.
constexpr int BulletProperty = QTextFormat::UserProperty + 1;

// Text as the document takes it: every line end one '\n'. Characters that
// QTextDocument itself would turn into paragraph or frame breaks are made
// line ends or replacement characters, so the CR LF copy never drifts.
QString toDocumentText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'\r') {
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
            out += u'\n';
        } else if (c == 0x2029) {
            out += u'\n';
        } else if (c == 0xFDD0 || c == 0xFDD1) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += s[i];
        }
    }
    return out;
}

QString paragraphsToCrLf(QString text)
{
    qsizetype count = 0;
    for (QChar c : std::as_const(text))
        count += (c == QChar::ParagraphSeparator || c == u'\n');
    if (count == 0)
        return text;
    QString out;
    out.reserve(text.size() + count);
    for (QChar c : std::as_const(text)) {
        if (c == QChar::ParagraphSeparator || c == u'\n')
            out += QLatin1String("\r\n");
        else
            out += c;
    }
    return out;
}

QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 toBgr(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

bool isBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }

Alignment toAlignment(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignJustify)
        return Alignment::Justify;
    if (h & Qt::AlignHCenter)
        return Alignment::Center;
    if (h & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

Qt::Alignment toQtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QString familyOf(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().value(0);
}

// Visits the character formats of [qs, qe) in order: the text fragments of
// each block and the paragraph separators between blocks. A separator's
// format is the one QTextBlock::charFormat() reports for the following block.
// fn(boxPos, boxLen, formatIndex): positions in the CR LF text, a separator
// being two characters long; the index is one of QTextDocument::allFormats().
template <class Fn>
void forEachFormatIndex(const QTextDocument* doc, int qs, int qe, Fn fn)
{
    if (qs >= qe)
        return;
    QTextBlock b = doc->findBlock(qs);
    qsizetype number = b.blockNumber();
    while (b.isValid() && b.position() < qe) {
        // Fragment positions cost a tree walk each; lengths add up instead.
        int start = b.position();
        for (auto it = b.begin(); !it.atEnd() && start < qe; ++it) {
            const QTextFragment frag = it.fragment();
            const int end = start + frag.length();
            const int fs = std::max(start, qs);
            const int fe = std::min(end, qe);
            if (fs < fe)
                fn(fs + number, qsizetype(fe - fs), frag.charFormatIndex());
            start = end;
        }
        const QTextBlock next = b.next();
        const int sep = b.position() + b.length() - 1;
        if (next.isValid() && sep >= qs && sep < qe)
            fn(sep + number, qsizetype(2), next.charFormatIndex());
        b = next;
        ++number;
    }
}

void appendRun(ColorRuns& runs, qsizetype start, qsizetype length, quint32 color, bool bold)
{
    if (length <= 0)
        return;
    if (!runs.isEmpty()) {
        ColorRun& last = runs.last();
        if (last.color == color && last.bold == bold && last.start + last.length == start) {
            last.length += length;
            return;
        }
    }
    runs.append(ColorRun{start, length, color, bold});
}

// The first run that ends after `pos`.
qsizetype runAfter(const ColorRuns& runs, qsizetype pos)
{
    auto it = std::upper_bound(runs.begin(), runs.end(), pos,
                               [](qsizetype p, const ColorRun& r) { return p < r.start + r.length; });
    return it - runs.begin();
}

// `runs` with [start, oldEnd) replaced by `fresh` (covering [start, start +
// its length)) and everything after shifted by `delta`.
ColorRuns spliceRuns(const ColorRuns& runs, qsizetype start, qsizetype oldEnd, qsizetype delta,
                     const ColorRuns& fresh)
{
    ColorRuns out;
    out.reserve(runs.size() + fresh.size() + 2);
    const qsizetype i = runAfter(runs, start);
    out.append(runs.constBegin(), runs.constBegin() + i);
    if (i < runs.size() && runs[i].start < start)
        appendRun(out, runs[i].start, start - runs[i].start, runs[i].color, runs[i].bold);
    for (const ColorRun& r : fresh)
        appendRun(out, r.start, r.length, r.color, r.bold);
    for (qsizetype k = runAfter(runs, oldEnd); k < runs.size(); ++k) {
        const ColorRun& r = runs[k];
        const qsizetype from = std::max(r.start, oldEnd);
        appendRun(out, from + delta, r.start + r.length - from, r.color, r.bold);
    }
    return out;
}

// `base` with the stretches of `changes` (ordered, not overlapping) laid over it.
ColorRuns overlayRuns(const ColorRuns& base, const ColorRuns& changes)
{
    if (changes.isEmpty())
        return base;
    const qsizetype from = changes.first().start;
    const qsizetype to = changes.last().start + changes.last().length;
    ColorRuns middle;
    qsizetype c = 0;
    for (qsizetype k = runAfter(base, from); k < base.size() && base[k].start < to; ++k) {
        const ColorRun& r = base[k];
        qsizetype pos = std::max(r.start, from);
        const qsizetype end = std::min(r.start + r.length, to);
        while (pos < end) {
            while (c < changes.size() && changes[c].start + changes[c].length <= pos)
                ++c;
            if (c < changes.size() && changes[c].start <= pos) {
                const qsizetype seg = std::min(end, changes[c].start + changes[c].length);
                appendRun(middle, pos, seg - pos, changes[c].color, changes[c].bold);
                pos = seg;
            } else {
                const qsizetype seg = c < changes.size() ? std::min(end, changes[c].start) : end;
                appendRun(middle, pos, seg - pos, r.color, r.bold);
                pos = seg;
            }
        }
    }
    return spliceRuns(base, from, to, 0, middle);
}

// The same with the formats themselves. Building a QTextCharFormat per
// fragment is the dominant cost on a whole page, so each distinct format is
// converted once.
template <class Fn>
void forEachFormat(const QTextDocument* doc, int qs, int qe, Fn fn)
{
    const QList<QTextFormat> formats = doc->allFormats();
    forEachFormatIndex(doc, qs, qe, [&](qsizetype pos, qsizetype len, int index) {
        static const QTextCharFormat none;
        fn(pos, len, index >= 0 && index < formats.size() ? formats[index].toCharFormat() : none);
    });
}

} // namespace

TextDocumentBox::TextDocumentBox(QTextDocument* doc)
    : m_doc(doc)
{
    // Undo is the document window's own (snapshots of text and colours).
    m_doc->setUndoRedoEnabled(false);
    m_text = paragraphsToCrLf(m_doc->toRawText());
    m_connection = QObject::connect(m_doc, &QTextDocument::contentsChange, m_doc,
                     [this](int pos, int removed, int added) { onContentsChange(pos, removed, added); });
}

TextDocumentBox::~TextDocumentBox()
{
    // The document may already be gone (the buffer owns it as a member).
    QObject::disconnect(m_connection);
}

qsizetype TextDocumentBox::toBoxPosition(int qtPos) const
{
    const int last = m_doc->characterCount() - 1;
    qtPos = std::clamp(qtPos, 0, last);
    return qtPos + m_doc->findBlock(qtPos).blockNumber();
}

int TextDocumentBox::toQtPosition(qsizetype pos) const
{
    pos = std::clamp<qsizetype>(pos, 0, m_text.size());
    // The block holding pos is the last whose start (Qt start + number) is at
    // or before it; its number is at most that of the Qt position pos.
    const int last = m_doc->characterCount() - 1;
    int lo = 0;
    int hi = m_doc->findBlock(int(std::min<qsizetype>(pos, last))).blockNumber();
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (m_doc->findBlockByNumber(mid).position() + mid <= pos)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock b = m_doc->findBlockByNumber(lo);
    const qsizetype offset = std::min<qsizetype>(pos - (b.position() + lo), b.length() - 1);
    return b.position() + int(offset);
}

void TextDocumentBox::onContentsChange(int position, int /*removed*/, int added)
{
    if (m_formatOnly > 0) {
        if (!m_applyingRuns)
            updateRuns(position, added, m_text.size());
        return;
    }
    const qsizetype oldSize = m_text.size();
    // Everything after position + added is unchanged, so the CR LF copy keeps
    // its tail and only the span in between is taken from the document.
    const int last = m_doc->characterCount() - 1;
    const int a = std::clamp(position, 0, last);
    const int b = std::clamp(position + added, a, last);
    const qsizetype start = toBoxPosition(a);
    const qsizetype newTotal = qsizetype(last) + m_doc->blockCount() - 1;
    const qsizetype tail = newTotal - toBoxPosition(b);
    const qsizetype oldLength = m_text.size() - tail - start;
    QTextCursor c(m_doc);
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
    const QString span = paragraphsToCrLf(c.selectedText());
    if (oldLength < 0) {
        // A notice that does not fit the copy: take the whole text again.
        m_text = paragraphsToCrLf(m_doc->toRawText());
        m_runsValid = false;
        notifyTextChanged();
        return;
    }
    if (oldLength == span.size() && QStringView(m_text).mid(start, oldLength) == span) {
        updateRuns(position, added, oldSize);
        return;  // a format change
    }
    m_text.replace(start, oldLength, span);
    updateRuns(position, added, oldSize);
    notifyTextChanged();
}

ColorRuns TextDocumentBox::walkColorRuns(int qs, int qe) const
{
    // Converting a format per fragment dominates on a whole page: each
    // distinct format is read once.
    ColorRuns runs;
    const QList<QTextFormat> formats = m_doc->allFormats();
    QVector<std::optional<std::pair<quint32, bool>>> cache(formats.size());
    forEachFormatIndex(m_doc, qs, qe, [&](qsizetype pos, qsizetype len, int index) {
        std::pair<quint32, bool> value{m_defaultFore, false};
        if (index >= 0 && index < formats.size()) {
            if (!cache[index]) {
                const QTextCharFormat f = formats[index].toCharFormat();
                cache[index] = std::pair{colorOf(f), isBold(f)};
            }
            value = *cache[index];
        }
        appendRun(runs, pos, len, value.first, value.second);
    });
    return runs;
}

// Takes the changed stretch afresh from the document, widened to whole lines
// with the line ends on both sides (a line end's format belongs to the line
// after it, which an edit may have changed), and splices it into the runs.
void TextDocumentBox::updateRuns(int position, int added, qsizetype oldSize)
{
    if (!m_runsValid)
        return;
    const int last = m_doc->characterCount() - 1;
    const int a = std::clamp(position, 0, last);
    const int b = std::clamp(position + added, a, last);
    const QTextBlock first = m_doc->findBlock(a);
    const QTextBlock lastBlock = m_doc->findBlock(b);
    const int qs = std::max(0, first.position() - 1);
    const int qe = std::min(last, lastBlock.position() + lastBlock.length());
    const qsizetype start = toBoxPosition(qs);
    const qsizetype newEnd = toBoxPosition(qe);
    const qsizetype delta = m_text.size() - oldSize;
    const qsizetype oldEnd = newEnd - delta;
    if (oldEnd < start || oldEnd > oldSize) {
        m_runsValid = false;
        return;
    }
    m_runs = spliceRuns(m_runs, start, oldEnd, delta, walkColorRuns(qs, qe));
}

void TextDocumentBox::notifyTextChanged()
{
    textModified();
    if (m_onTextChanged)
        m_onTextChanged();
}

void TextDocumentBox::setTextChangedHandler(std::function<void()> handler)
{
    m_onTextChanged = std::move(handler);
}

void TextDocumentBox::setText(const QString& text)
{
    const QString docText = toDocumentText(text);
    m_runsValid = false;
    ++m_formatOnly;
    m_doc->setPlainText(docText);
    --m_formatOnly;
    m_text = paragraphsToCrLf(docText);
    QTextCursor c(m_doc);
    c.setPosition(0);
    setBoxCursor(c);
    caretMoved();
    notifyTextChanged();
}

void TextDocumentBox::caretMoved()
{
    if (m_pending.properties().isEmpty())
        return;
    m_pending = QTextCharFormat();
}

qsizetype TextDocumentBox::SelStart() const
{
    return toBoxPosition(boxCursor().selectionStart());
}

qsizetype TextDocumentBox::SelLength() const
{
    const QTextCursor c = boxCursor();
    return toBoxPosition(c.selectionEnd()) - toBoxPosition(c.selectionStart());
}

void TextDocumentBox::select(qsizetype start, qsizetype len)
{
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    const qsizetype end = start + std::clamp<qsizetype>(len, 0, m_text.size() - start);
    QTextCursor c = boxCursor();
    c.setPosition(toQtPosition(start));
    c.setPosition(toQtPosition(end), QTextCursor::KeepAnchor);
    setBoxCursor(c);
    caretMoved();
}

void TextDocumentBox::setSelStart(qsizetype pos) { select(pos, 0); }

void TextDocumentBox::setSelLength(qsizetype len) { select(SelStart(), len); }

QString TextDocumentBox::SelText() const
{
    return m_text.mid(SelStart(), SelLength());
}

void TextDocumentBox::setSelText(const QString& text)
{
    QTextCursor c = boxCursor();
    QTextCharFormat format;
    if (c.hasSelection()) {
        format = charFormatAt(c.selectionStart());
    } else {
        format = insertionFormat();
        format.merge(m_pending);
    }
    c.insertText(toDocumentText(text), format);
    setBoxCursor(c);
    caretMoved();
}

QTextCharFormat TextDocumentBox::charFormatAt(int qtPos) const
{
    QTextCharFormat result;
    forEachFormat(m_doc, qtPos, qtPos + 1,
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) { result = f; });
    return result;
}

QTextCharFormat TextDocumentBox::insertionFormat() const
{
    const int caret = boxCursor().position();
    if (caret > 0)
        return charFormatAt(caret - 1);
    if (m_doc->characterCount() > 1)
        return charFormatAt(0);
    return QTextCharFormat();
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformCharValue(Get get) const
{
    const QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        QTextCharFormat f = insertionFormat();
        f.merge(m_pending);
        return get(f);
    }
    std::optional<T> value;
    bool mixed = false;
    forEachFormat(m_doc, c.selectionStart(), c.selectionEnd(),
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) {
                      if (mixed)
                          return;
                      const T v = get(f);
                      if (!value)
                          value = v;
                      else if (!(*value == v))
                          mixed = true;
                  });
    if (mixed)
        return std::nullopt;
    return value;
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformBlockValue(Get get) const
{
    const QTextCursor c = boxCursor();
    const int qs = c.selectionStart();
    const int qe = std::max(qs, c.selectionEnd() - 1);
    QTextBlock b = m_doc->findBlock(qs);
    const QTextBlock lastBlock = m_doc->findBlock(qe);
    const T value = get(b.blockFormat());
    while (b.isValid() && b != lastBlock) {
        b = b.next();
        if (!(get(b.blockFormat()) == value))
            return std::nullopt;
    }
    return value;
}

quint32 TextDocumentBox::colorOf(const QTextCharFormat& f) const
{
    const QBrush brush = f.foreground();
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || brush.style() == Qt::NoBrush)
        return m_defaultFore;
    return toBgr(brush.color());
}

void TextDocumentBox::changeCharFormat(const QTextCharFormat& change)
{
    QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        m_pending.merge(change);
        insertionFormatChanged(m_pending);
        return;
    }
    ++m_formatOnly;
    c.mergeCharFormat(change);
    --m_formatOnly;
}

std::optional<quint32> TextDocumentBox::SelColor() const
{
    return uniformCharValue<quint32>([this](const QTextCharFormat& f) { return colorOf(f); });
}

void TextDocumentBox::setSelColor(quint32 color)
{
    QTextCharFormat f;
    f.setForeground(toQColor(color));
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelBold() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return isBold(f); });
}

void TextDocumentBox::setSelBold(bool bold)
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelItalic() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void TextDocumentBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelUnderline() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void TextDocumentBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelStrike() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void TextDocumentBox::setSelStrike(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    changeCharFormat(f);
}

std::optional<QString> TextDocumentBox::SelFontName() const
{
    return uniformCharValue<QString>([this](const QTextCharFormat& f) {
        const QString family = familyOf(f);
        return family.isEmpty() ? m_defaultFontName : family;
    });
}

void TextDocumentBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    changeCharFormat(f);
}

std::optional<double> TextDocumentBox::SelFontSize() const
{
    return uniformCharValue<double>([this](const QTextCharFormat& f) {
        const double size = f.fontPointSize();
        return size > 0 ? size : m_defaultFontSize;
    });
}

void TextDocumentBox::setSelFontSize(double points)
{
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    changeCharFormat(f);
}

std::optional<Alignment> TextDocumentBox::SelAlignment() const
{
    return uniformBlockValue<Alignment>(
        [](const QTextBlockFormat& f) { return toAlignment(f.alignment()); });
}

void TextDocumentBox::setSelAlignment(Alignment alignment)
{
    QTextBlockFormat f;
    f.setAlignment(toQtAlignment(alignment));
    QTextCursor c = boxCursor();
    ++m_formatOnly;
    c.mergeBlockFormat(f);
    --m_formatOnly;
}

std::optional<bool> TextDocumentBox::SelBullet() const
{
    return uniformBlockValue<bool>(
        [](const QTextBlockFormat& f) { return f.boolProperty(BulletProperty); });
}

void TextDocumentBox::setSelBullet(bool on)
{
    QTextBlockFormat f;
    f.setProperty(BulletProperty, on);
    QTextCursor c = boxCursor();
    ++m_formatOnly;
    c.mergeBlockFormat(f);
    --m_formatOnly;
}

qsizetype TextDocumentBox::Find(const QString& text, qsizetype start, qsizetype end, bool matchCase)
{
    const qsizetype n = m_text.size();
    start = std::max<qsizetype>(start, 0);
    if (end < 0 || end > n)
        end = n;
    if (text.isEmpty() || start >= end || end - start < text.size())
        return -1;
    const qsizetype at = QStringView(m_text).mid(start, end - start)
                             .indexOf(text, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0)
        return -1;
    select(start + at, text.size());
    return start + at;
}

qsizetype TextDocumentBox::GetLineFromChar(qsizetype pos) const
{
    return m_doc->findBlock(toQtPosition(pos)).blockNumber();
}

qsizetype TextDocumentBox::lineCount() const { return m_doc->blockCount(); }

qsizetype TextDocumentBox::lineStart(qsizetype line) const
{
    const int number = int(std::clamp<qsizetype>(line, 0, m_doc->blockCount() - 1));
    return m_doc->findBlockByNumber(number).position() + number;
}

qsizetype TextDocumentBox::lineEnd(qsizetype line) const
{
    const int number = int(std::clamp<qsizetype>(line, 0, m_doc->blockCount() - 1));
    const QTextBlock b = m_doc->findBlockByNumber(number);
    return b.position() + number + b.length() - 1;
}

ColorRuns TextDocumentBox::colorRuns() const
{
    if (!m_runsValid) {
        m_runs = walkColorRuns(0, m_doc->characterCount() - 1);
        m_runsValid = true;
    }
    return m_runs;
}

void TextDocumentBox::applyColorRuns(const ColorRuns& target)
{
    const ColorRuns current = colorRuns();
    const qsizetype n = m_text.size();

    // The stretches where the target differs from the document, merged.
    ColorRuns changes;
    // A partial colouring starts in the middle: search for its first run.
    qsizetype j = target.isEmpty() ? 0 : std::max<qsizetype>(0, runAfter(current, target.first().start));
    for (const ColorRun& t : target) {
        qsizetype pos = std::max<qsizetype>(t.start, 0);
        const qsizetype end = std::min<qsizetype>(t.start + t.length, n);
        if (j < current.size() && current[j].start > pos) {
            // Unordered input: find the run holding pos again.
            auto it = std::upper_bound(current.begin(), current.end(), pos,
                                       [](qsizetype p, const ColorRun& r) { return p < r.start; });
            j = std::max<qsizetype>(0, (it - current.begin()) - 1);
        }
        while (pos < end) {
            while (j < current.size() && current[j].start + current[j].length <= pos)
                ++j;
            if (j >= current.size())
                break;
            const ColorRun& cur = current[j];
            const qsizetype segEnd = std::min(end, cur.start + cur.length);
            if (cur.color != t.color || cur.bold != t.bold) {
                if (!changes.isEmpty() && changes.last().start + changes.last().length == pos
                    && changes.last().color == t.color && changes.last().bold == t.bold)
                    changes.last().length += segEnd - pos;
                else
                    changes.append(ColorRun{pos, segEnd - pos, t.color, t.bold});
            }
            pos = segEnd;
        }
    }
    if (changes.isEmpty())
        return;

    // Changes come in increasing order: walk the blocks along with them
    // instead of searching for every position.
    QTextBlock block = m_doc->findBlock(toQtPosition(changes.first().start));
    qsizetype number = block.blockNumber();
    int blockPos = block.position();
    auto map = [&](qsizetype pos) {
        if (pos < blockPos + number)
            return toQtPosition(pos);
        for (;;) {
            const int len = block.length();
            const QTextBlock next = block.next();
            if (!next.isValid() || blockPos + len + number + 1 > pos)
                break;
            blockPos += len;
            block = next;
            ++number;
        }
        const qsizetype offset = std::min<qsizetype>(pos - (blockPos + number), block.length() - 1);
        return blockPos + int(offset);
    };

    QTextCursor c(m_doc);
    ++m_formatOnly;
    m_applyingRuns = true;
    // A line end takes one format: a stretch that starts or ends between its
    // CR and LF is taken from the CR, as the document applies it.
    auto snap = [&](qsizetype pos) {
        return pos > 0 && pos < n && m_text[pos] == u'\n' && m_text[pos - 1] == u'\r' ? pos - 1 : pos;
    };
    ColorRuns applied;
    c.beginEditBlock();
    for (const ColorRun& r : std::as_const(changes)) {
        const int qs = map(r.start);
        const int qe = map(r.start + r.length);
        if (qs >= qe)
            continue;
        const qsizetype from = snap(r.start);
        applied.append(ColorRun{from, snap(r.start + r.length) - from, r.color, r.bold});
        QTextCharFormat f;
        f.setForeground(toQColor(r.color));
        f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        c.setPosition(qs);
        c.setPosition(qe, QTextCursor::KeepAnchor);
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
    m_applyingRuns = false;
    --m_formatOnly;
    m_runs = overlayRuns(current, applied);
    m_runsValid = true;
}

void TextDocumentBox::setDefaultFormat(const QString& fontName, double sizePt, quint32 foreColor,
                                       quint32 backColor)
{
    m_defaultFontName = fontName;
    m_defaultFontSize = sizePt > 0 ? sizePt : 8.5;
    // Characters without a colour of their own read as the default one.
    if (m_defaultFore != foreColor)
        m_runsValid = false;
    m_defaultFore = foreColor;
    m_defaultBack = backColor;
    QFont font(fontName);
    if (fontName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(m_defaultFontSize);
    m_doc->setDefaultFont(font);
    defaultFormatChanged();
}

RichDocument TextDocumentBox::richDocument() const
{
    RichDocument d;
    d.text = m_text;
    d.defaultFontName = m_defaultFontName;
    d.defaultFontSize = m_defaultFontSize;
    forEachFormat(m_doc, 0, m_doc->characterCount() - 1,
                  [&](qsizetype pos, qsizetype len, const QTextCharFormat& f) {
                      CharFormat cf;
                      cf.color = colorOf(f);
                      cf.bold = isBold(f);
                      cf.italic = f.fontItalic();
                      cf.underline = f.fontUnderline();
                      cf.strike = f.fontStrikeOut();
                      cf.fontName = familyOf(f);
                      cf.fontSize = std::max(0.0, f.fontPointSize());
                      if (!d.runs.isEmpty() && d.runs.last().format == cf
                          && d.runs.last().start + d.runs.last().length == pos)
                          d.runs.last().length += len;
                      else
                          d.runs.append(FormatRun{pos, len, cf});
                  });
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        d.paragraphs.append(ParagraphFormat{toAlignment(bf.alignment()), bf.boolProperty(BulletProperty)});
    }
    return d;
}

void TextDocumentBox::setRichDocument(const RichDocument& d)
{
    m_runsValid = false;
    setDefaultFormat(d.defaultFontName, d.defaultFontSize, m_defaultFore, m_defaultBack);
    setText(d.text);
    QTextCursor c(m_doc);
    ++m_formatOnly;
    c.beginEditBlock();
    for (const FormatRun& r : d.runs) {
        const int qs = toQtPosition(r.start);
        const int qe = toQtPosition(r.start + r.length);
        if (qs >= qe)
            continue;
        QTextCharFormat f;
        f.setForeground(toQColor(r.format.color));
        f.setFontWeight(r.format.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(r.format.italic);
        f.setFontUnderline(r.format.underline);
        f.setFontStrikeOut(r.format.strike);
        if (!r.format.fontName.isEmpty())
            f.setFontFamilies(QStringList{r.format.fontName});
        if (r.format.fontSize > 0)
            f.setFontPointSize(r.format.fontSize);
        c.setPosition(qs);
        c.setPosition(qe, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
    }
    QTextBlock b = m_doc->begin();
    for (const ParagraphFormat& p : d.paragraphs) {
        if (!b.isValid())
            break;
        QTextBlockFormat bf;
        bf.setAlignment(toQtAlignment(p.alignment));
        bf.setProperty(BulletProperty, p.bullet);
        c.setPosition(b.position());
        c.setBlockFormat(bf);
        b = b.next();
    }
    c.endEditBlock();
    --m_formatOnly;
}

} // namespace platform
