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
    p.fonter = m.Fonter;
    p.fonterName = m.FonterName;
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
    m.Fonter = p.fonter;
    m.FonterName = p.fonterName;
    m.imageFileTypes = p.imageTypes;
    m.setDocTypes(p.docTypes);
    m.customTabCaptions = QStringList(p.captions.begin(), p.captions.end());
}

platform::RichEditor* activeEditor(MainWindow* main)
{
    DocumentWindow* form = main ? main->ActiveForm() : nullptr;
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
        picOption << page;
    }

    // ---- 1 Editor Settings
    {
        auto* form = new QFormLayout(picOption[0]);
        fontSizeCombo = new QComboBox;
        fontSizeCombo->setEditable(true);
        fontSizeCombo->addItems({"6", "8", "10", "12", "14", "16"});
        form->addRow(QStringLiteral("Editor Font Size"), fontSizeCombo);
        fontNameCombo = new QComboBox;
        form->addRow(QStringLiteral("Editor Font Name"), fontNameCombo);
        lblForeColor = makeSwatch();
        form->addRow(QStringLiteral("Editor Forecolor"), lblForeColor);
        lblBackColor = makeSwatch();
        form->addRow(QStringLiteral("Editor Backcolor"), lblBackColor);
        chkWrap = new QCheckBox(QStringLiteral("Word Wrap By Default"));
        chkAutoTab = new QCheckBox(QStringLiteral("AutoTab"));
        chkPop = new QCheckBox(QStringLiteral("Popup Tag/Attribute List"));
        form->addRow(chkWrap);
        form->addRow(chkAutoTab);
        form->addRow(chkPop);
        connect(lblForeColor, &QToolButton::clicked, this, &SettingsDialog::lblForeColor_Click);
        connect(lblBackColor, &QToolButton::clicked, this, &SettingsDialog::lblBackColor_Click);
    }

    // ---- 2 SmartColor
    {
        auto* grid = new QGridLayout(picOption[1]);
        const char* names[] = {"Tables", "Frames", "Links", "Comments", "ASP / JSP / PHP", "Other Tags"};
        for (int i = 0; i < 6; ++i) {
            picColor << makeSwatch();
            cmdColor << new QPushButton(QString::fromUtf8(names[i]));
            grid->addWidget(picColor[i], i, 0);
            grid->addWidget(cmdColor[i], i, 1);
            connect(cmdColor[i], &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
        }
        chkASPBold = new QCheckBox(QStringLiteral("Bolderize ASP/JSP/PHP Tags"));
        chkOnOff = new QCheckBox(QStringLiteral("Disable Color Coding"));
        grid->addWidget(chkASPBold, 6, 0, 1, 2);
        grid->addWidget(chkOnOff, 7, 0, 1, 2);
    }

    // ---- 3 File Types
    {
        auto* row = new QHBoxLayout(picOption[2]);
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
        column("Document Types", lstDocuments, txtDocuments, addDocument, docsRemove);
        connect(addImageType, &QPushButton::clicked, this, &SettingsDialog::onAddImageTypeClicked);
        connect(removeImageType, &QPushButton::clicked, this, &SettingsDialog::onRemoveImageTypeClicked);
        connect(addDocument, &QPushButton::clicked, this, &SettingsDialog::cmdAddDocument_Click);
        connect(docsRemove, &QPushButton::clicked, this, &SettingsDialog::lstDocsRemove_Click);
    }

    // ---- 4 Customizations
    {
        auto* v = new QVBoxLayout(picOption[3]);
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
        auto* form = new QFormLayout(picOption[4]);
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
        auto* v = new QVBoxLayout(picOption[5]);
        chkXMLSlash = addCheck(v, "Enforce backslashing of empty elements");
        chkXMLQuotes = addCheck(v, "Automatically Quote Tag Attributes");
        chkXMLCase = addCheck(v, "Automatically Lowercase all XHTML Tags");
        chkXMLEndTag = addCheck(v, "Automatically insert the end tag for all non-empty elements..");
        chkXMLEndTagHighlight = addCheck(v, "Highlight end tags.");
        chkXMLEndTagWhiteSpace = addCheck(v, "Only insert end tag when whitespace is in front of opening tag.");
    }

    // ---- 7 Document Type Definitions
    {
        auto* v = new QVBoxLayout(picOption[6]);
        auto* frame = new QGroupBox(QStringLiteral("XHTML Specification"));
        auto* fv = new QVBoxLayout(frame);
        for (const char* caption : {"Transitional", "Strict", "Frameset"}) {
            optXHTML << new QRadioButton(QString::fromUtf8(caption));
            fv->addWidget(optXHTML.last());
        }
        v->addWidget(frame);
        chkSmil = addCheck(v, "SMIL 1.0 Specification");
        chkSVG = addCheck(v, "SVG 1.0 Specification");
        chkOpenBook = addCheck(v, "Open eBook Specification");
        chkWML = addCheck(v, "WML 1.3 Specification");
        chkX3D = addCheck(v, "X3D Compromise Specification");
        chkSchema = addCheck(v, "XML Schema 1.0 (Structures and Datatypes) Specification");
        // Clicks, not value changes: loading sets the values and then clears
        // the flag, and only the user's own choices count.
        for (QRadioButton* option : optXHTML)
            connect(option, &QRadioButton::clicked, this, [this] { TreeChanged = true; });
        for (QCheckBox* box : {chkSmil, chkSVG, chkOpenBook, chkWML, chkX3D, chkSchema})
            connect(box, &QCheckBox::clicked, this, [this] { TreeChanged = true; });
    }

    // ---- 8 Preview Settings
    {
        auto* grid = new QGridLayout(picOption[7]);
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("External Browser %1:").arg(i + 1)), i, 0);
            txtBrowser << new QLineEdit;
            cmbBrowser << new QPushButton(QStringLiteral("Choose"));
            grid->addWidget(txtBrowser[i], i, 1);
            grid->addWidget(cmbBrowser[i], i, 2);
            connect(cmbBrowser[i], &QPushButton::clicked, this, [this, i] { cmbBrowser_Click(i); });
        }
        grid->addWidget(new QLabel(QStringLiteral("Preview Refresh Rate In Seconds (built-in browser)")), 3, 0);
        txtRate = new QLineEdit;
        grid->addWidget(txtRate, 3, 1);
        auto* split = new QGroupBox(QStringLiteral("Default Editor/Preview Split (built-in browser)"));
        auto* sv = new QHBoxLayout(split);
        OptVertical = new QRadioButton(QStringLiteral("Vertical"));
        optHorizontal = new QRadioButton(QStringLiteral("Horizontal"));
        sv->addWidget(OptVertical);
        sv->addWidget(optHorizontal);
        grid->addWidget(split, 4, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Default % of Window For Editing (built-in browser)")), 5, 0);
        txtPercent = new QLineEdit;
        grid->addWidget(txtPercent, 5, 1);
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
    setSwatch(lblForeColor, v.foreColor);
    setSwatch(lblBackColor, v.backColor);
    chkWrap->setChecked(v.wordWrap);
    chkAutoTab->setChecked(v.autoTab);
    chkPop->setChecked(v.popupTag);

    for (int i = 0; i < 6; ++i)
        setSwatch(picColor[i], v.colors[size_t(i)]);
    chkASPBold->setChecked(v.aspBold);
    chkOnOff->setChecked(v.colorCodingOff);

    imageTypesList->clear();
    imageTypesList->addItems(v.imageTypes);
    lstDocuments->clear();
    lstDocuments->addItems(v.documentTypes);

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

    chkXMLQuotes->setChecked(v.xmlQuotes);
    chkXMLSlash->setChecked(v.xmlSlash);
    chkXMLCase->setChecked(v.xmlCase);
    chkXMLEndTag->setChecked(v.xmlEndTag);
    chkXMLEndTagHighlight->setChecked(v.xmlEndTagHighlight);
    chkXMLEndTagWhiteSpace->setChecked(v.xmlEndTagWhiteSpace);

    optXHTML[std::clamp(v.xhtml, 0, 2)]->setChecked(true);
    chkSmil->setChecked(v.smil);
    chkSVG->setChecked(v.svg);
    chkOpenBook->setChecked(v.openBook);
    chkWML->setChecked(v.wml);
    chkX3D->setChecked(v.x3d);
    chkSchema->setChecked(v.schema);

    for (int i = 0; i < 3; ++i)
        txtBrowser[i]->setText(v.browsers[size_t(i)]);
    txtRate->setText(v.refreshRate);
    (v.vertical ? OptVertical : optHorizontal)->setChecked(true);
    txtPercent->setText(v.editPercent);
}

SettingsValues SettingsDialog::values() const
{
    SettingsValues v;
    v.fontSize = fontSizeCombo->currentText();
    v.fontName = fontNameCombo->currentText();
    v.foreColor = lblForeColor->property(ColorProperty).toUInt();
    v.backColor = lblBackColor->property(ColorProperty).toUInt();
    v.wordWrap = chkWrap->isChecked();
    v.autoTab = chkAutoTab->isChecked();
    v.popupTag = chkPop->isChecked();
    for (int i = 0; i < 6; ++i)
        v.colors[size_t(i)] = picColor[i]->property(ColorProperty).toUInt();
    v.aspBold = chkASPBold->isChecked();
    v.colorCodingOff = chkOnOff->isChecked();
    v.imageTypes = itemsOf(imageTypesList);
    v.documentTypes = itemsOf(lstDocuments);
    for (int r = 0; r < 6; ++r) {
        v.captions[size_t(r)] = customButtonsGrid->item(r + 1, 1)->text();
        v.texts[size_t(r)] = customButtonsGrid->item(r + 1, 2)->text();
    }
    v.customList = itemsOf(customItemsList);
    v.ftpUrl = uploadUrlEdit->text();
    v.ftpUserName = ftpUserNameEdit->text();
    v.ftpPassword = ftpPasswordEdit->text();
    v.xmlQuotes = chkXMLQuotes->isChecked();
    v.xmlSlash = chkXMLSlash->isChecked();
    v.xmlCase = chkXMLCase->isChecked();
    v.xmlEndTag = chkXMLEndTag->isChecked();
    v.xmlEndTagHighlight = chkXMLEndTagHighlight->isChecked();
    v.xmlEndTagWhiteSpace = chkXMLEndTagWhiteSpace->isChecked();
    v.xhtml = 0;
    for (int i = 0; i < optXHTML.size(); ++i)
        if (optXHTML[i]->isChecked())
            v.xhtml = i;
    v.smil = chkSmil->isChecked();
    v.svg = chkSVG->isChecked();
    v.openBook = chkOpenBook->isChecked();
    v.wml = chkWML->isChecked();
    v.x3d = chkX3D->isChecked();
    v.schema = chkSchema->isChecked();
    for (int i = 0; i < 3; ++i)
        v.browsers[size_t(i)] = txtBrowser[i]->text();
    v.refreshRate = txtRate->text();
    v.vertical = OptVertical->isChecked();
    v.editPercent = txtPercent->text();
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
    for (QWidget* page : picOption)
        page->hide();
    if (index >= 1 && index <= picOption.size())
        picOption[index - 1]->show();
}

void SettingsDialog::onAddImageTypeClicked()
{
    const QString entry = settingsdialog::listedExtension(imageTypeEdit->text());
    if (entry.isEmpty())
        return;
    imageTypesList->addItem(entry);
    imageTypeEdit->clear();
}

void SettingsDialog::cmdAddDocument_Click()
{
    const QString entry = settingsdialog::listedExtension(txtDocuments->text());
    if (entry.isEmpty())
        return;
    lstDocuments->addItem(entry);
    txtDocuments->clear();
}

void SettingsDialog::onRemoveImageTypeClicked()
{
    if (imageTypesList->currentRow() >= 0 && imageTypesList->currentItem()->isSelected())
        delete imageTypesList->takeItem(imageTypesList->currentRow());
}

void SettingsDialog::lstDocsRemove_Click()
{
    if (lstDocuments->currentRow() >= 0 && lstDocuments->currentItem()->isSelected())
        delete lstDocuments->takeItem(lstDocuments->currentRow());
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

void SettingsDialog::cmdColor_Click(int index)
{
    if (index >= 0 && index < picColor.size())
        chooseSwatchColor(picColor[index]);
}

void SettingsDialog::lblForeColor_Click() { chooseSwatchColor(lblForeColor); }
void SettingsDialog::lblBackColor_Click() { chooseSwatchColor(lblBackColor); }

void SettingsDialog::cmbBrowser_Click(int index)
{
    if (index < 0 || index >= txtBrowser.size())
        return;
    platform::FileDialogOptions options;
    // Programs here carry no ".EXE": any file may be the browser.
    options.filter = QStringLiteral("Executable Files|*");
    const QStringList chosen = platform::Dialogs::current().openFiles(options);
    if (!chosen.isEmpty())
        txtBrowser[index]->setText(chosen.first());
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
        MsgBox(*message);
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
    MsgBox(QStringLiteral("Please Restart Program"));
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

    if (main->UseIE && main->documentCounterEdit->text() != QLatin1String("0"))
        if (auto* form = qobject_cast<PreviewDocumentWindow*>(main->ActiveForm()))
            form->previewDelayTimer->setInterval(main->RefreshRate * 1000);

    if (editor) {
        const qsizetype caret = editor->SelStart();
        editor->select(0, editor->length());
        if (const auto size = settingsdialog::usableFontSize(v.fontSize))
            editor->setSelFontSize(*size);
        editor->setSelFontName(v.fontName);
        // New text typed later takes the widget's font, as at the window's load.
        QFont font(main->FonterName);
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(std::max(1.0, settingsdialog::usableFontSize(main->Fonter).value_or(8.5)));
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

void MainWindow::mnuSettingsItem_Click()
{
    SettingsDialog dialog(this);
    dialog.loadInitialState();
    dialogs::showModal(dialog);
}
