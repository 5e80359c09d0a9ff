#include "dialogs/frmGraphics.h"

#include "dialogs/DialogShow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmGraphics>& shared()
{
    static QPointer<frmGraphics> p;
    return p;
}
} // namespace

frmGraphics::frmGraphics(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Graphics"));
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    imgTest = new QLabel(this);
    imgTest->hide();
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Source:"), Text1);
    form->addRow(QStringLiteral("Width:"), Text3);
    form->addRow(QStringLiteral("Height:"), Text2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

frmGraphics& frmGraphics::instance()
{
    if (!shared())
        shared() = new frmGraphics;
    return *shared();
}

void frmGraphics::showModalAndUnload()
{
    frmGraphics& dialog = instance();
    dialogs::showModal(dialog);
    delete shared().data();
}
