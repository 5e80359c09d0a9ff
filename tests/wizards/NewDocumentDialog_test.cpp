/*
 * Tests the New... launcher. It is a panel of caption and icon labels that itemOf maps to Item
 * values, and clicking either label of a pair makes a new document. Wizard items then open their
 * wizard on that new, empty document. runLauncher installs a show hook that sees every dialog. It
 * clicks the chosen control on the launcher, then notes the active document and its text under
 * each later dialog before running or rejecting it. Tests check how many documents are open, that
 * the earlier document keeps its text, and what each item leaves behind.
 */
#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/TableOfContentsDialog.h"
#include "tests/support/DialogSession.h"
#include "wizards/ColumnsFirstFrameWizard.h"
#include "wizards/FrameBuilderDialog.h"
#include "wizards/HtmlApplicationDialog.h"
#include "wizards/NewDocumentDialog.h"
#include "wizards/NewSkeletons.h"
#include "wizards/QuickStartDialog.h"
#include "wizards/ResumeDialog.h"
#include "wizards/SlideShowDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// What the person sees after choosing an item: the windows that came up
// after the launcher, and the document that was active under each.
struct LauncherRun {
    // Class names come from the meta object, so a wizard is identified by its class name.
    QStringList shown;              // class names, launcher first
    // Captured before inWizard runs, so each entry is the document a wizard opened on.
    QList<DocumentWindow*> activeUnder;  // per window after the launcher
    QStringList textUnder;          // the active document's text per window
};

// Opens the launcher and clicks `control` (picked from the launcher); every
// later window runs `inWizard`, or is cancelled when none is given.
LauncherRun runLauncher(Session& s, std::function<QWidget*(NewDocumentDialog&)> control,
                std::function<void(QDialog&)> inWizard = nullptr)
{
    LauncherRun run;
    // Every dialog shown during the call passes through this hook.
    dialogs::setShowHook([&](QDialog& d) {
        run.shown << QString::fromLatin1(d.metaObject()->className());
        if (auto* launcher = qobject_cast<NewDocumentDialog*>(&d)) {
            // The controls are labels, which have no click(), so a real mouse click is sent.
            QTest::mouseClick(control(*launcher), Qt::LeftButton);
            return;
        }
        // Reached only for dialogs after the launcher, so activeUnder and textUnder line up with
        // shown minus its first entry.
        run.activeUnder << s.w->activeDocumentWindow();
        run.textUnder << s.editor().Text();
        if (inWizard)
            inWizard(d);
        else
            d.reject();
    });
    // run is filled by the hook during this call.
    NewDocumentDialog::showModalAndUnload();
    return run;
}

// A fresh Session starts with one open document, as CancelMakesNoDocument shows.
int openDocuments(const Session& s) { return int(s.w->openDocumentCount()); }

} // namespace

// Built without a Session, since only labels and the item mapping are checked.
TEST(NewDocumentDialog, ItemsAndTheirPlaces)
{
    NewDocumentDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("New..."));
    EXPECT_EQ(d.cancelButton->text(), QStringLiteral("&Cancel"));
    const struct {
        QLabel* label;
        QLabel* icon;
        const char* caption;
        NewDocumentDialog::Item item;
    } items[] = {
        {d.blankDocumentCaptionLabel, d.blankDocumentIconLabel, "Blank Document", NewDocumentDialog::Item::Blank},
        {d.structuralTagsCaptionLabel, d.structuralTagsIconLabel, "Structural Tags", NewDocumentDialog::Item::Structural},
        {d.quickstartWizardCaptionLabel, d.quickstartWizardIconLabel, "Quickstart Wizard", NewDocumentDialog::Item::QuickStart},
        {d.frameBuilderCaptionLabel, d.frameBuilderIconLabel, "Frame Builder", NewDocumentDialog::Item::FrameBuilder},
        {d.tableOfContentsCaptionLabel, d.tableOfContentsIconLabel, "Table of Contents", NewDocumentDialog::Item::TableOfContents},
        {d.resumeWizardCaptionLabel, d.resumeWizardIconLabel, "Resume Wizard", NewDocumentDialog::Item::Resume},
        {d.slideShowWizardCaptionLabel, d.slideShowWizardIconLabel, "Slide Show Wizard", NewDocumentDialog::Item::SlideShow},
        {d.htmlApplicationCaptionLabel, d.htmlApplicationIconLabel, "HTML Application", NewDocumentDialog::Item::HtmlApplication},
        {d.externalStyleSheetCaptionLabel, d.externalStyleSheetIconLabel, "External Style Sheet", NewDocumentDialog::Item::StyleSheet},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.label->text(), QString::fromUtf8(i.caption));
        // Caption and icon of a pair map to the same Item.
        EXPECT_EQ(d.itemOf(i.label), i.item) << i.caption;
        EXPECT_EQ(d.itemOf(i.icon), i.item) << i.caption;
        EXPECT_EQ(i.label->parentWidget(), d.itemsPanel);
    }
    // Anything that is not an item label, null included, maps to None.
    EXPECT_EQ(d.itemOf(d.cancelButton), NewDocumentDialog::Item::None);
    EXPECT_EQ(d.itemOf(nullptr), NewDocumentDialog::Item::None);
}

TEST(NewDocumentDialog, CancelMakesNoDocument)
{
    Session s;
    bool shown = false;
    // Only the launcher is expected to appear here; its cancel button is clicked.
    dialogs::setShowHook([&](QDialog& d) {
        if (auto* launcher = qobject_cast<NewDocumentDialog*>(&d)) {
            shown = true;
            launcher->cancelButton->click();
        }
    });
    NewDocumentDialog::showModalAndUnload();
    EXPECT_TRUE(shown);
    EXPECT_EQ(openDocuments(s), 1);
    // The close box does the same.
    dialogs::setShowHook([](QDialog& d) { d.close(); });
    NewDocumentDialog::showModalAndUnload();
    EXPECT_EQ(openDocuments(s), 1);
}

TEST(NewDocumentDialog, BlankDocumentFromTheCaptionOrTheIcon)
{
    Session s;
    DocumentWindow* first = s.w->activeDocumentWindow();
    s.document(QStringLiteral("kept"));
    const struct {
        const char* name;
        std::function<QWidget*(NewDocumentDialog&)> control;
    } cases[] = {
        {"caption", [](NewDocumentDialog& d) { return d.blankDocumentCaptionLabel; }},
        {"icon", [](NewDocumentDialog& d) { return d.blankDocumentIconLabel; }},
    };
    // Each case adds one document, so the count goes from 1 to 2 and then to 3.
    int expected = 1;
    for (const auto& c : cases) {
        const LauncherRun run = runLauncher(s, c.control);
        // Blank Document opens no wizard; only the launcher was shown.
        EXPECT_EQ(run.shown, QStringList{"NewDocumentDialog"}) << c.name;
        EXPECT_EQ(openDocuments(s), ++expected) << c.name;
        DocumentWindow* made = s.w->activeDocumentWindow();
        EXPECT_NE(made, first);
        EXPECT_EQ(made->sourceEditor->Text(), QString());
        // The new document's caption is "New " followed by the current NewNum.
        EXPECT_EQ(made->caption(), QStringLiteral("New ") + QString::number(s.w->NewNum)) << c.name;
    }
    // Making new documents never touches the one that was active before.
    EXPECT_EQ(first->sourceEditor->Text(), QStringLiteral("kept"));
}

TEST(NewDocumentDialog, StructuralTagsGoInAsOneUndoStep)
{
    Session s;
    s.document(QStringLiteral("other"));
    const LauncherRun run = runLauncher(s, [](NewDocumentDialog& d) { return d.structuralTagsIconLabel; });
    EXPECT_EQ(run.shown, QStringList{"NewDocumentDialog"});
    EXPECT_EQ(openDocuments(s), 2);
    EXPECT_EQ(s.text(), structuralSkeleton());
    // Eight CRLFs make nine lines in the structural skeleton.
    EXPECT_EQ(s.text().count(QStringLiteral("\r\n")), 8);
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    // One undo empties the document, so the whole skeleton went in as a single step.
    s.w->onUndoTriggered();
    EXPECT_EQ(s.text(), QString());
}

TEST(NewDocumentDialog, EachWizardOpensOnItsOwnNewDocument)
{
    const struct {
        const char* name;
        std::function<QWidget*(NewDocumentDialog&)> control;
        const char* window;
    } cases[] = {
        {"Quickstart Wizard", [](NewDocumentDialog& d) { return d.quickstartWizardCaptionLabel; }, "QuickStartDialog"},
        {"Table of Contents", [](NewDocumentDialog& d) { return d.tableOfContentsIconLabel; }, "TableOfContentsDialog"},
        {"Resume Wizard", [](NewDocumentDialog& d) { return d.resumeWizardCaptionLabel; }, "ResumeDialog"},
        {"Slide Show Wizard", [](NewDocumentDialog& d) { return d.slideShowWizardIconLabel; }, "SlideShowDialog"},
        {"HTML Application", [](NewDocumentDialog& d) { return d.htmlApplicationCaptionLabel; }, "HtmlApplicationDialog"},
        {"External Style Sheet", [](NewDocumentDialog& d) { return d.externalStyleSheetCaptionLabel; }, "StyleSheetEditorDialog"},
    };
    // Each case gets its own Session so the document counts start again from one.
    for (const auto& c : cases) {
        Session s;
        s.document(QStringLiteral("other"));
        DocumentWindow* first = s.w->activeDocumentWindow();
        const LauncherRun run = runLauncher(s, c.control);
        ASSERT_EQ(run.shown, (QStringList{"NewDocumentDialog", c.window})) << c.name;
        EXPECT_NE(run.activeUnder[0], first) << c.name;
        // Each wizard sees the new, empty document, not the earlier one.
        EXPECT_EQ(run.textUnder[0], QString()) << c.name;
        // Cancelling the wizard leaves the new document open and empty.
        EXPECT_EQ(openDocuments(s), 2) << c.name;
        EXPECT_EQ(s.w->activeDocumentWindow(), run.activeUnder[0]) << c.name;
        EXPECT_EQ(s.text(), QString()) << c.name;
        EXPECT_EQ(first->sourceEditor->Text(), QStringLiteral("other")) << c.name;
    }
}

TEST(NewDocumentDialog, ExternalStyleSheetOpensTheFullSheetWithoutStyleTags)
{
    Session s;
    // Each flag starts opposite to its expected value, so a hook that never ran would fail.
    bool full = false, inlinePanel = true, inTag = true, withoutStyle = false;
    runLauncher(
        s, [](NewDocumentDialog& d) { return d.externalStyleSheetIconLabel; },
        [&](QDialog& d) {
            auto& css = static_cast<StyleSheetEditorDialog&>(d);
            // isVisibleTo judges visibility within the dialog, which holds even though the dialog
            // itself is handled by the hook.
            full = css.fullSheetPanel->isVisibleTo(&css);
            inlinePanel = css.inlineSheetPanel->isVisibleTo(&css);
            inTag = css.inTagPanel->isVisibleTo(&css);
            withoutStyle = css.withoutStyleTagsRadio->isChecked();
            css.reject();
        });
    EXPECT_TRUE(full);
    EXPECT_FALSE(inlinePanel);
    EXPECT_FALSE(inTag);
    EXPECT_TRUE(withoutStyle);
}

TEST(NewDocumentDialog, WizardOutputLandsInTheNewDocument)
{
    Session s;
    s.document(QStringLiteral("other"));
    DocumentWindow* first = s.w->activeDocumentWindow();
    runLauncher(
        s, [](NewDocumentDialog& d) { return d.htmlApplicationCaptionLabel; },
        [](QDialog& d) {
            // The HTML Application item opens HtmlApplicationDialog, so the cast matches the
            // dialog shown.
            auto& hta = static_cast<HtmlApplicationDialog&>(d);
            hta.applicationNameEdit->setText(QStringLiteral("App"));
            hta.okButton->click();
        });
    EXPECT_NE(s.w->activeDocumentWindow(), first);
    EXPECT_TRUE(s.text().contains(QStringLiteral("<title>App</title>")));
    EXPECT_EQ(first->sourceEditor->Text(), QStringLiteral("other"));
}

TEST(NewDocumentDialog, FrameBuilderStartsOnTheFramesetSkeleton)
{
    Session s;
    s.document(QStringLiteral("other"));
    const LauncherRun run = runLauncher(s, [](NewDocumentDialog& d) { return d.frameBuilderCaptionLabel; });
    ASSERT_EQ(run.shown, (QStringList{"NewDocumentDialog", "FrameBuilderDialog"}));
    // The frameset skeleton is already written when FrameBuilderDialog appears.
    EXPECT_EQ(run.textUnder[0], framesetSkeleton());
    // Cancelled: the skeleton stays, with the caret on the middle empty line
    // between the head and the body.
    EXPECT_EQ(openDocuments(s), 2);
    const QString text = s.text();
    EXPECT_EQ(text, framesetSkeleton());
    // SelStart is the caret's offset in the text.
    const qsizetype caret = s.editor().SelStart();
    // Text before the caret ends with "</head>", CRLF, then an empty line; the text after it
    // starts with two more line ends. So the caret sits on the middle of three empty lines.
    EXPECT_EQ(text.left(caret), QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                                               "\"DTD/xhtml1-frameset.dtd\">\r\n"
                                               "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                               "<head xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                               "<title>Title Goes Here</title>\r\n</head>\r\n\r\n"));
    EXPECT_EQ(text.mid(caret), QStringLiteral("\r\n\r\n<body>\r\n&nbsp\r\n</body>\r\n</html>"));
    // The skeleton was written without an undo step, but a close still asks.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(NewDocumentDialog, FrameBuilderWritesItsFramesetOntoTheMiddleEmptyLine)
{
    Session s;
    runLauncher(
        s, [](NewDocumentDialog& d) { return d.frameBuilderIconLabel; },
        [](QDialog& d) {
            // The first dialog moves on with Next. The following FrameWizard gets a group count of
            // 1 and two Next clicks.
            if (auto* first = qobject_cast<FrameBuilderDialog*>(&d)) {
                first->onNextClicked();
            } else if (auto* editor = qobject_cast<FrameWizard*>(&d)) {
                editor->groupCountEdit->setText(QStringLiteral("1"));
                editor->onNextClicked();
                editor->onNextClicked();
            }
        });
    // The frame builder ends its text with a line end, so the empty lines
    // around it stay: one above, two below.
    const QStringList lines = s.text().split(QStringLiteral("\r\n"));
    // The skeleton's 12 lines plus the one added by the frameset's own line end give 13.
    ASSERT_EQ(lines.size(), 13) << s.text().toStdString();
    EXPECT_EQ(lines[4], QStringLiteral("</head>"));
    EXPECT_EQ(lines[5], QString());
    // The frame line replaces the caret's empty line, and it sits between one empty line above and
    // two below.
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("<frame src=\"\" name=\"Row1Col1\" "))) << lines[6].toStdString();
    EXPECT_EQ(lines.mid(7), (QStringList{"", "", "<body>", "&nbsp", "</body>", "</html>"}));
}
