/*
 * Builds the applet dialog's form: an alignment combo, four text boxes, four size combos in a
 * two-by-two grid, then OK and Cancel. fields() copies each control's text into AppletFields as it
 * stands. OK hands generateApplet's output for those fields to dialogs::acceptAndInsert, and
 * Cancel rejects.
 */
#include "dialogs/AppletDialog.h"

#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AppletDialog::AppletDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Java Applet"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    // Editable, so an alignment other than the three listed can be typed.
    alignmentCombo = dialogs::editableCombo({QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    form->addRow(QStringLiteral("Alignment"), alignmentCombo);
    alternateTextEdit = dialogs::addBox(form, "Alternate Text");
    fileNameEdit = dialogs::addBox(form, "Filename of Applet");
    urlDirectoryEdit = dialogs::addBox(form, "URL Directory of Applet");
    htmlNameEdit = dialogs::addBox(form, "Name Used In HTML Code");

    // Width and height on the left, the spaces on the right of the same rows.
    auto* sizes = new QGridLayout;
    // One step list serves all four size combos, and each starts at "100".
    const QStringList steps = dialogs::numberItems(50, 500, 50);
    const QString start = QStringLiteral("100");
    widthCombo = dialogs::editableCombo(steps, start);
    heightCombo = dialogs::editableCombo(steps, start);
    hspaceCombo = dialogs::editableCombo(steps, start);
    vspaceCombo = dialogs::editableCombo(steps, start);
    sizes->addWidget(new QLabel(QStringLiteral("Width")), 0, 0);
    sizes->addWidget(widthCombo, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("HSpace")), 0, 2);
    sizes->addWidget(hspaceCombo, 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("Height")), 1, 0);
    sizes->addWidget(heightCombo, 1, 1);
    sizes->addWidget(new QLabel(QStringLiteral("VSpace")), 1, 2);
    sizes->addWidget(vspaceCombo, 1, 3);
    outer->addLayout(sizes);

    // okCancelRow sets okButton and cancelButton, so it has to run before the two connects below,
    // which would otherwise connect null pointers.
    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));
    connect(okButton, &QPushButton::clicked, this, &AppletDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &AppletDialog::onCancelClicked);
}

AppletFields AppletDialog::fields() const
{
    // Nothing is checked or converted here: a width typed as "abc" reaches the generator as "abc".
    AppletFields f;
    f.align = alignmentCombo->currentText();
    f.alt = alternateTextEdit->text();
    f.code = fileNameEdit->text();
    f.codebase = urlDirectoryEdit->text();
    f.name = htmlNameEdit->text();
    f.width = widthCombo->currentText();
    f.height = heightCombo->currentText();
    f.hspace = hspaceCombo->currentText();
    f.vspace = vspaceCombo->currentText();
    return f;
}

void AppletDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateApplet(fields()));
}

// Cancel only rejects; nothing is generated.
void AppletDialog::onCancelClicked() { reject(); }
