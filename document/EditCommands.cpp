// The Edit menu's clipboard commands on the active document.
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"

#include <QClipboard>
#include <QGuiApplication>

void MDIform1::mnuCutItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!form || !form->Text1)
        return;
    form->usingKeys = false;
    form->ProcessUndo();
    form->ResetRedo();
    form->Saver = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(form->Text1->SelText());
    form->Text1->setSelText(QString());
    form->Text1->setFocus();
}

void MDIform1::mnuCopyItem_Click()
{
    DocumentWindow* form = ActiveForm();
    if (!form || !form->Text1)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(form->Text1->SelText());
    form->Text1->setFocus();
}

void MDIform1::mnuItemPaste_Click()
{
    if (!ActiveForm())
        return;
    PortableColor(QGuiApplication::clipboard()->text());
}
