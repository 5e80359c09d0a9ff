// The tag and attribute completion popup.
#include "reference/CompletionPopup.h"

#include "platform/RichEditor.h"
#include "platform/TreeView.h"

#include <QListWidget>

#include <algorithm>

namespace CompletionPopup {

namespace {

// The marker starts with blanks, so padding a node's text with blanks makes the name a
// blank-separated word: " br " is found in " br      EMPTY ".
const QString EmptyMarker = QStringLiteral("      EMPTY");

// LF is not listed here; with CR LF line ends, the CR ends the name first.
bool endsName(QChar c) { return c == u' ' || c == u'>' || c == u'\t' || c == u'\r'; }

bool endsWord(QChar c)
{
    // Unlike delimitsPartialWord, this counts "/" and not the double quote.
    return c == u'/' || c == u'>' || c == u'<' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool delimitsPartialWord(QChar c)
{
    return c == u' ' || c == u'>' || c == u'<' || c == u'"' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

// `selStart` is 0-based and `tagStart` is 1-based, so text[tagStart - 1] is the "<". For example,
// "<a href" with tagStart 1 and selStart 7 finds the blank at 2, so nameEnd is 3, the name is "a"
// and typed is "<a href". That holds a blank, so the result is AttributeList " a ".
Decision decide(QStringView text, qsizetype selStart, qsizetype tagStart)
{
    const qsizetype length = text.size();
    // A caret before its tag, or a tag outside the text, has nothing to offer.
    if (tagStart < 1 || selStart < tagStart || selStart > length)
        return {};

    // One scan for the first name end: the nearest of the four is all that
    // counts, and a page may hold no Tab at all.
    qsizetype nameEnd = 0;
    for (qsizetype i = tagStart - 1; i < length; ++i) {
        if (endsName(text[i])) {
            nameEnd = i + 1;
            break;
        }
    }
    // With no name end and the caret at the end, the name runs to the end of the text. For "<"
    // with selStart 1, nameEnd becomes 2, the name is "" and typed is "<", which gives TagList.
    if (nameEnd == 0 && selStart == length)
        nameEnd = length + 1;
    if (nameEnd == 0)
        return {};

    const QStringView name = text.mid(tagStart, std::max<qsizetype>(0, nameEnd - tagStart - 1));
    const QStringView typed = text.mid(tagStart - 1, selStart - tagStart + 1);
    const QChar before = text[selStart - 1];

    // A caret in the middle of a word, where neither neighbour ends a word, hides the popup.
    if (length >= selStart + 1) {
        const QChar after = text[selStart];
        if (!endsWord(after) && !endsWord(before) && before != u'"')
            return {Action::Hide, {}};
    }
    // An odd number of quotes means the caret sits inside an attribute value.
    if (typed.count(u'"') % 2 == 1)
        return {Action::Hide, {}};
    if (name.isEmpty() && before != u'<')
        return {Action::Hide, {}};
    if (name.isEmpty() && typed == QLatin1String("<"))
        return {Action::TagList, {}};

    const bool pastName = std::any_of(typed.begin(), typed.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    });
    if (!pastName)
        return {Action::Hide, {}};
    // An empty name would match every EMPTY element by its marker's blanks.
    if (name.isEmpty())
        return {Action::Hide, {}};
    // The blanks make findElement match whole words only.
    return {Action::AttributeList, QLatin1Char(' ') + name.toString() + QLatin1Char(' ')};
}

QString partialWord(QStringView text, qsizetype selStart, qsizetype tagStart)
{
    // The tag's own "<" ends the scan; a delimiter before it gives "" anyway.
    const qsizetype floor = std::max<qsizetype>(tagStart, 1);
    const qsizetype last = std::min(selStart, text.size());
    // Position m tests the character before it. For "<a hr" with selStart 5, the blank at index 2
    // stops the scan at m 3, which gives "hr".
    for (qsizetype m = last; m >= floor; --m) {
        if (delimitsPartialWord(text[m - 1]))
            return text.mid(m, last - m).toString();
    }
    return {};
}

int currentDocType(const platform::TreeView& tree)
{
    // Walks node 1 and its following siblings.
    for (platform::TreeNode n = tree.Nodes()(1); n; n = n.Next()) {
        if (n.Bold())
            return n.Index();
    }
    return 0;
}

QStringList tagList(const platform::TreeView& tree, int docType)
{
    QStringList names{QStringLiteral("!--")};
    QStringList endTags;
    const platform::TreeNode root = tree.Nodes()(docType);
    platform::TreeNode child = root.Child();
    if (!child)
        return names;
    const QString lastText = child.LastSibling().Text();
    for (; child; child = child.Next()) {
        const QString t = child.Text();
        const qsizetype marker = t.indexOf(EmptyMarker);
        if (marker >= 0) {
            // An EMPTY element offers no end tag.
            names << t.left(marker);
        } else {
            names << t;
            endTags << QLatin1Char('/') + t;
        }
        if (t == lastText)
            break;
    }
    return names + endTags;
}

int findElement(const platform::TreeView& tree, int docType, const QString& searchKey)
{
    for (platform::TreeNode child = tree.Nodes()(docType).Child(); child; child = child.Next()) {
        if ((QLatin1Char(' ') + child.Text() + QLatin1Char(' ')).contains(searchKey))
            return child.Index();
    }
    return 0;
}

QStringList attributeList(const platform::TreeView& tree, int element)
{
    const platform::TreeNode node = tree.Nodes()(element);
    QStringList out;
    const int children = node.Children();
    // The attributes must sit at the indices element + 1 through element + Children().
    for (int k = 1; k <= children; ++k) {
        const platform::TreeNode attribute = tree.Nodes()(element + k);
        // Only the element's own nodes: a tree built some other way must not
        // lend it a neighbour's.
        if (!attribute || attribute.Parent().Index() != element)
            break;
        out << attribute.Text();
    }
    return out;
}

QString attributeListKey(const QString& docTypeText, const QString& elementText)
{
    return docTypeText + QLatin1Char('\t') + elementText;
}

Insertion planInsertion(QStringView text, qsizetype selStart, qsizetype selLength, const QString& strAtt,
                        bool popupShown, bool tagListInUse, const QString& attrText)
{
    const qsizetype length = text.size();
    Insertion plan;
    plan.start = std::clamp<qsizetype>(selStart, 0, length);
    plan.length = std::clamp<qsizetype>(selLength, 0, length - plan.start);
    // The partial word before the caret is replaced. With the caret at 5 and strAtt "hr", start is
    // 3 and length is 2.
    if (popupShown && !strAtt.isEmpty()) {
        const qsizetype caret = plan.start;
        plan.start = std::max<qsizetype>(0, caret - strAtt.size());
        plan.length = std::min<qsizetype>(strAtt.size(), length - plan.start);
    }

    const QChar before = plan.start == 0 ? QChar(u' ') : text[plan.start - 1];
    plan.text = attrText;
    if (!(before == u' ' || before == u'\t' || before == u'\n' || tagListInUse))
        plan.text.prepend(u' ');

    const qsizetype end = plan.start + plan.length;
    const QChar after = end >= length ? QChar(u' ') : text[end];
    // An attribute such as href="" needs no trailing blank here; caretBack 1 puts the caret
    // between its quotes.
    if (!tagListInUse && (after == u' ' || after == u'\t' || after == u'\r' || after == u'>')) {
        plan.caretBack = 1;
        return plan;
    }

    // After the extra blank, caretBack 2 still lands between an attribute's quotes; an ordinary
    // tag keeps caretBack 0, so the caret ends after the blank.
    plan.text += u' ';
    if (!tagListInUse) {
        plan.caretBack = 2;
        return plan;
    }

    plan.throughInsertionService = true;
    // End tags and comments replace the "<" typed before the partial word.
    const auto takeInTheBracket = [&] {
        if (plan.start > 0)
            --plan.start;
        plan.length = std::min<qsizetype>(strAtt.size() + 1, length - plan.start);
    };
    if (plan.text.startsWith(u'/')) {
        takeInTheBracket();
        // "/p " becomes "</p>", which replaces the typed "<" as well as the partial word.
        plan.text = QLatin1Char('<') + plan.text.chopped(1) + QLatin1Char('>');
    }
    if (plan.text.startsWith(QLatin1String("!--"))) {
        takeInTheBracket();
        plan.text = QStringLiteral("<!--    -->");
        // The 11-character comment with caretBack 5 leaves the caret after its first two inner
        // blanks.
        plan.caretBack = 5;
    }
    return plan;
}

// This tests the control's own flag, so a list inside a hidden popup still counts as shown; null
// counts as hidden.
bool shown(const QWidget* w) { return w && !w->isHidden(); }

QString listTag(const QListWidget* list) { return list ? list->property("Tag").toString() : QString(); }

void setListTag(QListWidget* list, const QString& tag)
{
    if (list)
        list->setProperty("Tag", tag);
}

// decide() on the stretch of the box's text it reads: from the tag's "<" to
// the character after the caret and on to the end of the tag's name. The
// whole text is never read per keystroke.
Decision decideAt(const platform::RichTextBox& box, qsizetype tagStart)
{
    // The stretch starts at the "<", so decide gets tagStart 1 and a caret moved back by `from`.
    // The first read goes one character past the caret, because decide looks at that character.
    const qsizetype n = box.length();
    const qsizetype caret = box.SelStart();
    if (tagStart < 1 || caret < tagStart || caret > n)
        return {};
    const qsizetype from = tagStart - 1;
    const auto endsName = [](QChar c) { return c == u' ' || c == u'>' || c == u'\t' || c == u'\r'; };
    qsizetype to = std::min(n, caret + 1);
    qsizetype scanned = from;
    QString stretch = box.textRange(from, to - from);
    // Each pass scans only the newly read part. The reads grow by 256, 512 and so on until a name
    // end appears or the text ends. When `to` reaches n, the stretch ends where the box's text
    // does, so decide's caret-at-end case matches the whole text's.
    for (qsizetype step = 256;; step *= 2) {
        if (std::any_of(stretch.constBegin() + (scanned - from), stretch.constEnd(), endsName) || to == n)
            break;
        scanned = to;
        to = std::min(n, to + step);
        stretch += box.textRange(scanned, to - scanned);
    }
    return decide(stretch, caret - from, 1);
}

} // namespace CompletionPopup
