#include "shell/SettingsDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using settingsdialog::LivePreferences;
using settingsdialog::LiveState;
using settingsdialog::SettingsValues;

namespace {

constexpr char ColorProperty[] = "colorValue";

LivePreferences livePreferencesOf(const MainWindow& m)
{
    LivePreferences p;
    p.colors = {m.Color1, m.Color2, m.Color3, m.Color4, m.Color5, m.Color6};
    p.xmlQuotes = m.XMLQuotes;
    p.xmlEmptySlash = m.XMLEmptySlash;
    p.xmlCase = m.XMLCase;
    p.xmlEndTags = m.XMLEndTags;
    p.xmlEndTagsHighlight = m.XMLEndTags_Highlight;
    p.xmlEndTagsWhiteSpace = m.XMLEndTags_WhiteSpace;
    p.refreshRate = m.RefreshRate;
    p.fontSizeText = m.fontSizeText;
    p.fontNameText = m.fontNameText;
    p.imageTypes = m.imageFileTypes;
    p.docTypes = m.getDocTypes();
    for (int r = 0; r < 6 && r < m.customTabCaptions.size(); ++r)
        p.captions[size_t(r)] = m.customTabCaptions[r];
    return p;
}

void setLivePreferences(MainWindow& m, const LivePreferences& p)
{
    m.Color1 = p.colors[0];
    m.Color2 = p.colors[1];
    m.Color3 = p.colors[2];
    m.Color4 = p.colors[3];
    m.Color5 = p.colors[4];
    m.Color6 = p.colors[5];
    m.XMLQuotes = p.xmlQuotes;
    m.XMLEmptySlash = p.xmlEmptySlash;
    m.XMLCase = p.xmlCase;
    m.XMLEndTags = p.xmlEndTags;
    m.XMLEndTags_Highlight = p.xmlEndTagsHighlight;
    m.XMLEndTags_WhiteSpace = p.xmlEndTagsWhiteSpace;
    m.RefreshRate = p.refreshRate;
    m.fontSizeText = p.fontSizeText;
    m.fontNameText = p.fontNameText;
    m.imageFileTypes = p.imageTypes;
    m.setDocTypes(p.docTypes);
    m.customTabCaptions = QStringList(p.captions.begin(), p.captions.end());
}

platform::RichEditor* activeEditor(MainWindow* main)
{
    DocumentWindow* form = main ? main->activeDocumentWindow() : nullptr;
    return form ? form->sourceEditor : nullptr;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QCheckBox* addCheck(QVBoxLayout* layout, const char* caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    layout->addWidget(box);
    return box;
}

QToolButton* makeSwatch()
{
    auto* swatch = new QToolButton;
    swatch->setFixedSize(48, 20);
    return swatch;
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
    for (const char* caption : {"Editor Settings", "SmartColor", "File Types", "Customizations", "FTP",
                                "XML Helpers", "Document Type Definitions", "Preview Settings"})
        pageTabBar->addTab(QString::fromUtf8(caption));
    outer->addWidget(pageTabBar);
    auto* pages = new QWidget(this);
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages, 1);
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWidget(pages);
        pagesLayout->addWidget(page);
        page->setVisible(i == 0);
        optionPages << page;
    }

    // ---- 1 Editor Settings
    {
        auto* form = new QFormLayout(optionPages[0]);
        fontSizeCombo = new QComboBox;
        fontSizeCombo->setEditable(true);
        fontSizeCombo->addItems({"6", "8", "10", "12", "14", "16"});
        form->addRow(QStringLiteral("Editor Font Size"), fontSizeCombo);
        fontNameCombo = new QComboBox;
        form->addRow(QStringLiteral("Editor Font Name"), fontNameCombo);
        foreColorButton = makeSwatch();
        form->addRow(QStringLiteral("Editor Forecolor"), foreColorButton);
        backColorButton = makeSwatch();
        form->addRow(QStringLiteral("Editor Backcolor"), backColorButton);
        wordWrapCheck = new QCheckBox(QStringLiteral("Word Wrap By Default"));
        autoTabCheck = new QCheckBox(QStringLiteral("AutoTab"));
        popupListCheck = new QCheckBox(QStringLiteral("Popup Tag/Attribute List"));
        form->addRow(wordWrapCheck);
        form->addRow(autoTabCheck);
        form->addRow(popupListCheck);
        connect(foreColorButton, &QToolButton::clicked, this, &SettingsDialog::onForeColorClicked);
        connect(backColorButton, &QToolButton::clicked, this, &SettingsDialog::onBackColorClicked);
    }

    // ---- 2 SmartColor
    {
        auto* grid = new QGridLayout(optionPages[1]);
        const char* names[] = {"Tables", "Frames", "Links", "Comments", "ASP / JSP / PHP", "Other Tags"};
        for (int i = 0; i < 6; ++i) {
            colorSwatches << makeSwatch();
            colorButtons << new QPushButton(QString::fromUtf8(names[i]));
            grid->addWidget(colorSwatches[i], i, 0);
            grid->addWidget(colorButtons[i], i, 1);
            connect(colorButtons[i], &QPushButton::clicked, this, [this, i] { onColorButtonClicked(i); });
        }
        boldServerTagsCheck = new QCheckBox(QStringLiteral("Bolderize ASP/JSP/PHP Tags"));
        disableColorCodingCheck = new QCheckBox(QStringLiteral("Disable Color Coding"));
        grid->addWidget(boldServerTagsCheck, 6, 0, 1, 2);
        grid->addWidget(disableColorCodingCheck, 7, 0, 1, 2);
    }

    // ---- 3 File Types
    {
        auto* row = new QHBoxLayout(optionPages[2]);
        auto column = [row](const char* title, QListWidget*& list, QLineEdit*& entry, QPushButton*& add,
                            QPushButton*& remove) {
            auto* box = new QGroupBox(QString::fromUtf8(title));
            auto* v = new QVBoxLayout(box);
            list = new QListWidget;
            entry = new QLineEdit;
            add = new QPushButton(QStringLiteral("Add File Type"));
            remove = new QPushButton(QStringLiteral("Remove File Type"));
            v->addWidget(list);
            v->addWidget(entry);
            v->addWidget(add);
            v->addWidget(remove);
            row->addWidget(box);
        };
        QPushButton *addImageType = nullptr, *removeImageType = nullptr, *addDocument = nullptr, *docsRemove = nullptr;
        column("Image Types", imageTypesList, imageTypeEdit, addImageType, removeImageType);
        column("Document Types", documentTypesList, documentTypeEdit, addDocument, docsRemove);
        connect(addImageType, &QPushButton::clicked, this, &SettingsDialog::onAddImageTypeClicked);
        connect(removeImageType, &QPushButton::clicked, this, &SettingsDialog::onRemoveImageTypeClicked);
        connect(addDocument, &QPushButton::clicked, this, &SettingsDialog::onAddDocumentTypeClicked);
        connect(docsRemove, &QPushButton::clicked, this, &SettingsDialog::onRemoveDocumentTypeClicked);
    }

    // ---- 4 Customizations
    {
        auto* v = new QVBoxLayout(optionPages[3]);
        // Row 0 and column 0 are real cells holding the headings, so data row
        // r of the custom buttons is grid row r + 1.
        customButtonsGrid = new QTableWidget(7, 3);
        customButtonsGrid->horizontalHeader()->hide();
        customButtonsGrid->verticalHeader()->hide();
        customButtonsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        customButtonsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        auto heading = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled);
            return item;
        };
        customButtonsGrid->setItem(0, 0, heading(QString()));
        customButtonsGrid->setItem(0, 1, heading(QStringLiteral("Caption")));
        customButtonsGrid->setItem(0, 2, heading(QStringLiteral("Text Inserted")));
        for (int r = 1; r <= 6; ++r) {
            customButtonsGrid->setItem(r, 0, heading(QStringLiteral("Button%1").arg(r)));
            customButtonsGrid->setItem(r, 1, new QTableWidgetItem);
            customButtonsGrid->setItem(r, 2, new QTableWidgetItem);
        }
        customButtonsGrid->setColumnWidth(1, platform::twipsToPixels(1000));
        customButtonsGrid->setColumnWidth(2, platform::twipsToPixels(2615));
        // All seven rows in view, headings included.
        customButtonsGrid->setMinimumHeight(7 * customButtonsGrid->verticalHeader()->defaultSectionSize() + 2 * customButtonsGrid->frameWidth());
        customCellEdit = new QLineEdit;
        v->addWidget(customButtonsGrid);
        v->addWidget(customCellEdit);
        connect(customButtonsGrid, &QTableWidget::cellClicked, this, &SettingsDialog::onCustomButtonsGridClicked);
        connect(customCellEdit, &QLineEdit::textChanged, this, &SettingsDialog::onCustomCellEditChanged);

        auto* box = new QGroupBox(QStringLiteral("Custom List"));
        auto* bv = new QVBoxLayout(box);
        customItemsList = new QListWidget;
        customItemEdit = new QLineEdit;
        auto* addCustomItem = new QPushButton(QStringLiteral("Add"));
        auto* deleteCustomItem = new QPushButton(QStringLiteral("Delete"));
        bv->addWidget(customItemsList);
        bv->addWidget(customItemEdit);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(addCustomItem);
        buttons->addWidget(deleteCustomItem);
        bv->addLayout(buttons);
        v->addWidget(box);
        connect(addCustomItem, &QPushButton::clicked, this, &SettingsDialog::onAddCustomItemClicked);
        connect(deleteCustomItem, &QPushButton::clicked, this, &SettingsDialog::onDeleteCustomItemClicked);
    }

    // ---- 5 FTP
    {
        auto* form = new QFormLayout(optionPages[4]);
        uploadUrlEdit = new QLineEdit;
        ftpUserNameEdit = new QLineEdit;
        ftpPasswordEdit = new QLineEdit;
        ftpPasswordEdit->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Upload URL"), uploadUrlEdit);
        form->addRow(QStringLiteral("FTP Username"), ftpUserNameEdit);
        form->addRow(QStringLiteral("FTP Password"), ftpPasswordEdit);
    }

    // ---- 6 XML Helpers
    {
        auto* v = new QVBoxLayout(optionPages[5]);
        xmlSlashCheck = addCheck(v, "Enforce backslashing of empty elements");
        xmlQuotesCheck = addCheck(v, "Automatically Quote Tag Attributes");
        xmlLowercaseCheck = addCheck(v, "Automatically Lowercase all XHTML Tags");
        xmlEndTagCheck = addCheck(v, "Automatically insert the end tag for all non-empty elements..");
        xmlEndTagHighlightCheck = addCheck(v, "Highlight end tags.");
        xmlEndTagWhiteSpaceCheck = addCheck(v, "Only insert end tag when whitespace is in front of opening tag.");
    }

    // ---- 7 Document Type Definitions
    {
        auto* v = new QVBoxLayout(optionPages[6]);
        auto* frame = new QGroupBox(QStringLiteral("XHTML Specification"));
        auto* fv = new QVBoxLayout(frame);
        for (const char* caption : {"Transitional", "Strict", "Frameset"}) {
            xhtmlRadios << new QRadioButton(QString::fromUtf8(caption));
            fv->addWidget(xhtmlRadios.last());
        }
        v->addWidget(frame);
        smilCheck = addCheck(v, "SMIL 1.0 Specification");
        svgCheck = addCheck(v, "SVG 1.0 Specification");
        openEbookCheck = addCheck(v, "Open eBook Specification");
        wmlCheck = addCheck(v, "WML 1.3 Specification");
        x3dCheck = addCheck(v, "X3D Compromise Specification");
        xmlSchemaCheck = addCheck(v, "XML Schema 1.0 (Structures and Datatypes) Specification");
        // Clicks, not value changes: loading sets the values and then clears
        // the flag, and only the user's own choices count.
        for (QRadioButton* option : xhtmlRadios)
            connect(option, &QRadioButton::clicked, this, [this] { TreeChanged = true; });
        for (QCheckBox* box : {smilCheck, svgCheck, openEbookCheck, wmlCheck, x3dCheck, xmlSchemaCheck})
            connect(box, &QCheckBox::clicked, this, [this] { TreeChanged = true; });
    }

    // ---- 8 Preview Settings
    {
        auto* grid = new QGridLayout(optionPages[7]);
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("External Browser %1:").arg(i + 1)), i, 0);
            browserEdits << new QLineEdit;
            browserButtons << new QPushButton(QStringLiteral("Choose"));
            grid->addWidget(browserEdits[i], i, 1);
            grid->addWidget(browserButtons[i], i, 2);
            connect(browserButtons[i], &QPushButton::clicked, this, [this, i] { onChooseBrowserClicked(i); });
        }
        grid->addWidget(new QLabel(QStringLiteral("Preview Refresh Rate In Seconds (built-in browser)")), 3, 0);
        refreshRateEdit = new QLineEdit;
        grid->addWidget(refreshRateEdit, 3, 1);
        auto* split = new QGroupBox(QStringLiteral("Default Editor/Preview Split (built-in browser)"));
        auto* sv = new QHBoxLayout(split);
        verticalSplitRadio = new QRadioButton(QStringLiteral("Vertical"));
        horizontalSplitRadio = new QRadioButton(QStringLiteral("Horizontal"));
        sv->addWidget(verticalSplitRadio);
        sv->addWidget(horizontalSplitRadio);
        grid->addWidget(split, 4, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Default % of Window For Editing (built-in browser)")), 5, 0);
        editingPercentEdit = new QLineEdit;
        grid->addWidget(editingPercentEdit, 5, 1);
        grid->addWidget(new QLabel(QStringLiteral("%")), 5, 2);
    }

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

    setMinimumWidth(pageTabBar->sizeHint().width() + 24);
    connect(pageTabBar, &QTabBar::currentChanged, this, [this](int i) { onPageTabClicked(i + 1); });
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsDialog::onCancelClicked);
}

void SettingsDialog::loadInitialState()
{
    MainWindow* main = MainWindow::instance();
    LiveState state;
    if (main) {
        state.live = livePreferencesOf(*main);
        state.screenFonts = main->screenFontList;
    }
    if (platform::RichEditor* editor = activeEditor(main)) {
        state.selectionFontSize = editor->SelFontSize();
        state.selectionFontName = editor->SelFontName();
    }

    fontNameCombo->clear();
    fontNameCombo->addItems(state.screenFonts);
    showValues(settingsdialog::loadSettings(state));
    TreeChanged = false;
}

void SettingsDialog::showValues(const SettingsValues& v)
{
    fontSizeCombo->setCurrentText(v.fontSize);
    // The list holds only screen fonts; a name the system lacks (the default
    // "Courier New" on many hosts) is kept rather than silently replaced.
    if (fontNameCombo->findText(v.fontName) < 0)
        fontNameCombo->insertItem(0, v.fontName);
    fontNameCombo->setCurrentIndex(fontNameCombo->findText(v.fontName));
    setSwatch(foreColorButton, v.foreColor);
    setSwatch(backColorButton, v.backColor);
    wordWrapCheck->setChecked(v.wordWrap);
    autoTabCheck->setChecked(v.autoTab);
    popupListCheck->setChecked(v.popupTag);

    for (int i = 0; i < 6; ++i)
        setSwatch(colorSwatches[i], v.colors[size_t(i)]);
    boldServerTagsCheck->setChecked(v.aspBold);
    disableColorCodingCheck->setChecked(v.colorCodingOff);

    imageTypesList->clear();
    imageTypesList->addItems(v.imageTypes);
    documentTypesList->clear();
    documentTypesList->addItems(v.documentTypes);

    for (int r = 0; r < 6; ++r) {
        customButtonsGrid->item(r + 1, 1)->setText(v.captions[size_t(r)]);
        customButtonsGrid->item(r + 1, 2)->setText(v.texts[size_t(r)]);
    }
    // The load fills the text of button 6 last; that cell stays current.
    customButtonsGrid->setCurrentCell(6, 2);
    customItemsList->clear();
    customItemsList->addItems(v.customList);

    uploadUrlEdit->setText(v.ftpUrl);
    ftpUserNameEdit->setText(v.ftpUserName);
    ftpPasswordEdit->setText(v.ftpPassword);

    xmlQuotesCheck->setChecked(v.xmlQuotes);
    xmlSlashCheck->setChecked(v.xmlSlash);
    xmlLowercaseCheck->setChecked(v.xmlCase);
    xmlEndTagCheck->setChecked(v.xmlEndTag);
    xmlEndTagHighlightCheck->setChecked(v.xmlEndTagHighlight);
    xmlEndTagWhiteSpaceCheck->setChecked(v.xmlEndTagWhiteSpace);

    xhtmlRadios[std::clamp(v.xhtml, 0, 2)]->setChecked(true);
    smilCheck->setChecked(v.smil);
    svgCheck->setChecked(v.svg);
    openEbookCheck->setChecked(v.openBook);
    wmlCheck->setChecked(v.wml);
    x3dCheck->setChecked(v.x3d);
    xmlSchemaCheck->setChecked(v.schema);

    for (int i = 0; i < 3; ++i)
        browserEdits[i]->setText(v.browsers[size_t(i)]);
    refreshRateEdit->setText(v.refreshRate);
    (v.vertical ? verticalSplitRadio : horizontalSplitRadio)->setChecked(true);
    editingPercentEdit->setText(v.editPercent);
}

SettingsValues SettingsDialog::values() const
{
    SettingsValues v;
    v.fontSize = fontSizeCombo->currentText();
    v.fontName = fontNameCombo->currentText();
    v.foreColor = foreColorButton->property(ColorProperty).toUInt();
    v.backColor = backColorButton->property(ColorProperty).toUInt();
    v.wordWrap = wordWrapCheck->isChecked();
    v.autoTab = autoTabCheck->isChecked();
    v.popupTag = popupListCheck->isChecked();
    for (int i = 0; i < 6; ++i)
        v.colors[size_t(i)] = colorSwatches[i]->property(ColorProperty).toUInt();
    v.aspBold = boldServerTagsCheck->isChecked();
    v.colorCodingOff = disableColorCodingCheck->isChecked();
    v.imageTypes = itemsOf(imageTypesList);
    v.documentTypes = itemsOf(documentTypesList);
    for (int r = 0; r < 6; ++r) {
        v.captions[size_t(r)] = customButtonsGrid->item(r + 1, 1)->text();
        v.texts[size_t(r)] = customButtonsGrid->item(r + 1, 2)->text();
    }
    v.customList = itemsOf(customItemsList);
    v.ftpUrl = uploadUrlEdit->text();
    v.ftpUserName = ftpUserNameEdit->text();
    v.ftpPassword = ftpPasswordEdit->text();
    v.xmlQuotes = xmlQuotesCheck->isChecked();
    v.xmlSlash = xmlSlashCheck->isChecked();
    v.xmlCase = xmlLowercaseCheck->isChecked();
    v.xmlEndTag = xmlEndTagCheck->isChecked();
    v.xmlEndTagHighlight = xmlEndTagHighlightCheck->isChecked();
    v.xmlEndTagWhiteSpace = xmlEndTagWhiteSpaceCheck->isChecked();
    v.xhtml = 0;
    for (int i = 0; i < xhtmlRadios.size(); ++i)
        if (xhtmlRadios[i]->isChecked())
            v.xhtml = i;
    v.smil = smilCheck->isChecked();
    v.svg = svgCheck->isChecked();
    v.openBook = openEbookCheck->isChecked();
    v.wml = wmlCheck->isChecked();
    v.x3d = x3dCheck->isChecked();
    v.schema = xmlSchemaCheck->isChecked();
    for (int i = 0; i < 3; ++i)
        v.browsers[size_t(i)] = browserEdits[i]->text();
    v.refreshRate = refreshRateEdit->text();
    v.vertical = verticalSplitRadio->isChecked();
    v.editPercent = editingPercentEdit->text();
    return v;
}

void SettingsDialog::setSwatch(QToolButton* swatch, quint32 color)
{
    swatch->setProperty(ColorProperty, color);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                              .arg(platform::valueToColor(color).name()));
}

void SettingsDialog::onPageTabClicked(int index)
{
    for (QWidget* page : optionPages)
        page->hide();
    if (index >= 1 && index <= optionPages.size())
        optionPages[index - 1]->show();
}

void SettingsDialog::onAddImageTypeClicked()
{
    const QString entry = settingsdialog::listedExtension(imageTypeEdit->text());
    if (entry.isEmpty())
        return;
    imageTypesList->addItem(entry);
    imageTypeEdit->clear();
}

void SettingsDialog::onAddDocumentTypeClicked()
{
    const QString entry = settingsdialog::listedExtension(documentTypeEdit->text());
    if (entry.isEmpty())
        return;
    documentTypesList->addItem(entry);
    documentTypeEdit->clear();
}

void SettingsDialog::onRemoveImageTypeClicked()
{
    if (imageTypesList->currentRow() >= 0 && imageTypesList->currentItem()->isSelected())
        delete imageTypesList->takeItem(imageTypesList->currentRow());
}

void SettingsDialog::onRemoveDocumentTypeClicked()
{
    if (documentTypesList->currentRow() >= 0 && documentTypesList->currentItem()->isSelected())
        delete documentTypesList->takeItem(documentTypesList->currentRow());
}

void SettingsDialog::onAddCustomItemClicked()
{
    if (customItemEdit->text().isEmpty())
        return;
    TreeChanged = true;
    customItemsList->addItem(customItemEdit->text());
    customItemEdit->clear();
}

void SettingsDialog::onDeleteCustomItemClicked()
{
    if (customItemsList->currentRow() < 0 || !customItemsList->currentItem()->isSelected())
        return;
    TreeChanged = true;
    delete customItemsList->takeItem(customItemsList->currentRow());
}

void SettingsDialog::onCustomButtonsGridClicked(int row, int col)
{
    // The headings cannot become the current cell.
    if (row < 1 || col < 1)
        return;
    customButtonsGrid->setCurrentCell(row, col);
    customCellEdit->setText(customButtonsGrid->item(row, col)->text());
    customCellEdit->setFocus();
    customCellEdit->selectAll();
}

void SettingsDialog::onCustomCellEditChanged()
{
    const int row = customButtonsGrid->currentRow();
    const int col = customButtonsGrid->currentColumn();
    if (row >= 1 && col >= 1)
        customButtonsGrid->item(row, col)->setText(customCellEdit->text());
}

void SettingsDialog::chooseSwatchColor(QToolButton* swatch)
{
    const auto chosen = platform::Dialogs::current().chooseColor(swatch->property(ColorProperty).toUInt());
    if (chosen)
        setSwatch(swatch, *chosen);
}

void SettingsDialog::onColorButtonClicked(int index)
{
    if (index >= 0 && index < colorSwatches.size())
        chooseSwatchColor(colorSwatches[index]);
}

void SettingsDialog::onForeColorClicked() { chooseSwatchColor(foreColorButton); }
void SettingsDialog::onBackColorClicked() { chooseSwatchColor(backColorButton); }

void SettingsDialog::onChooseBrowserClicked(int index)
{
    if (index < 0 || index >= browserEdits.size())
        return;
    platform::FileDialogOptions options;
    // Programs here carry no ".EXE": any file may be the browser.
    options.filter = QStringLiteral("Executable Files|*");
    const QStringList chosen = platform::Dialogs::current().openFiles(options);
    if (!chosen.isEmpty())
        browserEdits[index]->setText(chosen.first());
}

void SettingsDialog::onOkClicked()
{
    MainWindow* main = MainWindow::instance();
    if (purgeSettingsCheck->isChecked()) {
        purge(main);
        return;
    }
    const SettingsValues v = values();
    if (const auto message = settingsdialog::refusal(v)) {
        showMessage(*message);
        return;
    }
    settingsdialog::storeSettings(v);
    apply(main, v);
    leave();
}

void SettingsDialog::purge(MainWindow* main)
{
    settingsdialog::purgeSettings();
    if (platform::RichEditor* editor = activeEditor(main)) {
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
    if (v.colorCodingOff && editor) {
        editor->select(0, editor->length());
        editor->setSelColor(0);
        editor->setSelStart(0);
    }

    setLivePreferences(*main, settingsdialog::appliedLivePreferences(v, livePreferencesOf(*main)));
    // The custom bar shows a changed caption now, not at the next start.
    main->showTabStrip2Captions();

    if (main->hasPreviewPane && main->openDocumentCount() != 0)
        if (auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow()))
            form->previewDelayTimer->setInterval(main->RefreshRate * 1000);

    if (editor) {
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

    if (TreeChanged)
        main->AddTags();
    main->Smartcolor();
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
    reject();
    if (MainWindow* main = MainWindow::instance())
        main->activateWindow();
    dialogs::focusActiveEditor();
}

void MainWindow::onSettingsTriggered()
{
    SettingsDialog dialog(this);
    dialog.loadInitialState();
    dialogs::showModal(dialog);
}
