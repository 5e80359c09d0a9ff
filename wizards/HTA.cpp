/*
 * Builds and runs the HTML application form. The constructor lays out the text fields, the three
 * editable combos and the six switches, then wires the three buttons. fields() reads every control
 * into an HTAFields record. The OK handler turns that record into page text with generateHTA and
 * passes it to acceptAndInsert. The controls start at the same values HTAFields uses as defaults,
 * so an untouched form gives a default record except for the empty name, version and icon.
 */
#include "wizards/HTA.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The list offers the usual values, but any typed word is still accepted. NoInsert keeps typed
// words out of the list. setEditText shows the starting value, which currentText() returns until
// the user changes it.
QComboBox* editableCombo(const QStringList& items, const QString& text, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    return box;
}

// Starts ticked, matching the true defaults that HTAFields gives every switch.
QCheckBox* tickedBox(const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(true);
    return box;
}

} // namespace

HTA::HTA(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New HTML Application"));
    auto* outer = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtVersion = new QLineEdit(this);
    cboBorder = editableCombo({QStringLiteral("dialog"), QStringLiteral("none"), QStringLiteral("thick"),
                               QStringLiteral("thin")},
                              QStringLiteral("thin"), this);
    cboBorderStyle = editableCombo({QStringLiteral("complex"), QStringLiteral("normal"), QStringLiteral("raised"),
                                    QStringLiteral("static"), QStringLiteral("sunken")},
                                   QStringLiteral("normal"), this);
    cboState = editableCombo({QStringLiteral("maximize"), QStringLiteral("minimize"), QStringLiteral("normal")},
                             QStringLiteral("normal"), this);
    txtIcon = new QLineEdit(this);
    Command3 = new QPushButton(QStringLiteral("&Find"), this);
    form->addRow(QStringLiteral("Application Name"), txtName);
    form->addRow(QStringLiteral("Version"), txtVersion);
    form->addRow(QStringLiteral("Border"), cboBorder);
    form->addRow(QStringLiteral("Border Style"), cboBorderStyle);
    form->addRow(QStringLiteral("Window State"), cboState);
    dialogs::addRowWithButton(form, QStringLiteral("Icon"), txtIcon, Command3, 1);
    outer->addLayout(form);

    // The switches fill two columns, three rows deep: caption and maximize on row 0, minimize and
    // taskbar on row 1, single instance and system menu on row 2.
    auto* switches = new QGridLayout;
    chkCaption = tickedBox(QStringLiteral("Window Caption"), this);
    chkMaximize = tickedBox(QStringLiteral("Maximize Button"), this);
    chkMinimize = tickedBox(QStringLiteral("Minimize Button"), this);
    chkShowInTaskbar = tickedBox(QStringLiteral("Show In Taskbar"), this);
    chkSingle = tickedBox(QStringLiteral("Single Instance"), this);
    chksysmenu = tickedBox(QStringLiteral("System Menu Visible"), this);
    switches->addWidget(chkCaption, 0, 0);
    switches->addWidget(chkMaximize, 0, 1);
    switches->addWidget(chkMinimize, 1, 0);
    switches->addWidget(chkShowInTaskbar, 1, 1);
    switches->addWidget(chkSingle, 2, 0);
    switches->addWidget(chksysmenu, 2, 1);
    outer->addLayout(switches);

    // Command2 and Command1 are handed to okCancelRow here, before the connects below that use
    // them.
    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this));

    connect(Command3, &QPushButton::clicked, this, &HTA::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &HTA::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &HTA::Command1_Click);
}

// When the picker returns no path, the icon field keeps whatever it held.
void HTA::Command3_Click()
{
    // The icon is referred to where it lies, so the full path goes in.
    if (const std::optional<QString> path = dialogs::pickFile(QStringLiteral("(Icon Files) *.ico|*.ico")))
        txtIcon->setText(*path);
}

// Only a box whose state is exactly Qt::Checked counts as on. Each combo value is the shown text,
// whether picked from the list or typed.
HTAFields HTA::fields() const
{
    HTAFields f;
    f.name = txtName->text();
    f.version = txtVersion->text();
    f.border = cboBorder->currentText();
    f.borderStyle = cboBorderStyle->currentText();
    f.windowState = cboState->currentText();
    f.icon = txtIcon->text();
    f.caption = chkCaption->checkState() == Qt::Checked;
    f.maximizeButton = chkMaximize->checkState() == Qt::Checked;
    f.minimizeButton = chkMinimize->checkState() == Qt::Checked;
    f.showInTaskbar = chkShowInTaskbar->checkState() == Qt::Checked;
    f.singleInstance = chkSingle->checkState() == Qt::Checked;
    f.sysMenu = chksysmenu->checkState() == Qt::Checked;
    return f;
}

// The page is built from the controls as they stand at the moment of the click, and
// acceptAndInsert receives it together with this dialog.
void HTA::Command2_Click()
{
    dialogs::acceptAndInsert(this, generateHTA(fields()));
}

void HTA::Command1_Click() { reject(); }
