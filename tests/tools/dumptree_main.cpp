// A test aid, not a user feature: builds the reference tree exactly as the
// main window does at start-up, from the settings in LORVANE_CONFIG_DIR and
// the program folder, and prints one line per node in index order:
// index, Tab, depth (0 for a top-level node), Tab, the node's text.
#include "platform/Paths.h"
#include "platform/TreeView.h"
#include "reference/ReferenceTree.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::TreeView tree;
    QString serverLanguage = QStringLiteral("ASP");
    reference::buildReferenceTree(tree, reference::ReferenceSettings::read(), platform::programFolder(),
                                  serverLanguage);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const int count = tree.Nodes().Count();
    for (int i = 1; i <= count; ++i) {
        const platform::TreeNode node = tree.Nodes()(i);
        int depth = 0;
        for (platform::TreeNode p = node.Parent(); p; p = p.Parent())
            ++depth;
        out << i << '\t' << depth << '\t' << node.Text() << '\n';
    }
    return 0;
}
