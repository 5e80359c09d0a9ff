/*
 * Runs a VRML site-map dialog. The person enters planets as a caption and an optional address,
 * chooses a target frame, three swatch colours and a sun caption, then previews the result in a
 * viewer or saves it to a file. Captions are shown in List1 and addresses sit in the hidden List2,
 * one row each, which Command2_Click and Command3_Click keep aligned. fields() reads the controls,
 * and GenerateScene turns them into text held in RichTextBox1_. Command1_Click and Command4_Click
 * regenerate before each write.
 */
#include "wizards/Zivorev.h"

#include "dialogs/DialogPickers.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/Shell.h"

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

// Buttons are built with autoDefault off so that giving one focus does not make it what Enter
// presses.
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

Zivorev::Zivorev(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VRML Zivorev (Sitemap Construction)"));
    auto* outer = new QHBoxLayout(this);

    Frame3 = new QGroupBox(QStringLiteral("Spheres"));
    auto* spheres = new QVBoxLayout(Frame3);
    auto* entry = new QFormLayout;
    Text1 = box("Caption of the planet");
    entry->addRow(QStringLiteral("Caption"), Text1);
    Text2 = box("The web page/site the planet leads to.");
    entry->addRow(QStringLiteral("URL"), Text2);
    spheres->addLayout(entry);
    auto* listButtons = new QHBoxLayout;
    Command2 = button("&Add", "Adds a planet to the system.");
    Command3 = button("&Delete", "Removes a planet from the system.");
    listButtons->addWidget(Command2);
    listButtons->addWidget(Command3);
    spheres->addLayout(listButtons);
    List1 = new QListWidget;
    spheres->addWidget(List1);
    // Owned by the dialog through its parent but in no layout and hidden; it carries each
    // caption's address at the same row.
    List2 = new QListWidget(this);
    List2->hide();
    outer->addWidget(Frame3);

    auto* right = new QVBoxLayout;
    Frame2 = new QGroupBox(QStringLiteral("Target Frame for Anchors"));
    auto* targetRow = new QVBoxLayout(Frame2);
    txtTarget = new QComboBox;
    txtTarget->setEditable(true);
    // NoInsert keeps typed names out of the list while currentText still returns them; index 2,
    // "_self", matches the default target of ZivorevFields.
    txtTarget->setInsertPolicy(QComboBox::NoInsert);
    txtTarget->addItems({QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"),
                         QStringLiteral("_top")});
    txtTarget->setCurrentIndex(2);
    targetRow->addWidget(txtTarget);
    right->addWidget(Frame2);

    Frame1 = new QGroupBox(QStringLiteral("Colors"));
    auto* colors = new QFormLayout(Frame1);
    // A default ZivorevFields supplies the starting swatch colours.
    const ZivorevFields design;
    lblPlanetColor = dialogs::colorSwatch(design.planetColor, this);
    colors->addRow(QStringLiteral("Planet Color"), lblPlanetColor);
    lblSunColor = dialogs::colorSwatch(design.sunColor, this);
    colors->addRow(QStringLiteral("Sun Color"), lblSunColor);
    lblTextColor = dialogs::colorSwatch(design.textColor, this);
    colors->addRow(QStringLiteral("Text Color"), lblTextColor);
    right->addWidget(Frame1);

    auto* central = new QFormLayout;
    Text3 = box("Text Hovering over the sun");
    central->addRow(QStringLiteral("Central Text"), Text3);
    right->addLayout(central);
    right->addStretch(1);

    auto* actions = new QHBoxLayout;
    Command1 = button("&Preview", "Activates your VRML 2.0 Browser to preview the world.");
    Command4 = button("&Save File", "Saves the VRML file");
    Command5 = button("Exit");
    actions->addWidget(Command1);
    actions->addWidget(Command4);
    actions->addWidget(Command5);
    right->addLayout(actions);
    outer->addLayout(right);

    connect(Command2, &QPushButton::clicked, this, &Zivorev::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Zivorev::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Zivorev::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Zivorev::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Zivorev::Command5_Click);
}

quint32 Zivorev::swatchColor(const QLabel* swatch)
{
    return dialogs::swatchColor(swatch);
}

bool Zivorev::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse release on one of the three swatches is taken here and consumed; everything
    // else goes to QDialog.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblPlanetColor) {
            lblPlanetColor_Click();
            return true;
        }
        if (watched == lblSunColor) {
            lblSunColor_Click();
            return true;
        }
        if (watched == lblTextColor) {
            lblTextColor_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Zivorev::pickSwatchColor(QLabel* swatch)
{
    // A cancelled picker returns no value and the swatch keeps its colour.
    if (const std::optional<quint32> chosen = platform::Dialogs::current().chooseColor())
        dialogs::setSwatchColor(swatch, *chosen);
}

void Zivorev::lblPlanetColor_Click() { pickSwatchColor(lblPlanetColor); }
void Zivorev::lblSunColor_Click() { pickSwatchColor(lblSunColor); }
void Zivorev::lblTextColor_Click() { pickSwatchColor(lblTextColor); }

QString Zivorev::VRMLColor(quint32 Color) const { return ::VRMLColor(Color); }

ZivorevFields Zivorev::fields() const
{
    ZivorevFields f;
    // A caption past the end of List2 gets an empty address, which writes an unlinked planet.
    for (int i = 0; i < List1->count(); ++i)
        f.planets.append({List1->item(i)->text(), i < List2->count() ? List2->item(i)->text() : QString()});
    f.target = txtTarget->currentText();
    f.planetColor = swatchColor(lblPlanetColor);
    f.sunColor = swatchColor(lblSunColor);
    f.textColor = swatchColor(lblTextColor);
    f.centralText = Text3->text();
    return f;
}

void Zivorev::GenerateScene() { RichTextBox1_ = generateScene(fields()); }

void Zivorev::Command2_Click()
{
    // A blank caption is ignored; a blank URL still adds the planet, without a link.
    if (Text1->text().isEmpty())
        return;
    List1->addItem(Text1->text());
    // Adding to both lists together is what keeps row N of List1 paired with row N of List2.
    List2->addItem(Text2->text());
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
}

void Zivorev::Command3_Click()
{
    // The row is read before either removal, so both lists lose the same index; takeItem hands the
    // item back to the caller, hence the delete. Nothing happens unless the current caption is
    // also selected.
    const int row = List1->currentRow();
    if (row < 0 || !List1->currentItem() || !List1->currentItem()->isSelected())
        return;
    delete List2->takeItem(row);
    delete List1->takeItem(row);
}

void Zivorev::Command1_Click()
{
    // An empty planet list makes Preview do nothing.
    if (List1->count() == 0)
        return;
    GenerateScene();
    // Every preview writes the same file, replacing the last one.
    const QString path = previewWorldPath();
    // Showing an older world the viewer finds in place of the one asked for
    // would mislead, so a failed write stops here and says so.
    if (!writeWorldFile(path, RichTextBox1_)) {
        MsgBox(kSaveFailed);
        return;
    }
    platform::Shell& shell = platform::Shell::current();
    // The first known viewer that is found and starts ends the search; one found but failing to
    // start moves on to the next.
    for (const QString& name : vrmlViewerPrograms()) {
        const QString program = shell.findProgram(name);
        if (!program.isEmpty() && shell.start(program, {path}))
            return;
    }
    // None of the viewers we know: whatever the desktop opens worlds with.
    if (shell.open(path))
        return;
    MsgBox(kNoViewer);
}

void Zivorev::Command4_Click()
{
    if (List1->count() == 0)
        return;
    platform::FileDialogOptions options;
    options.filter = QStringLiteral("VRML 2.0 File (*.wrl)|*.wrl");
    // An empty path is a cancelled dialog: nothing is generated or written.
    const QString path = platform::chooseSaveFile(options);
    if (path.isEmpty())
        return;
    // Success is shown through FileListBox::showWritten; failure only through the message.
    GenerateScene();
    // The person believes the world is on disk once the dialog closes; a
    // locked or read-only target must not pass for a saved file.
    if (!writeWorldFile(path, RichTextBox1_))
        MsgBox(kSaveFailed);
    else
        platform::FileListBox::showWritten(path);
}

// Exit closes with a Rejected result and writes nothing.
void Zivorev::Command5_Click() { reject(); }
