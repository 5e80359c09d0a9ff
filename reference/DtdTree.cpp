/*
 * Reads a DTD or entity-set file, passes its text to the scanner and adds the resulting nodes to
 * the reference tree. Each function first adds its own top node, so a file that cannot be read
 * still leaves that node in place, without children. AddDtD turns the scanner's parent places into
 * the indices the tree hands back as each node is added.
 */
#include "reference/DtdTree.h"

#include "platform/TreeView.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "reference/DtdParser.h"

#include <QFileInfo>
#include <QVector>

namespace reference {

using platform::TreeRelationship;

int AddDtD(platform::TreeView& tree, const QString& strFile, const QString& strTitle)
{
    platform::TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, QString(), strTitle);
    root.setSorted(true);
    root.setTag(QStringLiteral("DTD"));
    bool ok = false;
    const QString text = platform::readDataFile(strFile, &ok);
    if (!ok)
        return root.Index();
    const DtdResult parsed = parseDtd(text, QFileInfo(strFile).absolutePath());
    // Parents by the index the tree gave them, not by counting.
    QVector<int> indexOf(parsed.nodes.size() + 1);
    indexOf[0] = root.Index();
    // Nodes go in in list order, so a parent's index is already stored when its children come, as
    // long as the list keeps each parent before its children.
    for (qsizetype i = 0; i < parsed.nodes.size(); ++i) {
        const DtdNode& n = parsed.nodes[i];
        platform::TreeNode added = tree.Nodes().Add(indexOf[n.parent], TreeRelationship::Child, QString(), n.text);
        if (n.sorted)
            added.setSorted(true);
        // Slot i + 1 holds node i because slot 0 is the root: a node whose parent is 1 goes under
        // the first node added.
        indexOf[i + 1] = added.Index();
    }
    return root.Index();
}

int AddEnt(platform::TreeView& tree, const QString& strFile, int intParent, const QString& strTitle, bool* ok)
{
    const int set = tree.Nodes().Add(intParent, TreeRelationship::Child, QString(), strTitle).Index();
    bool read = false;
    const QString text = platform::readDataFile(strFile, &read);
    if (ok)
        *ok = read;
    if (!read)
        return set;
    const QStringList entities = parseEntitySet(text);
    for (const QString& e : entities)
        tree.Nodes().Add(set, TreeRelationship::Child, QString(), e);
    return set;
}

} // namespace reference
