/*
 * Builds the Floating Frame form, gathers its boxes into IFrameFields and, on OK, turns them into
 * an iframe element with generateIFrame and inserts it through acceptAndInsert. The Find button
 * fills the HTML File box from a file picker. Every way of closing passes through done(), which
 * re-enables the main window only after the base class has closed the dialog.
 */
#include "dialogs/FloatingFrameDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FloatingFrameDialog::FloatingFrameDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Floating Frame"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    // Editable, so a typed alignment is passed on as typed; TOP is preselected, the same as the
    // IFrameFields default.
    alignmentCombo = dialogs::editableCombo({QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM"),
                                     QStringLiteral("LEFT"), QStringLiteral("RIGHT")},
                                    QStringLiteral("TOP"));
    form->addRow(QStringLiteral("Alignment"), alignmentCombo);
    // Name starts as Frame1, again matching IFrameFields, so an untouched name gives the struct's
    // default.
    nameEdit = dialogs::addBox(form, "Name", "Frame1");
    idEdit = dialogs::addBox(form, "ID");
    htmlFileEdit = new QLineEdit;
    findButton = new QPushButton(QStringLiteral("&Find"));
    dialogs::addRowWithButton(form, QStringLiteral("HTML File"), htmlFileEdit, findButton, 1);
    widthEdit = dialogs::addBox(form, "Width (In Pixels)");
    heightEdit = dialogs::addBox(form, "Height (in Pixels)");
    marginHeightEdit = dialogs::addBox(form, "Margin Height (In Pixels)");
    marginWidthEdit = dialogs::addBox(form, "Margin Width (In Pixels)");
    frameBorderCheck = new QCheckBox(QStringLiteral("Frame Border"));
    scrollBarsCheck = new QCheckBox(QStringLiteral("Scroll Bars"));
    form->addRow(frameBorderCheck);
    form->addRow(scrollBarsCheck);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(findButton, &QPushButton::clicked, this, &FloatingFrameDialog::onFindClicked);
    connect(okButton, &QPushButton::clicked, this, &FloatingFrameDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FloatingFrameDialog::onCancelClicked);
}

void FloatingFrameDialog::onFindClicked()
{
    dialogs::pickFileNameInto(htmlFileEdit, QString());
}

// Reads every box as it stands with no checks; empty boxes come through as empty strings and
// generateIFrame decides what to write.
IFrameFields FloatingFrameDialog::fields() const
{
    IFrameFields f;
    f.align = alignmentCombo->currentText();
    f.name = nameEdit->text();
    f.id = idEdit->text();
    f.src = htmlFileEdit->text();
    f.width = widthEdit->text();
    f.height = heightEdit->text();
    f.marginHeight = marginHeightEdit->text();
    f.marginWidth = marginWidthEdit->text();
    f.frameBorder = frameBorderCheck->isChecked();
    f.scrollBars = scrollBarsCheck->isChecked();
    return f;
}

void FloatingFrameDialog::onOkClicked()
{
    // The markup is built from the boxes at the moment OK is pressed.
    dialogs::acceptAndInsert(this, generateIFrame(fields()));
}

void FloatingFrameDialog::onCancelClicked() { reject(); }

void FloatingFrameDialog::done(int result)
{
    // The base class closes first, then the main window gets its input back, whatever the result.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
