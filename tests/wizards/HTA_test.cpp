/*
 * Drives the HTA dialog through a dialogtest::Session. onShow runs a callback once the dialog
 * appears, showModalAndUnload shows it, and s.text() afterwards holds the active document's text.
 * The tests check the starting values of the boxes, that Command2 inserts the generateHTA page,
 * and that typed values and switches reach the element. They also check that Command3 fills the
 * icon box from the scripted open-file answers and that Command1 inserts nothing.
 */
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "wizards/HTA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(HTA, DefaultsInsertTheSkeleton)
{
    Session s;
    s.onShow<HTA>([](HTA& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("New HTML Application"));
        EXPECT_EQ(d.cboBorder->currentText(), QStringLiteral("thin"));
        EXPECT_EQ(d.cboBorder->count(), 4);
        EXPECT_EQ(d.cboBorderStyle->currentText(), QStringLiteral("normal"));
        EXPECT_EQ(d.cboState->currentText(), QStringLiteral("normal"));
        EXPECT_EQ(d.cboState->itemText(0), QStringLiteral("maximize"));
        for (QCheckBox* box : {d.chkCaption, d.chkMaximize, d.chkMinimize, d.chkShowInTaskbar, d.chkSingle,
                               d.chksysmenu})
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
        // Command2 inserts the page; with nothing changed it equals generateHTA of default fields.
        d.Command2->click();
    });
    HTA::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), generateHTA(HTAFields{}));
    // After this insertion the active form's Saver flag is false.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(HTA, TypedValuesAndSwitchesReachTheElement)
{
    Session s;
    s.onShow<HTA>([](HTA& d) {
        d.txtName->setText(QStringLiteral("Notes"));
        // Emptying the editable border box drops the border attribute altogether.
        d.cboBorder->setEditText(QString());
        d.cboState->setEditText(QStringLiteral("fullscreen"));
        d.chkSingle->setChecked(false);
        d.Command2->click();
    });
    HTA::showModalAndUnload();
    EXPECT_TRUE(s.text().contains(QStringLiteral(
        R"(<HTA:APPLICATION ID=oHTA applicationname="Notes" borderstyle="normal" windowstate="fullscreen" caption="yes" maximizebutton="yes" minimizebutton="yes" showintaskbar="yes" singleinstance="no" sysmenu="yes">)")))
        << s.text().toStdString();
    EXPECT_TRUE(s.text().contains(QStringLiteral("<title>Notes</title>")));
}

TEST(HTA, FindPutsTheFullPathAndCancelInsertsNothing)
{
    Session s;
    platform::ScriptedDialogs answers;
    const QString icon = s.site + QStringLiteral("/icons/app.ico");
    // The first Find gets the icon path and the second gets an empty list, as if the picker were
    // cancelled; the box keeps the earlier path.
    answers.openResults << QStringList{icon} << QStringList{};
    s.onShow<HTA>([&](HTA& d) {
        d.Command3->click();
        EXPECT_EQ(d.txtIcon->text(), icon);
        d.Command3->click();
        EXPECT_EQ(d.txtIcon->text(), icon);
        d.Command1->click();
    });
    HTA::showModalAndUnload();
    // Both requests are recorded; the first shows the icon filter and that the picker starts in
    // the session's site folder.
    ASSERT_EQ(answers.fileRequests.size(), 2);
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("(Icon Files) *.ico|*.ico"));
    EXPECT_EQ(answers.fileRequests[0].folder, s.site);
    EXPECT_EQ(s.text(), QString());
}
