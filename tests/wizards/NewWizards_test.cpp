/*
 * Drives the New... launcher end to end through dialog show hooks. Each test installs a hook and
 * calls NewWizards::showModalAndUnload; the hook clicks an item's caption or icon on the launcher,
 * then handles or cancels each window that follows. The checks cover which windows came up, which
 * document was active and what text it held when each wizard opened, how many documents the main
 * window counts afterwards, and whether the earlier document kept its text. Each test builds its
 * own Session, in which the document count starts at one.
 */
#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/TableOfContentsDialog.h"
#include "tests/dialogs/DialogSession.h"
#include "wizards/FormWizard.h"
#include "wizards/FormWizard2.h"
#include "wizards/HTA.h"
#include "wizards/NewSkeletons.h"
#include "wizards/NewWizards.h"
#include "wizards/Resumer.h"
#include "wizards/Slideshow.h"
#include "wizards/frmQuickStart.h"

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
    QStringList shown;              // class names, launcher first
    QList<DocumentWindow*> activeUnder;  // per window after the launcher
    QStringList textUnder;          // the active document's text per window
};

// Opens the launcher and clicks `control` (picked from the launcher); every
// later window runs `inWizard`, or is cancelled when none is given.
LauncherRun runLauncher(Session& s, std::function<QWidget*(NewWizards&)> control,
                std::function<void(QDialog&)> inWizard = nullptr)
{
    LauncherRun run;
    // The hook runs for every dialog shown while the launcher is up, including wizards opened by
    // the click. The launcher is recognised by its type and only gets the click. Every later
    // window is recorded before inWizard or reject touches it, so activeUnder and textUnder hold
    // the document as the wizard found it.
    dialogs::setShowHook([&](QDialog& d) {
        run.shown << QString::fromLatin1(d.metaObject()->className());
        if (auto* launcher = qobject_cast<NewWizards*>(&d)) {
            QTest::mouseClick(control(*launcher), Qt::LeftButton);
            return;
        }
        run.activeUnder << s.w->ActiveForm();
        run.textUnder << s.editor().Text();
        if (inWizard)
            inWizard(d);
        else
            d.reject();
    });
    // The tests read run as soon as this call returns. They rely on every window opened from the
    // click having been shown and handled within it.
    NewWizards::showModalAndUnload();
    return run;
}

// Parses the main window's Text5 text as the number of open documents; QString::toInt gives 0 when
// that text is not a number.
int openDocuments(const Session& s) { return s.w->Text5->text().toInt(); }

} // namespace

TEST(NewWizards, ItemsAndTheirPlaces)
{
    NewWizards d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("New..."));
    EXPECT_EQ(d.Command1->text(), QStringLiteral("&Cancel"));
    const struct {
        QLabel* label;
        QLabel* icon;
        const char* caption;
        NewWizards::Item item;
    } items[] = {
        {d.Label1, d.Picture2, "Blank Document", NewWizards::Item::Blank},
        {d.Label6, d.Picture7, "Structural Tags", NewWizards::Item::Structural},
        {d.Label2, d.Picture3, "Quickstart Wizard", NewWizards::Item::QuickStart},
        {d.Label4, d.Picture5, "Frame Builder", NewWizards::Item::FrameBuilder},
        {d.Label7, d.Picture8, "Table of Contents", NewWizards::Item::TableOfContents},
        {d.Label3, d.Picture4, "Resume Wizard", NewWizards::Item::Resume},
        {d.Label5, d.Picture6, "Slide Show Wizard", NewWizards::Item::SlideShow},
        {d.Label8, d.Picture9, "HTML Application", NewWizards::Item::HtmlApplication},
        {d.Label9, d.Picture10, "External Style Sheet", NewWizards::Item::StyleSheet},
    };
    // Each caption and its icon must map to the same Item, and every caption must sit inside
    // Picture1.
    for (const auto& i : items) {
        EXPECT_EQ(i.label->text(), QString::fromUtf8(i.caption));
        EXPECT_EQ(d.itemOf(i.label), i.item) << i.caption;
        EXPECT_EQ(d.itemOf(i.icon), i.item) << i.caption;
        EXPECT_EQ(i.label->parentWidget(), d.Picture1);
    }
    // Controls that are not items map to None, and so does null, so a click on them starts
    // nothing.
    EXPECT_EQ(d.itemOf(d.Command1), NewWizards::Item::None);
    EXPECT_EQ(d.itemOf(nullptr), NewWizards::Item::None);
}

TEST(NewWizards, CancelMakesNoDocument)
{
    Session s;
    bool shown = false;
    // Only the launcher is expected here; its Command1 carries the &Cancel caption checked in the
    // previous test.
    dialogs::setShowHook([&](QDialog& d) {
        if (auto* launcher = qobject_cast<NewWizards*>(&d)) {
            shown = true;
            launcher->Command1->click();
        }
    });
    NewWizards::showModalAndUnload();
    EXPECT_TRUE(shown);
    // Only the Session's own document remains.
    EXPECT_EQ(openDocuments(s), 1);
    // The close box does the same.
    dialogs::setShowHook([](QDialog& d) { d.close(); });
    NewWizards::showModalAndUnload();
    EXPECT_EQ(openDocuments(s), 1);
}

TEST(NewWizards, BlankDocumentFromTheCaptionOrTheIcon)
{
    Session s;
    DocumentWindow* first = s.w->ActiveForm();
    s.document(QStringLiteral("kept"));
    const struct {
        const char* name;
        std::function<QWidget*(NewWizards&)> control;
    } cases[] = {
        {"caption", [](NewWizards& d) { return d.Label1; }},
        {"icon", [](NewWizards& d) { return d.Picture2; }},
    };
    // Both cases run in one Session, so each run adds a document: two documents after the caption,
    // three after the icon.
    int expected = 1;
    for (const auto& c : cases) {
        const LauncherRun run = runLauncher(s, c.control);
        EXPECT_EQ(run.shown, QStringList{"NewWizards"}) << c.name;
        EXPECT_EQ(openDocuments(s), ++expected) << c.name;
        // The new document is empty and made active, and its caption ends in the main window's
        // current NewNum.
        DocumentWindow* made = s.w->ActiveForm();
        EXPECT_NE(made, first);
        EXPECT_EQ(made->Text1->Text(), QString());
        EXPECT_EQ(made->caption(), QStringLiteral("New ") + QString::number(s.w->NewNum)) << c.name;
    }
    // Neither run touched the document that was active before.
    EXPECT_EQ(first->Text1->Text(), QStringLiteral("kept"));
}

TEST(NewWizards, StructuralTagsGoInAsOneUndoStep)
{
    Session s;
    s.document(QStringLiteral("other"));
    // Picture7 is the Structural Tags icon. No further window opens; the skeleton goes straight
    // into a new document.
    const LauncherRun run = runLauncher(s, [](NewWizards& d) { return d.Picture7; });
    EXPECT_EQ(run.shown, QStringList{"NewWizards"});
    EXPECT_EQ(openDocuments(s), 2);
    EXPECT_EQ(s.text(), structuralSkeleton());
    // Eight CRLF pairs: one after each line before </html>.
    EXPECT_EQ(s.text().count(QStringLiteral("\r\n")), 8);
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
    // A single undo empties the document, so the skeleton went in as one undo step rather than
    // line by line.
    s.w->mnuUndoItem_Click();
    EXPECT_EQ(s.text(), QString());
}

TEST(NewWizards, EachWizardOpensOnItsOwnNewDocument)
{
    const struct {
        const char* name;
        std::function<QWidget*(NewWizards&)> control;
        const char* window;
    } cases[] = {
        {"Quickstart Wizard", [](NewWizards& d) { return d.Label2; }, "frmQuickStart"},
        {"Table of Contents", [](NewWizards& d) { return d.Picture8; }, "TableOfContentsDialog"},
        {"Resume Wizard", [](NewWizards& d) { return d.Label3; }, "Resumer"},
        {"Slide Show Wizard", [](NewWizards& d) { return d.Picture6; }, "Slideshow"},
        {"HTML Application", [](NewWizards& d) { return d.Label8; }, "HTA"},
        {"External Style Sheet", [](NewWizards& d) { return d.Label9; }, "StyleSheetEditorDialog"},
    };
    // A fresh Session per case keeps the count at two after each launch: the original document
    // plus the one made for the wizard.
    for (const auto& c : cases) {
        Session s;
        s.document(QStringLiteral("other"));
        DocumentWindow* first = s.w->ActiveForm();
        const LauncherRun run = runLauncher(s, c.control);
        ASSERT_EQ(run.shown, (QStringList{"NewWizards", c.window})) << c.name;
        // By the time the wizard appeared, a new, empty document was already active.
        EXPECT_NE(run.activeUnder[0], first) << c.name;
        EXPECT_EQ(run.textUnder[0], QString()) << c.name;
        // Cancelling the wizard leaves the new document open and empty.
        EXPECT_EQ(openDocuments(s), 2) << c.name;
        EXPECT_EQ(s.w->ActiveForm(), run.activeUnder[0]) << c.name;
        EXPECT_EQ(s.text(), QString()) << c.name;
        EXPECT_EQ(first->Text1->Text(), QStringLiteral("other")) << c.name;
    }
}

TEST(NewWizards, ExternalStyleSheetOpensTheFullSheetWithoutStyleTags)
{
    Session s;
    // Each flag starts at the value that would fail, so a hook that never ran cannot pass.
    bool full = false, inlinePanel = true, inTag = true, withoutStyle = false;
    runLauncher(
        s, [](NewWizards& d) { return d.Picture10; },
        [&](QDialog& d) {
            // The cast holds because the External Style Sheet item opens a StyleSheetEditorDialog,
            // as the previous test checks by class name.
            auto& css = static_cast<StyleSheetEditorDialog&>(d);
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

TEST(NewWizards, WizardOutputLandsInTheNewDocument)
{
    Session s;
    s.document(QStringLiteral("other"));
    DocumentWindow* first = s.w->ActiveForm();
    runLauncher(
        s, [](NewWizards& d) { return d.Label8; },
        [](QDialog& d) {
            auto& hta = static_cast<HTA&>(d);
            hta.txtName->setText(QStringLiteral("App"));
            // Clicking Command2 makes the wizard write its page; the title typed above is then
            // found in the new document.
            hta.Command2->click();
        });
    EXPECT_NE(s.w->ActiveForm(), first);
    EXPECT_TRUE(s.text().contains(QStringLiteral("<title>App</title>")));
    EXPECT_EQ(first->Text1->Text(), QStringLiteral("other"));
}

TEST(NewWizards, FrameBuilderStartsOnTheFramesetSkeleton)
{
    Session s;
    s.document(QStringLiteral("other"));
    const LauncherRun run = runLauncher(s, [](NewWizards& d) { return d.Label4; });
    ASSERT_EQ(run.shown, (QStringList{"NewWizards", "FormWizard"}));
    // Before the frame builder's window shows, the new document already holds the frameset
    // skeleton.
    EXPECT_EQ(run.textUnder[0], framesetSkeleton());
    // Cancelled: the skeleton stays, with the caret on the middle empty line
    // between the head and the body.
    EXPECT_EQ(openDocuments(s), 2);
    const QString text = s.text();
    EXPECT_EQ(text, framesetSkeleton());
    // SelStart is the caret: at the start of the middle of the three empty lines between </head>
    // and <body>.
    const qsizetype caret = s.editor().SelStart();
    EXPECT_EQ(text.left(caret), QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                                               "\"DTD/xhtml1-frameset.dtd\">\r\n"
                                               "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                               "<head xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                               "<title>Title Goes Here</title>\r\n</head>\r\n\r\n"));
    EXPECT_EQ(text.mid(caret), QStringLiteral("\r\n\r\n<body>\r\n&nbsp\r\n</body>\r\n</html>"));
    // The skeleton was written without an undo step, but a close still asks.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(NewWizards, FrameBuilderWritesItsFramesetOntoTheMiddleEmptyLine)
{
    Session s;
    runLauncher(
        s, [](NewWizards& d) { return d.Picture5; },
        [](QDialog& d) {
            // The hook serves both windows in turn. FormWizard is moved on by Command2_Click; the
            // FrameEditor that follows gets "1" in Text1 and two Command1_Click calls, after which
            // the single frame line checked below has been written.
            if (auto* first = qobject_cast<FormWizard*>(&d)) {
                first->Command2_Click();
            } else if (auto* editor = qobject_cast<FrameEditor*>(&d)) {
                editor->Text1->setText(QStringLiteral("1"));
                editor->Command1_Click();
                editor->Command1_Click();
            }
        });
    // The frame builder ends its text with a line end, so the empty lines
    // around it stay: one above, two below.
    const QStringList lines = s.text().split(QStringLiteral("\r\n"));
    // Thirteen pieces: five head lines, the empty line above, the frame line, the two empty lines
    // below, and the four body and closing lines.
    ASSERT_EQ(lines.size(), 13) << s.text().toStdString();
    EXPECT_EQ(lines[4], QStringLiteral("</head>"));
    EXPECT_EQ(lines[5], QString());
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("<frame src=\"\" name=\"Row1Col1\" "))) << lines[6].toStdString();
    EXPECT_EQ(lines.mid(7), (QStringList{"", "", "<body>", "&nbsp", "</body>", "</html>"}));
}
