#pragma once
// The main window: the multiple-document frame that every part of the program
// meets in. It holds the live preferences as public variables, offers the
// text, colouring, completion, document and reference-tree services, and owns
// the controls other parts read. One instance per run: MDIform1::instance().
//
// The folders below shell/ reach it only through MainWindowServices, which it
// implements. Most services are defined in shell/; the colouring, the colour
// cache and the completion popup are still defined beside their logic in
// document/ and reference/.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "document/MainWindowServices.h"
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

class MDIform1 : public QMainWindow, public MainWindowServices {
    Q_OBJECT
public:
    explicit MDIform1(QWidget* parent = nullptr);
    ~MDIform1() override;

    // The one main window of the run (nullptr before it is made).
    static MDIform1* instance();

    // ---- what the windows below reach through MainWindowServices
    QWidget* mainWidget() override;
    void activateDocument(DocumentWindow* form) override;
    qint64 openDocumentCount() const override;
    void lowerDocumentCount() override;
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

    // ---- live preferences (loaded by MDIForm_Load, replaced by the settings dialog)
    // (the colours, the XHTML rules and the server language are
    // MainWindowServices' members, since the editor reads them as it types)
    QString Fonter = QStringLiteral("8.5");
    QString FonterName = QStringLiteral("Courier New");
    bool UseIE = true;
    int16_t RefreshRate = 7;
    QString InitNav;

    // ---- bookkeeping
    int NewNum = 0;
    bool Canceler = false;
    double lngToolBarX = 0;
    double lngToolBarY = 0;

    // ---- the active document window (nullptr when none is open)
    DocumentWindow* ActiveForm() const override;

    // ---- controls other parts read
    QMdiArea* MDIArea = nullptr;          // the document windows' area
    QLineEdit* Text5 = nullptr;           // hidden open-document counter, decimal text
    QStringList List6;                    // screen fonts
    QStringList List4;                    // image file extensions
    QStringList RecentFiles;              // four entries, 0 the newest, "" an empty slot
    QStringList TabStrip2Captions;        // captions of the custom bar's tabs 2 to 7
    struct FileList {
        QString Path;                     // the website manager's folder, start of every file picker
        platform::FileListBox* List = nullptr;  // the list a person sees
        // Shows the files of Path again (after a file was written, or after
        // Path was assigned directly).
        void Refresh();
    } File2;
    // The website manager panel; TreeArea is where the reference tree goes.
    QDockWidget* Picture11 = nullptr;
    QWidget* TreeArea = nullptr;
    platform::DriveListBox* Drive1 = nullptr;
    platform::DirListBox* Dir1 = nullptr;
    QWidget* Picture2 = nullptr;          // the panel's resize bar
    QWidget* picSlide = nullptr;          // the splitter between the panel's lists

    // ---- main bar and its four floating toolbars (0 tag palette, 1 colour
    // bar, 2 custom snippet bar, 3 main toolbar); picSlider i is toolbar i's grip
    QToolBar* Picture1Bar = nullptr;      // holds the main bar along the top edge
    QWidget* Picture1 = nullptr;
    QList<QWidget*> picTools;
    QList<QWidget*> picSlider;
    QWidget* TabStrip1 = nullptr;         // the tag palette's tabs go here
    QWidget* TabStrip2 = nullptr;
    QList<QToolButton*> TabStrip2Tabs;    // tab 1 "Customize" at 0, custom tabs 2 to 7 at 1 to 6
    QToolButton* clrbutton = nullptr;     // "Other!"
    QToolBar* Toolbar1 = nullptr;

    // Every layout number in twips: list and panel sizes, toolbar places,
    // dock (2 bottom, 4 right), visibility. What the quit stores.
    shell::PanelLayout Layout;

    // ---- menus
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHTMLbasic = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuMSApps = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuRecentFile = nullptr;
    QMenu* mnuImport = nullptr;
    QMenu* mnuTutorialItem = nullptr;
    QMenu* mnuOnlineRef = nullptr;
    QMenu* mnuPop = nullptr;              // the editor's context menu
    QMenu* mnuWebsite = nullptr;          // the website manager's file-list menu
    QAction* mnuNewItem = nullptr;
    QAction* mnuOpenItem = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuCloseAll = nullptr;
    QAction* mnuSaveregItem = nullptr;    // "&Save"
    QAction* mnuSaveItem = nullptr;       // "Save &As..."
    QAction* mnuPrintItem = nullptr;
    QAction* mnuImport1 = nullptr;
    QAction* mnuImport2 = nullptr;
    QAction* mnuImport3 = nullptr;
    QAction* mnuInternetItem = nullptr;
    QAction* mnuExitItem = nullptr;
    QAction* mnuWrapItem = nullptr;
    QAction* mnuSettingsItem = nullptr;
    QAction* mnuManualItem = nullptr;     // "&Online Manual"
    QAction* mnuBugReportItem = nullptr;
    QAction* mnuWebsiteLinkItem = nullptr;
    QList<QAction*> mnuRecents;           // 0..3
    QList<QAction*> mnuViewItem;          // 0..6
    QList<QAction*> mnuWindowItem;        // 0..3
    QList<QAction*> mnuLessonItem;        // 0..5
    QList<QAction*> mnuOnlineRefItem;     // the address is the action's data()
    QList<QAction*> mnuPopItem;           // 0..15, separators included
    // Edit menu (shell/MDIform1_edit.cpp)
    QAction* mnuUndoItem = nullptr;
    QAction* mnuRedoItem = nullptr;
    QAction* mnuCutItem = nullptr;
    QAction* mnuCopyItem = nullptr;
    QAction* mnuItemPaste = nullptr;
    QAction* mnuDeleteItem = nullptr;
    QAction* mnuSelectItem = nullptr;
    QAction* mnuFindItem = nullptr;
    QAction* mnuReplaceItem = nullptr;
    QAction* mnuFileReplaceItem = nullptr;
    QAction* mnuCaseUpperItem = nullptr;
    QAction* mnuCaseLowerItem = nullptr;
    QAction* mnuLineItem = nullptr;

    // ---- the tag palette (shell/MDIform1_palette.cpp). Tabs 1 to 9 at 0 to 8;
    // a tab is checked only while its popup is down. The nine popups are the
    // submenus of the hidden popToolBar.
    QList<QToolButton*> TabStrip1Tabs;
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
    void TabStrip1_Click(int index);  // 1-based tab index
    void popNonCodingToolsItem_Click(int Index);
    void popFontItem_Click(int Index);
    void popFormsItem_Click(int Index);
    void popFramesItem_Click(int Index);
    void popGraphicsSoundItem_Click(int Index);
    void popListsItem_Click(int Index);
    void popTablesItem_Click(int Index);
    void popScriptingTools_Click(int Index);
    void popStyleItem_Click(int Index);

    // ---- services (Overview's list; each defined where its subsystem lives)
    void MDIForm_Load();
    // False when the file could not be loaded; no window stays open then.
    bool NewForm(const QString& strPath = QStringLiteral("New"),
                 const QString& strPage = QStringLiteral("Manual")) override;
    // Returns the text as inserted (with the caret line's indentation added).
    QString PortableColor(const QString& Stringer) override;
    void Addstuff(const QString& FirstTag, const QString& LastTag);
    // Moder "UCase" or "LCase"; Maintext is converted in place and returned.
    QString ChangeCase(const QString& Moder, QString& Maintext);
    void Smartcolor() override;
    QString GetPosInfo(const QString& Mainstring, qsizetype intPosition) override;
    QString GetStrAtt(qsizetype TagStart) override;
    bool isScript() override;
    void ShowAttr(qsizetype TagStart) override;
    void InsertAttr(const QString& attrText) override;
    void HideAttr() override;
    void LoadPage(const QString& Controller);
    void AddTags();
    // The reference tree's events (mouse positions in pixels of the tree view).
    void TreeView1_DblClick();
    void TreeView1_Expand(const platform::TreeNode& Node);
    void TreeView1_MouseMove(int Button, int Shift, int x, int y);
    void TreeView1_MouseUp(int Button, int Shift, int x, int y);
    void AddRecentFile(const QString& TheFile) override;
    void PushColorCache(const QString& strFile) override;
    // Loads the file into the active document's Text1 (from its colour cache
    // when valid) and records the file's encoding and line ends on the
    // window. False when neither could be read; the document is then as it was.
    bool PopColorCache(const QString& strFile);
    void RefreshColorCache();
    QString getDocTypes() const override;
    void setDocTypes(const QString& strTypes);
    void ShowRecentFiles();
    void mnuRecents_Click(int Index);
    void mnuOpenItem_Click();
    // A double click (or Enter) on `name` in the website manager's file list.
    void File2_DblClick(const QString& name);
    // Files dropped on the main window; data without local files is ignored.
    void MDIForm_OLEDragDrop(const QMimeData* data);
    void mnuOnlineRefItem_Click(int Index);
    void mnuManualItem_Click();
    void mnuLessonItem_Click(int Index);  // 0 to 5: lessons 1 to 6
    void mnuBugReportItem_Click();
    // View > "Settings...": the settings dialog, modal (shell/frmSettings.cpp).
    void mnuSettingsItem_Click();
    // Tools > "Visual &QV...": the visual editor on the active document,
    // modeless (shell/MDIform1_menus.cpp).
    void mnuVisualItem_Click();
    void Text5_Change();

    // ---- saving and printing (true when the document was written)
    bool mnuSaveregItem_Click();   // File > Save
    bool mnuSaveItem_Click();      // File > Save As
    void mnuPrintItem_Click();     // the default printer; no printer is reported

    // ---- closing and quitting
    void mnuClose_Click();
    // True when every document window closed; false when one refused.
    bool mnuCloseAll_Click();
    void mnuExitItem_Click();
    // Closes the visual editor (asking about its page, with Cancel) and then
    // every document window (each asks about unsaved changes); when one is
    // kept open Cancel is set and nothing is stored, else the layout,
    // folders and recent files are stored, the colour cache pruned and the
    // window hidden.
    void MDIForm_QueryUnload(bool& Cancel);
    void MDIForm_Unload();
    // The desktop session is ending: asks like Quit when it may ask; when it
    // may not, unsaved documents keep the session from ending. True when the
    // program has stored its state and may end.
    bool SessionEnding(bool mayAsk);
    // What ending the program does; main() makes it leave the event loop.
    static void setProgramEnd(std::function<void()> end);
    void startup();           // the tips at start-up
    void mnuDidYouKnow_Click(); // Help > "&Did you know?": the tips on demand
    void mnuAboutItem_Click();  // Help > "&About...": the about box, modal
    void ColorBarSetup();     // paints the colour bar
    void Picture11_Resize();  // the website manager panel's own layout

    // ---- edit commands on the active document (shell/MDIform1_edit.cpp)
    void mnuUndoItem_Click();
    void mnuRedoItem_Click();
    void mnuCutItem_Click() override;
    void mnuCopyItem_Click() override;
    void mnuItemPaste_Click() override;
    void mnuDeleteItem_Click();
    void mnuSelectItem_Click();
    void mnuFindItem_Click();
    void mnuReplaceItem_Click();
    void mnuCaseUpperItem_Click();
    void mnuCaseLowerItem_Click();
    void mnuWrapItem_Click();
    void mnuLineItem_Click();
    void mnuPopItem_Click(int Index);
    // The colour bar's "Other!" tab: a chosen colour as "#RRGGBB" at the caret.
    void clrbutton_Click();

    // ---- layout (Button: 1 left, 2 right, 4 middle; X and Y in twips
    // relative to the pressed control)
    void MDIForm_Resize();
    void ResizeMainBar();
    void mnuViewItem_Click(int Index);
    void mnuWindowItem_Click(int Index);
    void picTools_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void picSlider_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void picSlider_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void picSlider_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Picture2_MouseDown(int Button, int Shift, double X, double Y);
    void Picture2_MouseMove(int Button, int Shift, double X, double Y);
    void Picture2_MouseUp(int Button, int Shift, double X, double Y);
    void Picture11_MouseMove(int Button, int Shift, double X, double Y);
    void picSlide_MouseDown(int Button, int Shift, double X, double Y);
    void picSlide_MouseMove(int Button, int Shift, double X, double Y);
    void picSlide_MouseUp(int Button, int Shift, double X, double Y);
    void Drive1_Change();
    void Dir1_Change();
    // ---- website manager popups and file commands (shell/WebsiteManager.cpp)
    QMenu* popDirectory = nullptr;        // the folder list's menu
    QAction* popDirectoryItems = nullptr; // "&Create Directory"
    QAction* popDirectoryRefresh = nullptr;
    QAction* mnuWebsiteRenameItem = nullptr;
    QAction* mnuWebsiteDeleteItem = nullptr;
    QAction* mnuPropertiesItem = nullptr;
    void Dir1_MouseDown(int Button, int Shift, double X, double Y);
    void Dir1_MouseMove(int Button, int Shift, double X, double Y);
    void File2_MouseDown(int Button, int Shift, double X, double Y);
    void File2_MouseMove(int Button, int Shift, double X, double Y);
    void mnuWebsiteLinkItem_Click();
    void mnuWebsiteRenameItem_Click();
    void mnuWebsiteDeleteItem_Click();
    void mnuPropertiesItem_Click();
    void popDirectoryItems_Click();
    void popDirectoryRefresh_Click();
    // Shows a folder in the drive, folder and file lists; File2.Path follows.
    void showSiteFolder(const QString& folder);
    // Puts TabStrip2Captions on the custom snippet bar's tabs 2 to 7.
    void showTabStrip2Captions();
    // ---- main toolbar, custom snippet bar and launchers (shell/MDIform1_toolbar.cpp)
    QList<QAction*> Toolbar1Buttons;      // button Index at Index - 1; 8 is the separator
    void Toolbar1_ButtonClick(int Index);
    void mnuNewItem_Click();              // File > "&New...": the new-document launcher
    void mnuFindFileItem_Click();
    void mnuQVSL_Click();                 // Tools > "QVSL...  ": one command-language line
    void mnuMSAppsItem_Click(int Index);  // 0 calculator, 1 character map, 2 clipboard viewer
    void TabStrip2_Click(int index);      // 1-based tab index
    // ---- imports and opening from an address (shell/MDIform1_imports.cpp)
    void mnuImport1_Click();        // text or rich text as a new page
    void mnuImport2_Click();        // text or rich text at the caret
    void mnuImport3_Click();        // delimited text to the table importer
    // Returns at once; the page arrives in the new document later, or the
    // failure message is shown.
    void mnuInternetItem_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The colour settings a colouring of the active document uses now.
    ColorEngine::ColorSettings colorSettings() const;
    // Smartcolor's work. With `compute` false a whole colouring takes the
    // colours as they are, known to be what it would compute (an open has
    // just coloured the document under the present settings), and does only
    // the rest: background, caret, view, status, focus. `computed`, when
    // given, yields a whole colouring's runs that were computed elsewhere.
    void colourActiveDocument(bool compute, const std::function<platform::ColorRuns()>& computed = {});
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
    bool m_applying = false;

    QStringList DocTypeList;
    bool unloaded_ = false;
    bool settingsWarningShown_ = false;   // "settings will not be kept", once per run
    static MDIform1* s_instance;
};
