#pragma once
// The tree control: an index-addressed store of nodes, shown through a
// QAbstractItemModel and a QTreeView that is made only when a window asks for
// it. A node's Index is its insertion order, counted from 1, and never changes;
// under a parent whose Sorted is set the children are shown (and walked by
// Child/Next/Previous/FirstSibling/LastSibling) in alphabetical order of their
// texts, without regard to case.
#include <QObject>
#include <QHash>
#include <QPointer>
#include <QString>
#include <vector>

class QTreeView;
class QWidget;

namespace platform {

class TreeView;
class TreeModel;

enum class TreeRelationship { First = 0, Last = 1, Next = 2, Previous = 3, Child = 4 };

// A handle on one node: the tree and the node's index. A null handle (no such
// node) reads as empty and ignores writes.
class TreeNode {
public:
    TreeNode() = default;
    bool isNull() const { return m_tree == nullptr; }
    explicit operator bool() const { return m_tree != nullptr; }

    int Index() const { return m_index; }
    QString Key() const;
    QString Text() const;
    void setText(const QString& text);
    QString Tag() const;
    void setTag(const QString& tag);
    bool Bold() const;
    void setBold(bool bold);
    bool Sorted() const;
    void setSorted(bool sorted);
    bool Expanded() const;
    void setExpanded(bool expanded);
    bool Selected() const;
    void setSelected(bool selected);

    // Relatives in display order; null when there is none.
    TreeNode Parent() const;
    TreeNode Child() const;
    TreeNode FirstSibling() const;
    TreeNode LastSibling() const;
    TreeNode Next() const;
    TreeNode Previous() const;
    int Children() const;

    friend bool operator==(const TreeNode& a, const TreeNode& b)
    {
        return a.m_tree == b.m_tree && a.m_index == b.m_index;
    }

private:
    friend class TreeView;
    friend class TreeNodes;
    TreeNode(const TreeView* tree, int index) : m_tree(const_cast<TreeView*>(tree)), m_index(index) {}
    TreeView* m_tree = nullptr;
    int m_index = 0;
};

// The Nodes collection of a tree.
class TreeNodes {
public:
    void Clear();
    // Adds a node relative to node `relative` (0: none, the node goes to the
    // top level). Child appends it as the relative's last child, Next and
    // Previous put it beside the relative, First and Last at either end of the
    // relative's siblings. Under a Sorted parent the text decides the place.
    // A key already in use, or a relative that does not exist, adds nothing
    // and gives a null node.
    TreeNode Add(int relative = 0, TreeRelationship relationship = TreeRelationship::Last,
                 const QString& key = QString(), const QString& text = QString());
    int Count() const;
    TreeNode Item(int index) const;
    TreeNode operator()(int index) const { return Item(index); }
    TreeNode Item(const QString& key) const;

private:
    friend class TreeView;
    explicit TreeNodes(TreeView* tree) : m_tree(tree) {}
    TreeView* m_tree;
};

class TreeView : public QObject {
    Q_OBJECT
public:
    explicit TreeView(QObject* parent = nullptr);
    ~TreeView() override;

    TreeNodes& Nodes() { return m_nodes; }
    const TreeNodes& Nodes() const { return m_nodes; }
    TreeNode SelectedItem() const;

    // The node shown at a point of the view (view coordinates, pixels); null
    // when there is none or no view.
    TreeNode HitTest(int x, int y) const;

    // The model over the nodes (made on first use) and the widget showing it.
    TreeModel* model();
    QTreeView* view(QWidget* parent = nullptr);

signals:
    void DblClick();
    void Expand(platform::TreeNode node);
    // Mouse events over the view: button 1 left, 2 right, 4 middle; shift bits
    // 1 Shift, 2 Ctrl, 4 Alt; position in pixels of the view.
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

private:
    friend class TreeNode;
    friend class TreeNodes;
    friend class TreeModel;
    friend class TreeWidget;

    struct Node {
        QString text;
        QString key;
        QString tag;
        int parent = 0;          // 0 = top level
        int row = 0;             // place among its siblings; kept only under an unsorted parent
        bool bold = false;
        bool sorted = false;
        bool expanded = false;
        std::vector<int> children;   // display order; see `placed`
        // Under a sorted parent, children added while no model watches the
        // tree are appended unplaced and put in order when the order is next
        // read: placing each at once moved and renumbered all its siblings,
        // quadratic in a large tree. The first `placed` children are in order.
        size_t placed = 0;
    };

    bool valid(int index) const { return index >= 1 && index <= int(m_store.size()); }
    Node& at(int index) { return m_store[size_t(index - 1)]; }
    const Node& at(int index) const { return m_store[size_t(index - 1)]; }
    // The children of `parent` (0: the top level) in display order.
    std::vector<int>& siblingsOf(int parent);
    // The place of a node among its siblings in display order.
    int rowOf(int index);
    bool sortsChildren(int parent) const { return parent != 0 && at(parent).sorted; }
    bool sortsBefore(const QString& a, const QString& b) const;
    int sortedRow(const std::vector<int>& siblings, const QString& text) const;
    void renumber(std::vector<int>& siblings, size_t from);
    void resortChildren(int parent);
    void clear();
    TreeNode add(int relative, TreeRelationship relationship, const QString& key, const QString& text);
    void changed(int index);
    void setExpanded(int index, bool expanded, bool fromView);
    void setSelected(int index, bool selected, bool fromView);

    TreeNodes m_nodes{this};
    std::vector<Node> m_store;
    // The place last found or stepped to under a sorted parent: walking the
    // children with Next() then finds each place at once instead of by a
    // search through the texts. Checked against the siblings at each use.
    int m_rowHintIndex = 0;
    size_t m_rowHint = 0;
    std::vector<int> m_top;
    QHash<QString, int> m_keys;
    int m_selected = 0;
    TreeModel* m_model = nullptr;
    QPointer<QTreeView> m_view;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::TreeNode)
