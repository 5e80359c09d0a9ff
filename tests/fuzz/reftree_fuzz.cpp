// The reference-tree builder on a program folder whose data files (a DTD, an
// entity set, the server lists) and custom list come from the input: the tree
// is built, and walking it in display order meets every node once.
#include "platform/TreeView.h"
#include "reference/ReferenceTree.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzzsupport::fail("cannot write the program folder");
}

void walk(platform::TreeNode node, QSet<int>& seen)
{
    for (; node; node = node.Next()) {
        if (seen.contains(node.Index()))
            fuzzsupport::fail("a node is met twice in display order");
        seen.insert(node.Index());
        walk(node.Child(), seen);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString program = fuzzsupport::setUpProcess() + QStringLiteral("/program");
    QDir().mkpath(program + QStringLiteral("/Dtd"));
    QDir().mkpath(program + QStringLiteral("/Server"));
    fuzzsupport::Input in(data, size);
    writeFile(program + QStringLiteral("/Dtd/xhtml1-transitional.dtd"), in.bytesUntil('\x01'));
    writeFile(program + QStringLiteral("/Dtd/xhtml-lat1.ent"), in.bytesUntil('\x01'));
    writeFile(program + QStringLiteral("/Server/asp.txt"), in.bytesUntil('\x01'));
    writeFile(program + QStringLiteral("/Server/php.txt"), in.bytesUntil('\x01'));
    reference::ReferenceSettings s;
    s.serverLanguage = in.flag() ? QStringLiteral("PHP") : QStringLiteral("ASP");
    s.customTags = in.restText().split(u'\x02');
    s.customCount = QString::number(s.customTags.size());

    platform::TreeView tree;
    QString language;
    reference::buildReferenceTree(tree, s, program, language);
    QSet<int> seen;
    walk(tree.Nodes()(1), seen);
    if (seen.size() != tree.Nodes().Count())
        fuzzsupport::fail("walking the tree in display order misses nodes");
    return 0;
}
