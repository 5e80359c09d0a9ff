/*
 * Builds the main window and brings it up at start. The constructor makes the document area, the
 * status bar and the hidden open-document counter, sets built-in defaults, then creates the menus
 * and controls and wires their commands. MDIForm_Load must run after construction: it reads the
 * saved settings, places and sizes the window, loads preferences, layout, recent files and the
 * site folder, closes the start window, shows itself, opens the command-line document or a new
 * one, and colours it. The counter Text5 enables or disables the document commands through
 * Text5_Change. The static instance pointer is set here and cleared when this window is destroyed.
 */
#include "shell/MDIform1.h"

#include "document/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "shell/CommandLine.h"
#include "platform/SettingsKeys.h"
#include "shell/SettingsWarning.h"
#include "shell/Start.h"
#include "shell/StartupSettings.h"
#include "platform/StatusBar.h"
#include "shell/Toolbar.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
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

// Set by the constructor and cleared only by the same object's destructor, so instance() is
// nullptr before the window exists and after it is gone.
MDIform1* MDIform1::s_instance = nullptr;

namespace {

// Moves and shrinks a top-level window so that its frame lies within the
// available area of the screen it is on (or the primary screen when its
// place is on none).
void fitIntoScreen(QWidget& window)
{
    // For a top-level window pos() is the frame's corner, so this rectangle is the whole frame,
    // decoration included.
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
    // resize() takes the client size, so the decoration is subtracted. Example: a 1000x800 frame
    // around a 990x770 client fitted to 800x600 resizes the client to 790x570; std::max keeps each
    // side at least 1.
    const QSize decoration = window.frameGeometry().size() - window.size();
    window.resize(std::max(1, fitted.width() - decoration.width()), std::max(1, fitted.height() - decoration.height()));
    // A window that cannot be made that small keeps its title bar on screen.
    window.move(startup::fitIntoArea(QRect(fitted.topLeft(), window.frameGeometry().size()), area).topLeft());
}

} // namespace

MDIform1::MDIform1(QWidget* parent) : QMainWindow(parent)
{
    // Set before anything else, so the trouble handler and any code run during construction find
    // this window through instance().
    s_instance = this;
    setWindowTitle(QStringLiteral("Lorvane"));
    // Settings that cannot be read or written are the user's to know of,
    // once; the run goes on without them.
    platform::SettingsStore::setTroubleHandler([] {
        // The window is looked up each time the handler fires, so a trouble with no main window
        // shows nothing.
        if (MDIform1* main = MDIform1::instance())
            settingswarning::tellOnce(main->settingsWarningShown_);
    });

    MDIArea = new QMdiArea(this);
    setCentralWidget(MDIArea);

    StatusBar1 = new StatusBar(this);
    setStatusBar(StatusBar1);

    // Starts at "0", so the call to Text5_Change at the end of the constructor disables the
    // document commands until a document opens.
    Text5 = new QLineEdit(QStringLiteral("0"), this);
    Text5->hide();

    List4 = startup::builtInImageExtensions();
    // One empty slot per recent file, so MDIForm_Load can fill the list by index.
    RecentFiles = QStringList(settings::state::RecentFileCount, QString());
    // Six default captions, so MDIForm_Load can replace entries 0 to 5 by index.
    for (int r = 0; r < 6; ++r)
        TabStrip2Captions << settings::prefs::customCaptionDefault(r);
    DocTypeList = startup::builtInDocumentExtensions();
    File2.Path = platform::homeFolder();

    createMenus();
    createLayoutControls();
    createTagPalette();
    connectToolbarCommands();
    connectWebsiteCommands();
    showSiteFolder(File2.Path);
    connectDocumentCommands();
    connectFileCommands();
    connectEditCommands();
    connectImportCommands();
    // Setting the initial text raised no signal before this connection, so the handler is run once
    // by hand.
    connect(Text5, &QLineEdit::textChanged, this, &MDIform1::Text5_Change);
    Text5_Change();
}

MDIform1::~MDIform1()
{
    // Only the window registered as the instance clears the pointer and the trouble handler.
    if (s_instance == this) {
        s_instance = nullptr;
        platform::SettingsStore::setTroubleHandler({});
    }
}

MDIform1* MDIform1::instance() { return s_instance; }

void MDIform1::MDIForm_Load()
{
    using namespace settings;
    StatusBar1->setPanelText(4, QStringLiteral("Getting Data From Computer"));
    // Each settings file is looked at once while the settings are read.
    std::optional<platform::SettingsStore::Batch> reading;
    // Held in an optional so the batch can end with reset() before the window is shown and
    // documents are opened, not at the end of the function.
    reading.emplace();
    if (!settingswarning::startupSettingsUsable())
        settingswarning::tellOnce(settingsWarningShown_);

    List6 = QFontDatabase::families();

    // Window placement: position and size count only for a normal window.
    const int state = startup::windowStateSetting();
    // Saved places are in twips and become pixels; the size is at least 1 pixel each way.
    if (state == 0) {
        move(platform::twipsToPixels(startup::twipsSetting(state::Left)),
             platform::twipsToPixels(startup::twipsSetting(state::Top)));
        resize(std::max(1, platform::twipsToPixels(startup::twipsSetting(state::Width))),
               std::max(1, platform::twipsToPixels(startup::twipsSetting(state::Height))));
        fitIntoScreen(*this);
    }

    ColorBarSetup();

    Fonter = startup::fontSizeSetting();
    FonterName = read(prefs::Fontname);
    // A blank or whitespace-only font name falls back to the setting's default.
    if (FonterName.trimmed().isEmpty())
        FonterName = QString(prefs::Fontname.defaultValue);

    Color1 = startup::colorSetting(prefs::Tables);
    Color2 = startup::colorSetting(prefs::Frames);
    Color3 = startup::colorSetting(prefs::Links);
    Color4 = startup::colorSetting(prefs::Comments);
    Color5 = startup::colorSetting(prefs::Other);
    Color6 = startup::colorSetting(prefs::Asp);

    RefreshRate = startup::refreshRateSetting();

    // Word wrap is checked only when the setting's number is exactly 1.
    mnuWrapItem->setChecked(vb::Val(read(prefs::WordWrap)) == 1);

    XMLQuotes = startup::int16Setting(prefs::AutoQuote);
    XMLEmptySlash = startup::int16Setting(prefs::AutoEmptySlash);
    XMLCase = startup::int16Setting(prefs::AutoCase);
    XMLEndTags = startup::int16Setting(prefs::AutoEndTag);
    XMLEndTags_Highlight = startup::int16Setting(prefs::AutoEndTagHighlight);
    XMLEndTags_WhiteSpace = startup::int16Setting(prefs::AutoEndTagWhiteSpace);

    // These replace the built-in lists the constructor set, so both lists hold values before the
    // settings are read.
    List4 = startup::imageExtensions();
    DocTypeList = startup::documentExtensions();

    for (int r = 0; r < 6; ++r)
        TabStrip2Captions[r] = GetSetting(PreferencesApp, CustomSection, prefs::customCaptionKey(r),
                                          prefs::customCaptionDefault(r));

    showTabStrip2Captions();

    // Website manager panel and floating toolbars as the last run left them.
    restorePanelLayout();

    // A missing key reads as "", which is an empty slot.
    for (int i = 0; i < state::RecentFileCount; ++i)
        RecentFiles[i] = GetSetting(StateApp, RecentFilesSection, state::recentFileKey(i), QString());
    ShowRecentFiles();

    // A saved folder that no longer exists leaves the home folder set by the constructor.
    const QString folder = GetSetting(PreferencesApp, DirectSection, prefs::FilePathKey, platform::homeFolder());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        showSiteFolder(QFileInfo(folder).absoluteFilePath());

    AddTags();
    reading.reset();

    if (Start* start = Start::instance()) {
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
    const QString line = shell::commandLine();
    // With no command line, NewForm opens a new document; the new window is maximized only when it
    // opened.
    const bool opened = line.isEmpty() ? NewForm() : NewForm(line);
    if (opened)
        if (QMdiSubWindow* sub = MDIArea->currentSubWindow())
            sub->showMaximized();

    TextLength = 0;
    TextStart = 0;

    fillOnlineReferences();

    StatusBar1->setPanelText(4, QString());
    // A document from the command line left NewForm coloured whole, and
    // nothing since changed its text or the settings.
    colourActiveDocument(!(opened && !line.isEmpty()));
    // The start-up tips appear only when the active document is empty.
    if (activeDocumentIsEmpty())
        startup();
}

void MDIform1::fillOnlineReferences()
{
    QFile file(platform::joinPath(platform::programFolder(), QStringLiteral("documentation/sites.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto refs = startup::parseSitesList(file.readAll());
    // With no usable line the design item stays.
    if (refs.isEmpty())
        return;
    // Actions beyond the file's list are deleted; the remaining ones are reused and only get new
    // captions and addresses.
    while (mnuOnlineRefItem.size() > refs.size())
        delete mnuOnlineRefItem.takeLast();
    for (int i = 0; i < refs.size(); ++i) {
        if (i >= mnuOnlineRefItem.size()) {
            QAction* item = mnuOnlineRef->addAction(QString());
            // The lambda captures the index, so each new action opens its own entry.
            connect(item, &QAction::triggered, this, [this, i] { mnuOnlineRefItem_Click(i); });
            mnuOnlineRefItem.push_back(item);
        }
        mnuOnlineRefItem[i]->setText(refs[i].caption);
        mnuOnlineRefItem[i]->setData(refs[i].address);
    }
}

void MDIform1::mnuOnlineRefItem_Click(int Index)
{
    // Out-of-range indexes are ignored.
    if (Index >= 0 && Index < mnuOnlineRefItem.size())
        LoadPage(mnuOnlineRefItem[Index]->data().toString());
}

void MDIform1::Text5_Change()
{
    // Any counter text other than exactly "0" enables the commands.
    const bool enabled = Text5->text() != QLatin1String("0");
    mnuEdit->menuAction()->setEnabled(enabled);
    mnuHTMLbasic->menuAction()->setEnabled(enabled);
    mnuPrintItem->setEnabled(enabled);
    mnuSaveregItem->setEnabled(enabled);
    mnuSaveItem->setEnabled(enabled);
    mnuWebsiteLinkItem->setEnabled(enabled);
    mnuImport2->setEnabled(enabled);
    mnuImport3->setEnabled(enabled);
    mnuSettingsItem->setEnabled(enabled);
    mnuTools->menuAction()->setEnabled(enabled);
    TabStrip1->setEnabled(enabled);
    mnuClose->setEnabled(enabled);
    mnuCloseAll->setEnabled(enabled);
    mnuTutorialItem->menuAction()->setEnabled(enabled);
    mnuBugReportItem->setEnabled(enabled);
    TabStrip2->setEnabled(enabled);
    // Only buttons that need a document follow the counter. b.index is 1-based, matching
    // Toolbar1Buttons, which holds button Index at Index - 1.
    for (const toolbar::Button& b : toolbar::buttons())
        if (b.needsDocument && b.index <= Toolbar1Buttons.size())
            Toolbar1Buttons[b.index - 1]->setEnabled(enabled);
}

QString MDIform1::getDocTypes() const { return DocTypeList.join(QLatin1Char('\t')); }

void MDIform1::setDocTypes(const QString& strTypes)
{
    // An empty string gives an empty list rather than one empty entry. Example: "a\tb" gives ["a",
    // "b"], and "" gives [].
    DocTypeList = strTypes.isEmpty() ? QStringList() : strTypes.split(QLatin1Char('\t'));
}
