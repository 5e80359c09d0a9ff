/*
 * A modal settings dialog whose eight pages sit in a stack switched by a tab bar, tab i showing
 * page i. loadInitialState must run before showing: it gathers the main window's live preferences
 * and the active editor's selection font, turns them into SettingsValues and has every page load
 * from them. OK gathers the values back from every page, stops on a refusal, stores them, applies
 * them to the main window and the active editor, and closes. A ticked Purge Settings replaces all
 * of that. TreeChanged, set by two page signals, decides whether AddTags runs.
 */
#include "shell/SettingsDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "shell/settings/CustomizationsPage.h"
#include "shell/settings/DocumentTypesPage.h"
#include "shell/settings/EditorSettingsPage.h"
#include "shell/settings/FileTypesPage.h"
#include "shell/settings/FtpPage.h"
#include "shell/settings/PreviewSettingsPage.h"
#include "shell/settings/TagColorsPage.h"
#include "shell/settings/XmlHelpersPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using settingsdialog::LivePreferences;
using settingsdialog::LiveState;
using settingsdialog::SettingsValues;

namespace {

LivePreferences livePreferencesOf(const MainWindow& m)
{
    LivePreferences p;
    p.colors = m.typing.colors;
    p.xmlQuotes = m.typing.xml.quoteAttributes;
    p.xmlEmptySlash = m.typing.xml.emptyTagSlash;
    p.xmlCase = m.typing.xml.lowerCaseTags;
    p.xmlEndTags = m.typing.xml.endTags;
    p.xmlEndTagsHighlight = m.typing.xml.highlightEndTags;
    p.xmlEndTagsWhiteSpace = m.typing.xml.endTagsOnSpaceOnly;
    p.refreshRate = m.RefreshRate;
    p.fontSizeText = m.fontSizeText;
    p.fontNameText = m.fontNameText;
    p.imageTypes = m.imageFileTypes;
    p.docTypes = m.getDocTypes();
    // Copies at most six captions; when the main window has fewer, the rest keep the
    // LivePreferences defaults.
    for (int r = 0; r < 6 && r < m.customTabCaptions.size(); ++r)
        p.captions[size_t(r)] = m.customTabCaptions[r];
    return p;
}

void setLivePreferences(MainWindow& m, const LivePreferences& p)
{
    m.typing.colors = p.colors;
    m.typing.xml.quoteAttributes = p.xmlQuotes;
    m.typing.xml.emptyTagSlash = p.xmlEmptySlash;
    m.typing.xml.lowerCaseTags = p.xmlCase;
    m.typing.xml.endTags = p.xmlEndTags;
    m.typing.xml.highlightEndTags = p.xmlEndTagsHighlight;
    m.typing.xml.endTagsOnSpaceOnly = p.xmlEndTagsWhiteSpace;
    m.RefreshRate = p.refreshRate;
    m.fontSizeText = p.fontSizeText;
    m.fontNameText = p.fontNameText;
    m.imageFileTypes = p.imageTypes;
    m.setDocTypes(p.docTypes);
    // The caption list is rebuilt whole from p.captions, not merged.
    m.customTabCaptions = QStringList(p.captions.begin(), p.captions.end());
}

platform::RichEditor* activeEditor(MainWindow* main)
{
    // Null without a main window or an active document.
    DocumentWindow* form = main ? main->activeDocumentWindow() : nullptr;
    return form ? form->sourceEditor : nullptr;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);
    buildPages();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildPages()
{
    auto* outer = new QVBoxLayout(this);
    pageTabBar = new QTabBar(this);
    // The tab captions are in the same order as optionPages, because showPage uses the tab index
    // as the stack index.
    for (const char* caption : {"Editor Settings", "SmartColor", "File Types", "Customizations", "FTP",
                                "XML Helpers", "Document Type Definitions", "Preview Settings"})
        pageTabBar->addTab(QString::fromUtf8(caption));
    outer->addWidget(pageTabBar);
    pageStack = new QStackedWidget(this);
    outer->addWidget(pageStack, 1);
    editorPage = new EditorSettingsPage;
    tagColorsPage = new TagColorsPage;
    fileTypesPage = new FileTypesPage;
    customizationsPage = new CustomizationsPage;
    ftpPage = new FtpPage;
    xmlHelpersPage = new XmlHelpersPage;
    documentTypesPage = new DocumentTypesPage;
    previewPage = new PreviewSettingsPage;
    optionPages = {editorPage,     tagColorsPage,  fileTypesPage,     customizationsPage,
                   ftpPage,        xmlHelpersPage, documentTypesPage, previewPage};
    for (SettingsPage* page : optionPages)
        pageStack->addWidget(page);
    showPage(0);
    // Either signal marks the tag lists as changed, so apply() reruns AddTags.
    connect(customizationsPage, &CustomizationsPage::customListChanged, this, [this] { TreeChanged = true; });
    connect(documentTypesPage, &DocumentTypesPage::choiceClicked, this, [this] { TreeChanged = true; });

    // ---- purge, OK, Cancel
    auto* bottom = new QHBoxLayout;
    purgeSettingsCheck = new QCheckBox(QStringLiteral("Purge Settings"));
    okButton = new QPushButton(QStringLiteral("&OK"));
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    bottom->addWidget(purgeSettingsCheck);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    outer->addLayout(bottom);

    // Keeps the dialog at least as wide as the tab bar asks.
    setMinimumWidth(pageTabBar->sizeHint().width() + 24);
    connect(pageTabBar, &QTabBar::currentChanged, this, &SettingsDialog::showPage);
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsDialog::onCancelClicked);
}

// The dialog takes the size of the page shown, as it grows to fit a larger
// one: the pages not shown count for nothing in the stack's size.
void SettingsDialog::showPage(int index)
{
    for (int i = 0; i < optionPages.size(); ++i) {
        const auto policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        optionPages[i]->setSizePolicy(policy, policy);
    }
    pageStack->setCurrentIndex(index);
    // Makes the layout read the new size policies at once.
    pageStack->updateGeometry();
}

void SettingsDialog::loadInitialState()
{
    MainWindow* main = MainWindow::instance();
    LiveState state;
    if (main) {
        state.live = livePreferencesOf(*main);
        state.screenFonts = main->screenFontList;
    }
    // Without an active editor, the selection font fields keep their LiveState defaults.
    if (platform::RichEditor* editor = activeEditor(main)) {
        state.selectionFontSize = editor->SelFontSize();
        state.selectionFontName = editor->SelFontName();
    }

    editorPage->setFontNames(state.screenFonts);
    showValues(settingsdialog::loadSettings(state));
    // Cleared after the pages are loaded, so a signal emitted while loading does not count as the
    // user's change.
    TreeChanged = false;
}

void SettingsDialog::showValues(const SettingsValues& v)
{
    for (SettingsPage* page : optionPages)
        page->load(v);
}

SettingsValues SettingsDialog::values() const
{
    SettingsValues v;
    // Every page writes its own fields into one SettingsValues, in page order.
    for (const SettingsPage* page : optionPages)
        page->store(v);
    return v;
}

void SettingsDialog::onPageTabClicked(int index)
{
    // Maps a 1-based number to a 0-based tab: 1 shows the Editor Settings page, and out-of-range
    // numbers do nothing.
    if (index >= 1 && index <= optionPages.size())
        pageTabBar->setCurrentIndex(index - 1);
}

void SettingsDialog::onOkClicked()
{
    MainWindow* main = MainWindow::instance();
    // Purging goes ahead of everything else: nothing the pages hold is checked, stored or applied.
    if (purgeSettingsCheck->isChecked()) {
        purge(main);
        return;
    }
    const SettingsValues v = values();
    // A refusal shows its message and keeps the dialog open with its entries.
    if (const auto message = settingsdialog::refusal(v)) {
        showMessage(*message);
        return;
    }
    // Values are stored before they are applied, so they are stored even without a main window.
    settingsdialog::storeSettings(v);
    apply(main, v);
    leave();
}

void SettingsDialog::purge(MainWindow* main)
{
    settingsdialog::purgeSettings();
    if (platform::RichEditor* editor = activeEditor(main)) {
        // The whole text of the active editor is set back to 8.5 points and the caret is put at
        // the start.
        editor->select(0, editor->length());
        editor->setSelFontSize(8.5);
        editor->setSelStart(0);
    }
    showMessage(QStringLiteral("Please Restart Program"));
    leave();
}

void SettingsDialog::apply(MainWindow* main, const SettingsValues& v)
{
    if (!main)
        return;
    platform::RichEditor* editor = activeEditor(main);
    // With colour coding off, the whole text is first set to colour 0, before recolour runs.
    if (v.colorCodingOff && editor) {
        editor->select(0, editor->length());
        editor->setSelColor(0);
        editor->setSelStart(0);
    }

    setLivePreferences(*main, settingsdialog::appliedLivePreferences(v, livePreferencesOf(*main)));
    // The custom bar shows a changed caption now, not at the next start.
    main->showTabStrip2Captions();

    // Only the active document's preview timer follows the new refresh rate, which is in seconds:
    // RefreshRate 2 gives 2000 ms.
    if (main->hasPreviewPane && main->openDocumentCount() != 0)
        if (auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow()))
            form->previewDelayTimer->setInterval(main->RefreshRate * 1000);

    if (editor) {
        // The caret is saved; the whole text takes the chosen font name and, when usableFontSize
        // accepts it, the chosen size; then the caret is put back. The widget font falls back to
        // 8.5 points and is never under 1.
        const qsizetype caret = editor->SelStart();
        editor->select(0, editor->length());
        if (const auto size = settingsdialog::usableFontSize(v.fontSize))
            editor->setSelFontSize(*size);
        editor->setSelFontName(v.fontName);
        // New text typed later takes the widget's font, as at the window's load.
        QFont font(main->fontNameText);
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(std::max(1.0, settingsdialog::usableFontSize(main->fontSizeText).value_or(8.5)));
        editor->setFont(font);
        editor->setSelStart(caret);
    }

    // recolour runs last, so it sees the new colours and tags.
    if (TreeChanged)
        main->AddTags();
    main->recolour();
}

// The keyboard goes back to the document, wherever it was before.
void SettingsDialog::leave()
{
    accept();
    if (MainWindow* main = MainWindow::instance())
        main->activateWindow();
    dialogs::focusActiveEditor();
}

void SettingsDialog::onCancelClicked()
{
    // Nothing is stored; edits in the pages are dropped with the dialog.
    reject();
    if (MainWindow* main = MainWindow::instance())
        main->activateWindow();
    dialogs::focusActiveEditor();
}

void MainWindow::onSettingsTriggered()
{
    // A fresh dialog is made each time and loaded from the live state before it is shown.
    SettingsDialog dialog(this);
    dialog.loadInitialState();
    dialogs::showModal(dialog);
}
