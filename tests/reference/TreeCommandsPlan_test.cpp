// The reference tree's command decisions on a small hand-made tree with one
// node of every kind: what a double-click inserts, what a right-click makes
// current, and the date and time stamps.
#include "platform/TreeView.h"
#include "reference/DtdParser.h"
#include "reference/ReferenceTreeCommands.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using platform::TreeNode;
using platform::TreeRelationship;
using platform::TreeView;
using reference::DblClickPlan;
using reference::RightClickPlan;

namespace {

// A hand-built tree with one node of each kind the planners tell apart; every text is distinct, so
// find has exactly one match.
class TinyTree {
public:
    TinyTree()
    {
        // Only the DTD and server roots get tags; the right-click rows depend on them to pick a
        // document type or a language.
        const int dtd = top("Tiny 1.0", "DTD");
        child(dtd, QStringLiteral("!DOCTYPE tiny PUBLIC \"-//T//DTD Tiny//EN\"") + reference::EmptyMarker);
        const int p = child(dtd, "p");
        child(p, "class=");
        child(dtd, QStringLiteral("br") + reference::EmptyMarker);
        child(dtd, "EMPTYCELL");
        child(dtd, "EMPTY");
        const int sets = top("Character Sets");
        const int latin = child(sets, "Latin Characters");
        child(latin, QStringLiteral("&nbsp;     \u00a0"));
        // An entity text with no blank between the reference and its character.
        child(latin, "&abcdefghij;X");
        const int asp = top("Active Server Pages", "ASP");
        const int app = child(asp, "Application");
        child(app, "Lock()");
        child(app, "Application_OnStart");
        const int php = top("Hypertext Preprocessor 4.0", "PHP");
        child(php, "str_replace()");
        const int js = top("JScript 5.0 Language");
        const int methods = child(js, "Methods");
        child(methods, "charAt");
        const int objects = child(js, "Objects");
        child(objects, "Math");
        const int vbs = top("VBScript 5.0 Language");
        const int functions = child(vbs, "Functions");
        child(functions, "Abs");
        const int stamps = top("Date/Time");
        child(stamps, "1");
        const int emoticons = top("Emoticons");
        child(emoticons, ": - )");
        const int custom = top("Custom List");
        child(custom, "<p class=\"x\"></p>");
    }

    // Returns the 1-based index of the first node with exactly this text; on a miss it reports a
    // failure and returns 0, which the planners treat as no node.
    int find(const QString& text) const
    {
        for (int i = 1; i <= tree.Nodes().Count(); ++i)
            if (tree.Nodes()(i).Text() == text)
                return i;
        ADD_FAILURE() << "no node " << text.toStdString();
        return 0;
    }

    // Public so tests can read nodes and change their expanded state directly.
    TreeView tree;

private:
    // Adds a node at the top level, after any existing ones, and returns its index.
    int top(const QString& text, const QString& tag = {})
    {
        TreeNode n = tree.Nodes().Add(0, TreeRelationship::Last, {}, text);
        n.setTag(tag);
        return n.Index();
    }
    // Adds a child under the node with the given index and returns the new node's index.
    int child(int parent, const QString& text)
    {
        return tree.Nodes().Add(parent, TreeRelationship::Child, {}, text).Index();
    }
};

// One expected double-click result: caretBack and focus are compared with the plan's caretBack and
// focusEditor.
struct DblClickRow {
    const char* name;
    QString node;
    DblClickPlan::Kind kind;
    QString text;
    QString closing;
    bool caretBack;
    bool focus;
};

using Kind = DblClickPlan::Kind;

// The kind depends on where a node sits as well as its text: "class=" under an element gets
// quotes, but the custom entry with "=" goes in unchanged; a script method or function gains "()",
// while a script object or category does not.
const DblClickRow DblClickRows[] = {
    {"element encloses the selection", "p", Kind::Enclose, "<p>", "</p>", false, false},
    {"empty element", QStringLiteral("br") + reference::EmptyMarker, Kind::Insert, "<br />", {}, false, false},
    {"doctype carries the empty marker",
     QStringLiteral("!DOCTYPE tiny PUBLIC \"-//T//DTD Tiny//EN\"") + reference::EmptyMarker, Kind::Insert,
     "<!DOCTYPE tiny PUBLIC \"-//T//DTD Tiny//EN\" />", {}, false, false},
    {"EMPTY inside a name is no marker", "EMPTYCELL", Kind::Enclose, "<EMPTYCELL>", "</EMPTYCELL>", false, false},
    {"name shorter than the marker", "EMPTY", Kind::Enclose, "<EMPTY>", "</EMPTY>", false, false},
    {"attribute gets its quotes", "class=", Kind::Attribute, "class=\"\"", {}, false, true},
    {"entity set only opens", "Latin Characters", Kind::Nothing, {}, {}, false, false},
    {"entity reference up to the blank", QStringLiteral("&nbsp;     \u00a0"), Kind::Insert, "&nbsp;", {}, false,
     false},
    {"entity name filling the column", "&abcdefghij;X", Kind::Insert, "&abcdefghij;", {}, false, false},
    {"ASP object", "Application", Kind::Insert, "Application", {}, false, false},
    {"ASP method steps into its parentheses", "Lock()", Kind::Insert, "Lock()", {}, true, true},
    {"ASP event stays after the name", "Application_OnStart", Kind::Insert, "Application_OnStart", {}, false,
     false},
    {"PHP function", "str_replace()", Kind::Insert, "str_replace()", {}, true, true},
    {"JScript method is called", "charAt", Kind::Insert, "charAt()", {}, true, true},
    {"VBScript function is called", "Abs", Kind::Insert, "Abs()", {}, true, true},
    {"script object goes in as it reads", "Math", Kind::Insert, "Math", {}, false, false},
    {"script category goes in as it reads", "Objects", Kind::Insert, "Objects", {}, false, false},
    {"unexpanded stamp is its digit", "1", Kind::Insert, "1", {}, false, false},
    {"emoticon", ": - )", Kind::Insert, ": - )", {}, false, false},
    {"custom entry with = is no attribute", "<p class=\"x\"></p>", Kind::Insert, "<p class=\"x\"></p>", {}, false,
     false},
    {"top-level node", "Tiny 1.0", Kind::Nothing, {}, {}, false, false},
    {"top-level server root", "Active Server Pages", Kind::Nothing, {}, {}, false, false},
};

// All rows run on one tree; SCOPED_TRACE labels any failure with its row's name.
TEST(TreeCommandsPlan, DoubleClickByNodeKind)
{
    TinyTree t;
    for (const DblClickRow& row : DblClickRows) {
        SCOPED_TRACE(row.name);
        const DblClickPlan plan = reference::planDblClick(t.tree, t.find(row.node));
        EXPECT_EQ(plan.kind, row.kind);
        EXPECT_EQ(plan.text, row.text);
        EXPECT_EQ(plan.closing, row.closing);
        EXPECT_EQ(plan.caretBack, row.caretBack);
        EXPECT_EQ(plan.focusEditor, row.focus);
    }
}

// Expand is planned only for a closed node below the top level; an expanded node or a top-level
// root gets false, and index 0 plans nothing.
TEST(TreeCommandsPlan, DoubleClickOpensClosedNodesBelowTheTopLevel)
{
    TinyTree t;
    EXPECT_TRUE(reference::planDblClick(t.tree, t.find("Latin Characters")).expand);
    EXPECT_TRUE(reference::planDblClick(t.tree, t.find("p")).expand);
    t.tree.Nodes()(t.find("p")).setExpanded(true);
    EXPECT_FALSE(reference::planDblClick(t.tree, t.find("p")).expand);
    EXPECT_FALSE(reference::planDblClick(t.tree, t.find("Character Sets")).expand);
    // Index 0 names no node, which is also what find returns on a miss.
    EXPECT_EQ(reference::planDblClick(t.tree, 0).kind, Kind::Nothing);
}

// Right-click picks a server language from a tagged server root, a manual page for a PHP function,
// or the document type for the DTD root; every other node plans nothing.
TEST(TreeCommandsPlan, RightClickByNodeKind)
{
    TinyTree t;
    using R = RightClickPlan::Kind;
    // Only the server roots fill language and only the PHP function fills address; the rest leave
    // both empty.
    const struct {
        const char* node;
        R kind;
        QString language;
        QString address;
    } rows[] = {
        {"Active Server Pages", R::ServerLanguage, "ASP", {}},
        {"Hypertext Preprocessor 4.0", R::ServerLanguage, "PHP", {}},
        {"str_replace()", R::ManualPage, {}, "https://www.php.net/manual/function.str-replace.php"},
        {"Tiny 1.0", R::DocumentType, {}, {}},
        {"p", R::Nothing, {}, {}},
        {"Character Sets", R::Nothing, {}, {}},
        {"Application", R::Nothing, {}, {}},
        {"Custom List", R::Nothing, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.node);
        const RightClickPlan plan = reference::planRightClick(t.tree, t.find(row.node));
        EXPECT_EQ(plan.kind, row.kind);
        EXPECT_EQ(plan.language, row.language);
        EXPECT_EQ(plan.address, row.address);
    }
}

// Underscores in the name become hyphens and the trailing "()" is dropped; both "()" and "x" leave
// an empty name between the prefix and the suffix.
TEST(TreeCommandsPlan, ManualAddressOfOddFunctionTexts)
{
    EXPECT_EQ(reference::phpManualAddress("mysql_fetch_array()"),
              "https://www.php.net/manual/function.mysql-fetch-array.php");
    // The list's last line when the file ends in CR LF.
    EXPECT_EQ(reference::phpManualAddress("()"), "https://www.php.net/manual/function..php");
    EXPECT_EQ(reference::phpManualAddress("x"), "https://www.php.net/manual/function..php");
}

// Seven stamps, in the order of the Date/Time children 1 to 7; the first five and the 24-hour one
// follow the locale, but the sixth stays in 12-hour form with English AM and PM even in German,
// and the third uses the locale's month name.
TEST(TreeCommandsPlan, DateTimeStampsInNodeOrder)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        const char* name;
        QLocale locale;
        QDateTime at;
        QStringList stamps;
    } rows[] = {
        {"afternoon, US", us, QDateTime(QDate(2024, 3, 4), QTime(13, 5, 9)),
         {"3/4/24 1:05:09 PM", "Monday, March 4, 2024", "04-Mar-24", "3/4/24", "1:05:09 PM", "01:05 PM",
          "13:05"}},
        {"morning, US", us, QDateTime(QDate(2023, 12, 25), QTime(9, 7, 3)),
         {"12/25/23 9:07:03 AM", "Monday, December 25, 2023", "25-Dec-23", "12/25/23", "9:07:03 AM", "09:07 AM",
          "09:07"}},
        {"midnight, US", us, QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)),
         {"1/1/24 12:00:00 AM", "Monday, January 1, 2024", "01-Jan-24", "1/1/24", "12:00:00 AM", "12:00 AM",
          "00:00"}},
        {"German names, AM and PM as written", de, QDateTime(QDate(2024, 3, 4), QTime(13, 5, 9)),
         {"04.03.24 13:05:09", "Montag, 4. M\u00e4rz 2024", "04-M\u00e4rz-24", "04.03.24", "13:05:09", "01:05 PM",
          "13:05"}},
    };
    // The locale and time are passed in, so the stamps do not depend on the machine's clock or
    // locale.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(reference::dateTimeStamps(row.at, row.locale), row.stamps);
    }
}

} // namespace
