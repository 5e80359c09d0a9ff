#include "dialogs/frmSound.h"

#include "dialogs/DialogShow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmSound>& shared()
{
    static QPointer<frmSound> p;
    return p;
}
} // namespace

frmSound::frmSound(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Background Sounds"));
    Text1 = new QLineEdit(this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Sound:"), Text1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

frmSound& frmSound::instance()
{
    if (!shared())
        shared() = new frmSound;
    return *shared();
}

void frmSound::showModalAndUnload()
{
    frmSound& dialog = instance();
    dialogs::showModal(dialog);
    delete shared().data();
}
