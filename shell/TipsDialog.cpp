/*
 * The constructor builds the widgets and layout, wires the buttons and check box, then shows a
 * first random tip through loadInitialState. Each tip is drawn independently from the copied list,
 * so "Next Tip" can show the same tip again. Both document buttons close the dialog before going
 * on. The check box writes its setting on every change.
 */
#include "shell/TipsDialog.h"

#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/Tips.h"
#include "wizards/NewDocumentDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TipsDialog::TipsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Did You Know?"));
    headingLabel = new QLabel(QStringLiteral("Did You Know..."), this);
    QFont heading = headingLabel->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    headingLabel->setFont(heading);
    tipLabel = new QLabel(this);
    tipLabel->setWordWrap(true);
    tipLabel->setMinimumHeight(60);
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A copy of the shared list; showRandomTip picks from this copy.
    tipTexts = tips::allTips();
    nextTipButton = new QPushButton(QStringLiteral("&Next Tip"), this);
    createNewDocumentButton = new QPushButton(QStringLiteral("&Create A New Document"), this);
    openExistingWebpageButton = new QPushButton(QStringLiteral("&Open an Existing Webpage"), this);
    showAtStartupCheck = new QCheckBox(QStringLiteral("Show me at startup"), this);
    // The box is ticked before the toggled connection exists. Setting the initial state therefore
    // writes nothing to the settings.
    showAtStartupCheck->setChecked(true);

    connect(nextTipButton, &QPushButton::clicked, this, &TipsDialog::onNextTipClicked);
    connect(createNewDocumentButton, &QPushButton::clicked, this, &TipsDialog::onCreateNewDocumentClicked);
    connect(openExistingWebpageButton, &QPushButton::clicked, this, &TipsDialog::onOpenExistingWebpageClicked);
    // Toggled, not clicked: a change made by the program is stored as well.
    connect(showAtStartupCheck, &QCheckBox::toggled, this, &TipsDialog::onShowAtStartupClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(tipLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nextTipButton);
    buttons->addWidget(createNewDocumentButton);
    buttons->addWidget(openExistingWebpageButton);
    layout->addLayout(buttons);
    layout->addWidget(showAtStartupCheck);
    resize(520, 220);

    loadInitialState();
}

void TipsDialog::loadInitialState()
{
    // Seeded from the clock, truncated to 32 bits, so each opening of the dialog starts a
    // different sequence.
    random_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    showRandomTip();
}

void TipsDialog::showRandomTip()
{
    // An empty list gives index -1, and QList::value then returns an empty string, so the label is
    // cleared instead of failing.
    const int i = tips::tipIndex(random_.generateDouble(), int(tipTexts.size()));
    tipLabel->setText(tipTexts.value(i));
}

void TipsDialog::onNextTipClicked() { showRandomTip(); }

void TipsDialog::onCreateNewDocumentClicked()
{
    // The dialog is closed first, so the new-document dialog, shown modally, is not stacked on top
    // of it.
    done(QDialog::Rejected);
    NewDocumentDialog::showModalAndUnload();
}

void TipsDialog::onOpenExistingWebpageClicked()
{
    done(QDialog::Rejected);
    // Without a main window the button only closes the dialog.
    if (MainWindow* main = MainWindow::instance())
        main->mnuOpenItem_Click();
}

void TipsDialog::onShowAtStartupClicked()
{
    // The check box's current state decides the text, "yes" or "no", written under the ShowStart
    // key.
    settings::write(settings::prefs::ShowStart, tips::flagFor(showAtStartupCheck->isChecked()));
}
