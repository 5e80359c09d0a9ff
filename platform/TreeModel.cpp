/*
 * Presents a TreeView's nodes to Qt's item views as a one-column model, storing each node's number
 * in the index's internal id, with 0 for the invisible root. Rows come from the tree's sibling
 * lists and rowOf, so reading the model can place the pending children of a sorted parent. The
 * tree calls the begin/end pairs around each insertion, reset or reorder. beginRelayout must come
 * before endRelayout, because the persistent indexes one records are what the other moves.
 */
#include "platform/TreeModel.h"

#include "platform/TreeView.h"

namespace platform {

TreeModel::TreeModel(TreeView* tree) : QAbstractItemModel(tree), m_tree(tree) {}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Node 0 is the root and always has a list; any other number must name a live node.
    const int p = nodeOf(parent);
    if (p != 0 && !m_tree->valid(p))
        return {};
    const auto& siblings = m_tree->siblingsOf(p);
    if (row >= int(siblings.size()))
        return {};
    // The node number rides in the internal id, which nodeOf reads back.
    return createIndex(row, 0, quintptr(siblings[size_t(row)]));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const
{
    const int n = nodeOf(child);
    if (!m_tree->valid(n))
        return {};
    const int p = m_tree->at(n).parent;
    // Top-level nodes have parent 0 and so report the invalid root index.
    if (p == 0)
        return {};
    return createIndex(m_tree->rowOf(p), 0, quintptr(p));
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const int p = nodeOf(parent);
    if (p != 0 && !m_tree->valid(p))
        return 0;
    return int(m_tree->siblingsOf(p).size());
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    const int n = nodeOf(index);
    if (!m_tree->valid(n))
        return {};
    const auto& node = m_tree->at(n);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node.text;
    case Qt::FontRole: {
        // Each node gets a copy of the shared font, bold only where the node is.
        QFont f = m_font;
        f.setBold(node.bold);
        return f;
    }
    default:
        return {};
    }
}

QModelIndex TreeModel::indexOf(int nodeIndex) const
{
    if (!m_tree->valid(nodeIndex))
        return {};
    return createIndex(m_tree->rowOf(nodeIndex), 0, quintptr(nodeIndex));
}

int TreeModel::nodeOf(const QModelIndex& index)
{
    return index.isValid() ? int(index.internalId()) : 0;
}

void TreeModel::beginInsert(int parentNode, int row)
{
    beginInsertRows(indexOf(parentNode), row, row);
}

void TreeModel::endInsert() { endInsertRows(); }
void TreeModel::beginReset() { beginResetModel(); }
void TreeModel::endReset() { endResetModel(); }

void TreeModel::beginRelayout()
{
    emit layoutAboutToBeChanged();
    // Persistent indexes are remembered by node because their rows are about to change;
    // endRelayout looks up each node's new index.
    m_persistentBefore = persistentIndexList();
    m_persistentNodes.clear();
    for (const QModelIndex& i : m_persistentBefore)
        m_persistentNodes << nodeOf(i);
}

void TreeModel::endRelayout()
{
    QModelIndexList after;
    after.reserve(m_persistentNodes.size());
    for (int n : m_persistentNodes)
        after << indexOf(n);
    changePersistentIndexList(m_persistentBefore, after);
    m_persistentBefore.clear();
    m_persistentNodes.clear();
    emit layoutChanged();
}

void TreeModel::nodeChanged(int nodeIndex)
{
    const QModelIndex i = indexOf(nodeIndex);
    if (i.isValid())
        emit dataChanged(i, i);
}

} // namespace platform
