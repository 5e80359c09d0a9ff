/*
 * Builds the about box: fixed labels and three read-only text boxes filled from the about:: texts,
 * with the system description computed when the box loads. The constructor lays out the widgets,
 * fills the credits and disclaimer, then calls loadInitialState for the trademark and the live
 * system facts. A click on the home page link reaches onHomePageClicked through linkActivated.
 * showModalAndUnload keeps the box on its own stack for one modal showing.
 */
#include "shell/AboutDialog.h"

#include "dialogs/DialogShow.h"
#include "platform/DesktopLauncher.h"
#include "shell/AboutTexts.h"
#include "shell/SystemDescription.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Every text box shares this read-only, unwrapped setup; the disclaimer box later switches to
// wrapping at the widget width.
QPlainTextEdit* readOnlyBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// The texts are kept with CR LF line ends; the box shows one line per line.
QString forDisplay(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Dropping one final line end keeps the box from showing an empty last line: "a\r\nb\r\n"
    // becomes "a\nb".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About..."));
    programNameLabel = new QLabel(about::productName(), this);
    QFont big = programNameLabel->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    programNameLabel->setFont(big);
    editionLabel = new QLabel(about::edition(), this);
    trademarkLabel = new QLabel(this);
    homePageLabel = new QLabel(this);
    // arg fills both %1 with the same escaped address, once as the link target and once as the
    // shown text.
    homePageLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(about::homePage().toHtmlEscaped()));
    homePageLabel->setTextFormat(Qt::RichText);
    // Off, so the click only emits linkActivated and the page is opened by the platform launcher,
    // not by the label.
    homePageLabel->setOpenExternalLinks(false);
    homePageLabel->setCursor(Qt::PointingHandCursor);
    connect(homePageLabel, &QLabel::linkActivated, this, [this] { onHomePageClicked(); });
    creditsEdit = readOnlyBox(this);
    systemInfoEdit = readOnlyBox(this);
    disclaimerEdit = readOnlyBox(this);
    disclaimerEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programNameLabel);
    layout->addWidget(editionLabel);
    layout->addWidget(trademarkLabel);
    layout->addWidget(homePageLabel);
    // Stretch factors 2, 2 and 1: spare height goes to the credits and the system description
    // twice as much as to the disclaimer.
    layout->addWidget(creditsEdit, 2);
    layout->addWidget(systemInfoEdit, 2);
    layout->addWidget(disclaimerEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    resize(560, 620);

    creditsEdit->setPlainText(forDisplay(about::dtdCredits()));
    disclaimerEdit->setPlainText(forDisplay(about::warrantyDisclaimer()));
    loadInitialState();
}

void AboutDialog::loadInitialState()
{
    trademarkLabel->setText(about::trademarkNotice());
    systemInfoEdit->setPlainText(forDisplay(about::systemDescription(about::hostSystemFacts())));
}

void AboutDialog::onHomePageClicked()
{
    // Not being able to open the page is no error to the user.
    platform::Launcher::current().open(about::homePage());
}

void AboutDialog::showModalAndUnload(QWidget* parent)
{
    // On the stack: the box is destroyed when showModal returns, so each call builds a fresh one.
    AboutDialog box(parent);
    dialogs::showModal(box);
}
