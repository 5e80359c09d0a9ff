// The tree control's node store: indexes by insertion, display order by sort.
#include "platform/TreeModel.h"
#include "platform/TreeView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>

using platform::TreeNode;
using platform::TreeRelationship;
using platform::TreeView;

namespace {

// Walks Child and then Next, which is display order. Under a sorted parent this differs from index
// order.
QStringList childTexts(const TreeNode& parent)
{
    QStringList out;
    for (TreeNode c = parent.Child(); c; c = c.Next())
        out << c.Text();
    return out;
}

} // namespace

// Indexes count from 1 in insertion order: root is 1 and the children are 2 to 6. Sibling
// navigation follows sorted display order. Node 2, "td", is shown last, so its first sibling is 3,
// "!DOCTYPE", and node 3's last sibling is 2.
TEST(TreeView, IndexesFollowInsertionWhileSortedParentsShowAlphabetically)
{
    TreeView tree;
    // Relative 0 with Last adds at the top level. {} gives the node no key.
    TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("root"));
    root.setSorted(true);
    for (const char* t : {"td", "!DOCTYPE", "a", "Body", "b"})
        tree.Nodes().Add(root.Index(), TreeRelationship::Child, {}, QString::fromUtf8(t));

    EXPECT_EQ(tree.Nodes().Count(), 6);
    EXPECT_EQ(tree.Nodes()(2).Text(), QStringLiteral("td"));
    EXPECT_EQ(tree.Nodes()(6).Text(), QStringLiteral("b"));
    // without regard to case; "!" before letters
    EXPECT_EQ(childTexts(root), (QStringList{"!DOCTYPE", "a", "b", "Body", "td"}));
    EXPECT_EQ(root.Children(), 5);
    EXPECT_EQ(root.Child().Index(), 3);
    EXPECT_EQ(tree.Nodes()(2).FirstSibling().Index(), 3);
    EXPECT_EQ(tree.Nodes()(3).LastSibling().Index(), 2);
    EXPECT_EQ(tree.Nodes()(6).Previous().Text(), QStringLiteral("a"));
    EXPECT_FALSE(tree.Nodes()(3).Previous());
    EXPECT_FALSE(tree.Nodes()(2).Next());
    EXPECT_EQ(tree.Nodes()(4).Parent().Index(), 1);
    EXPECT_FALSE(root.Parent());
    // top level: first sibling is node 1
    TreeNode second = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("second"));
    EXPECT_EQ(second.FirstSibling().Index(), 1);
    EXPECT_EQ(root.Next(), second);
    EXPECT_EQ(second.LastSibling(), second);
}

// Each Add is relative to c. Previous and Next place the new node beside c, and First and Last
// place it at the ends of c's sibling list. Turning sorting on later reorders the existing
// children.
TEST(TreeView, UnsortedRelationshipsAndLateSorting)
{
    TreeView tree;
    const int root = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("root")).Index();
    const int c = tree.Nodes().Add(root, TreeRelationship::Child, {}, QStringLiteral("c")).Index();
    tree.Nodes().Add(c, TreeRelationship::Previous, {}, QStringLiteral("b"));
    tree.Nodes().Add(c, TreeRelationship::Next, {}, QStringLiteral("d"));
    tree.Nodes().Add(c, TreeRelationship::First, {}, QStringLiteral("z"));
    tree.Nodes().Add(c, TreeRelationship::Last, {}, QStringLiteral("a"));
    EXPECT_EQ(childTexts(tree.Nodes()(root)), (QStringList{"z", "b", "c", "d", "a"}));
    tree.Nodes()(root).setSorted(true);
    EXPECT_EQ(childTexts(tree.Nodes()(root)), (QStringList{"a", "b", "c", "d", "z"}));
    // a text change under a sorted parent moves the node
    tree.Nodes()(c).setText(QStringLiteral("zz"));
    EXPECT_EQ(childTexts(tree.Nodes()(root)), (QStringList{"a", "b", "d", "z", "zz"}));
    EXPECT_EQ(tree.Nodes()(c).Index(), c);
}

TEST(TreeView, AddRefusesUnknownRelativesAndDuplicateKeys)
{
    TreeView tree;
    EXPECT_TRUE(tree.Nodes().Add(0, TreeRelationship::Last, QStringLiteral("k"), QStringLiteral("one")));
    // A second node with key "k" is refused. The falsy result shows that Add returns a null node
    // on refusal.
    EXPECT_FALSE(tree.Nodes().Add(0, TreeRelationship::Last, QStringLiteral("k"), QStringLiteral("two")));
    // No node 7 exists, so there is nothing to add a child to.
    EXPECT_FALSE(tree.Nodes().Add(7, TreeRelationship::Child, {}, QStringLiteral("orphan")));
    EXPECT_EQ(tree.Nodes().Count(), 1);
    EXPECT_EQ(tree.Nodes().Item(QStringLiteral("k")).Text(), QStringLiteral("one"));
    // a null node reads as empty
    TreeNode none = tree.Nodes()(99);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Text(), QString());
    EXPECT_EQ(none.Children(), 0);
    none.setBold(true);
    tree.Nodes().Clear();
    EXPECT_EQ(tree.Nodes().Count(), 0);
    EXPECT_FALSE(tree.SelectedItem());
    // Clear frees key "k" and restarts numbering, so the next node is index 1 again.
    EXPECT_EQ(tree.Nodes().Add(0, TreeRelationship::Last, QStringLiteral("k"), QStringLiteral("again")).Index(), 1);
}

TEST(TreeView, ExpandAndSelectionReachTheViewAndBack)
{
    TreeView tree;
    const int top = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("top")).Index();
    const int leaf = tree.Nodes().Add(top, TreeRelationship::Child, {}, QStringLiteral("leaf")).Index();
    // The spy records each Expand emission together with its node argument.
    QSignalSpy expand(&tree, &TreeView::Expand);
    tree.Nodes()(top).setExpanded(true);
    ASSERT_EQ(expand.size(), 1);
    EXPECT_EQ(expand.at(0).at(0).value<TreeNode>().Index(), top);
    // Setting the same expanded state again emits nothing, so the count stays at 1.
    tree.Nodes()(top).setExpanded(true);   // already expanded: no event
    EXPECT_EQ(expand.size(), 1);

    // Selecting the leaf makes it the view's current index, and its parent shows as expanded.
    tree.Nodes()(leaf).setSelected(true);
    QTreeView* view = tree.view();
    EXPECT_TRUE(view->isExpanded(tree.model()->indexOf(top)));
    EXPECT_EQ(platform::TreeModel::nodeOf(view->currentIndex()), leaf);

    // Changes made in the view flow back: collapsing clears Expanded, and a new current index
    // becomes the selected node.
    view->collapse(tree.model()->indexOf(top));
    EXPECT_FALSE(tree.Nodes()(top).Expanded());
    view->setCurrentIndex(tree.model()->indexOf(top));
    EXPECT_EQ(tree.SelectedItem().Index(), top);
    EXPECT_TRUE(tree.Nodes()(top).Selected());

    tree.Nodes()(top).setBold(true);
    // Bold is reported through Qt::FontRole for that node only.
    EXPECT_TRUE(tree.model()->data(tree.model()->indexOf(top), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(tree.model()->data(tree.model()->indexOf(leaf), Qt::FontRole).value<QFont>().bold());
}

// The model's rows under a sorted parent follow display order, not index order. Each child's
// parent() leads back to the root's index.
TEST(TreeView, ModelFollowsAdditionsUnderASortedParent)
{
    TreeView tree;
    platform::TreeModel* model = tree.model();
    TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("root"));
    root.setSorted(true);
    for (const char* t : {"m", "c", "x", "a"})
        tree.Nodes().Add(root.Index(), TreeRelationship::Child, {}, QString::fromUtf8(t));
    const QModelIndex r = model->indexOf(root.Index());
    ASSERT_EQ(model->rowCount(r), 4);
    QStringList shown;
    for (int row = 0; row < 4; ++row) {
        const QModelIndex i = model->index(row, 0, r);
        EXPECT_EQ(model->parent(i), r);
        shown << i.data().toString();
    }
    EXPECT_EQ(shown, (QStringList{"a", "c", "m", "x"}));
}

TEST(TreeView, ModelStaysConsistentThroughEveryChange)
{
    TreeView tree;
    // In Fatal mode the tester aborts at the first inconsistency between the model's signals and
    // its structure. It checks every change below: expand, select, sort, rename, bold, a
    // grandchild, and clear.
    QAbstractItemModelTester tester(tree.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.view();
    const int root = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("root")).Index();
    for (const char* t : {"q", "b", "k"})
        tree.Nodes().Add(root, TreeRelationship::Child, {}, QString::fromUtf8(t));
    tree.Nodes()(root).setExpanded(true);
    // Node 3 is "b". The selection must stay on it while sorting and renaming move rows around.
    tree.Nodes()(3).setSelected(true);
    tree.Nodes()(root).setSorted(true);
    // Node 2 was "q". Renaming it to "a" moves it to the front under the now sorted root.
    tree.Nodes()(2).setText(QStringLiteral("a"));
    tree.Nodes()(2).setBold(true);
    tree.Nodes().Add(2, TreeRelationship::Child, {}, QStringLiteral("deep"));
    EXPECT_EQ(tree.SelectedItem().Index(), 3);
    tree.Nodes().Clear();
    EXPECT_EQ(tree.model()->rowCount(), 0);
}

// Children added under a sorted parent take their place whenever the order is
// read next: equal texts stay in the order they were added, across reads, text
// changes and a model made afterwards.
TEST(TreeView, SortedChildrenAddedBetweenReadsKeepOrderAndIndexes)
{
    // Indexes here are root 1, firstB 2, "a" 3, secondB 4, "c" 5, thirdB 6, "ab" 7, "aa" 8. The
    // comparison ignores case, so "b", "B" and "b" compare equal and keep the order they were
    // added in.
    TreeView tree;
    TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("root"));
    root.setSorted(true);
    const auto add = [&](const char* text) {
        return tree.Nodes().Add(root.Index(), TreeRelationship::Child, {}, QString::fromUtf8(text)).Index();
    };
    const int firstB = add("b");
    add("a");
    EXPECT_EQ(childTexts(root), (QStringList{"a", "b"}));
    const int secondB = add("B");
    add("c");
    const int thirdB = add("b");
    EXPECT_EQ(childTexts(root), (QStringList{"a", "b", "B", "b", "c"}));
    EXPECT_EQ(tree.Nodes()(secondB).Previous().Index(), firstB);
    EXPECT_EQ(tree.Nodes()(secondB).Next().Index(), thirdB);

    add("ab");
    // Renaming firstB to "d" moves it to the end. The other two b's keep their relative order.
    tree.Nodes()(firstB).setText(QStringLiteral("d"));
    EXPECT_EQ(childTexts(root), (QStringList{"a", "ab", "B", "b", "c", "d"}));

    // The model is created only after the earlier additions. It must show the same order as
    // childTexts and stay consistent as "aa" is added.
    QAbstractItemModelTester tester(tree.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    add("aa");
    const QModelIndex r = tree.model()->indexOf(root.Index());
    QStringList shown;
    for (int row = 0; row < tree.model()->rowCount(r); ++row)
        shown << tree.model()->index(row, 0, r).data().toString();
    EXPECT_EQ(shown, (QStringList{"a", "aa", "ab", "B", "b", "c", "d"}));
    // Row 4 counts from 0: a, aa, ab, B, b. thirdB is the second "b".
    EXPECT_EQ(tree.model()->indexOf(thirdB).row(), 4);
    EXPECT_EQ(tree.Nodes()(8).Text(), QStringLiteral("aa"));

    // unsorted again: new children go where the relationship puts them
    root.setSorted(false);
    // Turning sorting off keeps the current order, and Next puts "z" directly after thirdB.
    tree.Nodes().Add(thirdB, TreeRelationship::Next, {}, QStringLiteral("z"));
    EXPECT_EQ(childTexts(root), (QStringList{"a", "aa", "ab", "B", "b", "z", "c", "d"}));
}
