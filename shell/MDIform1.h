#pragma once
// The main window: the multiple-document frame that every part of the program
// meets in. It holds the live preferences as public variables, offers the
// text, colouring, completion, document and reference-tree services, and owns
// the controls other parts read. One instance per run: MDIform1::instance().
//
// The services are defined in the files of the subsystem they belong to
// (shell/, document/, reference/); this header is their one declaration.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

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
namespace platform {
class TreeView;
class TreeNode;
class DriveListBox;
class DirListBox;
class FileListBox;
}

class MDIform1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIform1(QWidget* parent = nullptr);
    ~MDIform1() override;

    // The one main window of the run (nullptr before it is made).
    static MDIform1* instance();

    // ---- live preferences (loaded by MDIForm_Load, replaced by the settings dialog)
    quint32 Color1 = 8388736;   // table tags
    quint32 Color2 = 192;       // frame tags
    quint32 Color3 = 8388608;   // link tags
    quint32 Color4 = 8421504;   // comments, script and style bodies
    quint32 Color5 = 32768;     // all other tags
    quint32 Color6 = 6776628;   // server-script blocks
    QString Fonter = QStringLiteral("8.5");
    QString FonterName = QStringLiteral("Courier New");
    int16_t XMLQuotes = 0;
    int16_t XMLEmptySlash = 1;
    int16_t XMLCase = 1;
    int16_t XMLEndTags = 1;
    int16_t XMLEndTags_Highlight = 1;
    int16_t XMLEndTags_WhiteSpace = 1;
    bool UseIE = true;
    int16_t RefreshRate = 7;
    QString InitNav;

    // ---- colouring range: (start from 0, length); length 0 = whole document
    qsizetype TextStart = 0;
    qsizetype TextLength = 0;

    // ---- bookkeeping
    int NewNum = 0;
    bool Canceler = false;
    QString ServerLanguage = QStringLiteral("ASP");
    double lngToolBarX = 0;
    double lngToolBarY = 0;

    // ---- the reference tree (made by AddTags when the panel has not made it)
    platform::TreeView* TreeView1 = nullptr;

    // ---- the active document window (nullptr when none is open)
    DocumentWindow* ActiveForm() const;

    // ---- controls other parts read
    QMdiArea* MDIArea = nullptr;          // the document windows' area
    StatusBar* StatusBar1 = nullptr;      // panels 1..6: 2 size, 4 hints, 6 line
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
    // Edit menu (document/EditCommands.cpp)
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
    bool NewForm(const QString& strPath = QStringLiteral("New"), const QString& strPage = QStringLiteral("Manual"));
    // Returns the text as inserted (with the caret line's indentation added).
    QString PortableColor(const QString& Stringer);
    void Addstuff(const QString& FirstTag, const QString& LastTag);
    // Moder "UCase" or "LCase"; Maintext is converted in place and returned.
    QString ChangeCase(const QString& Moder, QString& Maintext);
    void Smartcolor();
    QString GetPosInfo(const QString& Mainstring, qsizetype intPosition);
    QString GetStrAtt(qsizetype TagStart);
    bool isScript();
    void ShowAttr(qsizetype TagStart);
    void InsertAttr(const QString& attrText);
    void HideAttr();
    void LoadPage(const QString& Controller);
    void AddTags();
    // The reference tree's events (mouse positions in pixels of the tree view).
    void TreeView1_DblClick();
    void TreeView1_Expand(const platform::TreeNode& Node);
    void TreeView1_MouseMove(int Button, int Shift, int x, int y);
    void TreeView1_MouseUp(int Button, int Shift, int x, int y);
    void AddRecentFile(const QString& TheFile);
    void PushColorCache(const QString& strFile);
    // Loads the file into the active document's Text1 (from its colour cache
    // when valid) and records the file's encoding and line ends on the
    // window. False when neither could be read; the document is then as it was.
    bool PopColorCache(const QString& strFile);
    void RefreshColorCache();
    QString getDocTypes() const;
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
    // modeless (tools/VisualEditorWindow.cpp).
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

    // ---- edit commands on the active document (document/EditCommands.cpp)
    void mnuUndoItem_Click();
    void mnuRedoItem_Click();
    void mnuCutItem_Click();
    void mnuCopyItem_Click();
    void mnuItemPaste_Click();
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
    // ---- website manager popups and file commands (tools/WebsiteManager.cpp)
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
