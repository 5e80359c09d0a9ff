/*
 * Builds the about dialog's widgets in code, stacks them in one column and fills them: the fixed
 * texts in the constructor, then the trademark notice and the host description through Form_Load,
 * which the constructor calls last. The home-page label passes clicks to Label5_Click, which opens
 * the page through the platform shell. showModalAndUnload keeps the dialog on its stack, so it is
 * destroyed as soon as the modal run returns.
 */
#include "shell/frmAbout.h"

#include "dialogs/DialogShow.h"
#include "platform/Shell.h"
#include "shell/AboutTexts.h"
#include "shell/SystemDescription.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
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
    // Dropping one trailing line end keeps an empty last line out of the box; only one is removed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About..."));
    Label1 = new QLabel(about::productName(), this);
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    Label1->setFont(big);
    Label3 = new QLabel(about::edition(), this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    // The address is HTML-escaped because the label shows rich text, and it serves both as the
    // link target and as the visible text.
    Label5->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(about::homePage().toHtmlEscaped()));
    Label5->setTextFormat(Qt::RichText);
    // The label opens nothing itself; linkActivated is routed to Label5_Click instead.
    Label5->setOpenExternalLinks(false);
    Label5->setCursor(Qt::PointingHandCursor);
    connect(Label5, &QLabel::linkActivated, this, [this] { Label5_Click(); });
    Text3 = readOnlyBox(this);
    Text2 = readOnlyBox(this);
    disclaimerEdit = readOnlyBox(this);
    // Unlike the other two boxes, the disclaimer wraps at the box's width.
    disclaimerEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addWidget(Label5);
    // Stretch factors 2, 2 and 1 share the spare height among the three text boxes.
    layout->addWidget(Text3, 2);
    layout->addWidget(Text2, 2);
    layout->addWidget(disclaimerEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    resize(560, 620);

    Text3->setPlainText(forDisplay(about::dtdCredits()));
    disclaimerEdit->setPlainText(forDisplay(about::warrantyDisclaimer()));
    Form_Load();
}

void frmAbout::Form_Load()
{
    Label4->setText(about::trademarkNotice());
    Text2->setPlainText(forDisplay(about::systemDescription(about::hostSystemFacts())));
}

void frmAbout::Label5_Click()
{
    // Not being able to open the page is no error to the user.
    platform::Shell::current().open(about::homePage());
}

void frmAbout::showModalAndUnload(QWidget* parent)
{
    frmAbout box(parent);
    dialogs::showModal(box);
}
