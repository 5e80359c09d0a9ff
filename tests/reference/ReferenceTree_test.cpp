// Building the reference tree from settings and the program folder.
#include "platform/SettingsStore.h"
#include "platform/TreeView.h"
#include "reference/DtdParser.h"
#include "reference/ReferenceTree.h"
#include "shell/MainWindow.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::TreeNode;
using platform::TreeView;
using reference::ReferenceSettings;

namespace {

// Nodes()(1) is the first node, indexed from 1; Next walks its siblings until it yields an empty
// node, which converts to false.
QStringList topLevel(TreeView& tree)
{
    QStringList out;
    for (TreeNode n = tree.Nodes()(1); n; n = n.Next())
        out << n.Text();
    return out;
}

// Walks the first child and then along Next, the same order the completion popup uses.
QStringList childTexts(const TreeNode& parent)
{
    QStringList out;
    for (TreeNode c = parent.Child(); c; c = c.Next())
        out << c.Text();
    return out;
}

// Returns a default-constructed node when no top-level node has the text, so a missing branch
// shows up as a failed comparison rather than a crash in the test.
TreeNode topNamed(TreeView& tree, const QString& text)
{
    for (TreeNode n = tree.Nodes()(1); n; n = n.Next())
        if (n.Text() == text)
            return n;
    return {};
}

// Scans every node at every level by its 1-based index, so bold children count too, not only
// top-level nodes.
QStringList boldNodes(TreeView& tree)
{
    QStringList out;
    for (int i = 1; i <= tree.Nodes().Count(); ++i)
        if (tree.Nodes()(i).Bold())
            out << tree.Nodes()(i).Text();
    return out;
}

// language starts as "unchanged", so a setting that leaves it unassigned is visible as that word
// in the garbage case.
QString build(TreeView& tree, const ReferenceSettings& s, const QString& folder = testsupport::programFolder())
{
    QString language = QStringLiteral("unchanged");
    reference::buildReferenceTree(tree, s, folder, language);
    return language;
}

// These branches follow the DTD roots in every case below, whatever the settings.
const QStringList FixedBranches = {"Character Sets", "Active Server Pages", "Hypertext Preprocessor 4.0",
                                   "JScript 5.0 Language", "VBScript 5.0 Language", "Date/Time",
                                   "Emoticons", "Custom List"};

// The default choices' branches when the DTDs and the first entity set of
// the program folder cannot be read.
void expectDefaultBranchesWithoutDtds(TreeView& tree)
{
    // Each DTD root is still added for the default choices even when its file cannot be read.
    EXPECT_EQ(topLevel(tree), QStringList({"XHTML1 Transitional", "SMIL 1.0", "OpenEBook Documents 1.0",
                                            "OpenEBook Packages 1.0"}) + FixedBranches);
    // The first root, the unreadable transitional DTD, gets no children.
    EXPECT_EQ(tree.Nodes()(1).Children(), 0);
    EXPECT_EQ(topNamed(tree, QStringLiteral("SMIL 1.0")).Children(), 0);
    // the first missing entity set ends the character sets
    EXPECT_EQ(childTexts(topNamed(tree, QStringLiteral("Character Sets"))), QStringList{"Latin Characters"});
}

} // namespace

// Builds from default settings out of the real program folder and checks each branch's content and
// place.
TEST(ReferenceTree, DefaultSettings)
{
    TreeView tree;
    const QString language = build(tree, ReferenceSettings());
    EXPECT_EQ(topLevel(tree), QStringList({"XHTML1 Transitional", "SMIL 1.0", "OpenEBook Documents 1.0",
                                            "OpenEBook Packages 1.0"}) + FixedBranches);
    // Exactly two nodes are bold: the chosen DTD root and the chosen server-language root.
    EXPECT_EQ(boldNodes(tree), (QStringList{"XHTML1 Transitional", "Active Server Pages"}));
    // The first node is selected after building.
    EXPECT_EQ(tree.SelectedItem().Index(), 1);
    EXPECT_EQ(language, QStringLiteral("ASP"));
    // The DTD root carries the tag "DTD"; the right-click plan in TreeCommandsPlan reads tags of
    // this kind.
    EXPECT_EQ(tree.Nodes()(1).Tag(), QStringLiteral("DTD"));
    // the Open eBook files are not shipped: their roots stay empty
    EXPECT_EQ(topNamed(tree, QStringLiteral("OpenEBook Documents 1.0")).Children(), 0);

    // the completion popup's walk: the first child and along Next, sorted
    const QStringList elements = childTexts(tree.Nodes()(1));
    // The same 90 entries RealDtd finds in the transitional DTD.
    EXPECT_EQ(elements.size(), 90);
    EXPECT_TRUE(elements.first().startsWith(QStringLiteral("!DOCTYPE")));
    // "a" follows the !DOCTYPE entry, so the entries are in sorted order and "!" sorts first.
    EXPECT_EQ(elements.at(1), QStringLiteral("a"));
    // attributes by index, directly after their element
    TreeNode a = tree.Nodes()(1).Child().Next();
    // The check below needs at least one attribute; with none, the loop would pass without testing
    // anything.
    ASSERT_GT(a.Children(), 0);
    // The k-th node after the element by index is its k-th attribute: a.Index() + k must have a as
    // its parent.
    for (int k = 1; k <= a.Children(); ++k)
        EXPECT_EQ(tree.Nodes()(a.Index() + k).Parent(), a);

    // every branch's nodes lie between its top node and the next one
    TreeNode sets = topNamed(tree, QStringLiteral("Character Sets"));
    EXPECT_EQ(childTexts(sets), (QStringList{"Latin Characters", "Symbol Characters", "Special Characters"}));
    TreeNode latin = sets.Child();
    // QChar(160) is the non-breaking space after the padding, matching the entity-set text RealDtd
    // reads.
    EXPECT_EQ(latin.Child().Text(), QStringLiteral("&nbsp;      ") + QChar(160));
    EXPECT_EQ(latin.Child().Parent(), latin);
    TreeNode asp = topNamed(tree, QStringLiteral("Active Server Pages"));
    // The node just before the server branch's root is an entity of the last character set, so
    // that set's nodes end exactly where the next top-level node begins.
    EXPECT_EQ(tree.Nodes()(asp.Index() - 1).Parent().Parent(), sets);

    TreeNode stamps = topNamed(tree, QStringLiteral("Date/Time"));
    // The stamp children are the digits 1 to 7 at the indices directly after their root;
    // TreeCommandsPlan's stamp list gives the text each one stands for.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(tree.Nodes()(stamps.Index() + k).Text(), QString::number(k));
    TreeNode emoticons = topNamed(tree, QStringLiteral("Emoticons"));
    // Twenty emoticon entries; SpecialFilesInTheProgramFolderCountAsMissing finds the same twenty
    // with no data files at all.
    EXPECT_EQ(emoticons.Children(), 20);
    EXPECT_EQ(emoticons.Child().Text(), QStringLiteral(": - )"));
    EXPECT_EQ(topNamed(tree, QStringLiteral("Custom List")).Children(), 0);

    TreeNode js = topNamed(tree, QStringLiteral("JScript 5.0 Language"));
    EXPECT_EQ(childTexts(js), (QStringList{"Functions", "Methods", "Objects", "Properties", "Statements"}));
    // The second child, Methods, holds 109 entries.
    EXPECT_EQ(js.Child().Next().Children(), 109);
    TreeNode vbs = topNamed(tree, QStringLiteral("VBScript 5.0 Language"));
    EXPECT_EQ(childTexts(vbs), (QStringList{"Events", "Functions", "Methods", "Objects", "Properties", "Statements"}));
    // The second child here is Functions, with 92 entries.
    EXPECT_EQ(vbs.Child().Next().Children(), 92);
}

// The server lists come from the program folder's Server files; each root carries its language as
// its tag.
TEST(ReferenceTree, ServerLists)
{
    TreeView tree;
    build(tree, ReferenceSettings());
    TreeNode asp = topNamed(tree, QStringLiteral("Active Server Pages"));
    EXPECT_EQ(asp.Tag(), QStringLiteral("ASP"));
    EXPECT_EQ(childTexts(asp),
              (QStringList{"Application", "ASPError", "ObjectContext", "Request", "Response", "Server", "Session"}));
    // Request is the fourth child, in the listed order.
    TreeNode request = asp.Child().Next().Next().Next();
    EXPECT_TRUE(childTexts(request).contains(QStringLiteral("Form()")));
    EXPECT_TRUE(childTexts(request).contains(QStringLiteral("TotalBytes")));
    TreeNode php = asp.Next();
    EXPECT_EQ(php.Tag(), QStringLiteral("PHP"));
    const QStringList functions = childTexts(php);
    EXPECT_GT(functions.size(), 300);
    EXPECT_TRUE(functions.contains(QStringLiteral("str_replace()")));
    // Unlike the hand-written list in MissingAndBrokenDataFiles, the shipped list yields no empty
    // "()" entry.
    EXPECT_FALSE(functions.contains(QStringLiteral("()")));
}

// Each case changes some settings from the defaults and checks which DTD roots, bold nodes and
// language result.
TEST(ReferenceTree, ChoicesFromTheSettings)
{
    struct Case {
        const char* name;
        ReferenceSettings settings;
        QStringList dtdRoots;
        QStringList bold;
        QString language;
    };
    // Builds default settings and applies one case's changes to them.
    auto with = [](auto change) { ReferenceSettings s; change(s); return s; };
    // "3" for xhtml or "0" for the others turns a root off; when no DTD root is built, Character
    // Sets, now first, is the one made bold; garbage values match no choice, so no DTD or server
    // root is bold and language is left unassigned.
    const Case cases[] = {
        {"strict", with([](auto& s) { s.xhtml = "1"; }), {"XHTML1 Strict", "SMIL 1.0", "OpenEBook Documents 1.0", "OpenEBook Packages 1.0"},
         {"XHTML1 Strict", "Active Server Pages"}, "ASP"},
        {"no DTD chosen",
         with([](auto& s) { s.xhtml = "3"; s.smil = "0"; s.open = "0"; }), {},
         {"Character Sets", "Active Server Pages"}, "ASP"},
        {"every DTD",
         with([](auto& s) { s.xhtml = "2"; s.svg = "1"; s.wml = "1"; s.x3d = "1"; s.schema = "1"; }),
         {"XHTML1 Frameset", "SMIL 1.0", "Scalable Vector Graphics 1.0", "OpenEBook Documents 1.0",
          "OpenEBook Packages 1.0", "Wireless Markup Language 1.3", "Extensible 3D (X3D)",
          "XML Schema 1.0: Structures and Datatypes"},
         {"XHTML1 Frameset", "Active Server Pages"}, "ASP"},
        {"PHP", with([](auto& s) { s.serverLanguage = "PHP"; }),
         {"XHTML1 Transitional", "SMIL 1.0", "OpenEBook Documents 1.0", "OpenEBook Packages 1.0"},
         {"XHTML1 Transitional", "Hypertext Preprocessor 4.0"}, "PHP"},
        // values are compared exactly
        {"garbage", with([](auto& s) { s.xhtml = " 0"; s.smil = "yes"; s.open = "True"; s.serverLanguage = "php"; }),
         {}, {"Character Sets"}, "unchanged"},
    };
    // A new tree for each case, so no nodes carry over between cases.
    for (const Case& c : cases) {
        TreeView tree;
        EXPECT_EQ(build(tree, c.settings), c.language) << c.name;
        EXPECT_EQ(topLevel(tree), c.dtdRoots + FixedBranches) << c.name;
        EXPECT_EQ(boldNodes(tree), c.bold) << c.name;
        // Selection stays on index 1 whichever node is first.
        EXPECT_EQ(tree.SelectedItem().Index(), 1) << c.name;
    }
}

// Count says how many entries to read; entries are stored under the keys "0", "1" and so on. A
// negative or non-numeric count yields no children.
TEST(ReferenceTree, CustomList)
{
    struct Case { const char* count; QStringList stored; QStringList children; };
    const Case cases[] = {
        {"-1", {"ignored"}, {}},
        {"2", {"<b>hi</b>", "&copy; me"}, {"<b>hi</b>", "&copy; me"}},
        // an entry that was never stored reads as "-1"
        {"2", {"only"}, {"only", "-1"}},
        {"0", {}, {}},
        {"many", {"x"}, {}},
        {"-7", {"x"}, {}},
    };
    for (const Case& c : cases) {
        // Cleared before each case, so keys written by the previous case cannot be read by this
        // one.
        testsupport::clearSettings();
        const QString app = QStringLiteral("Lorvane11"), section = QStringLiteral("CustomTags");
        // Count is written as text, so the non-numeric and negative cases go through the same path
        // as valid ones.
        writeSetting(app, section, QStringLiteral("Count"), QString::fromUtf8(c.count));
        for (int i = 0; i < c.stored.size(); ++i)
            writeSetting(app, section, QString::number(i), c.stored[i]);
        TreeView tree;
        // read() takes the stored settings, unlike the default-constructed settings used
        // elsewhere, so the custom list reflects what was just written.
        build(tree, ReferenceSettings::read());
        EXPECT_EQ(childTexts(topNamed(tree, QStringLiteral("Custom List"))), c.children) << c.count;
    }
    // Cleared again so later tests start without these keys.
    testsupport::clearSettings();
}

// A folder holding only the files written here, so the transitional DTD and the entity sets are
// missing and the others are broken.
TEST(ReferenceTree, MissingAndBrokenDataFiles)
{
    // Fresh folder: any file not written below is absent.
    const QString folder = testsupport::makeTempFolder();
    // an ASP list whose object line lacks its tab ends the list there
    testsupport::writeFile(folder + "/Server/asp.txt", "Request\tO\r\nForm\tC\r\nBroken\r\nResponse\tO\r\n");
    // Lines end in LF only; the PHP list is split at line ends, and the final LF still leaves one
    // last empty entry.
    testsupport::writeFile(folder + "/Server/php.txt", "echo\nprint\n");
    // entities that multiply the text past the parse's bounds (42 bytes)
    testsupport::writeFile(folder + "/Dtd/smil.dtd", "<!ENTITY % a \"%a;%a;\">\n<!ELEMENT x (%a;)>\n");
    // A new tree built from this folder instead of the program folder.
    TreeView tree;
    build(tree, ReferenceSettings(), folder);
    // The self-doubling SMIL entity makes that parse fail, so the SMIL root stays empty like the
    // missing transitional one.
    expectDefaultBranchesWithoutDtds(tree);
    TreeNode asp = topNamed(tree, QStringLiteral("Active Server Pages"));
    // Reading stops at the line without a tab, so Response, after it, never appears.
    EXPECT_EQ(childTexts(asp), QStringList{"Request"});
    // Form's line gains "()" in the tree, as the shipped list's Form() does.
    EXPECT_EQ(childTexts(asp.Child()), QStringList{"Form()"});
    // a final line end gives a last empty entry, as the list is split at line ends
    EXPECT_EQ(childTexts(asp.Next()), (QStringList{"echo()", "print()", "()"}));
}

// A FIFO standing for a DTD blocked start-up for ever in open(), and a DTD
// linked to /dev/zero was read until the memory ran out: such files count as
// missing, and the rest of the tree is built.
TEST(ReferenceTree, SpecialFilesInTheProgramFolderCountAsMissing)
{
    // Each special file replaces a data file that the default choices read.
    const QString folder = testsupport::makeTempFolder();
    QDir().mkpath(folder + "/Dtd");
    QDir().mkpath(folder + "/Server");
    // mkfifo with owner read and write; opening such a file for reading would wait for a writer.
    for (const char* fifo : {"/Dtd/xhtml1-transitional.dtd", "/Dtd/xhtml-lat1.ent", "/Server/php.txt"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder + fifo).constData(), 0600), 0) << fifo;
    // Symbolic links to an endless source of zero bytes.
    for (const char* zero : {"/Dtd/smil.dtd", "/Server/asp.txt"})
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + zero)) << zero;
    // Declared outside the block so the tree outlives the watchdog's scope.
    TreeView tree;
    {
        // The watchdog covers only the build, so a hang there fails the test instead of stalling
        // the whole run.
        testsupport::Watchdog watchdog("building the tree over FIFOs and /dev/zero", 20);
        build(tree, ReferenceSettings(), folder);
    }
    expectDefaultBranchesWithoutDtds(tree);
    // The zero-filled ASP file and the PHP FIFO both leave their roots empty.
    EXPECT_EQ(topNamed(tree, QStringLiteral("Active Server Pages")).Children(), 0);
    EXPECT_EQ(topNamed(tree, QStringLiteral("Hypertext Preprocessor 4.0")).Children(), 0);
    // The emoticon branch needs none of these files and keeps all 20 entries.
    EXPECT_EQ(topNamed(tree, QStringLiteral("Emoticons")).Children(), 20);
}

// AddTags builds the main window's tree from stored settings; a second call rebuilds it instead of
// adding to it.
TEST(ReferenceTree, AddTagsBuildsTheMainWindowsTreeAndRebuildsIt)
{
    // Starts from empty settings so only the Language key below is read.
    testsupport::clearSettings();
    MainWindow window;
    // Set to ASP first so that PHP afterwards shows the stored setting replaced it.
    window.typing.serverLanguage = QStringLiteral("ASP");
    writeSetting(QStringLiteral("Lorvane11"), QStringLiteral("Server"), QStringLiteral("Language"), QStringLiteral("PHP"));
    window.AddTags();
    ASSERT_NE(window.TreeView1, nullptr);
    // The stored language replaces the one the window held before AddTags.
    EXPECT_EQ(window.typing.serverLanguage, QStringLiteral("PHP"));
    const int count = window.TreeView1->Nodes().Count();
    // Node 2 is the first DTD entry; the bold set by hand must not survive the rebuild.
    window.TreeView1->Nodes()(2).setBold(true);
    window.AddTags();
    // Same node count: the old nodes were cleared, not added to.
    EXPECT_EQ(window.TreeView1->Nodes().Count(), count);
    // Only the roots the settings choose are bold after rebuilding; the bold on node 2 is gone.
    EXPECT_EQ(boldNodes(*window.TreeView1), (QStringList{"XHTML1 Transitional", "Hypertext Preprocessor 4.0"}));
    testsupport::clearSettings();
}
