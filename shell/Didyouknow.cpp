/*
 * Shows a random tip in a dialog and offers another on request. It also gives two ways into
 * document work and a start-up choice that is saved on every change. The constructor builds the
 * widgets, wires the buttons, then calls Form_Load, which seeds the generator and shows the first
 * tip. Every later tip comes from that same seeded generator.
 */
#include "shell/Didyouknow.h"

#include "shell/MDIform1.h"
#include "platform/SettingsKeys.h"
#include "shell/Tips.h"
#include "wizards/NewDocumentDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Didyouknow::Didyouknow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Did You Know?"));
    Label1 = new QLabel(QStringLiteral("Did You Know..."), this);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Label1->setFont(heading);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label2->setMinimumHeight(60);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    List1 = tips::allTips();
    Command2 = new QPushButton(QStringLiteral("&Next Tip"), this);
    Command3 = new QPushButton(QStringLiteral("&Create A New Document"), this);
    Command5 = new QPushButton(QStringLiteral("&Open an Existing Webpage"), this);
    Check1 = new QCheckBox(QStringLiteral("Show me at startup"), this);
    // Checked before the toggled signal is connected, so building the box stores nothing.
    Check1->setChecked(true);

    connect(Command2, &QPushButton::clicked, this, &Didyouknow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Didyouknow::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Didyouknow::Command5_Click);
    // Toggled, not clicked: a change made by the program is stored as well.
    connect(Check1, &QCheckBox::toggled, this, &Didyouknow::Check1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addWidget(Command5);
    layout->addLayout(buttons);
    layout->addWidget(Check1);
    resize(520, 220);

    Form_Load();
}

void Didyouknow::Form_Load()
{
    // Seeded from the clock, so runs started at different times begin on different tips.
    random_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    showRandomTip();
}

void Didyouknow::showRandomTip()
{
    // The draw lies in [0, 1); tips::tipIndex maps it and the tip count to an index, and
    // List1.value gives "" for an index outside the list instead of failing.
    const int i = tips::tipIndex(random_.generateDouble(), int(List1.size()));
    Label2->setText(List1.value(i));
}

void Didyouknow::Command2_Click() { showRandomTip(); }

void Didyouknow::Command3_Click()
{
    // Closed with Rejected before the new-document dialog opens, so the tips box is hidden rather
    // than left beneath it.
    done(QDialog::Rejected);
    NewDocumentDialog::showModalAndUnload();
}

void Didyouknow::Command5_Click()
{
    done(QDialog::Rejected);
    // With no main window instance nothing is opened; the tips box is closed either way.
    if (MDIform1* main = MDIform1::instance())
        main->mnuOpenItem_Click();
}

void Didyouknow::Check1_Click()
{
    // Stored on every toggle as the text tips::flagFor gives for the new state.
    settings::write(settings::prefs::ShowStart, tips::flagFor(Check1->isChecked()));
}
