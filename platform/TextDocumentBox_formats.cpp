// Character and paragraph formats of the selection, or of the text typed next.
#include "platform/TextDocumentBox.h"
#include "platform/TextDocumentBoxDetail.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace platform {

using namespace boxdetail;

namespace {

// A format change that sets one of the character's on-off properties.
QTextCharFormat changeOf(void (QTextCharFormat::*set)(bool), bool on)
{
    // A fresh format carries only the one property set here, so merging it changes nothing else.
    QTextCharFormat f;
    (f.*set)(on);
    return f;
}

} // namespace

QTextCharFormat TextDocumentBox::charFormatAt(int qtPos) const
{
    QTextCharFormat result;
    // The range is one character, so the callback keeps a single format; at a block's end that is
    // the separator's, which is the next block's character format.
    forEachFormat(m_doc, qtPos, qtPos + 1,
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) { result = f; });
    return result;
}

QTextCharFormat TextDocumentBox::insertionFormat() const
{
    const int caret = boxCursor().position();
    // Typed text follows the character before the caret.
    if (caret > 0)
        return charFormatAt(caret - 1);
    // characterCount includes the closing paragraph separator, so above 1 means the document has
    // text and the first character's format is used.
    if (m_doc->characterCount() > 1)
        return charFormatAt(0);
    return QTextCharFormat();
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformCharValue(Get get) const
{
    const QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        // With no selection the answer is what typing would give: the inherited format with the
        // pending formats laid over it.
        QTextCharFormat f = insertionFormat();
        f.merge(m_pending);
        return get(f);
    }
    std::optional<T> value;
    bool mixed = false;
    forEachFormat(m_doc, c.selectionStart(), c.selectionEnd(),
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) {
                      // Once two values differ, the rest of the walk is skipped and the result is
                      // nullopt.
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
    // The selection end is pulled back by one, so a selection ending just at a block's start
    // leaves that block out. With selection [0,6) over "hello" and a second block at 6, qe is 5
    // and only the first block is compared. With no selection qe equals qs.
    const int qe = std::max(qs, c.selectionEnd() - 1);
    QTextBlock b = m_doc->findBlock(qs);
    const QTextBlock lastBlock = m_doc->findBlock(qe);
    // Each block from the first through lastBlock must give the first block's value.
    const T value = get(b.blockFormat());
    while (b.isValid() && b != lastBlock) {
        b = b.next();
        if (!(get(b.blockFormat()) == value))
            return std::nullopt;
    }
    return value;
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformColorValue(Get get) const
{
    // Uncoloured text counts as the default foreground, so it matches text coloured that colour
    // explicitly.
    auto shown = [this](ColorModel::Format f) {
        if (f.color == ColorModel::NoColor)
            f.color = m_defaultFore;
        return f;
    };
    const qsizetype start = SelStart();
    const qsizetype length = SelLength();
    if (length == 0)
        return get(shown(newTextFormat(start, 0)));
    std::optional<T> value;
    bool mixed = false;
    const qsizetype line = GetLineFromChar(start);
    m_colors.forEach(line, start - lineStart(line), length, [&](qsizetype, ColorModel::Format f) {
        const T v = get(shown(f));
        if (!value)
            value = v;
        else if (!(*value == v))
            mixed = true;
    });
    if (mixed)
        return std::nullopt;
    return value;
}

void TextDocumentBox::changeCharFormat(const QTextCharFormat& change)
{
    QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        // Pending formats add up until the caret moves and caretMoved drops them.
        m_pending.merge(change);
        insertionFormatChanged(m_pending);
        return;
    }
    // m_formatOnly stays raised during the merge, marking the document's change as the box's own
    // format change rather than an edit of its text.
    ++m_formatOnly;
    c.mergeCharFormat(change);
    --m_formatOnly;
}

void TextDocumentBox::changeSelColor(ColorModel::Format format, bool setColor, bool setBold)
{
    const qsizetype length = SelLength();
    if (length == 0) {
        // Only the property being set is stored as pending; the other one keeps its earlier
        // pending value or none.
        if (setColor)
            m_pendingColor = quint32(format.color);
        if (setBold)
            m_pendingBold = bool(format.bold);
        return;
    }
    // onlyDiffering is false, so every part of the selection takes the new value, whatever it had
    // before.
    overlayColors({ColorRun{SelStart(), length, format.color, format.bold}}, setColor, setBold, false);
}

std::optional<quint32> TextDocumentBox::SelColor() const
{
    return uniformColorValue<quint32>([](ColorModel::Format f) { return f.color; });
}

void TextDocumentBox::setSelColor(quint32 color)
{
    // Only the low 24 bits are kept; the bold flag is ignored because setBold is false.
    changeSelColor(ColorModel::Format{color & 0xFFFFFF, false}, true, false);
}

std::optional<bool> TextDocumentBox::SelBold() const
{
    return uniformColorValue<bool>([](ColorModel::Format f) { return f.bold; });
}

void TextDocumentBox::setSelBold(bool bold)
{
    // NoColor is never applied here because setColor is false; only the weight changes.
    changeSelColor(ColorModel::Format{ColorModel::NoColor, bold}, false, true);
}

std::optional<bool> TextDocumentBox::SelItalic() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void TextDocumentBox::setSelItalic(bool on)
{
    changeCharFormat(changeOf(&QTextCharFormat::setFontItalic, on));
}

std::optional<bool> TextDocumentBox::SelUnderline() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void TextDocumentBox::setSelUnderline(bool on)
{
    changeCharFormat(changeOf(&QTextCharFormat::setFontUnderline, on));
}

std::optional<bool> TextDocumentBox::SelStrike() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void TextDocumentBox::setSelStrike(bool on)
{
    changeCharFormat(changeOf(&QTextCharFormat::setFontStrikeOut, on));
}

std::optional<QString> TextDocumentBox::SelFontName() const
{
    return uniformCharValue<QString>([this](const QTextCharFormat& f) {
        const QString family = familyOf(f);
        // A format naming no family is reported as the default font, so plain text and text set to
        // that font compare equal.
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
        // A size of 0 or below means none is set, so the default size is reported.
        return size > 0 ? size : m_defaultFontSize;
    });
}

void TextDocumentBox::setSelFontSize(double points)
{
    // Written as a negation so that NaN is rejected along with zero and negative sizes.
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
    // Alignment is a block format, merged into every block the selection touches.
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
    // The bullet is kept as a boolean block property, not as a Qt list.
    f.setProperty(BulletProperty, on);
    QTextCursor c = boxCursor();
    ++m_formatOnly;
    c.mergeBlockFormat(f);
    --m_formatOnly;
}

} // namespace platform
