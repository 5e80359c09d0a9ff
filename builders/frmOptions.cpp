/*
 * Shows the object-tag options window as one shared instance. Its parent is the control builder
 * when one is loaded, otherwise the main window. The options live in a single static
 * ObjectTagOptions loaded once from storage. Every control change writes straight into it and
 * rebuilds the preview tag from the control builder, so choices are in force before OK. OK saves
 * them. Cancel and Esc reload the stored values and put them back into the controls. Callers go
 * through showAt, which shows the window modally and destroys it afterwards if the close box ended
 * the run.
 */
#include "builders/frmOptions.h"

#include "builders/frmControls.h"
#include "dialogs/DialogShow.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A QPointer reads null once the window is destroyed, so instance() builds a new one after unload
// or after its parent deletes it.
QPointer<frmOptions>& shared()
{
    static QPointer<frmOptions> p;
    return p;
}

// Builds one titled group of radio buttons at the given grid cell. The QButtonGroup makes the
// buttons exclusive. The returned list keeps caption order, so a button's index is the value that
// showOptions and changed() map to an option. No button is checked here.
QList<QRadioButton*> addChoices(QGridLayout* grid, int row, int column, const char* title,
                                std::initializer_list<const char*> captions)
{
    auto* box = new QGroupBox(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    QList<QRadioButton*> buttons;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromUtf8(caption));
        group->addButton(button);
        layout->addWidget(button);
        buttons << button;
    }
    grid->addWidget(box, row, column);
    return buttons;
}

// Returns -1 when no button in the group is checked. changed() then leaves that option as it was.
int chosen(const QList<QRadioButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

int16_t typedNumber(const QString& text)
{
    // Typed sizes pass through vb::Val and vb::CInt to become 16-bit integers.
    return vb::CInt(vb::Val(text));
}

// An edit control's tab stops are counted in dialog units, four to the
// average character width.
qreal dialogUnitsToPixels(int units, const QFontMetricsF& metrics)
{
    // Example: 16 units with a 7-pixel average width gives 16 × 7 / 4 = 28 pixels.
    return units * metrics.averageCharWidth() / 4.0;
}

} // namespace

ObjectTagOptions& frmOptions::Options()
{
    // Loaded on the first call and kept for the run. Every caller edits this same object, which is
    // why cancelling has to assign a fresh load over it.
    static ObjectTagOptions options = ObjectTagOptions::load();
    return options;
}

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Caption order fixes the indices: ClassID 0 and ProgID 1, OBJECT 0 and INSERT 1, CAPS 0,
    // lower 1 and Mixed 2, Single 0 and Multi 1.
    optID = addChoices(grid, 0, 0, "&Default", {"ClassID", "ProgID"});
    optTag = addChoices(grid, 0, 1, "&Tag", {"OBJECT", "INSERT"});
    optCase = addChoices(grid, 1, 0, "&Case", {"CAPS", "lower", "Mixed"});
    optLine = addChoices(grid, 1, 1, "&Lines", {"Single", "Multi"});
    outer->addLayout(grid);

    auto* sizes = new QHBoxLayout;
    txtWidth = new QLineEdit;
    txtHeight = new QLineEdit;
    auto* widthLabel = new QLabel(QStringLiteral("&Width"));
    widthLabel->setBuddy(txtWidth);
    auto* heightLabel = new QLabel(QStringLiteral("&Height"));
    heightLabel->setBuddy(txtHeight);
    sizes->addWidget(widthLabel);
    sizes->addWidget(txtWidth);
    sizes->addWidget(heightLabel);
    sizes->addWidget(txtHeight);
    outer->addLayout(sizes);

    auto* code = new QHBoxLayout;
    chkCode = new QCheckBox(QStringLiteral("&Include CodeBase="));
    txtCode = new QLineEdit;
    code->addWidget(chkCode);
    code->addWidget(txtCode);
    outer->addLayout(code);

    txtPreview = new QPlainTextEdit;
    txtPreview->setReadOnly(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    txtPreview->setFont(arial);
    QPalette colours = txtPreview->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    txtPreview->setPalette(colours);
    outer->addWidget(txtPreview);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    for (const QList<QRadioButton*>* group : {&optID, &optTag, &optCase, &optLine})
        for (QRadioButton* button : *group)
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    changed();
            });
    connect(chkCode, &QCheckBox::toggled, this, [this] { changed(); });
    for (QLineEdit* box : {txtWidth, txtHeight, txtCode})
        connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);

    Form_Load();
}

void frmOptions::Form_Load()
{
    // Tab stops of 16 dialog units, four average characters, set before the first preview is
    // built.
    txtPreview->setTabStopDistance(dialogUnitsToPixels(16, QFontMetricsF(txtPreview->font())));
    showOptions();
}

// Puts the choices in force into the controls.
void frmOptions::showOptions()
{
    const ObjectTagOptions o = Options();
    // Read back only once every control shows the choices, not from a
    // half-filled window.
    loading_ = true;
    optID[o.TagClassID ? 0 : 1]->setChecked(true);
    optTag[o.Obj ? 0 : 1]->setChecked(true);
    // A stored TagCase beyond the three captions leaves the Case group unchanged. On first showing
    // no Case button is checked, so changed() keeps the stored value.
    if (o.TagCase < optCase.size())
        optCase[o.TagCase]->setChecked(true);
    optLine[o.Lines ? 1 : 0]->setChecked(true);
    txtWidth->setText(QString::number(o.InsWidth));
    txtHeight->setText(QString::number(o.InsHeight));
    chkCode->setChecked(o.InclCode != 0);
    txtCode->setText(o.Code);
    loading_ = false;
    // One changed() call after loading writes the displayed choices back and builds the first
    // preview.
    changed();
}

// Every control writes its choice at once, so the builder's next tag and
// the preview follow it.
void frmOptions::changed()
{
    if (loading_)
        return;
    ObjectTagOptions& o = Options();
    if (const int i = chosen(optID); i >= 0)
        o.TagClassID = i == 0;
    if (const int i = chosen(optTag); i >= 0)
        o.Obj = i == 0;
    if (const int i = chosen(optCase); i >= 0)
        o.TagCase = uint8_t(i);
    if (const int i = chosen(optLine); i >= 0)
        o.Lines = i == 1;
    // InclCode is stored as 0 or 1. The CodeBase text is stored even while the box is unticked and
    // the field is disabled.
    o.InclCode = chkCode->isChecked() ? 1 : 0;
    txtCode->setEnabled(o.InclCode != 0);
    o.Code = txtCode->text();
    // Width and height are re-read on every keystroke, so partly typed numbers are stored as they
    // stand.
    o.InsWidth = typedNumber(txtWidth->text());
    o.InsHeight = typedNumber(txtHeight->text());
    txtPreview->setPlainText(BuildPreview());
}

QString frmOptions::BuildPreview() const
{
    // The preview uses the builder's selected record, or record 0 when none is selected and its
    // table has entries. Without a loaded builder, or with an empty table, the fixed message is
    // shown.
    if (frmControls* builder = frmControls::loaded()) {
        const int record = builder->selectedRecord();
        if (record >= 0)
            return builder->BuildObjTag(record);
        if (!builder->table().isEmpty())
            return builder->BuildObjTag(0);
    }
    return QStringLiteral("No controls registered.");
}

void frmOptions::cmdOK_Click()
{
    // Saves the choices already in force. The window is only hidden, so the next showing reuses
    // it.
    Options().save();
    hide();
    QDialog::done(Accepted);
}

void frmOptions::cmdCancel_Click()
{
    // Discards unsaved edits by reloading the stored options over the shared object.
    Options() = ObjectTagOptions::load();
    // The controls show the stored choices again: left as they were, they
    // would show a choice not in force, and OK would store what they do not
    // show.
    showOptions();
    QDialog::done(Rejected);
}

void frmOptions::reject()
{
    // Esc reaches reject(). It is routed here so it restores the options exactly as the Cancel
    // button does.
    cmdCancel_Click();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    // The close box neither stores nor restores: the choices stay in force
    // for the run, and the window is destroyed.
    closedByBox_ = true;
    // The close is accepted so the window goes away. showAt then sees closedByBox_ and deletes it.
    event->accept();
    QDialog::done(Rejected);
}

frmOptions& frmOptions::instance()
{
    // Later calls return the existing window, whichever owner exists at that point.
    if (!shared()) {
        QWidget* owner = frmControls::loaded();
        if (!owner)
            owner = MDIform1::instance();
        shared() = new frmOptions(owner);
    }
    return *shared();
}

frmOptions* frmOptions::loaded()
{
    return shared().data();
}

void frmOptions::unload()
{
    // Deleting a null pointer does nothing, so unload is harmless when no window exists.
    // Afterwards the QPointer reads null.
    delete shared().data();
}

void frmOptions::showAt(const QPoint& topLeft)
{
    frmOptions& dialog = instance();
    // Reset before each showing, so a close-box exit from an earlier run does not count now.
    dialog.closedByBox_ = false;
    dialog.move(topLeft);
    dialogs::showModal(dialog);
    // shared() is tested first because the window may have been destroyed while the modal loop
    // ran.
    if (shared() && shared()->closedByBox_)
        unload();
}
