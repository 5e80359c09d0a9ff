#pragma once
// The start of every test that works the whole program: a main window on
// empty settings, its website manager showing a folder of the test's own.
#include "shell/MainWindow.h"

#include <QSize>
#include <QString>

#include <memory>

class DocumentWindow;

namespace testsupport {

// A main window on empty settings with `site` as its website manager's
// folder, shown; `size`, when given, is its size before it shows.
std::unique_ptr<MainWindow> showMainWindow(bool previewPane, const QString& site, QSize size = {});

// Such a window over a fresh temporary folder, closed when the session ends.
struct MainWindowSession {
    std::unique_ptr<MainWindow> w;
    QString site;

    explicit MainWindowSession(bool previewPane, QSize size = {});

    // A file of that folder.
    QString path(const QString& name) const;
    DocumentWindow* active() const;
};

} // namespace testsupport
