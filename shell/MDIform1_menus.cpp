// The main window's menus as designed, with the launchers of the Tools menu.
// The other items are connected beside their handlers: the edit commands,
// the toolbar's launchers, the website manager's menu; the View and Window
// items with the layout.
#include "shell/MDIform1.h"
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
// Builds the main window's menu bar from File to Help, plus two popups that are owned by the
// window but not placed on the bar. The helpers append captioned actions, with an optional
// shortcut, and find an action again by its exact caption. createMenus keeps most actions in
// member pointers or lists, and connects indexed items through lambdas that capture the 0-based
// index, so each shared handler learns which entry fired. The Tools submenus are wired after they
// are filled by searching for each caption, so a caption in a connect call must match the one
// added, ampersand included. mnuVisualItem_Click opens the visual editor on the active form.
QList<QAction*> addItems(QMenu* menu, std::initializer_list<const char*> captions)
{
    QList<QAction*> items;
    for (const char* caption : captions)
        items << menu->addAction(QString::fromUtf8(caption));
    return items;
}

// The default argument is an empty QKeySequence, so callers that pass no key get an action with no
// shortcut instead of one cleared to empty.
QAction* addItem(QMenu* menu, const char* caption, const QKeySequence& key = {})
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

// Linear search over the menu's own actions, compared against the full text including any &
// mnemonic, so "Anchor..." would not match "&Anchor...". Returns nullptr when nothing matches, and
// Qt's connect then makes no connection and prints a warning.
QAction* itemCaptioned(QMenu* menu, const char* caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(caption))
            return a;
    return nullptr;
}
} // namespace

// Menus appear on the bar in the order of these addMenu calls, and items appear within each menu
// in the order they are added.
void MDIform1::createMenus()
{
    QMenuBar* bar = menuBar();

    // ---- File
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuNewItem = addItem(mnuFile, "&New...");
    mnuOpenItem = addItem(mnuFile, "&Open...");
    mnuRecentFile = mnuFile->addMenu(QStringLiteral("Open &Recent File"));
    // Four recent-file slots are made with empty captions. Each lambda captures its own i by
    // value, so clicking the third slot calls mnuRecents_Click(2).
    for (int i = 0; i < 4; ++i) {
        QAction* item = mnuRecentFile->addAction(QString());
        connect(item, &QAction::triggered, this, [this, i] { mnuRecents_Click(i); });
        mnuRecents << item;
    }
    mnuInternetItem = addItem(mnuFile, "Open From Internet...");
    mnuFile->addSeparator();
    mnuClose = addItem(mnuFile, "&Close");
    mnuCloseAll = addItem(mnuFile, "Close All");
    mnuFile->addSeparator();
    mnuSaveregItem = addItem(mnuFile, "&Save");
    mnuSaveItem = addItem(mnuFile, "Save &As...");
    mnuFile->addSeparator();
    mnuImport = mnuFile->addMenu(QStringLiteral("&Import"));
    mnuImport1 = addItem(mnuImport, "Import Text to New File...");
    mnuImport2 = addItem(mnuImport, "Import Text To Current Document...");
    mnuImport3 = addItem(mnuImport, "Import Table Into Current Document...");
    mnuFile->addSeparator();
    mnuPrintItem = addItem(mnuFile, "&Print");
    mnuFile->addSeparator();
    // The indexes below follow the caption order in this list: 1 is the FTP transfer and 2 is the
    // PIM launcher. Reordering the captions would change which launcher each entry runs.
    const QList<QAction*> fileTools = addItems(mnuFile, {"Find File...", "FTP File Transfer...", "Tesk PIM..."});
    connect(fileTools[1], &QAction::triggered, this, [] { FtpUploadDialog::launch(); });
    connect(fileTools[2], &QAction::triggered, this, [] { OrganizerDialog::launch(); });
    mnuFile->addSeparator();
    mnuExitItem = addItem(mnuFile, "E&xit");
    connect(mnuExitItem, &QAction::triggered, this, &MDIform1::mnuExitItem_Click);

    // ---- Edit
    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    // The shortcuts are fixed here. Redo uses Ctrl+R, and the search items below take the function
    // keys F3 to F5.
    mnuUndoItem = addItem(mnuEdit, "&Undo", QKeySequence(QStringLiteral("Ctrl+Z")));
    mnuRedoItem = addItem(mnuEdit, "Redo", QKeySequence(QStringLiteral("Ctrl+R")));
    mnuEdit->addSeparator();
    mnuCutItem = addItem(mnuEdit, "&Cut", QKeySequence(QStringLiteral("Ctrl+X")));
    mnuCopyItem = addItem(mnuEdit, "Cop&y", QKeySequence(QStringLiteral("Ctrl+C")));
    mnuItemPaste = addItem(mnuEdit, "&Paste", QKeySequence(QStringLiteral("Ctrl+V")));
    mnuDeleteItem = addItem(mnuEdit, "&Delete");
    mnuSelectItem = addItem(mnuEdit, "Select All");
    mnuEdit->addSeparator();
    mnuFindItem = addItem(mnuEdit, "&Find...", QKeySequence(Qt::Key_F3));
    mnuReplaceItem = addItem(mnuEdit, "&Replace...", QKeySequence(Qt::Key_F4));
    mnuFileReplaceItem = addItem(mnuEdit, "&Multi-File Replace...", QKeySequence(Qt::Key_F5));
    connect(mnuFileReplaceItem, &QAction::triggered, this, [] { MultiFileReplaceDialog::launch(); });
    mnuEdit->addSeparator();
    mnuCaseUpperItem = addItem(mnuEdit, "UpperCase All Tags");
    mnuCaseLowerItem = addItem(mnuEdit, "LowerCase All Tags");
    mnuEdit->addSeparator();
    mnuWrapItem = addItem(mnuEdit, "Word Wrap");
    // Word Wrap is the one checkable Edit item, and it starts unchecked because setChecked is
    // never called on it here.
    mnuWrapItem->setCheckable(true);
    mnuLineItem = addItem(mnuEdit, "Goto Line...", QKeySequence(QStringLiteral("Ctrl+L")));

    // ---- View
    mnuView = bar->addMenu(QStringLiteral("&View"));
    // There are seven View entries, so the position in this list is the index the handler
    // receives: 5 is the Website Manager and 6 is the position swap.
    mnuViewItem = addItems(mnuView, {"&XHTML Bar", "&Color Bar", "Custom &Bar", "F&ile Bar", "Reset toolbars",
                                     "&Website Manager", "Swap Website Manager Position"});
    // Only the four bar toggles and the Website Manager toggle (indexes 0 to 3 and 5) become check
    // items and start checked. Index 4 (reset) and index 6 (swap) stay plain commands.
    for (int i : {0, 1, 2, 3, 5}) {
        mnuViewItem[i]->setCheckable(true);
        mnuViewItem[i]->setChecked(true);
    }
    // All seven entries share one handler, which tells them apart by the captured 0-based index.
    for (int i = 0; i < mnuViewItem.size(); ++i)
        connect(mnuViewItem[i], &QAction::triggered, this, [this, i] { mnuViewItem_Click(i); });
    mnuView->addSeparator();
    mnuSettingsItem = addItem(mnuView, "Settin&gs...");
    connect(mnuSettingsItem, &QAction::triggered, this, &MDIform1::mnuSettingsItem_Click);

    // ---- XHTML
    mnuHTMLbasic = bar->addMenu(QStringLiteral("&XHTML"));
    // These tag captions are added without keeping the returned actions and without connecting
    // them in this method.
    addItems(mnuHTMLbasic, {"&Paragraph <p></p>", "&Line Break <br />", "Horizontal &Rule <hr />",
                            "&Center <center></center>", "&Bold Text <b></b>", "&Italized <i></i>",
                            "&Underline <u></u>"});
    QMenu* headings = mnuHTMLbasic->addMenu(QStringLiteral("&Headings"));
    // QString::arg fills every %1 with the same value, so i = 3 yields "Heading &3 <h3></h3>",
    // where the & makes the digit the mnemonic key.
    for (int i = 1; i <= 6; ++i)
        headings->addAction(QStringLiteral("Heading &%1 <h%1></h%1>").arg(i));
    QMenu* lists = mnuHTMLbasic->addMenu(QStringLiteral("Lists"));
    addItems(lists, {"&Directory List <dir></dir>", "&Itemized List <menu></menu>", "&Ordered List <ol></ol>",
                     "&Unordered List <ul></ul>", "&List Item <li></li>", "Definition List <dl></dl>",
                     "Defintion List Term <dt></dt>", "Definition List Definition <dd></dd>"});

    // ---- Tools
    mnuTools = bar->addMenu(QStringLiteral("&Tools"));
    // The Tools launchers are split into two alphabetical submenus. Each one is connected by
    // caption after the whole submenu has been filled.
    QMenu* aToJ = mnuTools->addMenu(QStringLiteral("A - J"));
    addItems(aToJ, {"&Anchor...", "A&SP...", "AutoForm...", "&Background Sound...", "Floating Frame...",
                    "&Frame Builder...", "Font &Wizard...", "Form Wizard...", "Form Input...",
                    "&Horizontal Rule...", "&Image, Animation...", "Image Map Builder...",
                    "Inline Style Sheet...", "In-tag Script...", "In-tag Style...", "&Java Applet..."});
    // The Anchor, Image, Animation and Background Sound entries open their dialogs through each
    // dialog's static showModalAndUnload.
    connect(itemCaptioned(aToJ, "&Anchor..."), &QAction::triggered, this, [] { LinkDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Image, Animation..."), &QAction::triggered, this,
            [] { ImageDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "&Background Sound..."), &QAction::triggered, this,
            [] { SoundDialog::showModalAndUnload(); });
    // The same style editor serves three entries here and below, and the Mode argument selects
    // inline, in-tag or full editing.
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
    connect(itemCaptioned(aToJ, "A&SP..."), &QAction::triggered, this, [] { ServerSnippetDialog::showModalAndUnload(); });
    connect(itemCaptioned(aToJ, "In-tag Script..."), &QAction::triggered, this,
            [] { InTagScriptDialog::showModalAndUnload(); });
    QMenu* lToZ = mnuTools->addMenu(QStringLiteral("L - Z"));
    addItems(lToZ, {"&List Builder...", "&Marquee...", "&Object Tags...", "&Paragraph Builder...",
                    "Parameters...", "&Quickstart...", "&Script Tags...", "Scripting Tools...",
                    "Search Engines...", "Special Effects...", "Style Sheet...", "Table Builder...",
                    "&VRML Zivorev..."});
    // These two entries are matched by walking the submenu's actions instead of calling
    // itemCaptioned, and the caption test picks which launcher each one gets.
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
    // Object Tags and Table Builder use their own static entry points, showBuilder and
    // showTableBuilder, not showModalAndUnload.
    connect(itemCaptioned(lToZ, "&Object Tags..."), &QAction::triggered, this,
            [] { ObjectTagBuilderDialog::showBuilder(); });
    mnuTools->addSeparator();
    // The two trailing spaces in "QVSL...  " are part of its caption. toolsTail[1] is "Visual
    // &QV...", which is routed to mnuVisualItem_Click.
    const QList<QAction*> toolsTail = addItems(mnuTools, {"QVSL...  ", "Visual &QV..."});
    connect(toolsTail[1], &QAction::triggered, this, &MDIform1::mnuVisualItem_Click);

    // ---- MS Apps
    mnuMSApps = bar->addMenu(QStringLiteral("&MS Apps"));
    addItems(mnuMSApps, {"&Calculator...", "Character &Map...", "Clipboard &Viewer..."});

    // ---- Window
    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    // The four arrangement commands reach mnuWindowItem_Click as indexes 0 to 3, in the order
    // listed.
    mnuWindowItem = addItems(mnuWindow, {"&Cascade Child Forms", "&Tile Child Forms Horizontally",
                                         "Tile Child Forms &Vertically", "&Arrange Icons"});
    for (int i = 0; i < mnuWindowItem.size(); ++i)
        connect(mnuWindowItem[i], &QAction::triggered, this, [this, i] { mnuWindowItem_Click(i); });
    // fillWindowList runs each time the Window menu is about to open, so the menu is rebuilt to
    // match the child windows open at that moment.
    connect(mnuWindow, &QMenu::aboutToShow, this, &MDIform1::fillWindowList);

    // ---- Help
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuManualItem = addItem(mnuHelp, "&Online Manual");
    connect(mnuManualItem, &QAction::triggered, this, &MDIform1::mnuManualItem_Click);
    mnuTutorialItem = mnuHelp->addMenu(QStringLiteral("XHTML Tutorial"));
    // The six lesson entries reach mnuLessonItem_Click with indexes 0 to 5, so Lesson 1 is index
    // 0.
    mnuLessonItem = addItems(mnuTutorialItem, {"Lesson 1 (The Structure)", "Lesson 2 (The Basic Tags)",
                                               "Lesson 3 (Formatting Tags)", "Lesson 4 (Anchors)",
                                               "Lesson 5 (Images and Sound)", "Lesson 6 (Tables)"});
    for (int i = 0; i < mnuLessonItem.size(); ++i)
        connect(mnuLessonItem[i], &QAction::triggered, this, [this, i] { mnuLessonItem_Click(i); });
    mnuOnlineRef = mnuHelp->addMenu(QStringLiteral("Online References"));
    QAction* reference = mnuOnlineRef->addAction(QStringLiteral("W3C &XHTML Reference"));
    // The reference's address is stored in the action's data, and its click passes the fixed index
    // 0.
    reference->setData(QStringLiteral("https://www.w3.org/TR/xhtml1/"));
    connect(reference, &QAction::triggered, this, [this] { mnuOnlineRefItem_Click(0); });
    mnuOnlineRefItem << reference;
    // The Did you know and About actions are not stored in members. The menu owns them and only
    // their connections use them.
    connect(addItem(mnuHelp, "&Did you know?"), &QAction::triggered, this, &MDIform1::mnuDidYouKnow_Click);
    mnuBugReportItem = addItem(mnuHelp, "Send Us a Comment Or Bug Report");
    connect(mnuBugReportItem, &QAction::triggered, this, &MDIform1::mnuBugReportItem_Click);
    mnuHelp->addSeparator();
    connect(addItem(mnuHelp, "&About..."), &QAction::triggered, this, &MDIform1::mnuAboutItem_Click);

    // ---- hidden popups: the editor's context menu and the file list's menu
    mnuPop = new QMenu(QStringLiteral("Pop"), this);
    mnuPopItem = addItems(mnuPop, {"Undo", "Redo"});
    // addSeparator returns a QAction, so separators take slots in mnuPopItem. Undo is 0, Redo 1,
    // Cut 3, Paste 5, Center 8, Bold 12 and Underline 15.
    mnuPopItem << mnuPop->addSeparator();
    mnuPopItem << addItems(mnuPop, {"&Cut", "Cop&y", "&Paste", "&Delete"});
    mnuPopItem << mnuPop->addSeparator();
    mnuPopItem << addItems(mnuPop, {"Center Text <center></center>", "&Line Break <br />", "Paragraph Tag <p></p>"});
    mnuPopItem << mnuPop->addSeparator();
    mnuPopItem << addItems(mnuPop, {"&Bold Text <b></b>", "&Italic Text <i></i>", "&Strikethru Text <strike></strike>",
                                    "&Underline Text <u></u>"});

    // The file list's menu is also detached from the bar. Only its link entry is kept in a member,
    // and the other three are added unconnected.
    mnuWebsite = new QMenu(QStringLiteral("Website"), this);
    mnuWebsiteLinkItem = addItem(mnuWebsite, "&Create a Link To File...");
    addItems(mnuWebsite, {"&Rename File...", "&Delete File", "&Properties..."});
}

void MDIform1::mnuVisualItem_Click()
{
    // Opens the visual editor on whatever ActiveForm returns and tags the request as coming from
    // the Tools menu.
    VisualEditorWindow::openOn(ActiveForm(), VisualEditorWindow::Opener::ToolsMenu);
}
