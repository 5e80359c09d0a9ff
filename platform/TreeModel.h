#pragma once
// The item model over a TreeView's nodes: one column, rows in display order,
// bold nodes shown bold. The tree tells it of every change as it happens.
#include <QAbstractItemModel>
#include <QFont>

namespace platform {

class TreeView;

class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TreeModel(TreeView* tree);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The model index of node `nodeIndex` (invalid for 0 or no such node),
    // and the node of a model index (0 for the root).
    QModelIndex indexOf(int nodeIndex) const;
    static int nodeOf(const QModelIndex& index);

    void setFont(const QFont& font) { m_font = font; }

private:
    friend class TreeView;
    void beginInsert(int parentNode, int row);
    void endInsert();
    void beginReset();
    void endReset();
    void beginRelayout();
    void endRelayout();
    void nodeChanged(int nodeIndex);

    TreeView* m_tree;
    QFont m_font;
    QModelIndexList m_persistentBefore;
    QList<int> m_persistentNodes;
};

} // namespace platform
