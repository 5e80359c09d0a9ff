/*
 * Builds the applet window from a form of an alignment combo and text boxes, plus a grid of four
 * size combos. OK reads every control into AppletFields for generateApplet and hands the result to
 * acceptAndInsert. Nothing here checks the values: each goes through as the text the control
 * holds.
 */
#include "dialogs/frmApplet.h"

#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmApplet::frmApplet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Java Applet"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    Combo1 = dialogs::editableCombo({QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    form->addRow(QStringLiteral("Alignment"), Combo1);
    // Rows appear in the order added, Alternate Text first, so the Text numbers don't follow the
    // rows. fields() maps Text1 to code, Text2 to codebase, Text3 to name and Text4 to alt.
    Text4 = dialogs::addBox(form, "Alternate Text");
    Text1 = dialogs::addBox(form, "Filename of Applet");
    Text2 = dialogs::addBox(form, "URL Directory of Applet");
    Text3 = dialogs::addBox(form, "Name Used In HTML Code");

    // Width and height on the left, the spaces on the right of the same rows.
    auto* sizes = new QGridLayout;
    // All four size combos share one step list and the same starting text "100".
    const QStringList steps = dialogs::numberItems(50, 500, 50);
    const QString start = QStringLiteral("100");
    Combo2 = dialogs::editableCombo(steps, start);
    Combo3 = dialogs::editableCombo(steps, start);
    Combo4 = dialogs::editableCombo(steps, start);
    Combo5 = dialogs::editableCombo(steps, start);
    // Width and HSpace share row 0, Height and VSpace row 1. Combo3 is height and Combo4 is
    // HSpace, so the combo numbers cross the grid.
    sizes->addWidget(new QLabel(QStringLiteral("Width")), 0, 0);
    sizes->addWidget(Combo2, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("HSpace")), 0, 2);
    sizes->addWidget(Combo4, 0, 3);
    sizes->addWidget(new QLabel(QStringLiteral("Height")), 1, 0);
    sizes->addWidget(Combo3, 1, 1);
    sizes->addWidget(new QLabel(QStringLiteral("VSpace")), 1, 2);
    sizes->addWidget(Combo5, 1, 3);
    outer->addLayout(sizes);

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));
    connect(Command1, &QPushButton::clicked, this, &frmApplet::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmApplet::Command2_Click);
}

AppletFields frmApplet::fields() const
{
    AppletFields f;
    f.align = Combo1->currentText();
    f.alt = Text4->text();
    f.code = Text1->text();
    f.codebase = Text2->text();
    f.name = Text3->text();
    f.width = Combo2->currentText();
    f.height = Combo3->currentText();
    f.hspace = Combo4->currentText();
    f.vspace = Combo5->currentText();
    return f;
}

void frmApplet::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateApplet(fields()));
}

// Cancel only rejects; nothing is inserted.
void frmApplet::Command2_Click() { reject(); }
