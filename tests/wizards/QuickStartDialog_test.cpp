/*
 * Tests the QuickStart page wizard through a Session: a handler queued with onShow fills fields,
 * switches tabs and presses OK or Cancel. The test then checks what went into the active document.
 * The page is an XHTML Transitional skeleton whose <body> line carries the colour, margin and
 * background settings, so most checks compare that line or the whole default page. Each opening
 * must start from the defaults, and file and colour choosers are answered by a
 * platform::ScriptedDialogs set up before the dialog opens.
 */
#include "wizards/QuickStartDialog.h"
#include "dialogs/DialogPickers.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// The page that OK writes when nothing is changed, with CRLF line ends and two empty lines inside
// the body.
const QString kFreshPage = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
    "<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n\r\n\r\n</body>\r\n</html>");

// Returns the first CRLF-separated line that starts with <body, or an empty string when there is
// none.
QString bodyLine(const QString& text)
{
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("<body")))
            return line;
    return QString();
}

} // namespace

TEST(QuickStartDialog, ToolsEntryAndPaletteItemInsertTheFreshPage)
{
    Session s;
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        // The title begins with a space and is pinned as it stands.
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" QuickStart"));
        d.onOkClicked();
        EXPECT_FALSE(d.isVisible());
    });
    s.toolsItem(QStringLiteral("&Quickstart..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), kFreshPage);
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    // Whatever the document holds, the page goes in at the caret.
    s.document(QStringLiteral("before|after"), QStringLiteral("|"));
    // The first entry of this menu opens the same wizard; the handler set above is still installed
    // and presses OK again.
    s.w->onNonCodingToolsMenuItemTriggered(0);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("before") + kFreshPage + QStringLiteral("after"));
}

TEST(QuickStartDialog, EveryOpeningStartsFromTheDefaults)
{
    Session s;
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        // One field is changed on each of three pages before cancelling.
        d.titleEdit->setText(QStringLiteral("Kept?"));
        d.transitionCheck->click();
        d.transitionCombo->setCurrentIndex(7);
        d.pageTabBar->setCurrentIndex(2);
        d.onCancelClicked();
    });
    QuickStartDialog::showModalAndUnload();
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        EXPECT_EQ(d.titleEdit->text(), QString());
        EXPECT_EQ(d.documentTypeCombo->currentText(), quickStartDefaultDocType());
        // Seven document types; the transition list starts on its second entry, whose text ends in
        // a space.
        EXPECT_EQ(d.documentTypeCombo->count(), 7);
        EXPECT_EQ(d.transitionCombo->currentIndex(), 1);
        EXPECT_EQ(d.transitionCombo->currentText(), QStringLiteral("Box in "));
        EXPECT_EQ(d.refreshSecondsEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(dialogs::shownPage(d.pages), 0);
        // All five colour boxes start empty, each with sixteen entries to choose from.
        for (QComboBox* box : {d.textColorCombo, d.linkColorCombo, d.visitedLinkColorCombo, d.backgroundColorCombo,
                               d.activeLinkColorCombo}) {
            EXPECT_EQ(box->currentText(), QString());
            EXPECT_EQ(box->count(), 16);
        }
        // Fields behind unticked boxes start hidden, and the watermark box is disabled while no
        // background image is set.
        for (QWidget* hidden : {static_cast<QWidget*>(d.styleSheetEdit), static_cast<QWidget*>(d.findStyleSheetButton),
                                static_cast<QWidget*>(d.refreshUrlEdit), static_cast<QWidget*>(d.transitionCombo)})
            EXPECT_TRUE(hidden->isHidden());
        EXPECT_FALSE(d.watermarkCheck->isEnabled());
        d.onCancelClicked();
    });
    QuickStartDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(QuickStartDialog, TicksShowTheirFields)
{
    Session s;
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        // Exactly one page shows for whichever tab is current.
        for (int tab : {3, 1, 2}) {
            d.pageTabBar->setCurrentIndex(tab);
            EXPECT_EQ(dialogs::shownPage(d.pages), tab);
            int showing = 0;
            for (QWidget* page : d.pages)
                showing += page->isHidden() ? 0 : 1;
            EXPECT_EQ(showing, 1);
        }
        // Each tick toggles its fields and a second click hides them again; the style sheet tick
        // shows or hides both the box and its Find button.
        d.refreshGotoCheck->click();
        EXPECT_FALSE(d.refreshUrlEdit->isHidden());
        d.refreshGotoCheck->click();
        EXPECT_TRUE(d.refreshUrlEdit->isHidden());
        d.transitionCheck->click();
        EXPECT_FALSE(d.transitionCombo->isHidden());
        d.linkedStylesheetCheck->click();
        EXPECT_FALSE(d.styleSheetEdit->isHidden());
        EXPECT_FALSE(d.findStyleSheetButton->isHidden());
        d.linkedStylesheetCheck->click();
        EXPECT_TRUE(d.styleSheetEdit->isHidden());
        EXPECT_TRUE(d.findStyleSheetButton->isHidden());
        d.onCancelClicked();
    });
    QuickStartDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(QuickStartDialog, WatermarkCountsOnlyWithABackgroundImage)
{
    struct Case {
        const char* name;
        QStringList images;  // typed into the box in turn
        const char* body;
    };
    const Case cases[] = {
        {"with image", {"b.gif"}, R"(<body background="b.gif" bgproperties="fixed">)"},
        {"image typed then cleared", {"b.gif", ""}, "<body>"},
    };
    for (const Case& c : cases) {
        Session s;
        s.onShow<QuickStartDialog>([&](QuickStartDialog& d) {
            // An image is typed first so the watermark box can be ticked, then the case's images
            // are typed. The tick stays set even after the image is cleared.
            d.backgroundImageEdit->setText(QStringLiteral("x"));
            d.watermarkCheck->setChecked(true);
            for (const QString& image : c.images)
                d.backgroundImageEdit->setText(image);
            // The box is enabled exactly when an image name is present.
            EXPECT_EQ(d.watermarkCheck->isEnabled(), !d.backgroundImageEdit->text().isEmpty()) << c.name;
            d.onOkClicked();
        });
        QuickStartDialog::showModalAndUnload();
        // A cleared image drops both attributes, even with the watermark still ticked.
        EXPECT_EQ(bodyLine(s.text()), QString::fromUtf8(c.body)) << c.name;
    }
}

TEST(QuickStartDialog, ColourNamesAndChosenColoursReachSamplesAndBody)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    // Answers for three chooser calls, the middle one a cancel. Values come in blue-green-red
    // order, so 0x0000FF appears as #FF0000.
    dialogs.colors = {0x00FF00 /* green */, std::nullopt, 0x0000FF /* red */};
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        d.pageTabBar->setCurrentIndex(1);
        // A name chosen from the list recolours the sample; a typed one does not.
        d.textColorCombo->setCurrentIndex(8);
        // Entry 8 is NAVY, as the body line below shows, and the sample turns 0, 0, 128.
        d.onColorListActivated(d.textColorCombo, 8);
        EXPECT_EQ(d.textSampleLabel->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Typed text leaves the link sample at its starting blue, yet it still goes into the body
        // as link="RED".
        d.linkColorCombo->setEditText(QStringLiteral("RED"));
        EXPECT_EQ(d.linkSampleLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        d.backgroundColorButton->click();  // background: green
        EXPECT_EQ(d.backgroundColorCombo->currentText(), QStringLiteral("#00FF00"));
        EXPECT_EQ(d.samplePanel->palette().color(QPalette::Window), QColor(0, 255, 0));
        // The visited-link sample keeps its starting colour.
        d.visitedLinkColorButton->click();  // cancelled: nothing changes
        EXPECT_EQ(d.visitedLinkColorCombo->currentText(), QString());
        EXPECT_EQ(d.visitedLinkSampleLabel->palette().color(QPalette::WindowText), QColor(192, 0, 192));
        d.activeLinkColorButton->click();  // active link: red
        EXPECT_EQ(d.activeLinkColorCombo->currentText(), QStringLiteral("#FF0000"));
        EXPECT_EQ(d.activeLinkSampleLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        d.onOkClicked();
    });
    QuickStartDialog::showModalAndUnload();
    // The chooser starts black, then on the last colour chosen, not a cancelled one.
    EXPECT_EQ(dialogs.colorStarts, (QList<quint32>{0, 0x00FF00, 0x00FF00}));
    // The visited-link colour stayed empty, so no attribute for it appears.
    EXPECT_EQ(bodyLine(s.text()), QStringLiteral(R"(<body text="NAVY" link="RED" alink="#FF0000" bgcolor="#00FF00">)"));
}

TEST(QuickStartDialog, FindButtonsWriteTheBareFileName)
{
    struct Case {
        const char* name;
        std::function<QPushButton*(QuickStartDialog&)> button;
        std::function<QLineEdit*(QuickStartDialog&)> box;
        const char* filter;
    };
    const Case cases[] = {
        {"style sheet", [](QuickStartDialog& d) { return d.findStyleSheetButton; },
         [](QuickStartDialog& d) { return d.styleSheetEdit; }, "Style Sheet Files (*.CSS)|*.CSS"},
        {"background", [](QuickStartDialog& d) { return d.findBackgroundImageButton; },
         [](QuickStartDialog& d) { return d.backgroundImageEdit; }, "All Files (*.*)|*.*"},
        {"credits", [](QuickStartDialog& d) { return d.findCreditsPageButton; },
         [](QuickStartDialog& d) { return d.creditsPageEdit; }, "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {"instructions", [](QuickStartDialog& d) { return d.findInstructionsPageButton; },
         [](QuickStartDialog& d) { return d.instructionsPageEdit; }, "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {"logo", [](QuickStartDialog& d) { return d.findGraphicalLogoButton; },
         [](QuickStartDialog& d) { return d.graphicalLogoEdit; }, "All Files (*.*)|*.*"},
    };
    for (const Case& c : cases) {
        Session s;
        platform::ScriptedDialogs dialogs;
        // One pick from a folder with a space in its name, then a cancel.
        dialogs.openResults = {{s.site + QStringLiteral("/sub dir/pick.me")}, {}};
        s.onShow<QuickStartDialog>([&](QuickStartDialog& d) {
            c.button(d)->click();
            // Only the bare file name is written, and the later cancel keeps it.
            EXPECT_EQ(c.box(d)->text(), QStringLiteral("pick.me")) << c.name;
            c.button(d)->click();  // cancelled
            EXPECT_EQ(c.box(d)->text(), QStringLiteral("pick.me")) << c.name;
            d.onCancelClicked();
        });
        QuickStartDialog::showModalAndUnload();
        // Both presses asked for a file; the first request shows each button's own filter and the
        // site folder as the start.
        ASSERT_EQ(dialogs.fileRequests.size(), 2) << c.name;
        EXPECT_EQ(dialogs.fileRequests[0].filter, QString::fromUtf8(c.filter)) << c.name;
        EXPECT_EQ(dialogs.fileRequests[0].folder, s.site) << c.name;
    }
}

TEST(QuickStartDialog, CancelInsertsNothingAndFocusesTheEditor)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    // Focus is taken off the editor first, so the last check shows that Cancel gives it back.
    s.w->activeDocumentWindow()->sourceEditor->clearFocus();
    s.onShow<QuickStartDialog>([](QuickStartDialog& d) {
        d.titleEdit->setText(QStringLiteral("T"));
        d.onCancelClicked();
    });
    QuickStartDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    // Lets the pending focus change be delivered before focus is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.w->activeDocumentWindow()->sourceEditor);
}

TEST(QuickStartDialog, ReturnInABoxKeepsTheWizardOpen)
{
    // Return after the title used to press OK: the page went in before the
    // other three tabs were even seen, and the wizard keeps nothing.
    Session s;
    s.document(QString());
    bool stayedOpen = false;
    s.onShow<QuickStartDialog>([&stayedOpen](QuickStartDialog& d) {
        d.show();
        // Return is pressed in each box after typing; the result records whether the wizard stayed
        // open.
        stayedOpen = dialogtest::staysOpenThroughReturns(d, {{d.titleEdit, "Home"},
                                                             {d.leftMarginEdit, "10"},
                                                             {d.topMarginEdit, "20"}});
        // Tab 2 holds the keywords box, so entries from both pages must survive to the output.
        d.pageTabBar->setCurrentIndex(2);
        stayedOpen = stayedOpen && dialogtest::staysOpenThroughReturns(d, {{d.keywordsEdit, "cats"}});
        // OK is pressed only if the wizard is still open, so a failed check does not press a
        // hidden button.
        if (d.isVisible())
            d.okButton->click();
    });
    QuickStartDialog::showModalAndUnload();
    EXPECT_TRUE(stayedOpen);
    // The title, keywords and both margins, typed on two different tabs, all reach the page.
    EXPECT_TRUE(s.text().contains(QStringLiteral("<title>Home</title>\r\n"
                                                 "<meta http-equiv=\"Keywords\" content=\"cats\" />")))
        << s.text().toStdString();
    EXPECT_EQ(bodyLine(s.text()), QStringLiteral("<body leftmargin=\"10\" topmargin=\"20\">"));
}
