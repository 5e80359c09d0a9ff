// File > Close, Close All and Exit, and the way out of the program: every
// document window asked about its changes, then the layout, folders and
// recent files stored and the colour cache pruned.
#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "seams/SettingsKeys.h"
#include "shell/ShutdownState.h"
#include "tools/VisualEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSessionManager>
#include <QSet>
#include <QStorageInfo>

namespace {

std::function<void()>& programEnd()
{
    static std::function<void()> end;
    return end;
}

bool isDocument(const QMdiSubWindow* sub)
{
    // A closed window waits hidden for its deletion.
    return sub && !sub->isHidden() && qobject_cast<DocumentWindow*>(sub->widget());
}

// The document window to close next: the active one, else the one active
// most recently. Windows in `tried` were already asked.
QMdiSubWindow* nextToClose(const QMdiArea& area, const QSet<QMdiSubWindow*>& tried)
{
    QMdiSubWindow* current = area.currentSubWindow();
    if (isDocument(current) && !tried.contains(current))
        return current;
    const auto history = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (isDocument(*it) && !tried.contains(*it))
            return *it;
    return nullptr;
}

bool hasUnsavedWork(const QMdiArea& area)
{
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (!isDocument(sub))
            continue;
        const auto* doc = qobject_cast<DocumentWindow*>(sub->widget());
        const bool emptyUntitled = doc->sourceEditor->length() == 0 && doc->caption().left(3) == QLatin1String("New");
        if (doc->hasUnsavedChanges() && !emptyUntitled)
            return true;
    }
    return false;
}

// The state the next start reads back: the layout as it stands.
Shutdown::State currentState(const MainWindow& w)
{
    using platform::pixelsToTwips;
    const shell::PanelLayout& l = w.Layout;
    Shutdown::State s;
    s.panelVisible = l.panelVisible;
    s.panelAlign = l.align;
    s.panelHeight = l.panelHeight;
    s.panelWidth = l.panelWidth;
    s.dirHeight = l.folderList.height;
    s.dirWidth = l.folderList.width;
    s.fileHeight = l.fileList.height;
    s.fileWidth = l.fileList.width;
    for (int i = 0; i < int(s.toolbars.size()); ++i) {
        s.toolbars[i].visible = l.picTools[i].visible;
        s.toolbars[i].left = l.picTools[i].box.left;
        s.toolbars[i].top = l.picTools[i].box.top;
    }
    s.windowState = w.isMinimized() ? 1 : w.isMaximized() ? 2 : 0;
    QRect frame(w.pos(), w.size());
    if (s.windowState != 0 && w.normalGeometry().isValid())
        frame = w.normalGeometry();
    s.left = pixelsToTwips(frame.x());
    s.top = pixelsToTwips(frame.y());
    s.width = pixelsToTwips(frame.width());
    s.height = pixelsToTwips(frame.height());
    s.drive = QStorageInfo(w.fileList.Path).rootPath();
    s.director = w.fileList.Path;
    s.filePath = w.fileList.Path;
    s.recentFiles = w.RecentFiles;
    return s;
}

// QCoreApplication::quit() closes the top-level windows in no set order, so
// the visual editor could go before the main window, asked without Cancel.
// The main window's Quit goes first instead, and a Quit the user cancelled
// stops the whole quit.
class QuitRoute : public QObject {
public:
    explicit QuitRoute(MainWindow* main) : QObject(main), main_(main) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != qApp || e->type() != QEvent::Quit || !main_->isVisible())
            return false;
        if (main_->close())
            return false;
        e->ignore();
        return true;
    }

private:
    MainWindow* main_;
};

} // namespace

void MainWindow::routeApplicationQuit() { qApp->installEventFilter(new QuitRoute(this)); }

void MainWindow::setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

void MainWindow::onCloseTriggered()
{
    if (m_openDocumentCount == 0)
        return;
    if (QMdiSubWindow* sub = nextToClose(*MDIArea, {}))
        sub->close();
}

bool MainWindow::onCloseAllTriggered()
{
    Canceler = false;
    // The real windows, not the counter: a counter out of step must neither
    // stop the loop early nor keep it asking forever.
    QSet<QMdiSubWindow*> tried;
    while (QMdiSubWindow* sub = nextToClose(*MDIArea, tried)) {
        tried.insert(sub);
        const bool closed = sub->close();
        if (Canceler || !closed)
            return false;
    }
    return true;
}

void MainWindow::onExitTriggered() { close(); }

void MainWindow::beforeUnload(bool& Cancel)
{
    // The visual editor first: Yes puts its page into a document, which the
    // document prompts below then ask about.
    if (!VisualEditorWindow::closeForQuit()) {
        Cancel = true;
        return;
    }
    if (!onCloseAllTriggered()) {
        Cancel = true;
        return;
    }
    storeState();
    hide();
}

void MainWindow::storeState()
{
    const Shutdown::State state = currentState(*this);
    // The keys reach each file in one write when the scope ends.
    platform::SettingsStore::Batch batch;
    QList<std::function<bool()>> steps;
    auto add = [&steps](const QList<Shutdown::Write>& writes) {
        for (const Shutdown::Write& w : writes)
            steps << [w] { return writeSetting(w.app, w.section, w.key, w.value); };
    };
    add(Shutdown::panelWrites(state));
    steps << [this] {
        RefreshColorCache();
        return true;
    };
    add(Shutdown::remainingWrites(state));
    // Each step on its own: one that fails leaves the others to be stored.
    Shutdown::runEach(steps);
}

void MainWindow::onClosed()
{
    unloaded_ = true;
    PreviewCopy::removeAll();
    if (programEnd())
        programEnd()();
}

bool MainWindow::SessionEnding(bool mayAsk)
{
    if (unloaded_)
        return true;
    // An open visual editor may hold edits that only its question can keep.
    if (!mayAsk && (hasUnsavedWork(*MDIArea) || VisualEditorWindow::instance()))
        return false;
    bool cancel = false;
    beforeUnload(cancel);
    if (cancel)
        return false;
    onClosed();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (unloaded_) {
        e->accept();
        return;
    }
    bool cancel = false;
    beforeUnload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    onClosed();
}
