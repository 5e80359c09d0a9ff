/*
 * Runs HtmlApplicationDialog in a dialogtest::Session: onShow acts on the dialog once it appears,
 * and s.text() then shows what reached the active document. OK inserts the generateHTA page, and
 * typed values and cleared checkboxes show up in the HTA:APPLICATION element. findButton asks the
 * scripted dialogs for an .ico file starting in the site folder, and cancel leaves the document
 * empty.
 */
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "wizards/HtmlApplicationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(HtmlApplicationDialog, DefaultsInsertTheSkeleton)
{
    Session s;
    s.onShow<HtmlApplicationDialog>([](HtmlApplicationDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("New HTML Application"));
        EXPECT_EQ(d.borderCombo->currentText(), QStringLiteral("thin"));
        EXPECT_EQ(d.borderCombo->count(), 4);
        EXPECT_EQ(d.borderStyleCombo->currentText(), QStringLiteral("normal"));
        EXPECT_EQ(d.windowStateCombo->currentText(), QStringLiteral("normal"));
        EXPECT_EQ(d.windowStateCombo->itemText(0), QStringLiteral("maximize"));
        // All six switches start checked, matching the default HTAFields used for the expected
        // text.
        for (QCheckBox* box : {d.windowCaptionCheck, d.maximizeButtonCheck, d.minimizeButtonCheck, d.showInTaskbarCheck,
                               d.singleInstanceCheck, d.systemMenuVisibleCheck})
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
        d.okButton->click();
    });
    HtmlApplicationDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), generateHTA(HTAFields{}));
    // The inserted page marks the document as changed, so closing it would prompt.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(HtmlApplicationDialog, TypedValuesAndSwitchesReachTheElement)
{
    Session s;
    s.onShow<HtmlApplicationDialog>([](HtmlApplicationDialog& d) {
        d.applicationNameEdit->setText(QStringLiteral("Notes"));
        // An empty border box means no border attribute, not an empty one.
        d.borderCombo->setEditText(QString());
        d.windowStateCombo->setEditText(QStringLiteral("fullscreen"));
        d.singleInstanceCheck->setChecked(false);
        d.okButton->click();
    });
    HtmlApplicationDialog::showModalAndUnload();
    EXPECT_TRUE(s.text().contains(QStringLiteral(
        R"(<HTA:APPLICATION ID=oHTA applicationname="Notes" borderstyle="normal" windowstate="fullscreen" caption="yes" maximizebutton="yes" minimizebutton="yes" showintaskbar="yes" singleinstance="no" sysmenu="yes">)")))
        << s.text().toStdString();
    EXPECT_TRUE(s.text().contains(QStringLiteral("<title>Notes</title>")));
}

TEST(HtmlApplicationDialog, FindPutsTheFullPathAndCancelInsertsNothing)
{
    Session s;
    platform::ScriptedDialogs answers;
    const QString icon = s.site + QStringLiteral("/icons/app.ico");
    // Two queued answers: a path, then an empty list that acts like a cancelled picker.
    answers.openResults << QStringList{icon} << QStringList{};
    s.onShow<HtmlApplicationDialog>([&](HtmlApplicationDialog& d) {
        d.findButton->click();
        EXPECT_EQ(d.iconEdit->text(), icon);
        d.findButton->click();
        // A cancelled picker leaves the earlier path in the box.
        EXPECT_EQ(d.iconEdit->text(), icon);
        d.cancelButton->click();
    });
    HtmlApplicationDialog::showModalAndUnload();
    // Each click makes one request; only the first is checked for filter and folder.
    ASSERT_EQ(answers.fileRequests.size(), 2);
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("(Icon Files) *.ico|*.ico"));
    EXPECT_EQ(answers.fileRequests[0].folder, s.site);
    // Cancel after two Finds still inserts nothing.
    EXPECT_EQ(s.text(), QString());
}
