#include "platform/BrowserView.h"
#include "platform/TextFile.h"
#include "shell/CommandLine.h"
#include "shell/EngineSandbox.h"
#include "shell/MainWindow.h"
#include "shell/StartScreen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::letOversizedWritesFail();
    shell::disableEngineSandboxForRoot();
    platform::BrowserView::prepareEngine();
    QApplication app(argc, argv);
    // Per-user folders resolve under "lorvane" (~/.local/share/lorvane ...).
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("lorvane"));
    // The run ends when the main window closes. Between the start screen
    // hiding and the main window showing only the preview question is on
    // screen, and closing it must not end the run.
    app.setQuitOnLastWindowClosed(false);
    // Closing the main window, File > Exit, QCoreApplication::quit() and the
    // desktop session's end all pass through the main window's Quit, which
    // ends the run only once every document has been asked about and the
    // layout is stored.
    MainWindow::setProgramEnd([] { QCoreApplication::exit(0); });
    // The bytes as given: QCoreApplication::arguments() has already turned
    // a name that is not UTF-8 into another one.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    shell::setCommandLineBytes(arguments);

    auto* start = new StartScreen;
    start->setAttribute(Qt::WA_DeleteOnClose);
    start->loadInitialState();
    return app.exec();
}
