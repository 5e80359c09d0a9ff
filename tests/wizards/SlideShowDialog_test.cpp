/*
 * Tests the slide show wizard dialog, opened by `SlideShowDialog::showModalAndUnload` with the
 * steps passed to `Session::onShow` running while it is shown. The `add` helper fills the source
 * and caption boxes and clicks Add. `platform::ScriptedDialogs` records messages and supplies file
 * dialog answers in queue order. The two lists stay row for row in step: removing from one removes
 * from both. OK needs at least two entries and then inserts a whole page into the document.
 */
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "wizards/SlideShowDialog.h"
#include "tests/support/ListItems.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Fills both boxes and clicks Add, as a person would.
void add(SlideShowDialog& d, const char* source, const char* caption)
{
    d.sourceEdit->setText(QString::fromUtf8(source));
    d.captionEdit->setText(QString::fromUtf8(caption));
    d.addItemButton->click();
}

} // namespace

// An Add with either box empty shows a message and keeps what was typed; a successful Add clears
// both boxes.
TEST(SlideShowDialog, AddRefusesAnEmptyBoxAndKeepsIt)
{
    Session s;
    platform::ScriptedDialogs answers;
    s.onShow<SlideShowDialog>([](SlideShowDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Slide Show Wizard"));
        EXPECT_EQ(d.addImageBox->title(), QStringLiteral("Add Image"));
        add(d, "a.gif", "");
        add(d, "", "A");
        EXPECT_EQ(d.sourcesList->count(), 0);
        EXPECT_EQ(d.captionsList->count(), 0);
        // The second refused Add set the source box to empty, but the caption it was given is
        // still there.
        EXPECT_EQ(d.captionEdit->text(), QStringLiteral("A"));
        add(d, "a.gif", "A");
        EXPECT_EQ(testsupport::listItems(d.sourcesList), QStringList{"a.gif"});
        EXPECT_EQ(testsupport::listItems(d.captionsList), QStringList{"A"});
        EXPECT_EQ(d.sourceEdit->text(), QString());
        EXPECT_EQ(d.captionEdit->text(), QString());
        d.cancelButton->click();
    });
    // Returns after the steps call Cancel; the document stays empty.
    SlideShowDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    // One message for each refused Add.
    EXPECT_EQ(answers.messages(), (QStringList{"Both Source and Caption boxes must be filled.",
                                               "Both Source and Caption boxes must be filled."}));
    EXPECT_EQ(s.text(), QString());
}

// Selecting a row in either list selects the same row in the other, so Remove takes out both the
// source and its caption.
TEST(SlideShowDialog, SelectingInEitherListRemovesTheWholeEntry)
{
    Session s;
    s.onShow<SlideShowDialog>([](SlideShowDialog& d) {
        add(d, "1.gif", "One");
        add(d, "2.gif", "Two");
        add(d, "3.gif", "Three");
        // Selecting row 1 of the captions also moves the sources list to row 1.
        d.captionsList->setCurrentRow(1);
        EXPECT_EQ(d.sourcesList->currentRow(), 1);
        d.removeItemButton->click();
        EXPECT_EQ(testsupport::listItems(d.sourcesList), (QStringList{"1.gif", "3.gif"}));
        EXPECT_EQ(testsupport::listItems(d.captionsList), (QStringList{"One", "Three"}));
        // Nothing is selected after a removal, so another click removes nothing.
        d.removeItemButton->click();
        EXPECT_EQ(d.sourcesList->count(), 2);
        // The same pairing works from the sources side.
        d.sourcesList->setCurrentRow(1);
        EXPECT_EQ(d.captionsList->currentRow(), 1);
        d.removeItemButton->click();
        EXPECT_EQ(testsupport::listItems(d.sourcesList), QStringList{"1.gif"});
        EXPECT_EQ(testsupport::listItems(d.captionsList), QStringList{"One"});
        d.cancelButton->click();
    });
    SlideShowDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

// Find puts only the chosen file's name in the source box, without its folder. A cancelled file
// dialog changes nothing.
TEST(SlideShowDialog, FindPutsTheBareFileName)
{
    Session s;
    platform::ScriptedDialogs answers;
    // Answers for two Find clicks in order: one path, then an empty list, which acts as a
    // cancelled dialog.
    answers.openResults << QStringList{s.site + QStringLiteral("/pics/photo one.JPG")} << QStringList{};
    s.onShow<SlideShowDialog>([](SlideShowDialog& d) {
        d.findButton->click();
        EXPECT_EQ(d.sourceEdit->text(), QStringLiteral("photo one.JPG"));
        // A cancelled dialog leaves the box alone.
        d.findButton->click();
        EXPECT_EQ(d.sourceEdit->text(), QStringLiteral("photo one.JPG"));
        d.cancelButton->click();
    });
    SlideShowDialog::showModalAndUnload();
    ASSERT_EQ(answers.fileRequests.size(), 2);
    // The filter is a description and its patterns separated by '|', and the dialog starts in the
    // site folder.
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp"));
    EXPECT_EQ(answers.fileRequests[0].folder, s.site);
}

// OK with zero or one entries shows a message and stays open. With two entries it inserts a
// complete page, with captions as JavaScript string literals.
TEST(SlideShowDialog, OkNeedsTwoEntriesThenInsertsThePage)
{
    Session s;
    platform::ScriptedDialogs answers;
    bool openAfterRefusal = false;
    s.onShow<SlideShowDialog>([&](SlideShowDialog& d) {
        d.okButton->click();
        add(d, "a.gif", "A");
        d.okButton->click();
        // A refused OK leaves the dialog without an Accepted result.
        openAfterRefusal = d.result() != QDialog::Accepted;
        add(d, "b.gif", "B \"quoted\"");
        d.okButton->click();
    });
    SlideShowDialog::showModalAndUnload();
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(answers.messages(),
              (QStringList{"Two or more list entries must be made.", "Two or more list entries must be made."}));
    const QString text = s.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html PUBLIC"))) << text.toStdString();
    // The quotes typed in caption "B" come out as \" inside the Captions array.
    EXPECT_TRUE(text.contains(QStringLiteral("var Captions = new Array(\"A\", \"B \\\"quoted\\\"\")\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" if(CurrentSlide == 1)\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</body>\r\n</html>")));
    // The inserted page marks the document as changed.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

// Entries added in one opening are gone in the next, and a Cancel leaves the document empty.
TEST(SlideShowDialog, EachOpeningStartsEmpty)
{
    Session s;
    s.onShow<SlideShowDialog>([](SlideShowDialog& d) {
        add(d, "a.gif", "A");
        d.cancelButton->click();
    });
    SlideShowDialog::showModalAndUnload();
    s.onShow<SlideShowDialog>([](SlideShowDialog& d) {
        EXPECT_EQ(d.sourcesList->count(), 0);
        d.cancelButton->click();
    });
    SlideShowDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QString());
}
