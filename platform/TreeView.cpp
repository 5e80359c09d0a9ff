/*
 * Keeps tree nodes in a flat store numbered from 1, with 0 as the root; each node has a parent, a
 * child list and a stored row, which is used under parents that do not sort. TreeNode handles
 * reach the store through the tree and give empty answers when their node is gone. Children of a
 * sorted parent are ordered case-insensitively by text, with equal texts in the order added, and
 * may be appended unplaced until siblingsOf next reads them. Changes reach the lazily made model
 * through its begin/end calls. view() builds the widget and replays expansion and selection into
 * it; after that, both pass in each direction, and the fromView flag stops them from echoing back.
 */
#include "platform/TreeView.h"

#include "platform/TreeModel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTreeView>
#include <algorithm>

namespace platform {

namespace {

// Bits of the held buttons: left 1, right 2, middle 4, so left and right together give 3.
int buttonCode(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

// Modifier bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int shiftCode(Qt::KeyboardModifiers mods)
{
    int s = 0;
    if (mods & Qt::ShiftModifier)
        s |= 1;
    if (mods & Qt::ControlModifier)
        s |= 2;
    if (mods & Qt::AltModifier)
        s |= 4;
    return s;
}

// The widget only turns Qt's mouse events into the tree's events; what the
// nodes are and how they are ordered is the store's business.
class TreeWidget : public QTreeView {
public:
    TreeWidget(TreeView* tree, QWidget* parent) : QTreeView(parent), m_tree(tree)
    {
        setHeaderHidden(true);
        setUniformRowHeights(true);
        setMouseTracking(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // A double-click is the palette's insert command, not a toggle.
        setExpandsOnDoubleClick(false);
        // Qt's doubleClicked fires only for a double-click on an item, so this flag tells
        // mouseDoubleClickEvent whether the base handler found a row.
        connect(this, &QAbstractItemView::doubleClicked, this, [this] { m_onRow = true; });
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Only a double-click that Qt takes for one on a node's row is the
        // command: quick clicks on a branch's arrow or below the last row
        // acted on whichever node was selected before, often one out of sight.
        m_onRow = false;
        // The flag is cleared before the base handler runs, so a flag left by an earlier
        // double-click cannot make this one count.
        QTreeView::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && m_onRow)
            emit m_tree->DblClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QTreeView::mouseMoveEvent(e);
        const QPoint p = e->position().toPoint();
        // Move reports every button held, while MouseUp below reports only the button released.
        emit m_tree->MouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QTreeView::mouseReleaseEvent(e);
        const QPoint p = e->position().toPoint();
        emit m_tree->MouseUp(buttonCode(e->button()), shiftCode(e->modifiers()), p.x(), p.y());
    }

private:
    TreeView* m_tree;
    bool m_onRow = false;
};

} // namespace

// ---- TreeNode

#define NODE_OR(value) \
    if (!m_tree || !m_tree->valid(m_index)) \
        return value; \
    const auto& n = m_tree->at(m_index)

// NODE_OR returns the given value when the handle has no tree or its node is gone, and otherwise
// binds n to the node.
QString TreeNode::Key() const { NODE_OR(QString()); return n.key; }
QString TreeNode::Text() const { NODE_OR(QString()); return n.text; }
QString TreeNode::Tag() const { NODE_OR(QString()); return n.tag; }
bool TreeNode::Bold() const { NODE_OR(false); return n.bold; }
bool TreeNode::Sorted() const { NODE_OR(false); return n.sorted; }
bool TreeNode::Expanded() const { NODE_OR(false); return n.expanded; }
bool TreeNode::Selected() const { NODE_OR(false); (void)n; return m_tree->m_selected == m_index; }
int TreeNode::Children() const { NODE_OR(0); return int(n.children.size()); }

TreeNode TreeNode::Parent() const
{
    NODE_OR(TreeNode());
    return n.parent ? TreeNode(m_tree, n.parent) : TreeNode();
}

TreeNode TreeNode::Child() const
{
    NODE_OR(TreeNode());
    // Reading through siblingsOf places a sorted parent's pending children first, so the front is
    // first in display order.
    return n.children.empty() ? TreeNode() : TreeNode(m_tree, m_tree->siblingsOf(m_index).front());
}

TreeNode TreeNode::FirstSibling() const
{
    NODE_OR(TreeNode());
    // The parent's list holds at least this node, so front and back exist.
    return TreeNode(m_tree, m_tree->siblingsOf(n.parent).front());
}

TreeNode TreeNode::LastSibling() const
{
    NODE_OR(TreeNode());
    return TreeNode(m_tree, m_tree->siblingsOf(n.parent).back());
}

TreeNode TreeNode::Next() const
{
    NODE_OR(TreeNode());
    const size_t row = size_t(m_tree->rowOf(m_index));
    const auto& s = m_tree->siblingsOf(n.parent);
    if (row + 1 >= s.size())
        return TreeNode();
    // Leaves a hint for rowOf, so a walk of repeated Next calls finds each row at once instead of
    // searching again.
    m_tree->m_rowHintIndex = s[row + 1];
    m_tree->m_rowHint = row + 1;
    return TreeNode(m_tree, s[row + 1]);
}

TreeNode TreeNode::Previous() const
{
    NODE_OR(TreeNode());
    const size_t row = size_t(m_tree->rowOf(m_index));
    return row > 0 ? TreeNode(m_tree, m_tree->siblingsOf(n.parent)[row - 1]) : TreeNode();
}
#undef NODE_OR

void TreeNode::setText(const QString& text)
{
    if (!m_tree || !m_tree->valid(m_index))
        return;
    // The same text does nothing and sends no change to the model.
    if (m_tree->at(m_index).text == text)
        return;
    const int parent = m_tree->at(m_index).parent;
    // The siblings are put in order by the old text first, so that equal
    // texts keep the order they would have had.
    m_tree->siblingsOf(parent);
    m_tree->at(m_index).text = text;
    // Only a sorted parent reorders; under any other the node keeps its row and only its display
    // changes.
    if (m_tree->sortsChildren(parent))
        m_tree->resortChildren(parent);
    m_tree->changed(m_index);
}

void TreeNode::setTag(const QString& tag)
{
    // The model never shows the tag, so no change is reported.
    if (m_tree && m_tree->valid(m_index))
        m_tree->at(m_index).tag = tag;
}

void TreeNode::setBold(bool bold)
{
    if (!m_tree || !m_tree->valid(m_index) || m_tree->at(m_index).bold == bold)
        return;
    m_tree->at(m_index).bold = bold;
    m_tree->changed(m_index);
}

void TreeNode::setSorted(bool sorted)
{
    if (!m_tree || !m_tree->valid(m_index))
        return;
    auto& n = m_tree->at(m_index);
    if (n.sorted == sorted)
        return;
    // Switching sorting off keeps the present order, as new children then go
    // where the relationship puts them.
    auto& children = m_tree->siblingsOf(m_index);
    // The flag changes only after siblingsOf has placed any pending children. Turning sorting on
    // reorders them with a relayout. Turning it off writes each child's present position into its
    // stored row, which rowOf then reads.
    n.sorted = sorted;
    if (sorted)
        m_tree->resortChildren(m_index);
    else
        m_tree->renumber(children, 0);
}

void TreeNode::setExpanded(bool expanded)
{
    if (m_tree)
        m_tree->setExpanded(m_index, expanded, false);
}

void TreeNode::setSelected(bool selected)
{
    if (m_tree)
        m_tree->setSelected(m_index, selected, false);
}

// ---- TreeNodes

void TreeNodes::Clear() { m_tree->clear(); }

TreeNode TreeNodes::Add(int relative, TreeRelationship relationship, const QString& key, const QString& text)
{
    return m_tree->add(relative, relationship, key, text);
}

int TreeNodes::Count() const { return int(m_tree->m_store.size()); }

TreeNode TreeNodes::Item(int index) const
{
    // Node numbers start at 1, so 0 or a number past the store gives an empty handle.
    return m_tree->valid(index) ? TreeNode(m_tree, index) : TreeNode();
}

TreeNode TreeNodes::Item(const QString& key) const
{
    // A missing key gives 0, which is no node number, so the handle is empty.
    const int i = m_tree->m_keys.value(key, 0);
    return i ? TreeNode(m_tree, i) : TreeNode();
}

// ---- TreeView

TreeView::TreeView(QObject* parent) : QObject(parent) {}

TreeView::~TreeView()
{
    // A view left without a parent widget belongs to the tree.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

TreeNode TreeView::SelectedItem() const
{
    return valid(m_selected) ? TreeNode(this, m_selected) : TreeNode();
}

TreeNode TreeView::HitTest(int x, int y) const
{
    if (!m_view || !m_model)
        return {};
    // A point on no row gives an invalid index, so node 0 and an empty handle.
    const int n = TreeModel::nodeOf(m_view->indexAt(QPoint(x, y)));
    return valid(n) ? TreeNode(this, n) : TreeNode();
}

TreeModel* TreeView::model()
{
    // Created on first use with the tree as its QObject parent, which deletes it.
    if (!m_model)
        m_model = new TreeModel(this);
    return m_model;
}

QTreeView* TreeView::view(QWidget* parent)
{
    // Built once; later calls return the same widget whatever parent they pass.
    if (m_view)
        return m_view;
    auto* v = new TreeWidget(this, parent);
    m_view = v;
    // A fixed-pitch face lines up the characters of the entity nodes.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    // Without a fixed-pitch Courier New, the system's fixed font is used at the same 8.25 points.
    if (!QFontInfo(font).fixedPitch()) {
        const qreal size = font.pointSizeF();
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(size);
    }
    v->setFont(font);
    model()->setFont(font);
    v->setModel(m_model);
    // Store slot i holds node i + 1; expansion set before the view existed is replayed here.
    for (size_t i = 0; i < m_store.size(); ++i)
        if (m_store[i].expanded)
            v->setExpanded(m_model->indexOf(int(i) + 1), true);
    if (valid(m_selected))
        v->selectionModel()->setCurrentIndex(m_model->indexOf(m_selected),
                                             QItemSelectionModel::ClearAndSelect);
    // Connected only after the replay, so the replay does not call back into the tree; fromView
    // true keeps these handlers from pushing the change back into the widget.
    connect(v, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        setExpanded(TreeModel::nodeOf(i), true, true);
    });
    connect(v, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        setExpanded(TreeModel::nodeOf(i), false, true);
    });
    connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                setSelected(TreeModel::nodeOf(current), true, true);
            });
    return v;
}

bool TreeView::sortsBefore(const QString& a, const QString& b) const
{
    // Case-insensitive: "apple" sorts before "Banana".
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

std::vector<int>& TreeView::siblingsOf(int parent)
{
    if (parent == 0)
        return m_top;
    Node& p = at(parent);
    auto& children = p.children;
    // Children before `placed` are in order, and those after were appended unplaced by add.
    // Sorting the tail and merging it with a stable merge keeps equal texts in the order added.
    // For example, placed a, c plus pending b, a gives a (old), a (new), b, c.
    if (p.placed < children.size()) {
        // Equal texts keep the order they were added in: the new ones after
        // those already placed, and among themselves.
        const auto byText = [this](int a, int b) { return sortsBefore(at(a).text, at(b).text); };
        const auto middle = children.begin() + std::ptrdiff_t(p.placed);
        std::stable_sort(middle, children.end(), byText);
        std::inplace_merge(children.begin(), middle, children.end(), byText);
        p.placed = children.size();
    }
    return children;
}

int TreeView::rowOf(int index)
{
    const Node& n = at(index);
    if (!sortsChildren(n.parent))
        return n.row;
    // Under a sorted parent the place is found by the text, not kept: keeping
    // it renumbered every sibling after each addition.
    const auto& siblings = siblingsOf(n.parent);
    // The hint is used only if the sibling at that row is still this node.
    if (index == m_rowHintIndex && m_rowHint < siblings.size() && siblings[m_rowHint] == index)
        return int(m_rowHint);
    const auto byText = [this](int a, int b) { return sortsBefore(at(a).text, at(b).text); };
    // The binary search narrows to siblings with an equal text, and find picks this node among
    // them; failing that, every sibling is searched. The row found becomes the next hint.
    auto [first, last] = std::equal_range(siblings.begin(), siblings.end(), index, byText);
    auto it = std::find(first, last, index);
    if (it == last)
        it = std::find(siblings.begin(), siblings.end(), index);
    m_rowHintIndex = index;
    m_rowHint = size_t(it - siblings.begin());
    return int(m_rowHint);
}

int TreeView::sortedRow(const std::vector<int>& siblings, const QString& text) const
{
    // After every sibling that does not sort after the text: equal texts keep
    // the order they were added in.
    auto it = std::upper_bound(siblings.begin(), siblings.end(), text, [this](const QString& t, int node) {
        return sortsBefore(t, at(node).text);
    });
    // Among a, b, b, c a new b gets row 3.
    return int(it - siblings.begin());
}

void TreeView::renumber(std::vector<int>& siblings, size_t from)
{
    // Rows from `from` on are rewritten to match positions; earlier ones are left as they are.
    for (size_t i = from; i < siblings.size(); ++i)
        at(siblings[i]).row = int(i);
}

void TreeView::resortChildren(int parent)
{
    auto& children = siblingsOf(parent);
    // With fewer than two children the order cannot change, so no relayout is sent.
    if (children.size() < 2)
        return;
    if (m_model)
        m_model->beginRelayout();
    std::stable_sort(children.begin(), children.end(),
                     [this](int a, int b) { return sortsBefore(at(a).text, at(b).text); });
    if (m_model)
        m_model->endRelayout();
}

void TreeView::clear()
{
    if (m_model)
        m_model->beginReset();
    // Node numbers restart at 1 after this, since each new number comes from the store's size.
    m_store.clear();
    m_top.clear();
    m_keys.clear();
    m_selected = 0;
    if (m_model)
        m_model->endReset();
}

TreeNode TreeView::add(int relative, TreeRelationship relationship, const QString& key, const QString& text)
{
    // An unknown relative, or a non-empty key already in use, adds nothing and gives an empty
    // handle. Empty keys are not recorded and may repeat.
    if (relative != 0 && !valid(relative))
        return {};
    if (!key.isEmpty() && m_keys.contains(key))
        return {};

    int parent = 0;
    // Child puts the node under relative; every other relationship makes it relative's sibling.
    if (relative != 0)
        parent = relationship == TreeRelationship::Child ? relative : at(relative).parent;
    const bool sorted = sortsChildren(parent);
    const int index = int(m_store.size()) + 1;
    // With no model to tell, a sorted parent's new child is only appended and left for siblingsOf
    // to place, so a run of additions is sorted once.
    if (sorted && !m_model) {
        Node node;
        node.text = text;
        node.key = key;
        node.parent = parent;
        m_store.push_back(std::move(node));
        at(parent).children.push_back(index);   // placed when the order is next read
        if (!key.isEmpty())
            m_keys.insert(key, index);
        return TreeNode(this, index);
    }

    auto& siblings = siblingsOf(parent);
    int row;
    if (sorted) {
        // Under a sorted parent the text alone picks the row, whatever the relationship.
        row = sortedRow(siblings, text);
    } else if (relative == 0 || relationship == TreeRelationship::Child) {
        // At top level without a relative, or as a child, First means row 0 and any other
        // relationship means the end.
        row = relationship == TreeRelationship::First ? 0 : int(siblings.size());
    } else {
        switch (relationship) {
        case TreeRelationship::First: row = 0; break;
        // Stored rows hold here because the parent does not sort. Next goes just after relative,
        // and Previous takes relative's row and pushes relative down.
        case TreeRelationship::Next: row = at(relative).row + 1; break;
        case TreeRelationship::Previous: row = at(relative).row; break;
        default: row = int(siblings.size()); break;
        }
    }

    // The model hears of the insertion, with its row, before the store changes.
    if (m_model)
        m_model->beginInsert(parent, row);
    Node node;
    node.text = text;
    node.key = key;
    node.parent = parent;
    m_store.push_back(std::move(node));
    auto& s = siblingsOf(parent);   // the store may have moved
    s.insert(s.begin() + row, index);
    // The list is wholly ordered after the insertion, so nothing stays pending.
    if (parent != 0)
        at(parent).placed = s.size();
    // Every sibling from the new row on moves down one: inserting at row 1 among three rewrites
    // rows 1 to 3.
    if (!sorted)
        renumber(s, size_t(row));
    if (!key.isEmpty())
        m_keys.insert(key, index);
    if (m_model)
        m_model->endInsert();
    return TreeNode(this, index);
}

void TreeView::changed(int index)
{
    if (m_model)
        m_model->nodeChanged(index);
}

void TreeView::setExpanded(int index, bool expanded, bool fromView)
{
    // An unchanged state does nothing, which also stops the widget's own expanded signal from
    // looping back.
    if (!valid(index) || at(index).expanded == expanded)
        return;
    at(index).expanded = expanded;
    // A change made from code is passed to the widget; one the widget reported is not sent back.
    if (!fromView && m_view && m_model)
        m_view->setExpanded(m_model->indexOf(index), expanded);
    if (expanded)
        emit Expand(TreeNode(this, index));
}

void TreeView::setSelected(int index, bool selected, bool fromView)
{
    if (!valid(index))
        return;
    // Deselecting a node that is not the selected one changes nothing and leaves the view alone.
    if (selected)
        m_selected = index;
    else if (m_selected == index)
        m_selected = 0;
    else
        return;
    // Selecting from code makes the node the view's current and only selected row; deselecting
    // clears the view's selection.
    if (!fromView && m_view && m_model) {
        if (selected)
            m_view->selectionModel()->setCurrentIndex(m_model->indexOf(index),
                                                      QItemSelectionModel::ClearAndSelect);
        else
            m_view->selectionModel()->clearSelection();
    }
}

} // namespace platform
