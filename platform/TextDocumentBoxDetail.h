#pragma once
// What the parts of the rich-text box share: how the box's text and the
// document's text differ, and walks over the document's character formats.
#include "platform/RichTextBox.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>

namespace platform::boxdetail {

// A paragraph's bullet: a block property of ours, so that the plain-text
// editor needs no list objects.
inline constexpr int BulletProperty = QTextFormat::UserProperty + 1;

// Characters QTextDocument keeps for itself: a paragraph separator would
// split the block, the frame marks would become frame breaks. The document
// shows a stand-in for each (one character for one, so positions hold); the
// box's CR LF copy keeps the real ones and is the only text ever read back.
inline constexpr char16_t ParagraphStandIn = 0x00B6;  // pilcrow
inline bool isReserved(char16_t c) { return c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }
inline char16_t standIn(char16_t c) { return c == 0x2029 ? ParagraphStandIn : char16_t(QChar::ReplacementCharacter); }

// What the document shows for the box's character `c`.
inline QChar shownChar(QChar c) { return isReserved(c.unicode()) ? QChar(standIn(c.unicode())) : c; }

// Whether the box text `box` shows as the document text `shown` (line ends
// counted as CR LF in both).
inline bool showsAs(QStringView box, QStringView shown)
{
    if (box.size() != shown.size())
        return false;
    for (qsizetype i = 0; i < box.size(); ++i)
        if (shownChar(box[i]) != shown[i])
            return false;
    return true;
}

// Text as the document takes it: the reserved characters as their
// stand-ins. Line ends stay as they are: the document's own insertion takes
// CR LF, CR and LF each as one block break, so that a page needs no copy
// made only to change them.
QString toDocumentText(const QString& text);
// The box's text for `text`: any of CR LF, CR or LF one CR LF; every other
// character as it is.
QString toBoxText(const QString& text);
// The document's paragraph separators and line feeds as CR LF.
QString paragraphsToCrLf(QString text);

Alignment toAlignment(Qt::Alignment a);
Qt::Alignment toQtAlignment(Alignment a);
QString familyOf(const QTextCharFormat& f);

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

} // namespace platform::boxdetail
