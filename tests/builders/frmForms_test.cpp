/*
 * Tests the form builder dialog. Each test opens it through a menu entry or
 * frmForms::showModalAndUnload and drives its fields in a Session::onShow callback. It then checks
 * the form frame inserted into the document, the input prompts raised and that the main window is
 * enabled again.
 */
#include "builders/frmForms.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(frmForms, ToolsEntryInsertsTheFrameAndGivesTheMainWindowBack)
{
    Session s;
    // The expected text keeps "a" and drops "b", so the insertion takes the place of the second
    // argument's text.
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    s.w->setEnabled(false);
    s.onShow<frmForms>([](frmForms& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Form Builder"));
        EXPECT_EQ(d.Combo3->currentText(), QString());
        d.txtID->setText(QStringLiteral("f1"));
        d.Combo1->setCurrentText(QStringLiteral("_self"));
        // Free text typed into the method box goes into the method attribute as it stands.
        d.Combo3->setCurrentText(QStringLiteral("PUT"));  // not a list item
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("Form Wizard..."))->trigger();
    EXPECT_TRUE(s.shown);
    // The frame holds the comment markers, the form tag with its attributes, three CRLFs for the
    // empty body and the closing tag.
    EXPECT_EQ(s.text(), QStringLiteral("a<!-- Begin Form -->\r\n<form id=\"f1\" method=\"PUT\" target=\"_self\">"
                                       "\r\n\r\n\r\n</form>\r\n<!-- Form End -->"));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
    EXPECT_TRUE(s.w->isEnabled());
}

TEST(frmForms, MailButtonFillsItsFourFieldsEachTime)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    // One answer per click: an address, an empty answer that cancels, and a second address.
    dialogs.inputs = {QStringLiteral("a@example.org"), QString(), QStringLiteral("b@example.org")};
    s.onShow<frmForms>([&](frmForms& d) {
        d.txtTitle->setText(QStringLiteral("Contact"));
        d.Command3->click();
        d.txtName->setText(QStringLiteral("changed"));
        d.Combo3->setCurrentText(QStringLiteral("GET"));
        d.Command3->click();  // cancelled: nothing changes
        EXPECT_EQ(d.txtName->text(), QStringLiteral("changed"));
        d.Command3->click();
        EXPECT_EQ(d.txtName->text(), QStringLiteral("MailForm"));
        // Each accepted click overwrites the name, action, method and encoding, even after the
        // user edited them; the title is left alone.
        EXPECT_EQ(d.Text1->text(), QStringLiteral("mailto:b@example.org?subject=Posted Data"));
        EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("POST"));
        EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("multipart/form-data"));
        EXPECT_EQ(d.txtTitle->text(), QStringLiteral("Contact"));
        d.Command1_Click();
    });
    frmForms::showModalAndUnload();
    // One input prompt is recorded per click, the cancelled one included.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("input"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Enter E-mail address"));
    EXPECT_EQ(dialogs.shown[0].title, platform::Dialogs::appTitle());
    EXPECT_TRUE(s.text().contains(QStringLiteral(
        R"(<form name="MailForm" title="Contact" action="mailto:b@example.org?subject=Posted Data" method="POST" enctype="multipart/form-data">)")));
}

TEST(frmForms, CancelAndTheNextOpeningStartEmpty)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<frmForms>([](frmForms& d) {
        d.txtName->setText(QStringLiteral("x"));
        d.Command2_Click();
    });
    // Item 0 of the forms palette opens the builder.
    s.w->popFormsItem_Click(0);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
    EXPECT_TRUE(s.w->isEnabled());

    // Opening again starts with an empty name: the cancelled text did not survive the unload.
    s.onShow<frmForms>([](frmForms& d) { EXPECT_EQ(d.txtName->text(), QString()); });
    frmForms::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}
