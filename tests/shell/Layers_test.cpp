// The program's folders are layers: platform/ at the bottom; document/ and
// reference/; dialogs/, builders/, wizards/ and tools/; shell/ on top. A file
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
        {QStringLiteral("platform"), 0}, {QStringLiteral("document"), 1}, {QStringLiteral("reference"), 1},
        {QStringLiteral("dialogs"), 2},  {QStringLiteral("builders"), 2}, {QStringLiteral("wizards"), 2},
        {QStringLiteral("tools"), 2},    {QStringLiteral("shell"), 3},
    };
    return layers;
}

// Upward includes still waiting to be taken down: (file, included header).
// The list only shrinks: an entry that no longer occurs fails too, so it is
// struck off as soon as its include is gone.
const QSet<std::pair<QString, QString>>& knownUpwardIncludes()
{
    static const QSet<std::pair<QString, QString>> known = {
        {QStringLiteral("document/ColorCache.cpp"), QStringLiteral("shell/MDIform1.h")},
        {QStringLiteral("document/ColorCoding.cpp"), QStringLiteral("shell/MDIform1.h")},
        {QStringLiteral("reference/CompletionPopup.cpp"), QStringLiteral("shell/MDIform1.h")},
    };
    return known;
}

// Files below shell/ that still name the main window's class (most define
// its members in the folder of the service); shrinks like the list above.
const QSet<QString>& knownMainWindowUsers()
{
    static const QSet<QString> known = {
        QStringLiteral("document/ColorCache.cpp"),
        QStringLiteral("document/ColorCoding.cpp"),
        QStringLiteral("reference/CompletionPopup.cpp"),
    };
    return known;
}

struct SourceFile {
    QString path;             // relative to the source root, "document/Form16.cpp"
    QString folder;           // "document"
    QStringList includes;     // quoted includes naming a program folder, "shell/MDIform1.h"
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
        static const QRegularExpression mainWindow(QStringLiteral(R"(\bMDIform1\b)"));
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
                            [](const SourceFile& f) { return f.path == QStringLiteral("shell/MDIform1.h"); }));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [](const SourceFile& f) { return f.path == QStringLiteral("platform/RichEditor.h"); }));
}

TEST(Layers, NoFolderIncludesAHigherOne)
{
    QSet<std::pair<QString, QString>> seen;
    for (const SourceFile& file : sourceFiles()) {
        for (const QString& included : file.includes) {
            if (!includesUpward(file, included))
                continue;
            const std::pair<QString, QString> edge{file.path, included};
            seen.insert(edge);
            EXPECT_TRUE(knownUpwardIncludes().contains(edge))
                << file.path.toStdString() << " includes " << included.toStdString() << " of a higher layer";
        }
    }
    for (const auto& edge : knownUpwardIncludes()) {
        EXPECT_TRUE(seen.contains(edge)) << edge.first.toStdString() << " no longer includes "
                                         << edge.second.toStdString() << ": strike it off the known list";
    }
}

TEST(Layers, OnlyTheShellKnowsTheMainWindow)
{
    QSet<QString> seen;
    for (const SourceFile& file : sourceFiles()) {
        if (file.folder == QStringLiteral("shell") || !file.namesMainWindow)
            continue;
        seen.insert(file.path);
        EXPECT_TRUE(knownMainWindowUsers().contains(file.path))
            << file.path.toStdString() << " names MDIform1; reach it through MainWindowServices";
    }
    for (const QString& path : knownMainWindowUsers()) {
        EXPECT_TRUE(seen.contains(path)) << path.toStdString()
                                         << " no longer names MDIform1: strike it off the known list";
    }
}

TEST(Layers, NoIncludeCircleSpansFolders)
{
    // Strongly connected components of the include graph (Tarjan) over
    // units, a header with its source file, since a circle through a .cpp
    // ties the folders as hard as one through headers. The known upward
    // includes are left out, so once they are gone every edge counts.
    const auto unit = [](const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('.'))); };
    QHash<QString, QStringList> edges;
    for (const SourceFile& file : sourceFiles()) {
        for (const QString& included : file.includes) {
            if (!knownUpwardIncludes().contains({file.path, included}))
                edges[unit(file.path)] << unit(included);
        }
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

} // namespace
