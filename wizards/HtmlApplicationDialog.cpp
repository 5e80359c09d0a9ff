/*
 * Builds and runs the HTML application form. The constructor creates the name, version and icon
 * fields, the border, border style and window state combos, and six switches, then connects Find,
 * OK and Cancel. fields() copies every control into an HTAFields record. onOkClicked passes that
 * record through generateHTA and hands the page text to acceptAndInsert. The starting values of
 * the controls match the HTAFields defaults, so only the name, version and icon start empty.
 */
#include "wizards/HtmlApplicationDialog.h"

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

// An editable combo: the list suggests the common values, but typed text is kept as the value.
// NoInsert stops typed text from being added to the list. setEditText sets the starting text,
// which currentText() reports until the user edits it.
QComboBox* editableCombo(const QStringList& items, const QString& text, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    return box;
}

// Checked from the start, so each switch matches its true default in HTAFields.
QCheckBox* tickedBox(const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(true);
    return box;
}

} // namespace

HtmlApplicationDialog::HtmlApplicationDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New HTML Application"));
    auto* outer = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    applicationNameEdit = new QLineEdit(this);
    versionEdit = new QLineEdit(this);
    borderCombo = editableCombo({QStringLiteral("dialog"), QStringLiteral("none"), QStringLiteral("thick"),
                               QStringLiteral("thin")},
                              QStringLiteral("thin"), this);
    borderStyleCombo = editableCombo({QStringLiteral("complex"), QStringLiteral("normal"), QStringLiteral("raised"),
                                    QStringLiteral("static"), QStringLiteral("sunken")},
                                   QStringLiteral("normal"), this);
    windowStateCombo = editableCombo({QStringLiteral("maximize"), QStringLiteral("minimize"), QStringLiteral("normal")},
                             QStringLiteral("normal"), this);
    iconEdit = new QLineEdit(this);
    findButton = new QPushButton(QStringLiteral("&Find"), this);
    form->addRow(QStringLiteral("Application Name"), applicationNameEdit);
    form->addRow(QStringLiteral("Version"), versionEdit);
    form->addRow(QStringLiteral("Border"), borderCombo);
    form->addRow(QStringLiteral("Border Style"), borderStyleCombo);
    form->addRow(QStringLiteral("Window State"), windowStateCombo);
    dialogs::addRowWithButton(form, QStringLiteral("Icon"), iconEdit, findButton, 1);
    outer->addLayout(form);

    // The six switches sit in a three-row, two-column grid, filled left to right and then
    // downward.
    auto* switches = new QGridLayout;
    windowCaptionCheck = tickedBox(QStringLiteral("Window Caption"), this);
    maximizeButtonCheck = tickedBox(QStringLiteral("Maximize Button"), this);
    minimizeButtonCheck = tickedBox(QStringLiteral("Minimize Button"), this);
    showInTaskbarCheck = tickedBox(QStringLiteral("Show In Taskbar"), this);
    singleInstanceCheck = tickedBox(QStringLiteral("Single Instance"), this);
    systemMenuVisibleCheck = tickedBox(QStringLiteral("System Menu Visible"), this);
    switches->addWidget(windowCaptionCheck, 0, 0);
    switches->addWidget(maximizeButtonCheck, 0, 1);
    switches->addWidget(minimizeButtonCheck, 1, 0);
    switches->addWidget(showInTaskbarCheck, 1, 1);
    switches->addWidget(singleInstanceCheck, 2, 0);
    switches->addWidget(systemMenuVisibleCheck, 2, 1);
    outer->addLayout(switches);

    // okButton and cancelButton are passed to okCancelRow here, ahead of the connects below that
    // use them.
    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(findButton, &QPushButton::clicked, this, &HtmlApplicationDialog::onFindClicked);
    connect(okButton, &QPushButton::clicked, this, &HtmlApplicationDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HtmlApplicationDialog::onCancelClicked);
}

// If the picker gives back no path, the icon field is left as it was.
void HtmlApplicationDialog::onFindClicked()
{
    // The icon is referred to where it lies, so the full path goes in.
    if (const std::optional<QString> path = dialogs::pickFile(QStringLiteral("(Icon Files) *.ico|*.ico")))
        iconEdit->setText(*path);
}

// A switch is on only when its state equals Qt::Checked. Each combo contributes its current text,
// whether that text was chosen or typed.
HTAFields HtmlApplicationDialog::fields() const
{
    HTAFields f;
    f.name = applicationNameEdit->text();
    f.version = versionEdit->text();
    f.border = borderCombo->currentText();
    f.borderStyle = borderStyleCombo->currentText();
    f.windowState = windowStateCombo->currentText();
    f.icon = iconEdit->text();
    f.caption = windowCaptionCheck->checkState() == Qt::Checked;
    f.maximizeButton = maximizeButtonCheck->checkState() == Qt::Checked;
    f.minimizeButton = minimizeButtonCheck->checkState() == Qt::Checked;
    f.showInTaskbar = showInTaskbarCheck->checkState() == Qt::Checked;
    f.singleInstance = singleInstanceCheck->checkState() == Qt::Checked;
    f.sysMenu = systemMenuVisibleCheck->checkState() == Qt::Checked;
    return f;
}

// The page reflects the controls at the moment OK is clicked, and acceptAndInsert receives it
// along with this dialog.
void HtmlApplicationDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateHTA(fields()));
}

void HtmlApplicationDialog::onCancelClicked() { reject(); }
