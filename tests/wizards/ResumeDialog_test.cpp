/*
 * Drives the resume wizard dialog through a test session. A handler given to onShow runs while the
 * dialog is up, fills or reads its widgets and presses a button. After showModalAndUnload returns,
 * the session tells whether the handler ran and what text reached the active document. The tests
 * cover the page written on OK, Cancel writing nothing and leaving no typed text for the next
 * showing, the scroll bar that moves the form's sled, and Return in one-line boxes not closing the
 * dialog.
 */
#include "wizards/ResumeDialog.h"
#include "platform/Twips.h"
#include "tests/support/DialogSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(ResumeDialog, OkInsertsThePageWithTheFilledSections)
{
    Session s;
    s.onShow<ResumeDialog>([](ResumeDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Resume Wizard"));
        // Seven sections: the first takes a one-line box and the last a multi-line one, so
        // setSectionText fills either kind.
        ASSERT_EQ(d.sectionTitleLabels.size(), 7);
        EXPECT_EQ(d.sectionTitleLabels[1]->text(), QStringLiteral("Qualifications"));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(d.sectionEdits[0]));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(d.sectionEdits[6]));
        d.nameEdit->setText(QStringLiteral("Ann"));
        d.addressEdit->setPlainText(QStringLiteral("1 Main St.\nSpringfield"));
        // Sections are set out of order; the page still lists them by index and leaves out the
        // empty ones.
        d.setSectionText(6, QStringLiteral("On request"));
        d.setSectionText(0, QStringLiteral("A <job>"));
        d.okButton->click();
    });
    ResumeDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    const QString text = s.text();
    // The address splits at its newline, the Phone label is written even when empty, section text
    // is escaped, and each section ends with two breaks and a blank line.
    EXPECT_TRUE(text.contains(QStringLiteral("<font size=\"6\">Ann</font><br />\r\n"
                                             "1 Main St.<br />\r\nSpringfield<br />\r\nPhone: <br />\r\n<dl>\r\n"
                                             "<dt><b>Objective</b></dt>\r\n<dd>A &lt;job&gt;</dd><br><br />\r\n\r\n"
                                             "<dt><b>References</b></dt>\r\n<dd>On request</dd><br><br />\r\n\r\n"
                                             "</dl>")))
        << text.toStdString();
    // Inserting the page leaves the document marked as changed.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(ResumeDialog, CancelInsertsNothingAndNothingCarriesOver)
{
    Session s;
    s.onShow<ResumeDialog>([](ResumeDialog& d) {
        d.nameEdit->setText(QStringLiteral("Ann"));
        d.cancelButton->click();
    });
    ResumeDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QString());
    // The second showing starts with an empty name box, so nothing typed before Cancel carries
    // over.
    s.onShow<ResumeDialog>([](ResumeDialog& d) {
        EXPECT_EQ(d.nameEdit->text(), QString());
        d.cancelButton->click();
    });
    ResumeDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(ResumeDialog, ScrollBarMovesTheSledOverTheWholeForm)
{
    Session s;
    s.onShow<ResumeDialog>([](ResumeDialog& d) {
        EXPECT_EQ(d.formScrollBar->minimum(), 0);
        // At least 4320 units of travel, 100 per arrow step and 300 per page.
        EXPECT_GE(d.formScrollBar->maximum(), 4320);
        EXPECT_EQ(d.formScrollBar->singleStep(), 100);
        EXPECT_EQ(d.formScrollBar->pageStep(), 300);
        d.formScrollBar->setValue(1500);
        // 1500 units move the sled 100 pixels up, which fits scroll values read as twips at 15
        // twips to a pixel.
        EXPECT_EQ(d.formSled->y(), -100);
        // At the end of its travel the sled's bottom meets the viewport's.
        d.formScrollBar->setValue(d.formScrollBar->maximum());
        EXPECT_NEAR(d.formSled->y() + d.formSled->height(), d.formViewport->height(), 1);
        d.formScrollBar->setValue(0);
        // Back at 0, the sled returns to the top of the viewport.
        EXPECT_EQ(d.formSled->y(), 0);
        d.cancelButton->click();
    });
    ResumeDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(ResumeDialog, ReturnInAOneLineBoxKeepsTheWizardOpen)
{
    // Return used to press OK: the page went in with only the boxes filled
    // so far, and the wizard, which keeps nothing, closed.
    Session s;
    bool stayedOpen = false;
    s.onShow<ResumeDialog>([&stayedOpen](ResumeDialog& d) {
        // Shown first, so the Return presses act on a visible dialog and isVisible afterwards
        // tells whether one of them closed it.
        d.show();
        auto* objective = qobject_cast<QLineEdit*>(d.sectionEdits[0]);
        ASSERT_NE(objective, nullptr);
        // Covers the name, phone, fax and e-mail boxes and the one-line objective section.
        stayedOpen = dialogtest::staysOpenThroughReturns(d, {{d.nameEdit, "Ann"},
                                                             {d.phoneEdit, "555"},
                                                             {d.faxEdit, "556"},
                                                             {d.emailEdit, "ann@example.org"},
                                                             {objective, "A job"}});
        // If the dialog is still open, OK inserts the page so the checks below see everything
        // typed along with the Returns.
        if (d.isVisible())
            d.okButton->click();
    });
    ResumeDialog::showModalAndUnload();
    EXPECT_TRUE(stayedOpen);
    // Fax carries a label and the e-mail none; both values typed in the Return test reached the
    // page.
    EXPECT_TRUE(s.text().contains(QStringLiteral("Phone: 555<br />\r\nFax: 556<br />\r\nann@example.org<br />")))
        << s.text().toStdString();
    EXPECT_TRUE(s.text().contains(QStringLiteral("<dd>A job</dd>"))) << s.text().toStdString();
}
