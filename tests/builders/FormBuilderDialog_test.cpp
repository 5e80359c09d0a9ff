/*
 * Tests the form builder dialog through a dialog session. The onShow callback fills fields and
 * presses OK or Cancel, and the test checks the frame written into the document, the
 * unsaved-change state and that the main window is enabled again. Mail addresses come from
 * scripted input answers, one per button press.
 */
#include "builders/FormBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(FormBuilderDialog, ToolsEntryInsertsTheFrameAndGivesTheMainWindowBack)
{
    Session s;
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    // The main window is disabled first, so the later check shows that closing the dialog enables
    // it again.
    s.w->setEnabled(false);
    s.onShow<FormBuilderDialog>([](FormBuilderDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Form Builder"));
        EXPECT_EQ(d.methodCombo->currentText(), QString());
        d.idEdit->setText(QStringLiteral("f1"));
        d.targetCombo->setCurrentText(QStringLiteral("_self"));
        // The combo takes free text, so a method outside its list is written exactly as typed.
        d.methodCombo->setCurrentText(QStringLiteral("PUT"));  // not a list item
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("Form Wizard..."))->trigger();
    EXPECT_TRUE(s.shown);
    // The selected "b" is replaced by the frame; attributes come in the fixed order id, method,
    // target, not the order in which they were set.
    EXPECT_EQ(s.text(), QStringLiteral("a<!-- Begin Form -->\r\n<form id=\"f1\" method=\"PUT\" target=\"_self\">"
                                       "\r\n\r\n\r\n</form>\r\n<!-- Form End -->"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_TRUE(s.w->isEnabled());
}

TEST(FormBuilderDialog, MailButtonFillsItsFourFieldsEachTime)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    // There is one answer per press; the empty second answer acts as a cancelled prompt.
    dialogs.inputs = {QStringLiteral("a@example.org"), QString(), QStringLiteral("b@example.org")};
    s.onShow<FormBuilderDialog>([&](FormBuilderDialog& d) {
        d.titleEdit->setText(QStringLiteral("Contact"));
        d.useEmailButton->click();
        d.nameEdit->setText(QStringLiteral("changed"));
        d.methodCombo->setCurrentText(QStringLiteral("GET"));
        d.useEmailButton->click();  // cancelled: nothing changes
        EXPECT_EQ(d.nameEdit->text(), QStringLiteral("changed"));
        d.useEmailButton->click();
        // The third press overwrites name, action, method and enctype again even after name was
        // edited, while title keeps its typed value.
        EXPECT_EQ(d.nameEdit->text(), QStringLiteral("MailForm"));
        EXPECT_EQ(d.actionEdit->text(), QStringLiteral("mailto:b@example.org?subject=Posted Data"));
        EXPECT_EQ(d.methodCombo->currentText(), QStringLiteral("POST"));
        EXPECT_EQ(d.encTypeCombo->currentText(), QStringLiteral("multipart/form-data"));
        EXPECT_EQ(d.titleEdit->text(), QStringLiteral("Contact"));
        d.onOkClicked();
    });
    FormBuilderDialog::showModalAndUnload();
    // The prompt appeared on all three presses, including the cancelled one.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("input"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Enter E-mail address"));
    EXPECT_EQ(dialogs.shown[0].title, platform::StandardDialogs::appTitle());
    EXPECT_TRUE(s.text().contains(QStringLiteral(
        R"(<form name="MailForm" title="Contact" action="mailto:b@example.org?subject=Posted Data" method="POST" enctype="multipart/form-data">)")));
}

TEST(FormBuilderDialog, CancelAndTheNextOpeningStartEmpty)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<FormBuilderDialog>([](FormBuilderDialog& d) {
        d.nameEdit->setText(QStringLiteral("x"));
        d.onCancelClicked();
    });
    // Forms menu item 0 opens this same dialog.
    s.w->onFormsMenuItemTriggered(0);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_TRUE(s.w->isEnabled());

    // After Cancel the dialog was unloaded, so this opening starts with empty fields.
    s.onShow<FormBuilderDialog>([](FormBuilderDialog& d) { EXPECT_EQ(d.nameEdit->text(), QString()); });
    FormBuilderDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}
