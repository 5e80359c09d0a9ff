// The main toolbar, the custom snippet bar and the launchers that only open
// a window, start an outside program or run the command language.
#include "shell/MainWindow.h"

#include "dialogs/CommandLanguage.h"
#include "document/DocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/StandardDialogs.h"
#include "platform/DriveListBox.h"
#include "platform/RichEditor.h"
#include "platform/DesktopLauncher.h"
#include "seams/SettingsKeys.h"
#include "shell/Toolbar.h"
#include "tools/FileRetrieverDialog.h"
#include "tools/FontBrowserDialog.h"
#include "tools/ThumbnailBrowserDialog.h"
#include "tools/OrganizerDialog.h"
#include "tools/FtpUploadDialog.h"
#include "wizards/NewDocumentDialog.h"

#include <QAction>
#include <QFont>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* itemCaptioned(QMenu* menu, QLatin1String caption)
{
    // Exact text match, so a menu item whose caption differs in spacing or mnemonic is not found
    // and nullptr comes back.
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// The style's own picture where one fits the command, else the button's
// short label drawn small, so every button is told apart at a glance.
QIcon buttonIcon(const QStyle* style, const toolbar::Button& b)
{
    // Only these indexes map to a style picture; every other button falls through to a drawn
    // label.
    switch (b.index) {
    case 1: return style->standardIcon(QStyle::SP_FileIcon);
    case 2: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 3: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 5: return style->standardIcon(QStyle::SP_DialogCloseButton);
    case 9: return style->standardIcon(QStyle::SP_DirOpenIcon);
    case 10: return style->standardIcon(QStyle::SP_DriveNetIcon);
    case 13: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    default: break;
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font(QStringLiteral("Arial"));
    // Longer labels get smaller type to fit the 16 by 16 pixmap: three or more characters 6 px,
    // two 8 px, one 11 px.
    font.setPixelSize(b.label.size() > 2 ? 6 : b.label.size() > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x20, 0x60));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString(b.label));
    return QIcon(pixmap);
}

QString runMessage(const char* text) { return QString::fromUtf8(text); }

} // namespace

void MainWindow::connectToolbarCommands()
{
    // Fifteen buttons share the width the floating toolbar was laid out for;
    // with the style's padding the last ones would fall into the overflow menu.
    mainToolBar->setContentsMargins(0, 0, 0, 0);
    mainToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    mainToolBar->layout()->setSpacing(0);
    mainToolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"
                                              "QToolButton { padding: 0px; margin: 0px; }"));
    // Buttons are added in the order toolbar::buttons() gives them, and separators are appended to
    // mainToolBarButtons as well, so positions in that list follow the toolbar's own.
    for (const toolbar::Button& b : toolbar::buttons()) {
        if (b.index == toolbar::SeparatorIndex) {
            mainToolBarButtons << mainToolBar->addSeparator();
            continue;
        }
        QAction* button = mainToolBar->addAction(buttonIcon(style(), b), QString(b.tooltip));
        button->setToolTip(QString(b.tooltip));
        const int index = b.index;
        // The index is copied into the lambda, so each button reports its own number to
        // onMainToolBarButtonClicked.
        connect(button, &QAction::triggered, this, [this, index] { onMainToolBarButtonClicked(index); });
        // Only an action shown as a widget can be sized; one with no widget keeps the style's
        // size.
        if (QWidget* shown = mainToolBar->widgetForAction(button))
            shown->setFixedSize(22, 20);
        mainToolBarButtons << button;
    }

    // Tabs are numbered from 1 for onCustomBarTabClicked: the first tab, t = 0, sends 1 and opens
    // settings; t = 1 to 6 send 2 to 7.
    for (int t = 0; t < customBarTabs.size(); ++t)
        connect(customBarTabs[t], &QToolButton::clicked, this, [this, t] { onCustomBarTabClicked(t + 1); });
    if (!customBarTabs.isEmpty())
        customBarTabs[0]->setToolTip(QStringLiteral("Opens the Lorvane Settings Dialog Box"));
    if (clrbutton)
        connect(clrbutton, &QToolButton::clicked, this, &MainWindow::clrbutton_Click);

    connect(newAction, &QAction::triggered, this, &MainWindow::onNewTriggered);
    // A menu item not found by its caption is simply left unconnected.
    if (QAction* find = itemCaptioned(fileMenu, QLatin1String("Find File...")))
        connect(find, &QAction::triggered, this, &MainWindow::onFindFileTriggered);
    if (QAction* qvsl = itemCaptioned(toolsMenu, QLatin1String("QVSL...  ")))
        connect(qvsl, &QAction::triggered, this, &MainWindow::mnuQVSL_Click);
    const QList<QAction*> apps = msAppsMenu->actions();
    // Each item sends its position in the menu, which toolbar::systemToolPrograms takes as its
    // index.
    for (int i = 0; i < apps.size(); ++i)
        connect(apps[i], &QAction::triggered, this, [this, i] { onMsAppsItemTriggered(i); });
}

void MainWindow::onMainToolBarButtonClicked(int Index)
{
    switch (Index) {
    case 1: onNewTriggered(); return;
    case 2: mnuOpenItem_Click(); return;
    case 3: onSaveTriggered(); return;
    case 4: onSaveAsTriggered(); return;
    case 5: onCloseTriggered(); return;
    case 6: onPrintTriggered(); return;
    case 7: recolour(); return;
    case 9: FileRetrieverDialog::launch(); return;
    case 10: FtpUploadDialog::launch(); return;
    case 11: OrganizerDialog::launch(); return;
    case 12: FontBrowserDialog::launch(); return;
    case 13: ThumbnailBrowserDialog::launch(); return;
    default:
        // Indexes without a case of their own go to toolbar::browserNumber; a result of 0 means no
        // browser button and nothing happens.
        if (const int n = toolbar::browserNumber(Index))
            browserPreview(n);
        return;
    }
}

void MainWindow::browserPreview(int n)
{
    using namespace settings;
    // n must be 1, 2 or 3, one per entry here; keys[n - 1] picks the setting for that browser.
    const Key keys[] = {prefs::Browser1, prefs::Browser2, prefs::Browser3};
    const QString browser = read(keys[n - 1]);
    DocumentWindow* form = activeDocumentWindow();
    if (!form)
        return;
    const QString text = form->sourceEditor->Text();
    // An empty document writes no copy and starts nothing.
    if (text.isEmpty()) {
        showMessage(runMessage("There is nothing to show!"));
        return;
    }
    // The same name as the preview pane's copy: "caching" and the document's
    // own extension, never the document's own file.
    const QString path = PreviewCopy::freeCopyPath(form->caption(), fileList.Path);
    // The copy takes the document's encoding and charset; if it cannot be written, no browser is
    // started.
    if (!PreviewCopy::write({path, text, PreviewCopy::copyMode(form->caption())}, form->FileEncoding, form,
                            form->FileCharset)) {
        showMessage(runMessage("Cannot save file.  It may be locked or read-only."));
        return;
    }
    // An empty setting still previews: the message is shown first, then the copy opens with the
    // desktop's default handler.
    if (browser.isEmpty()) {
        showMessage(runMessage("No specific browser specified in settings dialog box. Using default browser."));
        platform::Launcher::current().open(path);
        return;
    }
    // The path goes as one argument, never through a command line, so
    // blanks in either path need no quoting.
    if (!platform::Launcher::current().start(browser, {path}))
        showMessage(runMessage("Unable to start browser."));
}

void MainWindow::onNewTriggered() { NewDocumentDialog::showModalAndUnload(); }

void MainWindow::onFindFileTriggered()
{
    // With no drive list the empty string goes to the program or the file manager as it is.
    const QString drive = driveList ? driveList->Drive() : QString();
    platform::Launcher& shell = platform::Launcher::current();
    // The programs are tried in the listed order and the first one found is started with the
    // drive; whether it starts is not checked.
    for (const QString& name : toolbar::fileSearchPrograms()) {
        const QString program = shell.findProgram(name);
        if (!program.isEmpty()) {
            shell.start(program, {drive});
            return;
        }
    }
    // Without a search tool the file manager on that folder is the nearest
    // thing; its outcome is not examined.
    shell.open(drive);
}

void MainWindow::mnuQVSL_Click()
{
    QString line = platform::StandardDialogs::current().input(QStringLiteral("Enter an QVSL Command"),
                                                      QStringLiteral("Lorvane Scripting Language"));
    CommandLanguage::RunCommandLine(line);
}

void MainWindow::onMsAppsItemTriggered(int Index)
{
    platform::Launcher& shell = platform::Launcher::current();
    // A name that is not found or whose start fails moves on to the next; the message comes only
    // after every name has failed.
    for (const QString& name : toolbar::systemToolPrograms(Index)) {
        const QString program = shell.findProgram(name);
        if (!program.isEmpty() && shell.start(program, {}))
            return;
    }
    showMessage(runMessage("This Windows Application is not installed on your computer"));
}

void MainWindow::onCustomBarTabClicked(int index)
{
    // Tabs 2 to 7 read custom texts 0 to 5: tab 3, say, reads customTextKey(1). Text goes in only
    // when it is not empty and a document is active.
    if (index >= 2 && index <= 7) {
        const QString text = readSetting(settings::PreferencesApp, settings::CustomSection,
                                        settings::prefs::customTextKey(index - 2), QString());
        if (!text.isEmpty() && activeDocumentWindow())
            insertMarkup(text);
    } else if (index == 1) {
        // Tab 1 opens the settings dialog; any other index only clears the tabs below.
        onSettingsTriggered();
    }
    // No tab stays down: a click on the same tab must act again.
    for (QToolButton* tab : customBarTabs)
        tab->setChecked(false);
}
