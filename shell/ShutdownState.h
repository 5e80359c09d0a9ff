#pragma once
// What the main window stores on its way out, as plain data: the layout it
// reads back at the next start, the folder keys and the recent files, in the
// order they are written. The window fills a ShutdownState; these functions
// say what goes where.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace Shutdown {

struct Toolbar {
    bool visible = true;
    double left = 0;  // twips
    double top = 0;
};

struct State {
    bool panelVisible = true;
    int panelAlign = 4;        // 2 bottom, 4 right
    double panelHeight = 0;    // twips
    double panelWidth = 0;
    double dirHeight = 0;
    double dirWidth = 0;
    double fileHeight = 0;
    double fileWidth = 0;
    std::array<Toolbar, 4> toolbars;
    double top = 0, left = 0, width = 0, height = 0;
    int windowState = 0;       // 0 normal, 1 minimized, 2 maximized
    QString drive;
    QString director;
    QString filePath;
    QStringList recentFiles;   // four entries, "" for an empty slot
};

struct Write {
    QString app;
    QString section;
    QString key;
    QString value;
    friend bool operator==(const Write&, const Write&) = default;
};

// The panel keys, written before the colour cache is pruned.
QList<Write> panelWrites(const State& s);
// Toolbars, window, folders and recent files, written after it.
QList<Write> remainingWrites(const State& s);

// A length in twips as the layout keys hold it: a whole number without a
// fraction, else at most seven significant digits, never in exponent form.
QString twipsText(double twips);

// Runs every step in order. A step that throws, or returns false, does not
// keep the later ones from running; returns how many failed.
int runEach(const QList<std::function<bool()>>& steps);

} // namespace Shutdown
