/*
 * Tests the sound dialog, which writes one tag for whichever tab-bar page is showing: page 0
 * writes bgsound, page 1 writes embed and page 2 writes audioscope. The table-driven cases fill
 * widgets from the session's onShow hook and then call the OK handler. The find and colour buttons
 * are driven through scripted platform dialogs, which hand back queued answers in order and record
 * each file request.
 */
#include "dialogs/SoundDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(SoundDialog, ToolsEntryWritesTheShowingPage)
{
    struct Case {
        const char* name;
        std::function<void(SoundDialog&)> fill;
        const char* expect;
    };
    // The defaults alone give a bgsound with an empty src and loop INFINITE. Clearing the loop
    // combo drops the loop attribute. Switching to page 2 and back to page 0 gives the default
    // bgsound again, so only the showing page counts.
    const Case cases[] = {
        {"ok at once", [](SoundDialog&) {}, R"(<bgsound src="" loop="INFINITE">)"},
        {"loop cleared", [](SoundDialog& d) { d.loopCombo->setCurrentText(QString()); }, R"(<bgsound src="">)"},
        {"embed, nothing ticked",
         [](SoundDialog& d) {
             d.pageTabBar->setCurrentIndex(1);
             d.embedSourceEdit->setText(QStringLiteral("x.wav"));
         },
         R"(<embed src="x.wav" autostart="false" hidden="false">)"},
        {"embed, start ticked",
         [](SoundDialog& d) {
             d.pageTabBar->setCurrentIndex(1);
             d.startOnLoadCheck->setChecked(true);
         },
         R"(<embed src="" autostart="true" hidden="false">)"},
        {"audioscope from list boxes",
         [](SoundDialog& d) {
             // The background-sound source is set, but page 2 is showing, so only audioscope
             // attributes are written and "ignored.mid" never appears.
             d.sourceEdit->setText(QStringLiteral("ignored.mid"));
             d.pageTabBar->setCurrentIndex(2);
             d.alignmentCombo->setCurrentText(QStringLiteral("middle"));
             d.borderCombo->setCurrentText(QStringLiteral("3"));
             d.heightEdit->setText(QStringLiteral("40"));
             // The colour is picked by index through findText, choosing an existing list entry
             // rather than typed text.
             d.rightColorCombo->setCurrentIndex(d.rightColorCombo->findText(QStringLiteral("RED")));
         },
         R"(<audioscope align="middle" border="3" height="40" rightcolor="RED"></audioscope>)"},
        {"back to bgsound", [](SoundDialog& d) { d.pageTabBar->setCurrentIndex(2); d.pageTabBar->setCurrentIndex(0); },
         R"(<bgsound src="" loop="INFINITE">)"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh session, so fields set in one case do not carry into the next.
        Session s;
        s.document(QString());
        s.onShow<SoundDialog>([&](SoundDialog& d) {
            c.fill(d);
            d.onOkClicked();
        });
        // The menu text keeps its "&" accelerator marker, so the lookup must include it.
        s.toolsItem(QStringLiteral("&Background Sound..."))->trigger();
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

TEST(SoundDialog, FindButtonsWriteTheNameWithoutFolder)
{
    Session s;
    SoundDialog& d = SoundDialog::instance();
    platform::ScriptedDialogs answers;
    // Three queued answers serve the three button presses in order. The empty list stands for a
    // cancelled picker.
    answers.openResults << QStringList{s.site + QStringLiteral("/song.mid")} << QStringList{}
                        << QStringList{s.site + QStringLiteral("/beep.WAV")};
    d.onFindSourceClicked();
    d.onFindSourceClicked();  // cancelled: the box keeps its name
    d.onFindEmbedSourceClicked();
    // Only the file name is written: the site folder is dropped and the extension keeps its case
    // as given.
    EXPECT_EQ(d.sourceEdit->text(), QStringLiteral("song.mid"));
    EXPECT_EQ(d.embedSourceEdit->text(), QStringLiteral("beep.WAV"));
    ASSERT_EQ(answers.fileRequests.size(), 3);
    for (const platform::FileDialogOptions& request : answers.fileRequests) {
        // Every request, the cancelled one included, opens in the site folder with the same
        // sound-file filter.
        EXPECT_EQ(request.folder, s.site);
        EXPECT_EQ(request.filter, QStringLiteral("Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV"));
    }
    delete &d;
}

TEST(SoundDialog, ColourButtonsWriteTheColourOrNothing)
{
    Session s;
    SoundDialog& d = SoundDialog::instance();
    d.rightColorCombo->setCurrentText(QStringLiteral("NAVY"));
    platform::ScriptedDialogs answers;
    // The first colour request gets a value; the second gets nullopt, standing for a cancelled
    // picker.
    answers.colors << std::optional<quint32>(0x00FF00) << std::nullopt;
    d.onLeftColorClicked();
    d.onRightColorClicked();
    // A chosen colour is written as "#" plus six uppercase hex digits. A cancelled pick leaves the
    // combo's earlier "NAVY" in place.
    EXPECT_EQ(d.leftColorCombo->currentText(), QStringLiteral("#00FF00"));
    EXPECT_EQ(d.rightColorCombo->currentText(), QStringLiteral("NAVY"));
    d.pageTabBar->setCurrentIndex(2);
    // fields() and generateSound can be called without OK to read the tag that the showing page
    // would produce.
    EXPECT_EQ(generateSound(d.fields()), QStringLiteral(R"(<audioscope leftcolor="#00FF00" rightcolor="NAVY"></audioscope>)"));
    delete &d;
}

TEST(SoundDialog, CancelInsertsNothing)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<SoundDialog>([](SoundDialog& d) { d.onCancelClicked(); });
    // Cancel closes without writing, so the selected "keep" stays and the document stays
    // unmodified.
    SoundDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}
