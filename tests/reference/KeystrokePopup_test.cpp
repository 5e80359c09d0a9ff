// The popup following the typing, with the real popup services behind it.
#include "dialogs/ElementDialogParts.h"
#include "dialogs/FindDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/reference/KeystrokeFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {
class KeystrokePopup : public KeystrokeFixture {};
} // namespace

// A "<" after a blank opens the tag list and hides the attribute list, and the list then follows
// the name being typed.
TEST_F(KeystrokePopup, TagListOpensAfterALessThanAndFollowsTheWord)
{
    load(QStringLiteral("x "));
    type(QStringLiteral("<"));
    ASSERT_TRUE(shown(form->completionPopup));
    EXPECT_TRUE(shown(form->tagsList));
    EXPECT_FALSE(shown(form->attributesList));
    EXPECT_EQ(form->tagsList->count(), 168);  // XHTML Transitional

    type(QStringLiteral("d"));
    ASSERT_NE(form->tagsList->currentItem(), nullptr);
    EXPECT_TRUE(form->tagsList->currentItem()->text().startsWith(u'd'));

    // The match is exact in case: no element begins with "dI".
    type(QStringLiteral("I"));
    EXPECT_EQ(form->tagsList->currentRow(), -1);
}

TEST_F(KeystrokePopup, TheListShowsItsRowsAndTheWidestEntryScrollsIntoView)
{
    load(QStringLiteral("x "));
    type(QStringLiteral("<d"));
    QListWidget* list = form->tagsList;
    ASSERT_TRUE(shown(list));
    ASSERT_NE(list->currentItem(), nullptr);

    // The chosen row in the highlight colour, its text drawn over it; the
    // rows around it in the text colour on the base.
    const QImage image = list->viewport()->grab().toImage();
    const QRect chosen = list->visualItemRect(list->currentItem());
    const QRect other = list->visualItemRect(list->item(list->currentRow() + 1));
    // Pixels near the role's colour (text is smoothed at its edges).
    const auto count = [&](const QRect& r, QPalette::ColorRole role) {
        const QColor want = list->palette().color(role);
        int n = 0;
        for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
            for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - want.red()) + std::abs(c.green() - want.green())
                         + std::abs(c.blue() - want.blue())
                     < 90;
            }
        return n;
    };
    // The chosen row needs more highlight pixels than its width, so more than one row of pixels
    // across it. The next row must have no highlight pixels and some text pixels.
    EXPECT_GT(count(chosen, QPalette::Highlight), chosen.width());
    EXPECT_GT(count(chosen, QPalette::HighlightedText), 0);
    EXPECT_EQ(count(other, QPalette::Highlight), 0);
    EXPECT_GT(count(other, QPalette::Text), 0);

    // Every row as high as the first; the widest entry reachable.
    EXPECT_EQ(other.height(), chosen.height());
    // The widest text advance must fit within the viewport width plus the horizontal scroll range,
    // so every entry can be scrolled fully into view.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), widest);
}

// A blank after "<a" opens that element's attribute list with "id=" first, and typing "hr" chooses
// "href=".
TEST_F(KeystrokePopup, AttributeListOpensAfterTheElementName)
{
    load(QStringLiteral("<a"));
    type(QStringLiteral(" "));
    ASSERT_TRUE(shown(form->completionPopup));
    EXPECT_TRUE(shown(form->attributesList));
    ASSERT_GT(form->attributesList->count(), 0);
    EXPECT_EQ(form->attributesList->item(0)->text(), "id=");

    type(QStringLiteral("hr"));
    ASSERT_NE(form->attributesList->currentItem(), nullptr);
    EXPECT_EQ(form->attributesList->currentItem()->text(), "href=");
}

TEST_F(KeystrokePopup, TerminatorsOutsideTagsHideTheEntityList)
{
    // After "&am" the popup is open; a semicolon or a blank outside a tag ends the entity name and
    // hides it.
    const struct { const char* name; QString keys; } cases[] = {
        {"semicolon", QStringLiteral(";")},
        {"blank", QStringLiteral(" ")},
    };
    for (const auto& c : cases) {
        load(QStringLiteral("a "));
        type(QStringLiteral("&am"));
        ASSERT_TRUE(shown(form->completionPopup)) << c.name;
        type(c.keys);
        EXPECT_FALSE(shown(form->completionPopup)) << c.name;
    }
}

TEST_F(KeystrokePopup, EntityListStaysClosedInsideComments)
{
    // Inside an open comment, "&" does not load the entity list.
    load(QStringLiteral("<!-- "));
    type(QStringLiteral("&"));
    EXPECT_NE(form->attributesList->property("Tag").toString(), "Character Sets");
}

TEST_F(KeystrokePopup, TheEntityListFollowsTheNameTypedAfterTheAmpersand)
{
    // Far into a page, with ampersands earlier in it.
    load(QString(QStringLiteral("<p>a &amp; b</p>\r\n")).repeated(4000) + QStringLiteral("x "));
    // The text is 4000 copies of an 18-character line, 72,000 characters with an "&amp;" in each,
    // yet the word read must be only the "&am" just typed after "x ".
    type(QStringLiteral("&am"));
    QListWidget* list = form->attributesList;
    ASSERT_TRUE(shown(list));
    EXPECT_EQ(form->strAtt, "&am");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->text().startsWith(QLatin1String("&am"))) << list->currentItem()->text().toStdString();
}

TEST_F(KeystrokePopup, AClickReadsTheContextWhereTheCaretLands)
{
    // Past the first 40,000 characters the context is read from a window.
    const QString filler = QString(QStringLiteral("<p>words</p>\r\n")).repeated(5000);
    // filler is 5000 × 14 = 70,000 characters, so the link and the comment lie past the first
    // 40,000 characters and have as much text after them.
    const QString text = filler + QStringLiteral("<a href=\"x\">link</a>\r\n<!-- note -->\r\n") + filler;
    ed().setText(text);
    main->recolour();
    using CaretContext::Kind;
    // start is the index just after the "<" of the tag or "<!--" around the caret, or -1 between
    // tags. At filler.size() + 5, inside "<a href", start is filler.size() + 1; filler.size() + 13
    // falls inside "link".
    const struct { const char* what; qsizetype at; Kind kind; qsizetype start; } cases[] = {
        {"inside the tag", filler.size() + 5, Kind::Tag, filler.size() + 1},
        {"in the comment", text.indexOf(QLatin1String("note")), Kind::Comment, text.indexOf(QLatin1String("<!--")) + 1},
        {"between tags", filler.size() + 13, Kind::Text, -1},
    };
    for (const auto& c : cases) {
        ed().setSelStart(c.at);
        // The release goes straight to the viewport, and the test expects the context at the caret
        // set just before, whatever the event's point.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(form->sourceEditor->viewport(), &release);
        ASSERT_TRUE(form->caretContext) << c.what;
        EXPECT_EQ(form->caretContext->kind, c.kind) << c.what;
        EXPECT_EQ(form->caretContext->start, c.start) << c.what;
    }
    // Reading the context must leave the text unchanged.
    EXPECT_EQ(ed().Text(), text);
}

TEST_F(KeystrokePopup, ThePopupsScrollBarsShowWhereTheListStands)
{
    load(QStringLiteral("x "));
    type(QStringLiteral("<"));
    QListWidget* list = form->tagsList;
    ASSERT_TRUE(shown(list));
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    // As a scroll bar of the same state draws itself, at the top, after
    // the list followed the typing down, and back at the top.
    const auto drawnAlike = [&](const char* when) {
        // A plain scroll bar with the same parent, geometry, range, page step and value must grab
        // to the same image, so the list's bar draws like an ordinary one in that state.
        QScrollBar plain(bar->orientation());
        plain.setParent(bar->parentWidget());
        plain.setGeometry(bar->geometry());
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(bar->value());
        plain.show();
        EXPECT_EQ(bar->grab().toImage(), plain.grab().toImage()) << when;
    };
    drawnAlike("at the top");
    const QImage top = bar->grab().toImage();
    // Typing "t" after "<" moves the choice down the list, which moves the bar off 0 and changes
    // its image.
    type(QStringLiteral("t"));
    ASSERT_GT(bar->value(), 0);
    drawnAlike("scrolled down");
    EXPECT_NE(bar->grab().toImage(), top);
    bar->setValue(0);
    drawnAlike("back at the top");
}

// Text written in by a command while the popup is open moves the caret away
// from the word the popup was following: Enter then took the list's choice
// and cut the inserted text, "<ta&nbsp;" becoming "<ta&nbstable ".
TEST_F(KeystrokePopup, AnInsertionWhileTheListIsOpenClosesIt)
{
    // Finds the top-level "Character Sets" node, then the first of its grandchildren whose text
    // starts with "&nbsp; ".
    const auto entity = [&] {
        platform::TreeNode n = main->TreeView1->Nodes().Item(1);
        while (n && n.Text() != QLatin1String("Character Sets"))
            n = n.Next();
        for (n = n.Child().Child(); n && !n.Text().startsWith(QLatin1String("&nbsp; ")); n = n.Next()) {
        }
        return n;
    };
    // Holds the scripted answer that the colour chooser row reads.
    platform::ScriptedDialogs boxes;
    // Each row writes into the document by a different route while the tag list is following
    // "<ta".
    const struct {
        const char* name;
        std::function<void()> write;
        QString written;  // the text afterwards, before the Enter
    } rows[] = {
        {"reference tree", [&] {
             platform::TreeNode n = entity();
             ASSERT_TRUE(n);
             n.setSelected(true);
             emit main->TreeView1->DblClick();
         }, QStringLiteral("x <ta&nbsp;")},
        {"insertion service", [&] { main->insertMarkup(QStringLiteral("&nbsp;")); }, QStringLiteral("x <ta&nbsp;")},
        {"colour bar", [&] { main->picTools_MouseDown(1, 1, 0, 250, 100); }, QStringLiteral("x <ta#2D0000")},
        {"colour chooser", [&] {
             // The chooser's answer 0x0F00FF is expected in the text as "#FF000F".
             boxes.colors = {std::optional<quint32>(0x0F00FF)};
             main->clrbutton_Click();
         }, QStringLiteral("x <ta#FF000F")},
        {"font browser and in-tag script", [&] { dialogs::writeIntoDocument(*form, QStringLiteral("Arial")); },
         QStringLiteral("x <taArial")},
        {"replace all", [&] {
             FindDialog::showReplace();
             FindDialog& find = FindDialog::instance();
             find.searchTextEdit->setText(QStringLiteral("ta"));
             find.replacementEdit->setText(QStringLiteral("tr"));
             find.onReplaceAllClicked();
             find.onDoneClicked();
         }, QStringLiteral("x <tr")},
    };
    // Each row starts from "x " and types "<ta", which chooses "table". Once the write has hidden
    // the popup, Enter must add only a line break and not the list's choice.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        load(QStringLiteral("x "));
        type(QStringLiteral("<ta"));
        ASSERT_TRUE(shown(form->completionPopup));
        ASSERT_NE(form->tagsList->currentItem(), nullptr);
        ASSERT_EQ(form->tagsList->currentItem()->text(), QStringLiteral("table"));
        row.write();
        ASSERT_EQ(ed().Text(), row.written);
        EXPECT_FALSE(shown(form->completionPopup));
        key(Qt::Key_Return);
        EXPECT_EQ(ed().Text(), row.written + QStringLiteral("\r\n"));
    }
}
