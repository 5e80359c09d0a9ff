/*
 * Builds the font dialog: a size list, a colour box, primary and secondary face boxes, and WebTV
 * effect and transparency boxes. On OK it passes every box's text, plus the active selection, to
 * generateFont and inserts the result. The constructor lays out the widgets, wires the three
 * buttons and only then calls Form_Load, which needs the face boxes to exist. Choose writes a
 * picked colour into the colour box. fields() is read only when OK is pressed, so the selection it
 * carries is the one current at that moment.
 */
#include "dialogs/frmFonts.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmFonts::frmFonts(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Font Wizard"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    Combo1 = new QComboBox;
    Combo1->addItems(dialogs::numberItems(1, 7));
    // Index -1 leaves Font Size blank, so fields() reports an empty size until the user picks one
    // of the listed numbers.
    Combo1->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Font Size"), Combo1);

    Combo3 = dialogs::editableCombo(dialogs::colorNames());
    Command1 = new QPushButton(QStringLiteral("Choose"));
    dialogs::addRowWithButton(form, QStringLiteral("Font Color"), Combo3, Command1, 1);

    Combo2 = dialogs::editableCombo({});
    form->addRow(QStringLiteral("Primary Font Name"), Combo2);
    Combo4 = dialogs::editableCombo({});
    form->addRow(QStringLiteral("Secondary Font Name"), Combo4);

    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    cboTVEffect = dialogs::editableCombo({QStringLiteral("emboss"), QStringLiteral("relief"), QStringLiteral("shadow")});
    webTvForm->addRow(QStringLiteral("Effect"), cboTVEffect);
    cboTVTrans = dialogs::editableCombo(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), cboTVTrans);
    outer->addWidget(webTv);

    outer->addLayout(dialogs::okCancelRow(Command2, Command3, this));

    connect(Command1, &QPushButton::clicked, this, &frmFonts::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFonts::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmFonts::Command3_Click);
    Form_Load();
}

void frmFonts::Form_Load()
{
    // The same screen font list feeds both face boxes, so either face can be any installed font or
    // a typed name.
    const QStringList fonts = dialogs::screenFonts();
    Combo2->addItems(fonts);
    Combo4->addItems(fonts);
    // Adding items to an empty combo box selects the first one, so both index and edit text are
    // cleared to start the faces empty.
    Combo2->setCurrentIndex(-1);
    Combo4->setCurrentIndex(-1);
    Combo2->setEditText(QString());
    Combo4->setEditText(QString());
}

void frmFonts::Command1_Click()
{
    // pickColorFrom opens on lastColor_; only a returned colour text replaces the box's edit text,
    // and an empty result leaves it as it was.
    if (const std::optional<QString> html = dialogs::pickColorFrom(lastColor_))
        Combo3->setEditText(*html);
}

FontFields frmFonts::fields() const
{
    FontFields f;
    f.size = Combo1->currentText();
    f.color = Combo3->currentText();
    f.primaryFace = Combo2->currentText();
    f.secondaryFace = Combo4->currentText();
    f.effect = cboTVEffect->currentText();
    f.transparency = cboTVTrans->currentText();
    // The selection is read here, at OK time, so text selected while the dialog was open is the
    // text that gets wrapped.
    f.selection = dialogs::activeSelection();
    return f;
}

void frmFonts::Command2_Click()
{
    // Collecting the fields, generating the markup and inserting it happen in one step, after
    // which the dialog is accepted.
    dialogs::acceptAndInsert(this, generateFont(fields()));
}

void frmFonts::Command3_Click() { dialogs::rejectAndFocusEditor(this); }
