// The program's folders are layers: platform/ at the bottom; seams/, the
// interfaces the main window implements for the windows below it; document/
// and reference/; dialogs/, builders/, wizards/ and tools/; shell/ on top. A file
// includes only its own layer and those below, only shell/ knows the main
// window, and no include circle runs through files of different folders.
// These tests read the include lines of every source file, so a step back up
// fails here rather than growing unnoticed.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QHash<QString, int>& folderLayers()
{
    static const QHash<QString, int> layers = {
        {QStringLiteral("platform"), 0}, {QStringLiteral("seams"), 1},    {QStringLiteral("document"), 2},
        {QStringLiteral("reference"), 2}, {QStringLiteral("dialogs"), 3}, {QStringLiteral("builders"), 3},
        {QStringLiteral("wizards"), 3},  {QStringLiteral("tools"), 3},    {QStringLiteral("shell"), 4},
    };
    return layers;
}

struct SourceFile {
    QString path;             // relative to the source root, "document/PreviewDocumentWindow.cpp"
    QString folder;           // "document"
    QStringList includes;     // quoted includes naming a program folder, "shell/MainWindow.h"
    bool namesMainWindow = false;
};

QString sourceRoot()
{
    // The fixtures live in tests/data/ of the source tree.
    return QDir::cleanPath(QStringLiteral(LORVANE_TEST_DATA_DIR "/../.."));
}

const QList<SourceFile>& sourceFiles()
{
    static const QList<SourceFile> files = [] {
        static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"(([a-z]+)/[^"]+)")re"),
                                                QRegularExpression::MultilineOption);
        static const QRegularExpression mainWindow(QStringLiteral(R"(\bMainWindow\b)"));
        const QDir root(sourceRoot());
        QList<SourceFile> found;
        for (auto it = folderLayers().cbegin(); it != folderLayers().cend(); ++it) {
            QDirIterator dir(root.filePath(it.key()), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
            while (dir.hasNext()) {
                QFile file(dir.next());
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(file.readAll());
                SourceFile source;
                source.path = root.relativeFilePath(file.fileName());
                source.folder = it.key();
                for (const auto& m : include.globalMatch(text)) {
                    if (folderLayers().contains(m.captured(2)))
                        source.includes << m.captured(1);
                }
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    if (line.left(line.indexOf(QStringLiteral("//"))).contains(mainWindow))
                        source.namesMainWindow = true;
                }
                found << source;
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
        return found;
    }();
    return files;
}

QString folderOf(const QString& path) { return path.section(QLatin1Char('/'), 0, 0); }

bool includesUpward(const SourceFile& file, const QString& included)
{
    return folderLayers().value(folderOf(included)) > folderLayers().value(file.folder);
}

TEST(Layers, TheSourceTreeIsFound)
{
    // Guards the other tests against passing over an empty list.
    const auto& files = sourceFiles();
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [](const SourceFile& f) { return f.path == QStringLiteral("shell/MainWindow.h"); }));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [](const SourceFile& f) { return f.path == QStringLiteral("platform/RichEditor.h"); }));
}

TEST(Layers, NoFolderIncludesAHigherOne)
{
    for (const SourceFile& file : sourceFiles()) {
        for (const QString& included : file.includes) {
            EXPECT_FALSE(includesUpward(file, included))
                << file.path.toStdString() << " includes " << included.toStdString() << " of a higher layer";
        }
    }
}

TEST(Layers, OnlyTheShellKnowsTheMainWindow)
{
    for (const SourceFile& file : sourceFiles()) {
        EXPECT_FALSE(file.folder != QStringLiteral("shell") && file.namesMainWindow)
            << file.path.toStdString() << " names MainWindow; reach it through its seams (seams/)";
    }
}

TEST(Layers, NoInterfaceAbovePlatformIsWide)
{
    // A window below the main window takes the one role it needs; an
    // interface that keeps growing is the old catch-all seam coming back.
    static const QRegularExpression pureVirtual(QStringLiteral(R"(\bvirtual\b[^;{}]*=\s*0\s*;)"));
    const QDir root(sourceRoot());
    for (const SourceFile& file : sourceFiles()) {
        if (file.folder == QStringLiteral("platform") || !file.path.endsWith(QStringLiteral(".h")))
            continue;
        QFile header(root.filePath(file.path));
        ASSERT_TRUE(header.open(QIODevice::ReadOnly)) << file.path.toStdString();
        const QString text = QString::fromUtf8(header.readAll());
        int count = 0;
        for (auto it = pureVirtual.globalMatch(text); it.hasNext(); it.next())
            ++count;
        EXPECT_LE(count, 15) << file.path.toStdString() << " declares " << count << " services";
    }
}

TEST(Layers, NoIncludeCircleSpansFolders)
{
    // Strongly connected components of the include graph (Tarjan) over
    // units, a header with its source file, since a circle through a .cpp
    // ties the folders as hard as one through headers.
    const auto unit = [](const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('.'))); };
    QHash<QString, QStringList> edges;
    for (const SourceFile& file : sourceFiles()) {
        for (const QString& included : file.includes)
            edges[unit(file.path)] << unit(included);
    }
    QHash<QString, int> index, low;
    QStringList stack;
    QSet<QString> onStack;
    int next = 0;
    QList<QStringList> circles;
    std::function<void(const QString&)> visit = [&](const QString& v) {
        index[v] = low[v] = next++;
        stack << v;
        onStack.insert(v);
        for (const QString& w : edges.value(v)) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] == index[v]) {
            QStringList component;
            QString w;
            do {
                w = stack.takeLast();
                onStack.remove(w);
                component << w;
            } while (w != v);
            circles << component;
        }
    };
    for (const SourceFile& file : sourceFiles()) {
        if (!index.contains(unit(file.path)))
            visit(unit(file.path));
    }
    for (QStringList& circle : circles) {
        QSet<QString> folders;
        for (const QString& path : circle)
            folders.insert(folderOf(path));
        circle.sort();
        EXPECT_LE(folders.size(), 1) << "include circle across folders: " << circle.join(QStringLiteral(", ")).toStdString();
    }
}

// The folders each library links, read from its folder's CMakeLists.txt
// ("lorvane_folder_library(tools USES dialogs document)"); platform/ is
// linked to every other folder and not listed.
QSet<QString> linkedFolders(const QString& folder)
{
    QFile file(QDir(sourceRoot()).filePath(folder + QStringLiteral("/CMakeLists.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression call(QStringLiteral(R"(lorvane_folder_library\(\s*([a-z]+)([^)]*)\))"));
    const QRegularExpressionMatch m = call.match(QString::fromUtf8(file.readAll()));
    QSet<QString> used;
    if (!m.hasMatch() || m.captured(1) != folder)
        return used;
    QStringList words = m.captured(2).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.takeFirst() == QLatin1String("USES"))
        used = QSet<QString>(words.begin(), words.end());
    if (folder != QLatin1String("platform"))
        used.insert(QStringLiteral("platform"));
    return used;
}

TEST(Layers, EachLibraryLinksTheFoldersItIncludesAndNoneAbove)
{
    // A library that calls a higher one without linking it would still link
    // in the program, which takes every library; listing each library's own
    // folders makes the link follow the same layers as the includes.
    QHash<QString, QSet<QString>> linked;
    for (auto it = folderLayers().cbegin(); it != folderLayers().cend(); ++it) {
        linked[it.key()] = linkedFolders(it.key());
        for (const QString& used : linked[it.key()]) {
            EXPECT_TRUE(folderLayers().contains(used)) << it.key().toStdString() << " links unknown " << used.toStdString();
            EXPECT_LE(folderLayers().value(used), it.value())
                << it.key().toStdString() << " links " << used.toStdString() << " of a higher layer";
        }
    }
    for (const SourceFile& file : sourceFiles()) {
        for (const QString& included : file.includes) {
            const QString folder = folderOf(included);
            EXPECT_TRUE(folder == file.folder || linked.value(file.folder).contains(folder))
                << file.path.toStdString() << " includes " << included.toStdString() << " but " << file.folder.toStdString()
                << "/CMakeLists.txt does not link " << folder.toStdString();
        }
    }
}

} // namespace
