// What the reference tree's double-click, expand and right-click commands decide.
#include "reference/ReferenceTreeCommands.h"

#include "platform/TreeView.h"
#include "reference/DtdParser.h"

#include <algorithm>

namespace reference {

namespace {

using platform::TreeNode;

// The server children are recognised only by their parent's text, so these strings must stay the
// same as the root texts the tree is built with.
const QString AspRootText = QStringLiteral("Active Server Pages");
const QString PhpRootText = QStringLiteral("Hypertext Preprocessor 4.0");
const QString PhpManualSite = QStringLiteral("https://www.php.net");

// A node with no parent is a root. planDblClick returns an empty plan for a root and uses this
// test to stop before it asks for a root's parent.
bool isTopLevel(const TreeNode& node) { return !node.Parent(); }

// A function-local static holds the clock that setClock fills. It stays empty until a test sets
// it.
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

// The long time format without its time zone: the stamp is the time with
// seconds, and a zone name would be noise in a page.
QString timeWithSecondsFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    // A quote toggles quoting and is copied itself. Outside quotes each "t" (the zone) is dropped.
    // For example, "HH:mm:ss t" becomes "HH:mm:ss " and simplified() then removes the trailing
    // blank.
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.simplified();
}

} // namespace

QString entityReference(const QString& nodeText)
{
    // A blank wins over ";". For example, "&amp; ampersand" gives "&amp;". A text with neither a
    // blank nor ";" comes back whole.
    const qsizetype blank = nodeText.indexOf(u' ');
    if (blank >= 0)
        return nodeText.left(blank);
    const qsizetype semicolon = nodeText.indexOf(u';');
    return semicolon >= 0 ? nodeText.left(semicolon + 1) : nodeText;
}

DblClickPlan planDblClick(const platform::TreeView& tree, int index)
{
    DblClickPlan plan;
    const TreeNode node = tree.Nodes()(index);
    // An invalid index or a top-level node gives the default plan: expand stays false and the kind
    // stays Nothing.
    if (!node || isTopLevel(node))
        return plan;
    // This is set before the kind is chosen, so a node that inserts nothing (under "Character
    // Sets") still opens.
    plan.expand = !node.Expanded();

    const QString t = node.Text();
    const TreeNode parent = node.Parent();
    const QString parentText = parent.Text();
    using Kind = DblClickPlan::Kind;
    auto insert = [&](const QString& text, bool call) {
        plan.kind = Kind::Insert;
        plan.text = text;
        plan.caretBack = call;
        plan.focusEditor = call;
        return plan;
    };

    // The ASP grandchildren are tested before the ASP children. A text that holds "()" is treated
    // as a call, so the caret lands between the parentheses.
    if (!isTopLevel(parent) && parent.Parent().Text() == AspRootText)
        return insert(t, t.contains(QLatin1String("()")));
    if (parentText == AspRootText)
        return insert(t, false);
    if (parentText == PhpRootText)
        return insert(t, true);
    // For example, "open" becomes "open()" and the caret steps back between the parentheses.
    if (parentText == QLatin1String("Methods") || parentText == QLatin1String("Functions"))
        return insert(t + QLatin1String("()"), true);
    if (parentText == QLatin1String("Emoticons") || parentText == QLatin1String("Date/Time")
        || parentText == QLatin1String("Custom List"))
        return insert(t, false);
    // This test comes after the named lists, so an emoticon or custom entry that holds "=" is
    // still inserted unchanged. Otherwise "width=" becomes `width=""`.
    if (t.contains(u'=')) {
        plan.kind = Kind::Attribute;
        plan.text = t + QLatin1String("\"\"");
        plan.focusEditor = true;
        return plan;
    }

    if (parent.Tag() == QLatin1String("DTD")) {
        // Only the marker at the end makes an element empty: cutting eleven
        // characters from any text that merely holds "EMPTY" would maim a name
        // such as "EMPTYCELL" and fail outright on one shorter than the marker.
        if (t.endsWith(EmptyMarker))
            return insert(QLatin1Char('<') + t.chopped(EmptyMarker.size()) + QLatin1String(" />"), false);
        // For example, "p" gives "<p>" and "</p>" around the editor's selection.
        plan.kind = Kind::Enclose;
        plan.text = QLatin1Char('<') + t + QLatin1Char('>');
        plan.closing = QLatin1String("</") + t + QLatin1Char('>');
        return plan;
    }
    if (parentText == QLatin1String("Character Sets"))
        return plan;
    if (t.startsWith(u'&'))
        return insert(entityReference(t), false);
    return insert(t, false);
}

QStringList dateTimeStamps(const QDateTime& now, const QLocale& locale)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const QString longTime = locale.toString(time, timeWithSecondsFormat(locale));
    const QString shortDate = locale.toString(date, QLocale::ShortFormat);
    // The stamps are in the header's node order. Medium Time uses the C locale, so 14:05 shows as
    // "02:05 PM" whatever the user's locale.
    return {
        shortDate + QLatin1Char(' ') + longTime,
        locale.toString(date, QLocale::LongFormat),
        locale.toString(date, QStringLiteral("dd-MMM-yy")),
        shortDate,
        longTime,
        QLocale::c().toString(time, QStringLiteral("hh:mm AP")),
        locale.toString(time, QStringLiteral("HH:mm")),
    };
}

void setClock(std::function<QDateTime()> c) { clock() = std::move(c); }

// An empty function falls back to the system clock.
QDateTime clockNow() { return clock() ? clock()() : QDateTime::currentDateTime(); }

QString phpManualAddress(const QString& functionNodeText)
{
    // The last two characters, the "()", are cut. The max keeps a one-character text from giving a
    // negative count. For example, "str_replace()" gives "function.str-replace.php".
    QString name = functionNodeText.left(std::max<qsizetype>(0, functionNodeText.size() - 2));
    name.replace(u'_', u'-');
    return PhpManualSite + QLatin1String("/manual/function.") + name + QLatin1String(".php");
}

RightClickPlan planRightClick(const platform::TreeView& tree, int index)
{
    RightClickPlan plan;
    const TreeNode node = tree.Nodes()(index);
    if (!node)
        return plan;
    using Kind = RightClickPlan::Kind;
    // The tag is checked first, so a server root is never taken for a PHP child or a DTD root.
    if (node.Tag() == QLatin1String("ASP") || node.Tag() == QLatin1String("PHP")) {
        plan.kind = Kind::ServerLanguage;
        plan.language = node.Tag();
    } else if (!isTopLevel(node) && node.Parent().Text() == PhpRootText) {
        plan.kind = Kind::ManualPage;
        plan.address = phpManualAddress(node.Text());
    } else if (node.Tag() == QLatin1String("DTD")) {
        plan.kind = Kind::DocumentType;
    }
    return plan;
}

void markServerRoot(platform::TreeView& tree, int root)
{
    TreeNode node = tree.Nodes()(root);
    node.setBold(true);
    // The two server roots are neighbours: ASP first, PHP right after it.
    TreeNode other = node.Tag() == QLatin1String("ASP") ? node.Next() : node.Previous();
    other.setBold(false);
}

void markDocumentType(platform::TreeView& tree, int root)
{
    // The walk goes along Next from node 1. `root` is bolded whatever its tag, the other
    // DTD-tagged nodes are unbolded, and the rest are left as they are.
    for (TreeNode n = tree.Nodes()(1); n; n = n.Next()) {
        if (n.Index() == root)
            n.setBold(true);
        else if (n.Tag() == QLatin1String("DTD"))
            n.setBold(false);
    }
}

} // namespace reference
