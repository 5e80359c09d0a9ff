/*
 * Builds the floating frame form and on OK passes its text boxes and two check boxes to
 * generateIFrame, then inserts the result into the active document. Find fills the HTML File box
 * through pickFileNameInto. The button names run the other way from the other dialogs: Command2 is
 * OK and Command1 is Cancel, as the okCancelRow call lays them out. Every close, whether OK,
 * Cancel or the window's own close, ends in done(), which re-enables the main window.
 */
#include "dialogs/frmIFrame.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmIFrame::frmIFrame(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Floating Frame"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    // Alignment starts at TOP, and any other value can be typed.
    Combo1 = dialogs::editableCombo({QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM"),
                                     QStringLiteral("LEFT"), QStringLiteral("RIGHT")},
                                    QStringLiteral("TOP"));
    form->addRow(QStringLiteral("Alignment"), Combo1);
    // The Name box starts as "Frame1", so an untouched dialog still names its frame.
    Text1 = dialogs::addBox(form, "Name", "Frame1");
    txtID = dialogs::addBox(form, "ID");
    Text2 = new QLineEdit;
    Command3 = new QPushButton(QStringLiteral("&Find"));
    dialogs::addRowWithButton(form, QStringLiteral("HTML File"), Text2, Command3, 1);
    Text4 = dialogs::addBox(form, "Width (In Pixels)");
    Text3 = dialogs::addBox(form, "Height (in Pixels)");
    Text5 = dialogs::addBox(form, "Margin Height (In Pixels)");
    Text6 = dialogs::addBox(form, "Margin Width (In Pixels)");
    Check1 = new QCheckBox(QStringLiteral("Frame Border"));
    Check2 = new QCheckBox(QStringLiteral("Scroll Bars"));
    form->addRow(Check1);
    form->addRow(Check2);

    // Command2 is passed in the OK position and Command1 in the Cancel position, matching the
    // slots wired below.
    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this));

    connect(Command3, &QPushButton::clicked, this, &frmIFrame::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmIFrame::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmIFrame::Command1_Click);
}

void frmIFrame::Command3_Click()
{
    // The chosen file's name replaces whatever the HTML File box held; the empty second argument
    // is passed as it stands.
    dialogs::pickFileNameInto(Text2, QString());
}

IFrameFields frmIFrame::fields() const
{
    IFrameFields f;
    f.align = Combo1->currentText();
    f.name = Text1->text();
    f.id = txtID->text();
    f.src = Text2->text();
    f.width = Text4->text();
    f.height = Text3->text();
    f.marginHeight = Text5->text();
    f.marginWidth = Text6->text();
    // Both check boxes reach the generator as booleans, not text.
    f.frameBorder = Check1->isChecked();
    f.scrollBars = Check2->isChecked();
    return f;
}

void frmIFrame::Command2_Click()
{
    dialogs::acceptAndInsert(this, generateIFrame(fields()));
}

void frmIFrame::Command1_Click() { reject(); }

// accept() and reject() both finish in done(), so this one override covers every way the dialog
// closes.
void frmIFrame::done(int result)
{
    // The base class finishes the dialog first, and only then does the main window take input
    // again.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
