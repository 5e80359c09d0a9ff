/*
 * Drives the slide-show wizard through a test Session. Each test registers an onShow callback that
 * works the dialog's controls while it is shown, then calls showModalAndUnload and checks what was
 * recorded. ScriptedDialogs records message boxes and answers file requests from queued results in
 * call order. The tests cover adding and removing entries across the two parallel lists, the Find
 * button, the two-entry rule on OK and the page that OK inserts.
 */
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "wizards/Slideshow.h"
#include "tests/support/ListItems.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Fills both boxes and presses Command4, which adds the pair as a new entry. When the add is
// refused, whatever was typed stays in the boxes.
void add(Slideshow& d, const char* source, const char* caption)
{
    d.txtSRC->setText(QString::fromUtf8(source));
    d.txtCaption->setText(QString::fromUtf8(caption));
    d.Command4->click();
}

} // namespace

TEST(Slideshow, AddRefusesAnEmptyBoxAndKeepsIt)
{
    Session s;
    platform::ScriptedDialogs answers;
    s.onShow<Slideshow>([](Slideshow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Slide Show Wizard"));
        EXPECT_EQ(d.Frame1->title(), QStringLiteral("Add Image"));
        // Either box being empty is refused with the same message, so two messages are recorded in
        // all and nothing is added. The caption typed last is still in its box afterwards.
        add(d, "a.gif", "");
        add(d, "", "A");
        EXPECT_EQ(d.List1->count(), 0);
        EXPECT_EQ(d.List2->count(), 0);
        EXPECT_EQ(d.txtCaption->text(), QStringLiteral("A"));
        // A full pair is appended to List1 and List2 together, and both boxes are cleared for the
        // next entry.
        add(d, "a.gif", "A");
        EXPECT_EQ(testsupport::listItems(d.List1), QStringList{"a.gif"});
        EXPECT_EQ(testsupport::listItems(d.List2), QStringList{"A"});
        EXPECT_EQ(d.txtSRC->text(), QString());
        EXPECT_EQ(d.txtCaption->text(), QString());
        // Command2 closes the dialog without inserting anything, so the session's text stays
        // empty.
        d.Command2->click();
    });
    Slideshow::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(answers.messages(), (QStringList{"Both Source and Caption boxes must be filled.",
                                               "Both Source and Caption boxes must be filled."}));
    EXPECT_EQ(s.text(), QString());
}

TEST(Slideshow, SelectingInEitherListRemovesTheWholeEntry)
{
    Session s;
    s.onShow<Slideshow>([](Slideshow& d) {
        add(d, "1.gif", "One");
        add(d, "2.gif", "Two");
        add(d, "3.gif", "Three");
        // The two lists move together: choosing row 1 in the caption list also selects row 1 in
        // the source list. Command5 then drops the pair at that row from both lists.
        d.List2->setCurrentRow(1);
        EXPECT_EQ(d.List1->currentRow(), 1);
        d.Command5->click();
        EXPECT_EQ(testsupport::listItems(d.List1), (QStringList{"1.gif", "3.gif"}));
        EXPECT_EQ(testsupport::listItems(d.List2), (QStringList{"One", "Three"}));
        // Nothing is selected after a removal, so another click removes nothing.
        d.Command5->click();
        EXPECT_EQ(d.List1->count(), 2);
        d.List1->setCurrentRow(1);
        EXPECT_EQ(d.List2->currentRow(), 1);
        d.Command5->click();
        EXPECT_EQ(testsupport::listItems(d.List1), QStringList{"1.gif"});
        EXPECT_EQ(testsupport::listItems(d.List2), QStringList{"One"});
        d.Command2->click();
    });
    Slideshow::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(Slideshow, FindPutsTheBareFileName)
{
    Session s;
    platform::ScriptedDialogs answers;
    // Two queued answers: first a chosen file under the site folder, then an empty list, which the
    // dialog takes as a cancelled choice.
    answers.openResults << QStringList{s.site + QStringLiteral("/pics/photo one.JPG")} << QStringList{};
    s.onShow<Slideshow>([](Slideshow& d) {
        d.Command1->click();
        // Only the file name goes into the box. The folder part is dropped, while the blank and
        // the upper-case extension are kept as chosen.
        EXPECT_EQ(d.txtSRC->text(), QStringLiteral("photo one.JPG"));
        // A cancelled dialog leaves the box alone.
        d.Command1->click();
        EXPECT_EQ(d.txtSRC->text(), QStringLiteral("photo one.JPG"));
        d.Command2->click();
    });
    Slideshow::showModalAndUnload();
    ASSERT_EQ(answers.fileRequests.size(), 2);
    // The filter uses the "description|patterns" form, and the dialog opens in the site folder.
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp"));
    EXPECT_EQ(answers.fileRequests[0].folder, s.site);
}

TEST(Slideshow, OkNeedsTwoEntriesThenInsertsThePage)
{
    Session s;
    platform::ScriptedDialogs answers;
    bool openAfterRefusal = false;
    s.onShow<Slideshow>([&](Slideshow& d) {
        // OK is refused twice, first with no entries and then with one. Each refusal records a
        // message and leaves the dialog open.
        d.cmdOK->click();
        add(d, "a.gif", "A");
        d.cmdOK->click();
        openAfterRefusal = d.result() != QDialog::Accepted;
        add(d, "b.gif", "B \"quoted\"");
        d.cmdOK->click();
    });
    Slideshow::showModalAndUnload();
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(answers.messages(),
              (QStringList{"Two or more list entries must be made.", "Two or more list entries must be made."}));
    const QString text = s.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html PUBLIC"))) << text.toStdString();
    // The inserted page uses CR LF line ends and escapes the typed quotes in the caption array.
    // With two entries, the wrap test compares with index 1.
    EXPECT_TRUE(text.contains(QStringLiteral("var Captions = new Array(\"A\", \"B \\\"quoted\\\"\")\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" if(CurrentSlide == 1)\r\n")));
    // No CR LF follows the closing tag: the inserted text ends exactly at "</html>".
    EXPECT_TRUE(text.endsWith(QStringLiteral("</body>\r\n</html>")));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(Slideshow, EachOpeningStartsEmpty)
{
    Session s;
    s.onShow<Slideshow>([](Slideshow& d) {
        add(d, "a.gif", "A");
        d.Command2->click();
    });
    Slideshow::showModalAndUnload();
    // The first opening was cancelled with one entry in its lists, yet the second opening finds
    // both lists empty.
    s.onShow<Slideshow>([](Slideshow& d) {
        EXPECT_EQ(d.List1->count(), 0);
        d.Command2->click();
    });
    Slideshow::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QString());
}
