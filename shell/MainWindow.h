#pragma once
// The main window: the multiple-document frame that every part of the program
// meets in. It holds the live preferences as public variables, offers the
// text, colouring, completion, document and reference-tree services, and owns
// the controls other parts read. One instance per run: MainWindow::instance().
//
// The folders below shell/ reach it only through the seams it implements
// (seams/), each caller through the one role it needs. Its members are defined
// in shell/, one MainWindow_*.cpp per job; the colour engine, the colour cache
// and the completion logic they call are plain code in document/ and
// reference/.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "seams/CaretServices.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"
#include "seams/MarkupInsertion.h"
#include "seams/PreviewTools.h"
#include "seams/WebsiteFolders.h"
#include "platform/RichText.h"
#include "shell/PanelLayout.h"

class DocumentWindow;
class QAction;
class QCloseEvent;
class QDockWidget;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QResizeEvent;
class QToolBar;
class QToolButton;
class StatusBar;
namespace ColorEngine {
struct ColorSettings;
}
namespace platform {
class TreeView;
class TreeNode;
class DriveListBox;
class DirListBox;
class FileListBox;
}

class MainWindow : public QMainWindow,
                   public DocumentsHost,
                   public MarkupInsertion,
                   public CaretServices,
                   public EditorHost,
                   public PreviewTools,
                   public WebsiteFolders {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The one main window of the run (nullptr before it is made).
    static MainWindow* instance();

    // ---- what the windows below reach through the seams
    QWidget* mainWidget() override;
    void activateDocument(DocumentWindow* form) override;
    qint64 openDocumentCount() const override;
    void lowerDocumentCount() override;
    // The commands that need a document are enabled while the count is not 0.
    void setOpenDocumentCount(qint64 count);
    void cancelClosing() override;
    QString editorFontSize() const override;
    QString editorFontName() const override;
    void showEditorMenu(const QPoint& globalPos) override;
    void setWordWrapChecked(bool checked) override;
    QStringList screenFonts() const override;
    int refreshRate() const override;
    QString startPage() const override;
    QPointF dragGrab() const override;
    void setDragGrab(const QPointF& grab) override;
    void showMultiResolutionPreview(DocumentWindow* form) override;
    void openVisualEditorFromPreview(DocumentWindow* form) override;
    QString managerFolder() const override;
    QString managerDrive() const override;
    QString managerListFolder() const override;
    std::optional<QString> managerSelectedFile() const override;
    void refreshManagerFiles() override;

    const TypingPreferences& typingPreferences() const override;
    StatusBar* statusPanels() const override;
    platform::TreeView* referenceTree() const override;

    // ---- live preferences (loaded by loadInitialState, replaced by the settings dialog)
    // The colours, the XML typing rules and the server language: what the
    // editor reads as it types.
    TypingPreferences typing;
    QString fontSizeText = QStringLiteral("8.5");
    QString fontNameText = QStringLiteral("Courier New");
    bool hasPreviewPane = true;
    int16_t RefreshRate = 7;
    QString InitNav;

    // ---- bookkeeping
    int NewNum = 0;
    bool Canceler = false;
    double lngToolBarX = 0;
    double lngToolBarY = 0;

    // ---- the active document window (nullptr when none is open)
    DocumentWindow* activeDocumentWindow() const override;

    // ---- controls other parts read
    // The reference tree (made by AddTags when the panel has not made it).
    platform::TreeView* TreeView1 = nullptr;
    // The status bar: panels 1..6, 2 size, 4 hints, 6 line.
    StatusBar* mainStatusBar = nullptr;
    QMdiArea* MDIArea = nullptr;          // the document windows' area
    QStringList screenFontList;           // screen fonts
    QStringList imageFileTypes;           // image file extensions
    QStringList RecentFiles;              // four entries, 0 the newest, "" an empty slot
    QStringList customTabCaptions;        // captions of the custom bar's tabs 2 to 7
    struct FileList {
        QString Path;                     // the website manager's folder, start of every file picker
        platform::FileListBox* List = nullptr;  // the list a person sees
        // Shows the files of Path again (after a file was written, or after
        // Path was assigned directly).
        void Refresh();
    } fileList;
    // The website manager panel; TreeArea is where the reference tree goes.
    QDockWidget* websitePanel = nullptr;
    QWidget* TreeArea = nullptr;
    platform::DriveListBox* driveList = nullptr;
    platform::DirListBox* folderList = nullptr;
    QWidget* panelResizeBar = nullptr;    // the panel's resize bar
    QWidget* panelSplitter = nullptr;     // the splitter between the panel's lists

    // ---- main bar and its four floating toolbars (0 tag palette, 1 colour
    // bar, 2 custom snippet bar, 3 main toolbar); toolBarGrips i is toolbar i's grip
    QToolBar* mainBarToolBar = nullptr;   // holds the main bar along the top edge
    QWidget* mainBarPanel = nullptr;
    QList<QWidget*> picTools;
    QList<QWidget*> toolBarGrips;
    QWidget* tagPaletteTabStrip = nullptr;  // the tag palette's tabs go here
    QWidget* customBarTabStrip = nullptr;
    QList<QToolButton*> customBarTabs;    // tab 1 "Customize" at 0, custom tabs 2 to 7 at 1 to 6
    QToolButton* clrbutton = nullptr;     // "Other!"
    QToolBar* mainToolBar = nullptr;

    // Every layout number in twips: list and panel sizes, toolbar places,
    // dock (2 bottom, 4 right), visibility. What the quit stores.
    shell::PanelLayout Layout;

    // ---- menus
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* xhtmlMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* msAppsMenu = nullptr;
    QMenu* windowMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* recentFileMenu = nullptr;
    QMenu* importMenu = nullptr;
    QMenu* tutorialMenu = nullptr;
    QMenu* onlineReferencesMenu = nullptr;
    QMenu* mnuPop = nullptr;              // the editor's context menu
    QMenu* fileListMenu = nullptr;        // the website manager's file-list menu
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* closeAction = nullptr;
    QAction* closeAllAction = nullptr;
    QAction* saveAction = nullptr;        // "&Save"
    QAction* saveAsAction = nullptr;      // "Save &As..."
    QAction* printAction = nullptr;
    QAction* importNewPageAction = nullptr;
    QAction* importAtCaretAction = nullptr;
    QAction* importDelimitedAction = nullptr;
    QAction* openFromInternetAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* mnuWrapItem = nullptr;
    QAction* settingsAction = nullptr;
    QAction* onlineManualAction = nullptr;  // "&Online Manual"
    QAction* bugReportAction = nullptr;
    QAction* createLinkAction = nullptr;
    QList<QAction*> recentFileActions;    // 0..3
    QList<QAction*> viewActions;          // 0..6
    QList<QAction*> windowActions;        // 0..3
    QList<QAction*> lessonActions;        // 0..5
    QList<QAction*> onlineReferenceActions;  // the address is the action's data()
    QList<QAction*> contextMenuActions;   // 0..15, separators included
    // Edit menu (shell/MainWindow_edit.cpp)
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* selectAllAction = nullptr;
    QAction* findAction = nullptr;
    QAction* replaceAction = nullptr;
    QAction* multiFileReplaceAction = nullptr;
    QAction* upperCaseTagsAction = nullptr;
    QAction* lowerCaseTagsAction = nullptr;
    QAction* gotoLineAction = nullptr;

    // ---- the tag palette (shell/MainWindow_palette.cpp). Tabs 1 to 9 at 0 to 8;
    // a tab is checked only while its popup is down. The nine popups are the
    // submenus of the hidden popToolBar.
    QList<QToolButton*> tagPaletteTabs;
    QMenu* popToolBar = nullptr;
    QMenu* popNonCodingTools = nullptr;
    QMenu* popFont = nullptr;
    QMenu* popForms = nullptr;
    QMenu* popFrames = nullptr;
    QMenu* popGraphicsSound = nullptr;
    QMenu* popLists = nullptr;
    QMenu* popTables = nullptr;
    QMenu* popScripting = nullptr;
    QMenu* popStyle = nullptr;
    void onTagPaletteTabClicked(int index);  // 1-based tab index
    void onNonCodingToolsMenuItemTriggered(int Index);
    void onFontMenuItemTriggered(int Index);
    void onFormsMenuItemTriggered(int Index);
    void onFramesMenuItemTriggered(int Index);
    void onGraphicsSoundMenuItemTriggered(int Index);
    void onListsMenuItemTriggered(int Index);
    void onTablesMenuItemTriggered(int Index);
    void onScriptingMenuItemTriggered(int Index);
    void onStyleMenuItemTriggered(int Index);

    // ---- services the windows and dialogs call (each defined where its subsystem lives)
    void loadInitialState();
    // False when the file could not be loaded; no window stays open then.
    bool openDocumentWindow(const QString& strPath = QStringLiteral("New"),
                 const QString& strPage = QStringLiteral("Manual")) override;
    // Returns the text as inserted (with the caret line's indentation added).
    QString insertMarkup(const QString& Stringer) override;
    void wrapSelection(const QString& FirstTag, const QString& LastTag);
    // Moder "UCase" or "LCase"; Maintext is converted in place and returned.
    QString ChangeCase(const QString& Moder, QString& Maintext);
    void recolour(ColorRange range = {}) override;
    CaretContext::Context caretContextAt(const QString& text, qsizetype position) override;
    QString attributeWordAt(qsizetype tagStart) override;
    bool isScript() override;
    void showAttributeList(qsizetype tagStart) override;
    void insertAttribute(const QString& attrText) override;
    void hideAttributeList() override;
    void LoadPage(const QString& Controller);
    void AddTags();
    // The reference tree's events (mouse positions in pixels of the tree view).
    void TreeView1_DblClick();
    void TreeView1_Expand(const platform::TreeNode& Node);
    void TreeView1_MouseMove(int Button, int Shift, int x, int y);
    void TreeView1_MouseUp(int Button, int Shift, int x, int y);
    void AddRecentFile(const QString& TheFile) override;
    void PushColorCache(const QString& strFile) override;
    // Loads the file into the active document's sourceEditor (from its colour cache
    // when valid) and records the file's encoding and line ends on the
    // window. False when neither could be read; the document is then as it was.
    bool PopColorCache(const QString& strFile);
    void RefreshColorCache();
    QString getDocTypes() const override;
    void setDocTypes(const QString& strTypes);
    void ShowRecentFiles();
    void onRecentFileTriggered(int Index);
    void mnuOpenItem_Click();
    // A double click (or Enter) on `name` in the website manager's file list.
    void onFileListDoubleClicked(const QString& name);
    // Files dropped on the main window; data without local files is ignored.
    void onFilesDropped(const QMimeData* data);
    void onOnlineReferenceTriggered(int Index);
    void onOnlineManualTriggered();
    void onLessonTriggered(int Index);    // 0 to 5: lessons 1 to 6
    void onBugReportTriggered();
    // View > "Settings...": the settings dialog, modal (shell/SettingsDialog.cpp).
    void onSettingsTriggered();
    // Tools > "Visual &QV...": the visual editor on the active document,
    // modeless (shell/MainWindow_menus.cpp).
    void mnuVisualItem_Click();
    void onOpenDocumentCountChanged();

    // ---- saving and printing (true when the document was written)
    bool onSaveTriggered();               // File > Save
    bool onSaveAsTriggered();             // File > Save As
    void onPrintTriggered();              // the default printer; no printer is reported

    // ---- closing and quitting
    void onCloseTriggered();
    // True when every document window closed; false when one refused.
    bool onCloseAllTriggered();
    void onExitTriggered();
    // Closes the visual editor (asking about its page, with Cancel) and then
    // every document window (each asks about unsaved changes); when one is
    // kept open Cancel is set and nothing is stored, else the layout,
    // folders and recent files are stored, the colour cache pruned and the
    // window hidden.
    void beforeUnload(bool& Cancel);
    void onClosed();
    // The desktop session is ending: asks like Quit when it may ask; when it
    // may not, unsaved documents keep the session from ending. True when the
    // program has stored its state and may end.
    bool SessionEnding(bool mayAsk);
    // What ending the program does; main() makes it leave the event loop.
    static void setProgramEnd(std::function<void()> end);
    void startup();           // the tips at start-up
    void onDidYouKnowTriggered();  // Help > "&Did you know?": the tips on demand
    void onAboutTriggered();  // Help > "&About...": the about box, modal
    void ColorBarSetup();     // paints the colour bar
    void onWebsitePanelResized();  // the website manager panel's own layout

    // ---- edit commands on the active document (shell/MainWindow_edit.cpp)
    void onUndoTriggered();
    void onRedoTriggered();
    void mnuCutItem_Click() override;
    void mnuCopyItem_Click() override;
    void mnuItemPaste_Click() override;
    void onDeleteTriggered();
    void onSelectAllTriggered();
    void onFindTriggered();
    void onReplaceTriggered();
    void onUpperCaseTagsTriggered();
    void onLowerCaseTagsTriggered();
    void onWordWrapTriggered();
    void onGotoLineTriggered();
    void onContextMenuItemTriggered(int Index);
    // The colour bar's "Other!" tab: a chosen colour as "#RRGGBB" at the caret.
    void clrbutton_Click();

    // ---- layout (Button: 1 left, 2 right, 4 middle; X and Y in twips
    // relative to the pressed control)
    void arrangePanels();
    void ResizeMainBar();
    void onViewItemTriggered(int Index);
    void onWindowItemTriggered(int Index);
    void picTools_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void onToolBarGripMouseDown(int Index, int Button, int Shift, double X, double Y);
    void onToolBarGripMouseMove(int Index, int Button, int Shift, double X, double Y);
    void onToolBarGripMouseUp(int Index, int Button, int Shift, double X, double Y);
    void onPanelResizeBarMouseDown(int Button, int Shift, double X, double Y);
    void onPanelResizeBarMouseMove(int Button, int Shift, double X, double Y);
    void onPanelResizeBarMouseUp(int Button, int Shift, double X, double Y);
    void onWebsitePanelMouseMove(int Button, int Shift, double X, double Y);
    void onPanelSplitterMouseDown(int Button, int Shift, double X, double Y);
    void onPanelSplitterMouseMove(int Button, int Shift, double X, double Y);
    void onPanelSplitterMouseUp(int Button, int Shift, double X, double Y);
    void onDriveListChanged();
    void onFolderListChanged();
    // ---- website manager popups and file commands (shell/WebsiteManager.cpp)
    QMenu* popDirectory = nullptr;        // the folder list's menu
    QAction* popDirectoryItems = nullptr; // "&Create Directory"
    QAction* popDirectoryRefresh = nullptr;
    QAction* renameFileAction = nullptr;
    QAction* deleteFileAction = nullptr;
    QAction* filePropertiesAction = nullptr;
    void onFolderListMouseDown(int Button, int Shift, double X, double Y);
    void onFolderListMouseMove(int Button, int Shift, double X, double Y);
    void onFileListMouseDown(int Button, int Shift, double X, double Y);
    void onFileListMouseMove(int Button, int Shift, double X, double Y);
    void onCreateLinkTriggered();
    void onRenameFileTriggered();
    void onDeleteFileTriggered();
    void onFilePropertiesTriggered();
    void onCreateDirectoryTriggered();
    void onRefreshDirectoryTriggered();
    // Shows a folder in the drive, folder and file lists; fileList.Path follows.
    void showSiteFolder(const QString& folder);
    // Puts customTabCaptions on the custom snippet bar's tabs 2 to 7.
    void showTabStrip2Captions();
    // ---- main toolbar, custom snippet bar and launchers (shell/MainWindow_toolbar.cpp)
    QList<QAction*> mainToolBarButtons;   // button Index at Index - 1; 8 is the separator
    void onMainToolBarButtonClicked(int Index);
    void onNewTriggered();                // File > "&New...": the new-document launcher
    void onFindFileTriggered();
    void mnuQVSL_Click();                 // Tools > "QVSL...  ": one command-language line
    void onMsAppsItemTriggered(int Index);  // 0 calculator, 1 character map, 2 clipboard viewer
    void onCustomBarTabClicked(int index);  // 1-based tab index
    // ---- imports and opening from an address (shell/MainWindow_imports.cpp)
    void onImportNewPageTriggered();      // text or rich text as a new page
    void onImportAtCaretTriggered();      // text or rich text at the caret
    void onImportDelimitedTriggered();    // delimited text to the table importer
    // Returns at once; the page arrives in the new document later, or the
    // failure message is shown.
    void onOpenFromInternetTriggered();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The colour settings a colouring of the active document uses now.
    ColorEngine::ColorSettings colorSettings() const;
    // recolour's work. With `compute` false a whole colouring takes the
    // colours as they are, known to be what it would compute (an open has
    // just coloured the document under the present settings), and does only
    // the rest: background, caret, view, status, focus. `computed`, when
    // given, yields a whole colouring's runs that were computed elsewhere.
    void colourActiveDocument(bool compute, ColorRange range = {},
                              const std::function<platform::ColorRuns()>& computed = {});
    // What an open through the colour cache left in the editor.
    enum class OpenedColours {
        Unknown,         // to be coloured whole
        Current,         // a whole colouring under the present settings
        CurrentAndCached // that, and the cache file already holds exactly it
    };
    // PopColorCache, telling what it left. With cacheAsOpened the copy that
    // pushColorCache would write next may be written already on the way.
    bool openThroughColorCache(const QString& strFile, OpenedColours& colours, bool cacheAsOpened);
    // PushColorCache; `colours` tells whether the colours may be marked as a
    // whole colouring under the present settings. `runs`, when given, are
    // cached instead of the editor's.
    void pushColorCache(const QString& strFile, OpenedColours colours, const platform::ColorRuns* runs = nullptr);

    void createMenus();
    void connectDocumentCommands();
    void connectFileCommands();
    // QCoreApplication::quit() passes through this window's Quit first.
    void routeApplicationQuit();
    bool writeActiveDocument(const QString& path);
    void storeState();
    void connectEditCommands();
    void connectImportCommands();
    void fillOnlineReferences();
    bool activeDocumentIsEmpty() const;
    void createLayoutControls();
    void createTagPalette();
    void connectToolbarCommands();
    void connectWebsiteCommands();
    void browserPreview(int n);
    void runPaletteItem(int tab, int Index);
    void restorePanelLayout();
    void applyLayout();
    void fillWindowList();

    double m_pushedPanelSize = -1;        // the dock size last asked of Qt, twips
    qint64 m_openDocumentCount = 0;       // raised by each window opened, lowered as each closes
    bool m_applying = false;

    QStringList DocTypeList;
    bool unloaded_ = false;
    bool settingsWarningShown_ = false;   // "settings will not be kept", once per run
    static MainWindow* s_instance;
};
