// The main window's menus as designed, with the launchers of the Tools menu.
// The other items are connected beside their handlers: the edit commands,
// the toolbar's launchers, the website manager's menu; the View and Window
// items with the layout.
#include "shell/MainWindow.h"
#include "tools/OrganizerDialog.h"
#include "tools/FtpUploadDialog.h"
#include "tools/MultiFileReplaceDialog.h"
#include "tools/VisualEditorWindow.h"

#include "dialogs/LinkDialog.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/ParagraphBuilderDialog.h"
#include "dialogs/SoundDialog.h"
#include "dialogs/SpecialEffectsDialog.h"
#include "dialogs/HorizontalRuleDialog.h"
#include "dialogs/AppletDialog.h"
#include "dialogs/FontDialog.h"
#include "dialogs/FloatingFrameDialog.h"
#include "dialogs/ScriptElementDialog.h"
#include "dialogs/MarqueeDialog.h"
#include "dialogs/ParameterDialog.h"

#include "builders/StyleSheetEditorDialog.h"
#include "builders/FormBuilderDialog.h"
#include "builders/FormFieldBuilderDialog.h"
#include "builders/TableBuilderDialog.h"
#include "dialogs/SearchEngineDialog.h"
#include "wizards/AutoFormDialog.h"
#include "builders/ListBuilderDialog.h"
#include "builders/TableBuilderDialog.h"
#include "wizards/FrameBuilderDialog.h"
#include "builders/ImageMapBuilderDialog.h"
#include "builders/ObjectTagBuilderDialog.h"
#include "wizards/ServerSnippetDialog.h"
#include "wizards/InTagScriptDialog.h"
#include "wizards/PremadeScriptsDialog.h"

#include "wizards/QuickStartDialog.h"
#include "wizards/VrmlSiteMapDialog.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace {
// Adds one action per caption and returns them in caption order, so callers that index the result
// depend on the order of the list they pass; the captions are read as UTF-8.
QList<QAction*> addItems(QMenu* menu, std::initializer_list<const char*> captions)
{
    QList<QAction*> items;
    for (const char* caption : captions)
        items << menu->addAction(QString::fromUtf8(caption));
    return items;
}

// The key defaults to an empty sequence, and an empty sequence leaves the action with no shortcut
// at all rather than a blank one.
QAction* addItem(QMenu* menu, const char* caption, const QKeySequence& key = {})
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

// Compares the full action text, ampersand included, so "&Anchor..." matches but "Anchor..." does
// not; with no match it returns nullptr, and connect then has no sender, so that item stays
// unconnected.
QAction* itemCaptioned(QMenu* menu, const char* caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(caption))
            return a;
    return nullptr;
}
} // namespace

void MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();

    // ---- File
    fileMenu = bar->addMenu(QStringLiteral("&File"));
    // The File, Edit and Help actions stored in members here are the ones other code connects or
    // enables; items kept only in local lists are wired in this function or not at all.
    newAction = addItem(fileMenu, "&New...");
    openAction = addItem(fileMenu, "&Open...");
    recentFileMenu = fileMenu->addMenu(QStringLiteral("Open &Recent File"));
    // Four recent-file slots are made up front with empty captions; each lambda captures its own
    // i, so slot 2 always calls onRecentFileTriggered(2) whatever file its caption later names.
    for (int i = 0; i < 4; ++i) {
        QAction* item = recentFileMenu->addAction(QString());
        connect(item, &QAction::triggered, this, [this, i] { onRecentFileTriggered(i); });
        // recentFileActions holds the slots in the same order as the indices captured above, so
        // position k in the list and the handler's argument k refer to the same slot.
        recentFileActions << item;
    }
    openFromInternetAction = addItem(fileMenu, "Open From Internet...");
    fileMenu->addSeparator();
    closeAction = addItem(fileMenu, "&Close");
    closeAllAction = addItem(fileMenu, "Close All");
    fileMenu->addSeparator();
    saveAction = addItem(fileMenu, "&Save");
    saveAsAction = addItem(fileMenu, "Save &As...");
    fileMenu->addSeparator();
    importMenu = fileMenu->addMenu(QStringLiteral("&Import"));
    importNewPageAction = addItem(importMenu, "Import Text to New File...");
    importAtCaretAction = addItem(importMenu, "Import Text To Current Document...");
    importDelimitedAction = addItem(importMenu, "Import Table Into Current Document...");
    fileMenu->addSeparator();
    printAction = addItem(fileMenu, "&Print");
    fileMenu->addSeparator();
    // The three captions come back as positions 0, 1 and 2; the connections below rely on FTP
    // being at 1 and the organizer at 2.
    const QList<QAction*> fileTools = addItems(fileMenu, {"Find File...", "FTP File Transfer...", "Tesk PIM..."});
    connect(fileTools[1], &QAction::triggered, this, [] { FtpUploadDialog::launch(); });
    connect(fileTools[2], &QAction::triggered, this, [] { OrganizerDialog::launch(); });
    fileMenu->addSeparator();
    exitAction = addItem(fileMenu, "E&xit");
    // Exit goes through a member handler rather than closing the window directly.
    connect(exitAction, &QAction::triggered, this, &MainWindow::onExitTriggered);

    // ---- Edit
    editMenu = bar->addMenu(QStringLiteral("&Edit"));
    // Shortcuts are given as portable text such as "Ctrl+Z", which Qt maps to the platform's
    // modifier key.
    undoAction = addItem(editMenu, "&Undo", QKeySequence(QStringLiteral("Ctrl+Z")));
    redoAction = addItem(editMenu, "Redo", QKeySequence(QStringLiteral("Ctrl+R")));
    editMenu->addSeparator();
    cutAction = addItem(editMenu, "&Cut", QKeySequence(QStringLiteral("Ctrl+X")));
    copyAction = addItem(editMenu, "Cop&y", QKeySequence(QStringLiteral("Ctrl+C")));
    pasteAction = addItem(editMenu, "&Paste", QKeySequence(QStringLiteral("Ctrl+V")));
    deleteAction = addItem(editMenu, "&Delete");
    selectAllAction = addItem(editMenu, "Select All");
    editMenu->addSeparator();
    // Find, Replace and Multi-File Replace take the bare function keys F3, F4 and F5, with no
    // modifier.
    findAction = addItem(editMenu, "&Find...", QKeySequence(Qt::Key_F3));
    replaceAction = addItem(editMenu, "&Replace...", QKeySequence(Qt::Key_F4));
    multiFileReplaceAction = addItem(editMenu, "&Multi-File Replace...", QKeySequence(Qt::Key_F5));
    connect(multiFileReplaceAction, &QAction::triggered, this, [] { MultiFileReplaceDialog::launch(); });
    editMenu->addSeparator();
    upperCaseTagsAction = addItem(editMenu, "UpperCase All Tags");
    lowerCaseTagsAction = addItem(editMenu, "LowerCase All Tags");
    editMenu->addSeparator();
    // Word Wrap is the only checkable Edit item, so its checked state can be read as the current
    // wrap setting.
    mnuWrapItem = addItem(editMenu, "Word Wrap");
    mnuWrapItem->setCheckable(true);
    gotoLineAction = addItem(editMenu, "Goto Line...", QKeySequence(QStringLiteral("Ctrl+L")));

    // ---- View
    viewMenu = bar->addMenu(QStringLiteral("&View"));
    // viewActions keeps all seven items in this order; their positions 0 to 6 are the numbers that
    // onViewItemTriggered receives.
    viewActions = addItems(viewMenu, {"&XHTML Bar", "&Color Bar", "Custom &Bar", "F&ile Bar", "Reset toolbars",
                                      "&Website Manager", "Swap Website Manager Position"});
    // Positions 0 to 3 are the four bars and 5 is the Website Manager, which are show/hide toggles
    // and start checked; 4 (Reset toolbars) and 6 (Swap position) stay plain commands.
    for (int i : {0, 1, 2, 3, 5}) {
        viewActions[i]->setCheckable(true);
        viewActions[i]->setChecked(true);
    }
    // Each item passes its position, not its caption, so inserting or reordering a caption above
    // shifts what every later item means to the handler.
    for (int i = 0; i < viewActions.size(); ++i)
        connect(viewActions[i], &QAction::triggered, this, [this, i] { onViewItemTriggered(i); });
    viewMenu->addSeparator();
    settingsAction = addItem(viewMenu, "Settin&gs...");
    connect(settingsAction, &QAction::triggered, this, &MainWindow::onSettingsTriggered);

    // ---- XHTML
    xhtmlMenu = bar->addMenu(QStringLiteral("&XHTML"));
    // The list that addItems returns is dropped here, so these tag items are reachable only
    // through the menu's own actions.
    addItems(xhtmlMenu, {"&Paragraph <p></p>", "&Line Break <br />", "Horizontal &Rule <hr />",
                         "&Center <center></center>", "&Bold Text <b></b>", "&Italized <i></i>",
                         "&Underline <u></u>"});
    QMenu* headings = xhtmlMenu->addMenu(QStringLiteral("&Headings"));
    // Each %1 in the caption is replaced by the same number, so i = 3 gives "Heading &3
    // <h3></h3>", with 3 as the mnemonic.
    for (int i = 1; i <= 6; ++i)
        headings->addAction(QStringLiteral("Heading &%1 <h%1></h%1>").arg(i));
    QMenu* lists = xhtmlMenu->addMenu(QStringLiteral("Lists"));
    addItems(lists, {"&Directory List <dir></dir>", "&Itemized List <menu></menu>", "&Ordered List <ol></ol>",
                     "&Unordered List <ul></ul>", "&List Item <li></li>", "Definition List <dl></dl>",
                     "Defintion List Term <dt></dt>", "Definition List Definition <dd></dd>"});

    // ---- Tools
    toolsMenu = bar->addMenu(QStringLiteral("&Tools"));
    // The Tools launchers are split into two submenus by caption letter, and each item is found
    // again by its caption below.
    QMenu* aToJ = toolsMenu->addMenu(QStringLiteral("A - J"));
    addItems(aToJ, {"&Anchor...", "A&SP...", "AutoForm...", "&Background Sound...", "Floating Frame...",
                    "&Frame Builder...", "Font &Wizard...", "Form Wizard...", "Form Input...",
                    "&Horizontal Rule...", "&Image, Animation...", "Image Map Builder...",
                    "Inline Style Sheet...", "In-tag Script...", "In-tag Style...", "&Java Applet..."});
    // Looking items up by caption means these connections do not depend on the order of the
    // caption list, but each caption here must match the one above character for character.
    connect(itemCaptioned(aToJ, "&Anchor..."), &QAction::triggered, this, [] { LinkDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Image, Animation..."), &QAction::triggered, this,
            [] { ImageDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Background Sound..."), &QAction::triggered, this,
            [] { SoundDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "Inline Style Sheet..."), &QAction::triggered, this,
            [] { StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Inline); });
    connect(itemCaptioned(aToJ, "In-tag Style..."), &QAction::triggered, this,
            [] { StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::InTag); });
    connect(itemCaptioned(aToJ, "Form Wizard..."), &QAction::triggered, this,
            [] { FormBuilderDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "Form Input..."), &QAction::triggered, this,
            [] { FormFieldBuilderDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "AutoForm..."), &QAction::triggered, this,
            [] { AutoFormDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Frame Builder..."), &QAction::triggered, this,
            [] { FrameBuilderDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "Floating Frame..."), &QAction::triggered, this,
            [] { FloatingFrameDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "Font &Wizard..."), &QAction::triggered, this,
            [] { FontDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Horizontal Rule..."), &QAction::triggered, this,
            [] { HorizontalRuleDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Java Applet..."), &QAction::triggered, this,
            [] { AppletDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "Image Map Builder..."), &QAction::triggered, this,
            [] { ImageMapBuilderDialog::showModalAndUnload(); });
    // Each launcher is a captureless lambda calling a static function, so none of them touches
    // this window's state.
    connect(itemCaptioned(aToJ, "A&SP..."), &QAction::triggered, this, [] { ServerSnippetDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "In-tag Script..."), &QAction::triggered, this,
            [] { InTagScriptDialog::showModalAndUnload(); });
    QMenu* lToZ = toolsMenu->addMenu(QStringLiteral("L - Z"));
    addItems(lToZ, {"&List Builder...", "&Marquee...", "&Object Tags...", "&Paragraph Builder...",
                    "Parameters...", "&Quickstart...", "&Script Tags...", "Scripting Tools...",
                    "Search Engines...", "Special Effects...", "Style Sheet...", "Table Builder...",
                    "&VRML Zivorev..."});
    // Table Builder and Style Sheet are matched by walking the submenu's actions; this finds the
    // same action itemCaptioned would.
    for (QAction* item : lToZ->actions())
        if (item->text() == QLatin1String("Table Builder..."))
            connect(item, &QAction::triggered, this, [] { TableBuilderDialog::showTableBuilder(); });
        else if (item->text() == QLatin1String("Style Sheet..."))
            connect(item, &QAction::triggered, this,
                    [] { StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full); });
    connect(itemCaptioned(lToZ, "Search Engines..."), &QAction::triggered, this,
            [] { SearchEngineDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&List Builder..."), &QAction::triggered, this,
            [] { ListBuilderDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&Marquee..."), &QAction::triggered, this, [] { MarqueeDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "Parameters..."), &QAction::triggered, this,
            [] { ParameterDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&Script Tags..."), &QAction::triggered, this,
            [] { ScriptElementDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "Special Effects..."), &QAction::triggered, this,
            [] { SpecialEffectsDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&Paragraph Builder..."), &QAction::triggered, this,
            [] { ParagraphBuilderDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "Scripting Tools..."), &QAction::triggered, this,
            [] { PremadeScriptsDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&Quickstart..."), &QAction::triggered, this,
            [] { QuickStartDialog::showModalAndUnload(); });
    connect(itemCaptioned(lToZ, "&VRML Zivorev..."), &QAction::triggered, this,
            [] { VrmlSiteMapDialog::showModalAndUnload(); });
    // Object Tags also has its own showBuilder entry point rather than showModalAndUnload.
    connect(itemCaptioned(lToZ, "&Object Tags..."), &QAction::triggered, this,
            [] { ObjectTagBuilderDialog::showBuilder(); });
    toolsMenu->addSeparator();
    // Only the second tail item, position 1, is connected here; any lookup of the first by caption
    // would have to include its two trailing spaces.
    const QList<QAction*> toolsTail = addItems(toolsMenu, {"QVSL...  ", "Visual &QV..."});
    // Visual QV goes through a member slot because it needs the active document window.
    connect(toolsTail[1], &QAction::triggered, this, &MainWindow::mnuVisualItem_Click);

    // ---- MS Apps
    msAppsMenu = bar->addMenu(QStringLiteral("&MS Apps"));
    addItems(msAppsMenu, {"&Calculator...", "Character &Map...", "Clipboard &Viewer..."});

    // ---- Window
    windowMenu = bar->addMenu(QStringLiteral("&Window"));
    // As with View, the four Window items send their list position (0 cascade to 3 arrange icons)
    // to onWindowItemTriggered.
    windowActions = addItems(windowMenu, {"&Cascade Child Forms", "&Tile Child Forms Horizontally",
                                          "Tile Child Forms &Vertically", "&Arrange Icons"});
    for (int i = 0; i < windowActions.size(); ++i)
        connect(windowActions[i], &QAction::triggered, this, [this, i] { onWindowItemTriggered(i); });
    // The list of open windows is rebuilt each time the menu is about to open, so it reflects the
    // windows of that moment instead of those present at start-up.
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);

    // ---- Help
    helpMenu = bar->addMenu(QStringLiteral("&Help"));
    onlineManualAction = addItem(helpMenu, "&Online Manual");
    connect(onlineManualAction, &QAction::triggered, this, &MainWindow::onOnlineManualTriggered);
    tutorialMenu = helpMenu->addMenu(QStringLiteral("XHTML Tutorial"));
    // The six lessons are sent as positions 0 to 5, which onLessonTriggered maps to ShowLesson1
    // through ShowLesson6; any other number does nothing.
    lessonActions = addItems(tutorialMenu, {"Lesson 1 (The Structure)", "Lesson 2 (The Basic Tags)",
                                            "Lesson 3 (Formatting Tags)", "Lesson 4 (Anchors)",
                                            "Lesson 5 (Images and Sound)", "Lesson 6 (Tables)"});
    for (int i = 0; i < lessonActions.size(); ++i)
        connect(lessonActions[i], &QAction::triggered, this, [this, i] { onLessonTriggered(i); });
    onlineReferencesMenu = helpMenu->addMenu(QStringLiteral("Online References"));
    // The reference keeps its address in the action's data, and its handler is passed 0, matching
    // its position in onlineReferenceActions.
    QAction* reference = onlineReferencesMenu->addAction(QStringLiteral("W3C &XHTML Reference"));
    reference->setData(QStringLiteral("https://www.w3.org/TR/xhtml1/"));
    connect(reference, &QAction::triggered, this, [this] { onOnlineReferenceTriggered(0); });
    onlineReferenceActions << reference;
    // The action is not kept in a member; it is only connected.
    connect(addItem(helpMenu, "&Did you know?"), &QAction::triggered, this, &MainWindow::onDidYouKnowTriggered);
    bugReportAction = addItem(helpMenu, "Send Us a Comment Or Bug Report");
    connect(bugReportAction, &QAction::triggered, this, &MainWindow::onBugReportTriggered);
    helpMenu->addSeparator();
    connect(addItem(helpMenu, "&About..."), &QAction::triggered, this, &MainWindow::onAboutTriggered);

    // ---- hidden popups: the editor's context menu and the file list's menu
    mnuPop = new QMenu(QStringLiteral("Pop"), this);
    // contextMenuActions stores the separators too, so indices count them: Undo 0, Redo 1,
    // separator 2, Cut 3 to Delete 6, separator 7, Center 8 to Paragraph 10, separator 11, Bold 12
    // to Underline 15.
    contextMenuActions = addItems(mnuPop, {"Undo", "Redo"});
    contextMenuActions << mnuPop->addSeparator();
    contextMenuActions << addItems(mnuPop, {"&Cut", "Cop&y", "&Paste", "&Delete"});
    contextMenuActions << mnuPop->addSeparator();
    contextMenuActions << addItems(mnuPop, {"Center Text <center></center>", "&Line Break <br />", "Paragraph Tag <p></p>"});
    contextMenuActions << mnuPop->addSeparator();
    contextMenuActions << addItems(mnuPop, {"&Bold Text <b></b>", "&Italic Text <i></i>", "&Strikethru Text <strike></strike>",
                                            "&Underline Text <u></u>"});

    // The file list's menu is also parented to the window and kept off the bar; only its Create
    // Link action is stored for later wiring.
    fileListMenu = new QMenu(QStringLiteral("Website"), this);
    createLinkAction = addItem(fileListMenu, "&Create a Link To File...");
    addItems(fileListMenu, {"&Rename File...", "&Delete File", "&Properties..."});
}

void MainWindow::mnuVisualItem_Click()
{
    // The editor is opened on whichever document window is active at the moment of the click,
    // tagged with ToolsMenu as its opener.
    VisualEditorWindow::openOn(activeDocumentWindow(), VisualEditorWindow::Opener::ToolsMenu);
}
