/*
 * Builds the shown main window each session starts from, on empty settings, with the given folder
 * as its website manager's path.
 */
#include "tests/support/MainWindowSession.h"

#include "tests/support/TestSupport.h"

namespace testsupport {

std::unique_ptr<MainWindow> showMainWindow(bool previewPane, const QString& site, QSize size)
{
    // Clears the settings before the window is built, so the window reads none left by an earlier
    // test.
    clearSettings();
    auto w = std::make_unique<MainWindow>();
    w->hasPreviewPane = previewPane;
    w->fileList.Path = site;
    // The default QSize is invalid, so the window keeps its own size unless a size is given.
    if (size.isValid())
        w->resize(size);
    w->show();
    return w;
}

MainWindowSession::MainWindowSession(bool previewPane, QSize size)
    : site(makeTempFolder())
{
    // w is declared before site, so it is assigned here rather than in the initializer list, once
    // site holds the temporary folder.
    w = showMainWindow(previewPane, site, size);
}

QString MainWindowSession::path(const QString& name) const { return site + QLatin1Char('/') + name; }

DocumentWindow* MainWindowSession::active() const { return w->activeDocumentWindow(); }

} // namespace testsupport
