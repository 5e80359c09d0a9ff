/*
 * Collects a VRML site map's planets, anchor target, three colours and sun caption, then turns
 * them into a world to preview or save. Captions and addresses live in two lists kept row for row,
 * and the addresses list is hidden. fields() reads the controls into SiteMapFields. GenerateScene
 * passes them to generateScene and keeps the text in sceneText_. Preview and Save both regenerate
 * before writing, so the file matches the controls at the moment of the click. Swatch clicks reach
 * the colour picker through eventFilter.
 */
#include "wizards/VrmlSiteMapDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/PairedLists.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/DesktopLauncher.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a dialog button with autoDefault off, so focusing it never makes it the button Enter
// presses while typing in a text box; a null tip leaves no tooltip.
QPushButton* button(const char* caption, const char* tip = nullptr)
{
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    if (tip)
        b->setToolTip(QString::fromUtf8(tip));
    return b;
}

QLineEdit* box(const char* tip)
{
    auto* b = new QLineEdit;
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

const QString kSaveFailed = QStringLiteral("Cannot save file.  It may be locked or read-only.");
const QString kNoViewer = QStringLiteral("This Windows Application is not installed on your computer");

} // namespace

VrmlSiteMapDialog::VrmlSiteMapDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VRML Zivorev (Sitemap Construction)"));
    auto* outer = new QHBoxLayout(this);

    spheresGroup = new QGroupBox(QStringLiteral("Spheres"));
    auto* spheres = new QVBoxLayout(spheresGroup);
    auto* entry = new QFormLayout;
    captionEdit = box("Caption of the planet");
    entry->addRow(QStringLiteral("Caption"), captionEdit);
    urlEdit = box("The web page/site the planet leads to.");
    entry->addRow(QStringLiteral("URL"), urlEdit);
    spheres->addLayout(entry);
    auto* listButtons = new QHBoxLayout;
    addButton = button("&Add", "Adds a planet to the system.");
    deleteButton = button("&Delete", "Removes a planet from the system.");
    listButtons->addWidget(addButton);
    listButtons->addWidget(deleteButton);
    spheres->addLayout(listButtons);
    captionsList = new QListWidget;
    spheres->addWidget(captionsList);
    // Parented to the dialog so it is owned and freed with it, yet it sits in no layout and stays
    // hidden; the planet handlers and fields() are what read and change it.
    addressesList = new QListWidget(this);
    addressesList->hide();
    outer->addWidget(spheresGroup);

    auto* right = new QVBoxLayout;
    targetFrameGroup = new QGroupBox(QStringLiteral("Target Frame for Anchors"));
    auto* targetRow = new QVBoxLayout(targetFrameGroup);
    targetCombo = new QComboBox;
    targetCombo->setEditable(true);
    // NoInsert keeps typed targets out of the drop-down, while currentText still returns whatever
    // was typed; index 2 below is "_self", the same target a default SiteMapFields holds.
    targetCombo->setInsertPolicy(QComboBox::NoInsert);
    targetCombo->addItems({QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"),
                         QStringLiteral("_top")});
    targetCombo->setCurrentIndex(2);
    targetRow->addWidget(targetCombo);
    right->addWidget(targetFrameGroup);

    colorsGroup = new QGroupBox(QStringLiteral("Colors"));
    auto* colors = new QFormLayout(colorsGroup);
    // A default SiteMapFields supplies the starting swatch colours, so a fresh dialog shows the
    // colours the world gets when nothing is changed.
    const SiteMapFields design;
    planetColorLabel = dialogs::colorSwatch(design.planetColor, this);
    colors->addRow(QStringLiteral("Planet Color"), planetColorLabel);
    sunColorLabel = dialogs::colorSwatch(design.sunColor, this);
    colors->addRow(QStringLiteral("Sun Color"), sunColorLabel);
    textColorLabel = dialogs::colorSwatch(design.textColor, this);
    colors->addRow(QStringLiteral("Text Color"), textColorLabel);
    right->addWidget(colorsGroup);

    auto* central = new QFormLayout;
    centralTextEdit = box("Text Hovering over the sun");
    central->addRow(QStringLiteral("Central Text"), centralTextEdit);
    right->addLayout(central);
    right->addStretch(1);

    auto* actions = new QHBoxLayout;
    previewButton = button("&Preview", "Activates your VRML 2.0 Browser to preview the world.");
    saveFileButton = button("&Save File", "Saves the VRML file");
    exitButton = button("Exit");
    actions->addWidget(previewButton);
    actions->addWidget(saveFileButton);
    actions->addWidget(exitButton);
    right->addLayout(actions);
    outer->addLayout(right);

    connect(addButton, &QPushButton::clicked, this, &VrmlSiteMapDialog::onAddClicked);
    connect(deleteButton, &QPushButton::clicked, this, &VrmlSiteMapDialog::onDeleteClicked);
    connect(previewButton, &QPushButton::clicked, this, &VrmlSiteMapDialog::onPreviewClicked);
    connect(saveFileButton, &QPushButton::clicked, this, &VrmlSiteMapDialog::onSaveFileClicked);
    connect(exitButton, &QPushButton::clicked, this, &VrmlSiteMapDialog::onExitClicked);
}

quint32 VrmlSiteMapDialog::swatchColor(const QLabel* swatch)
{
    return dialogs::swatchColor(swatch);
}

bool VrmlSiteMapDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse release on one of the three swatches opens the picker and is consumed by returning
    // true; any other event or object goes to QDialog's own handling.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == planetColorLabel) {
            onPlanetColorClicked();
            return true;
        }
        if (watched == sunColorLabel) {
            onSunColorClicked();
            return true;
        }
        if (watched == textColorLabel) {
            onTextColorClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void VrmlSiteMapDialog::pickSwatchColor(QLabel* swatch)
{
    // An empty optional, as when the picker is cancelled, leaves the swatch as it was.
    if (const std::optional<quint32> chosen = platform::StandardDialogs::current().chooseColor())
        dialogs::setSwatchColor(swatch, *chosen);
}

void VrmlSiteMapDialog::onPlanetColorClicked() { pickSwatchColor(planetColorLabel); }
void VrmlSiteMapDialog::onSunColorClicked() { pickSwatchColor(sunColorLabel); }
void VrmlSiteMapDialog::onTextColorClicked() { pickSwatchColor(textColorLabel); }

QString VrmlSiteMapDialog::VRMLColor(quint32 Color) const { return ::VRMLColor(Color); }

SiteMapFields VrmlSiteMapDialog::fields() const
{
    SiteMapFields f;
    // Planets come out in list order; a caption with no matching address row gets an empty
    // address, which generateScene writes as a planet without a link.
    for (int i = 0; i < captionsList->count(); ++i)
        f.planets.append({captionsList->item(i)->text(),
                          i < addressesList->count() ? addressesList->item(i)->text() : QString()});
    f.target = targetCombo->currentText();
    f.planetColor = swatchColor(planetColorLabel);
    f.sunColor = swatchColor(sunColorLabel);
    f.textColor = swatchColor(textColorLabel);
    f.centralText = centralTextEdit->text();
    return f;
}

// The result stays in sceneText_, which sceneText() returns until the next call.
void VrmlSiteMapDialog::GenerateScene() { sceneText_ = generateScene(fields()); }

void VrmlSiteMapDialog::onAddClicked()
{
    // An empty caption adds nothing; an empty URL is allowed and yields a planet that is not a
    // link.
    if (captionEdit->text().isEmpty())
        return;
    captionsList->addItem(captionEdit->text());
    // One item goes into each list on every add, which keeps row N of the captions paired with row
    // N of the addresses.
    addressesList->addItem(urlEdit->text());
    captionEdit->clear();
    urlEdit->clear();
    captionEdit->setFocus();
}

void VrmlSiteMapDialog::onDeleteClicked()
{
    // Nothing is removed unless the current caption is also selected, so a current row alone is
    // not enough.
    if (!captionsList->currentItem() || !captionsList->currentItem()->isSelected())
        return;
    // The list would otherwise select the next planet, and a second press
    // would delete one the person never chose.
    dialogs::removeChosenPair(captionsList, addressesList);
}

void VrmlSiteMapDialog::onPreviewClicked()
{
    if (captionsList->count() == 0)
        return;
    GenerateScene();
    // Every preview uses the same path, so each one overwrites the last.
    const QString path = previewWorldPath();
    // Showing an older world the viewer finds in place of the one asked for
    // would mislead, so a failed write stops here and says so.
    if (!writeWorldFile(path, sceneText_)) {
        showMessage(kSaveFailed);
        return;
    }
    platform::Launcher& shell = platform::Launcher::current();
    // Viewers are tried in the order vrmlViewerPrograms gives; the first that is found and starts
    // ends the search, and one found but failing to start moves on to the next.
    for (const QString& name : vrmlViewerPrograms()) {
        const QString program = shell.findProgram(name);
        if (!program.isEmpty() && shell.start(program, {path}))
            return;
    }
    // None of the viewers we know: whatever the desktop opens worlds with.
    if (shell.open(path))
        return;
    showMessage(kNoViewer);
}

void VrmlSiteMapDialog::onSaveFileClicked()
{
    if (captionsList->count() == 0)
        return;
    platform::FileDialogOptions options;
    options.filter = QStringLiteral("VRML 2.0 File (*.wrl)|*.wrl");
    // An empty path means the person cancelled, and nothing is generated or written.
    const QString path = platform::chooseSaveFile(options);
    if (path.isEmpty())
        return;
    // The world is built only once a path is known; after the write, success goes to
    // FileListBox::showWritten and failure only to the save message.
    GenerateScene();
    // The person believes the world is on disk once the dialog closes; a
    // locked or read-only target must not pass for a saved file.
    if (!writeWorldFile(path, sceneText_))
        showMessage(kSaveFailed);
    else
        platform::FileListBox::showWritten(path);
}

// reject() closes the dialog with a Rejected result; Exit writes nothing.
void VrmlSiteMapDialog::onExitClicked() { reject(); }
