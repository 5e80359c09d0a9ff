#include "wizards/NewWizards.h"

#include "dialogs/DialogShow.h"
#include "shell/MDIform1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

NewWizards::NewWizards(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New..."));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(Command1, &QPushButton::clicked, this, &NewWizards::Command1_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    resize(480, 300);
}

void NewWizards::Command1_Click() { reject(); }

void NewWizards::showModalAndUnload()
{
    NewWizards launcher(MDIform1::instance());
    dialogs::showModal(launcher);
}
