/*
 * Builds and runs the options window over one run-wide ObjectTagOptions value that Options() loads
 * from the store on first use. Every control change goes through changed(), which writes all
 * choices straight into that value and refreshes the preview from the open builder. showOptions
 * goes the other way, pushing the value into the controls with changed() held off until all are
 * set. OK saves the value; Cancel and Escape reload it from the store and refill the controls. The
 * close box leaves the value alone and has showAt destroy the window.
 */
#include "builders/ObjectTagOptionsDialog.h"

#include "builders/ObjectTagBuilderDialog.h"
#include "dialogs/DialogShow.h"
#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"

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

QPointer<ObjectTagOptionsDialog>& shared()
{
    static QPointer<ObjectTagOptionsDialog> p;
    return p;
}

QList<QRadioButton*> addChoices(QGridLayout* grid, int row, int column, const char* title,
                                std::initializer_list<const char*> captions)
{
    // Each box gets its own QButtonGroup, so its radio buttons are exclusive only among
    // themselves.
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

int chosen(const QList<QRadioButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    // -1 when no button of the group is checked; changed() then leaves that choice as it was.
    return -1;
}

int16_t typedNumber(const QString& text)
{
    // Recomputed on every keystroke, so a half-typed width is in force until the text is finished.
    return numbertext::roundToInt16(numbertext::leadingNumber(text));
}

// An edit control's tab stops are counted in dialog units, four to the
// average character width.
qreal dialogUnitsToPixels(int units, const QFontMetricsF& metrics)
{
    // Example: with an average width of 7 pixels, the 16 units set in loadInitialState give 16 * 7
    // / 4 = 28 pixels, four characters.
    return units * metrics.averageCharWidth() / 4.0;
}

} // namespace

ObjectTagOptions& ObjectTagOptionsDialog::Options()
{
    // A function-local static: the choices outlive the window and are what the builder reads when
    // no window exists.
    static ObjectTagOptions options = ObjectTagOptions::load();
    return options;
}

ObjectTagOptionsDialog::ObjectTagOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    classIdFormRadios = addChoices(grid, 0, 0, "&Default", {"ClassID", "ProgID"});
    tagNameRadios = addChoices(grid, 0, 1, "&Tag", {"OBJECT", "INSERT"});
    caseRadios = addChoices(grid, 1, 0, "&Case", {"CAPS", "lower", "Mixed"});
    lineRadios = addChoices(grid, 1, 1, "&Lines", {"Single", "Multi"});
    outer->addLayout(grid);

    auto* sizes = new QHBoxLayout;
    widthEdit = new QLineEdit;
    heightEdit = new QLineEdit;
    auto* widthLabel = new QLabel(QStringLiteral("&Width"));
    widthLabel->setBuddy(widthEdit);
    auto* heightLabel = new QLabel(QStringLiteral("&Height"));
    heightLabel->setBuddy(heightEdit);
    sizes->addWidget(widthLabel);
    sizes->addWidget(widthEdit);
    sizes->addWidget(heightLabel);
    sizes->addWidget(heightEdit);
    outer->addLayout(sizes);

    auto* code = new QHBoxLayout;
    codeBaseCheck = new QCheckBox(QStringLiteral("&Include CodeBase="));
    codeBaseEdit = new QLineEdit;
    code->addWidget(codeBaseCheck);
    code->addWidget(codeBaseEdit);
    outer->addLayout(code);

    previewEdit = new QPlainTextEdit;
    previewEdit->setReadOnly(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    previewEdit->setFont(arial);
    QPalette colours = previewEdit->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    previewEdit->setPalette(colours);
    outer->addWidget(previewEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("&OK"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    for (const QList<QRadioButton*>* group : {&classIdFormRadios, &tagNameRadios, &caseRadios, &lineRadios})
        for (QRadioButton* button : *group)
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    changed();
            });
    connect(codeBaseCheck, &QCheckBox::toggled, this, [this] { changed(); });
    for (QLineEdit* box : {widthEdit, heightEdit, codeBaseEdit})
        connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(okButton, &QPushButton::clicked, this, &ObjectTagOptionsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ObjectTagOptionsDialog::onCancelClicked);

    // Filling the controls ends in changed(), which gives the preview its first text.
    loadInitialState();
}

void ObjectTagOptionsDialog::loadInitialState()
{
    previewEdit->setTabStopDistance(dialogUnitsToPixels(16, QFontMetricsF(previewEdit->font())));
    showOptions();
}

// Puts the choices in force into the controls.
void ObjectTagOptionsDialog::showOptions()
{
    const ObjectTagOptions o = Options();
    // Read back only once every control shows the choices, not from a
    // half-filled window.
    loading_ = true;
    classIdFormRadios[o.TagClassID ? 0 : 1]->setChecked(true);
    tagNameRadios[o.Obj ? 0 : 1]->setChecked(true);
    // A TagCase outside the three buttons leaves none checked, and changed() then keeps the stored
    // value.
    if (o.TagCase < caseRadios.size())
        caseRadios[o.TagCase]->setChecked(true);
    lineRadios[o.Lines ? 1 : 0]->setChecked(true);
    widthEdit->setText(QString::number(o.InsWidth));
    heightEdit->setText(QString::number(o.InsHeight));
    codeBaseCheck->setChecked(o.InclCode != 0);
    codeBaseEdit->setText(o.Code);
    loading_ = false;
    // One read-back once every control is set; it also updates the CodeBase box's enabled state
    // and the preview.
    changed();
}

// Every control writes its choice at once, so the builder's next tag and
// the preview follow it.
void ObjectTagOptionsDialog::changed()
{
    if (loading_)
        return;
    ObjectTagOptions& o = Options();
    if (const int i = chosen(classIdFormRadios); i >= 0)
        o.TagClassID = i == 0;
    if (const int i = chosen(tagNameRadios); i >= 0)
        o.Obj = i == 0;
    if (const int i = chosen(caseRadios); i >= 0)
        o.TagCase = uint8_t(i);
    if (const int i = chosen(lineRadios); i >= 0)
        o.Lines = i == 1;
    o.InclCode = codeBaseCheck->isChecked() ? 1 : 0;
    // The CodeBase text stays stored while the box is disabled; only InclCode decides whether it
    // is written.
    codeBaseEdit->setEnabled(o.InclCode != 0);
    o.Code = codeBaseEdit->text();
    o.InsWidth = typedNumber(widthEdit->text());
    o.InsHeight = typedNumber(heightEdit->text());
    previewEdit->setPlainText(BuildPreview());
}

QString ObjectTagOptionsDialog::BuildPreview() const
{
    if (ObjectTagBuilderDialog* builder = ObjectTagBuilderDialog::loaded()) {
        const int record = builder->selectedRecord();
        if (record >= 0)
            return builder->BuildObjTag(record);
        if (!builder->table().isEmpty())
            return builder->BuildObjTag(0);
    }
    return QStringLiteral("No controls registered.");
}

void ObjectTagOptionsDialog::onOkClicked()
{
    Options().save();
    hide();
    QDialog::done(Accepted);
}

void ObjectTagOptionsDialog::onCancelClicked()
{
    Options() = ObjectTagOptions::load();
    // The controls show the stored choices again: left as they were, they
    // would show a choice not in force, and OK would store what they do not
    // show.
    showOptions();
    QDialog::done(Rejected);
}

void ObjectTagOptionsDialog::reject()
{
    // Escape is treated as Cancel.
    onCancelClicked();
}

void ObjectTagOptionsDialog::closeEvent(QCloseEvent* event)
{
    // The close box neither stores nor restores: the choices stay in force
    // for the run, and the window is destroyed.
    closedByBox_ = true;
    event->accept();
    // done() is called directly, not reject(), so onCancelClicked does not run and the edited
    // choices are not replaced by the stored ones.
    QDialog::done(Rejected);
}

ObjectTagOptionsDialog& ObjectTagOptionsDialog::instance()
{
    if (!shared()) {
        // Parented to the builder when one is open, so the window goes when the builder is
        // deleted; otherwise the documents' owner widget owns it.
        QWidget* owner = ObjectTagBuilderDialog::loaded();
        if (!owner)
            owner = DocumentsHost::ownerWidget();
        shared() = new ObjectTagOptionsDialog(owner);
    }
    return *shared();
}

ObjectTagOptionsDialog* ObjectTagOptionsDialog::loaded()
{
    return shared().data();
}

void ObjectTagOptionsDialog::unload()
{
    // The guarded pointer empties itself on deletion, so instance() makes a new window next time.
    delete shared().data();
}

void ObjectTagOptionsDialog::showAt(const QPoint& topLeft)
{
    ObjectTagOptionsDialog& dialog = instance();
    // Reset before each showing, so only a close box used this time destroys the window.
    dialog.closedByBox_ = false;
    dialog.move(topLeft);
    dialogs::showModal(dialog);
    // shared() is tested again because the window may no longer exist once showModal returns.
    if (shared() && shared()->closedByBox_)
        unload();
}
