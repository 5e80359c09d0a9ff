#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/Twips.h"
#include "platform/NumberText.h"
#include "shell/CommandLine.h"
#include "seams/SettingsKeys.h"
#include "shell/SettingsWarning.h"
#include "shell/StartScreen.h"
#include "shell/StartupSettings.h"
#include "platform/StatusBar.h"
#include "shell/Toolbar.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

MainWindow* MainWindow::s_instance = nullptr;

namespace {

// Moves and shrinks a top-level window so that its frame lies within the
// available area of the screen it is on (or the primary screen when its
// place is on none).
void fitIntoScreen(QWidget& window)
{
    const QRect frame(window.pos(), window.frameGeometry().size());
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect fitted = startup::fitIntoArea(frame, area);
    if (fitted == frame)
        return;
    const QSize decoration = window.frameGeometry().size() - window.size();
    window.resize(std::max(1, fitted.width() - decoration.width()), std::max(1, fitted.height() - decoration.height()));
    // A window that cannot be made that small keeps its title bar on screen.
    window.move(startup::fitIntoArea(QRect(fitted.topLeft(), window.frameGeometry().size()), area).topLeft());
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    s_instance = this;
    setWindowTitle(QStringLiteral("Lorvane"));
    // Settings that cannot be read or written are the user's to know of,
    // once; the run goes on without them.
    platform::SettingsStore::setTroubleHandler([] {
        if (MainWindow* main = MainWindow::instance())
            settingswarning::tellOnce(main->settingsWarningShown_);
    });

    MDIArea = new QMdiArea(this);
    setCentralWidget(MDIArea);

    mainStatusBar = new StatusBar(this);
    setStatusBar(mainStatusBar);

    imageFileTypes = startup::builtInImageExtensions();
    RecentFiles = QStringList(settings::state::RecentFileCount, QString());
    for (int r = 0; r < 6; ++r)
        customTabCaptions << settings::prefs::customCaptionDefault(r);
    DocTypeList = startup::builtInDocumentExtensions();
    fileList.Path = platform::homeFolder();

    createMenus();
    createLayoutControls();
    createTagPalette();
    connectToolbarCommands();
    connectWebsiteCommands();
    showSiteFolder(fileList.Path);
    connectDocumentCommands();
    connectFileCommands();
    connectEditCommands();
    connectImportCommands();
    onOpenDocumentCountChanged();
}

MainWindow::~MainWindow()
{
    if (s_instance == this) {
        s_instance = nullptr;
        platform::SettingsStore::setTroubleHandler({});
    }
}

MainWindow* MainWindow::instance() { return s_instance; }

void MainWindow::loadInitialState()
{
    using namespace settings;
    mainStatusBar->setPanelText(4, QStringLiteral("Getting Data From Computer"));
    // Each settings file is looked at once while the settings are read.
    std::optional<platform::SettingsStore::Batch> reading;
    reading.emplace();
    if (!settingswarning::startupSettingsUsable())
        settingswarning::tellOnce(settingsWarningShown_);

    screenFontList = QFontDatabase::families();

    // Window placement: position and size count only for a normal window.
    const int state = startup::windowStateSetting();
    if (state == 0) {
        move(platform::twipsToPixels(startup::twipsSetting(state::Left)),
             platform::twipsToPixels(startup::twipsSetting(state::Top)));
        resize(std::max(1, platform::twipsToPixels(startup::twipsSetting(state::Width))),
               std::max(1, platform::twipsToPixels(startup::twipsSetting(state::Height))));
        fitIntoScreen(*this);
    }

    ColorBarSetup();

    fontSizeText = startup::fontSizeSetting();
    fontNameText = read(prefs::Fontname);
    if (fontNameText.trimmed().isEmpty())
        fontNameText = QString(prefs::Fontname.defaultValue);

    typing.colors.tableTags = startup::colorSetting(prefs::Tables);
    typing.colors.frameTags = startup::colorSetting(prefs::Frames);
    typing.colors.linkTags = startup::colorSetting(prefs::Links);
    typing.colors.commentsAndScripts = startup::colorSetting(prefs::Comments);
    typing.colors.otherTags = startup::colorSetting(prefs::Other);
    typing.colors.serverScripts = startup::colorSetting(prefs::Asp);

    RefreshRate = startup::refreshRateSetting();

    mnuWrapItem->setChecked(numbertext::leadingNumber(read(prefs::WordWrap)) == 1);

    typing.xml.quoteAttributes = startup::int16Setting(prefs::AutoQuote);
    typing.xml.emptyTagSlash = startup::int16Setting(prefs::AutoEmptySlash);
    typing.xml.lowerCaseTags = startup::int16Setting(prefs::AutoCase);
    typing.xml.endTags = startup::int16Setting(prefs::AutoEndTag);
    typing.xml.highlightEndTags = startup::int16Setting(prefs::AutoEndTagHighlight);
    typing.xml.endTagsOnSpaceOnly = startup::int16Setting(prefs::AutoEndTagWhiteSpace);

    imageFileTypes = startup::imageExtensions();
    DocTypeList = startup::documentExtensions();

    for (int r = 0; r < 6; ++r)
        customTabCaptions[r] = readSetting(PreferencesApp, CustomSection, prefs::customCaptionKey(r),
                                          prefs::customCaptionDefault(r));

    showTabStrip2Captions();

    // Website manager panel and floating toolbars as the last run left them.
    restorePanelLayout();

    for (int i = 0; i < state::RecentFileCount; ++i)
        RecentFiles[i] = readSetting(StateApp, RecentFilesSection, state::recentFileKey(i), QString());
    ShowRecentFiles();

    const QString folder = readSetting(PreferencesApp, DirectSection, prefs::FilePathKey, platform::homeFolder());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        showSiteFolder(QFileInfo(folder).absoluteFilePath());

    AddTags();
    reading.reset();

    if (StartScreen* start = StartScreen::instance()) {
        start->hide();
        start->deleteLater();
    }
    if (state == 0) {
        showNormal();
        // The window manager's frame is known only once the window is
        // shown: fit again with it.
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && !isMinimized())
                fitIntoScreen(*this);
        });
    } else {
        showMaximized();
    }

    NewNum = 0;
    // A path relative to the folder the program was started in becomes a
    // full one: as a caption "Newsletter.htm" passed for an untitled "New"
    // (Save asked for a name), and a recent file named so is not found from
    // another folder.
    const QList<shell::StartupFile> files = shell::startupFiles();
    bool opened = files.isEmpty() && openDocumentWindow();
    for (const shell::StartupFile& file : files) {
        if (!file.problem.isEmpty()) {
            showMessage(file.problem);
        } else if (openDocumentWindow(file.path)) {
            opened = true;
        } else if (QFileInfo::exists(file.path)) {
            // A FIFO, a device or a file past what the editor holds is refused
            // as the website manager refuses a file it cannot load.
            showMessage(QStringLiteral("Unable to load file"));
        }
    }
    if (opened) {
        if (QMdiSubWindow* sub = MDIArea->currentSubWindow())
            sub->showMaximized();
    }

    fillOnlineReferences();

    mainStatusBar->setPanelText(4, QString());
    // A document from the command line left openDocumentWindow coloured whole, and
    // nothing since changed its text or the settings.
    colourActiveDocument(!(opened && !files.isEmpty()));
    if (activeDocumentIsEmpty())
        startup();
}

void MainWindow::fillOnlineReferences()
{
    const platform::RegularFileRead file = platform::readRegularFile(
        platform::joinPath(platform::programFolder(), QStringLiteral("documentation/sites.txt")),
        platform::MaxDataFileBytes);
    if (!file.ok())
        return;
    const auto refs = startup::parseSitesList(file.bytes);
    // With no usable line the design item stays.
    if (refs.isEmpty())
        return;
    while (onlineReferenceActions.size() > refs.size())
        delete onlineReferenceActions.takeLast();
    for (int i = 0; i < refs.size(); ++i) {
        if (i >= onlineReferenceActions.size()) {
            QAction* item = onlineReferencesMenu->addAction(QString());
            connect(item, &QAction::triggered, this, [this, i] { onOnlineReferenceTriggered(i); });
            onlineReferenceActions.push_back(item);
        }
        onlineReferenceActions[i]->setText(refs[i].caption);
        onlineReferenceActions[i]->setData(refs[i].address);
    }
}

void MainWindow::onOnlineReferenceTriggered(int Index)
{
    if (Index >= 0 && Index < onlineReferenceActions.size())
        LoadPage(onlineReferenceActions[Index]->data().toString());
}

void MainWindow::onOpenDocumentCountChanged()
{
    const bool enabled = m_openDocumentCount != 0;
    editMenu->menuAction()->setEnabled(enabled);
    xhtmlMenu->menuAction()->setEnabled(enabled);
    printAction->setEnabled(enabled);
    saveAction->setEnabled(enabled);
    saveAsAction->setEnabled(enabled);
    createLinkAction->setEnabled(enabled);
    importAtCaretAction->setEnabled(enabled);
    importDelimitedAction->setEnabled(enabled);
    settingsAction->setEnabled(enabled);
    toolsMenu->menuAction()->setEnabled(enabled);
    tagPaletteTabStrip->setEnabled(enabled);
    closeAction->setEnabled(enabled);
    closeAllAction->setEnabled(enabled);
    tutorialMenu->menuAction()->setEnabled(enabled);
    bugReportAction->setEnabled(enabled);
    customBarTabStrip->setEnabled(enabled);
    for (const toolbar::Button& b : toolbar::buttons())
        if (b.needsDocument && b.index <= mainToolBarButtons.size())
            mainToolBarButtons[b.index - 1]->setEnabled(enabled);
    // The size and line panels describe the active document; with none left
    // they would go on showing the last one closed.
    if (!enabled) {
        mainStatusBar->setPanelText(2, QString());
        mainStatusBar->setPanelText(6, QString());
    }
}

QString MainWindow::getDocTypes() const { return DocTypeList.join(QLatin1Char('\t')); }

void MainWindow::setDocTypes(const QString& strTypes)
{
    DocTypeList = strTypes.isEmpty() ? QStringList() : strTypes.split(QLatin1Char('\t'));
}
