/*
 * Tests the background sound dialog by driving its controls and buttons directly while a
 * dialogtest::Session stands in for the editor and the platform dialogs. The first test fills the
 * controls of one tab while the dialog shows, presses OK through Command1_Click and compares the
 * tag written into an empty document. The Find and colour button tests queue answers in
 * platform::ScriptedDialogs and read back the boxes those answers fill. The last test presses
 * Cancel and checks that the document text is left alone.
 */
#include "dialogs/frmSound.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(frmSound, ToolsEntryWritesTheShowingPage)
{
    // One run of the dialog: `fill` sets controls while the dialog is showing, and `expect` is the
    // whole document text afterwards.
    struct Case {
        const char* name;
        std::function<void(frmSound&)> fill;
        const char* expect;
    };
    const Case cases[] = {
        {"ok at once", [](frmSound&) {}, R"(<bgsound src="" loop="INFINITE">)"},
        {"loop cleared", [](frmSound& d) { d.Combo1->setCurrentText(QString()); }, R"(<bgsound src="">)"},
        {"embed, nothing ticked",
         [](frmSound& d) {
             d.TabStrip1->setCurrentIndex(1);
             d.txtEMSource->setText(QStringLiteral("x.wav"));
         },
         R"(<embed src="x.wav" autostart="false" hidden="false">)"},
        {"embed, start ticked",
         [](frmSound& d) {
             d.TabStrip1->setCurrentIndex(1);
             d.chkEMStart->setChecked(true);
         },
         R"(<embed src="" autostart="true" hidden="false">)"},
        {"audioscope from list boxes",
         [](frmSound& d) {
             // Text1 is set here but is absent from the expected audioscope tag, because only the
             // selected tab's controls are written.
             d.Text1->setText(QStringLiteral("ignored.mid"));
             d.TabStrip1->setCurrentIndex(2);
             d.cboTVAlign->setCurrentText(QStringLiteral("middle"));
             d.cboTVBorder->setCurrentText(QStringLiteral("3"));
             d.txtTVHeight->setText(QStringLiteral("40"));
             // Choosing by findText selects an existing list entry, unlike the text set on the
             // other boxes.
             d.cboTVRight->setCurrentIndex(d.cboTVRight->findText(QStringLiteral("RED")));
         },
         R"(<audioscope align="middle" border="3" height="40" rightcolor="RED"></audioscope>)"},
        {"back to bgsound", [](frmSound& d) { d.TabStrip1->setCurrentIndex(2); d.TabStrip1->setCurrentIndex(0); },
         R"(<bgsound src="" loop="INFINITE">)"},
    };
    // Each case gets its own Session, so no document text or show hook carries over from the case
    // before.
    for (const Case& c : cases) {
        Session s;
        // Starting from an empty document means s.text() holds only the tag the dialog inserted.
        s.document(QString());
        // The hook runs once the menu entry has shown the dialog, and Command1_Click acts as its
        // OK button.
        s.onShow<frmSound>([&](frmSound& d) {
            c.fill(d);
            d.Command1_Click();
        });
        s.toolsItem(QStringLiteral("&Background Sound..."))->trigger();
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

TEST(frmSound, FindButtonsWriteTheNameWithoutFolder)
{
    Session s;
    // The dialog is used without being shown, and the test deletes it itself at the end.
    frmSound& d = frmSound::instance();
    platform::ScriptedDialogs answers;
    // The answers are used in order, one per file request: a file for Text1, an empty list that
    // acts as Cancel, then a file for txtEMSource.
    answers.openResults << QStringList{s.site + QStringLiteral("/song.mid")} << QStringList{}
                        << QStringList{s.site + QStringLiteral("/beep.WAV")};
    d.Command3_Click();
    d.Command3_Click();  // cancelled: the box keeps its name
    d.Command4_Click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("song.mid"));
    EXPECT_EQ(d.txtEMSource->text(), QStringLiteral("beep.WAV"));
    // The cancelled request is counted too, so each click asks for exactly one file dialog.
    ASSERT_EQ(answers.fileRequests.size(), 3);
    for (const platform::FileDialogOptions& request : answers.fileRequests) {
        EXPECT_EQ(request.folder, s.site);
        EXPECT_EQ(request.filter, QStringLiteral("Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV"));
    }
    delete &d;
}

TEST(frmSound, ColourButtonsWriteTheColourOrNothing)
{
    Session s;
    frmSound& d = frmSound::instance();
    d.cboTVRight->setCurrentText(QStringLiteral("NAVY"));
    platform::ScriptedDialogs answers;
    // The first answer goes to Command5 and fills cboTVLeft as "#00FF00". The empty second answer
    // acts as Cancel for Command6, so cboTVRight keeps "NAVY".
    answers.colors << std::optional<quint32>(0x00FF00) << std::nullopt;
    d.Command5_Click();
    d.Command6_Click();
    EXPECT_EQ(d.cboTVLeft->currentText(), QStringLiteral("#00FF00"));
    EXPECT_EQ(d.cboTVRight->currentText(), QStringLiteral("NAVY"));
    d.TabStrip1->setCurrentIndex(2);
    // Only the two colour boxes are set on the audioscope tab, so the tag carries only those two
    // attributes.
    EXPECT_EQ(generateSound(d.fields()), QStringLiteral(R"(<audioscope leftcolor="#00FF00" rightcolor="NAVY"></audioscope>)"));
    delete &d;
}

TEST(frmSound, CancelInsertsNothing)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmSound>([](frmSound& d) { d.Command2_Click(); });
    // The hook presses Cancel as soon as the modal dialog shows.
    frmSound::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
}
