/*
 * Drives the TOC dialog through a Session: each onShow callback fills the title and URL boxes and
 * clicks Add, Remove, OK or Cancel while the dialog is shown. The test then checks the HTML left
 * in the session's document and the ActiveForm()->Saver flag. The two lists hold titles and URLs
 * row for row, and the checks follow the pairs as they move together.
 */
#include "dialogs/TOC.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/support/ListItems.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Fills both boxes and clicks Add. The first test expects Add to empty both boxes afterwards.
void add(TOC& d, const char* title, const char* url)
{
    d.txtTitle->setText(QString::fromUtf8(title));
    d.txtURL->setText(QString::fromUtf8(url));
    d.cmdAdd->click();
}

} // namespace

TEST(TOC, PairsStayTogetherThroughAddSelectAndRemove)
{
    Session s;
    s.onShow<TOC>([](TOC& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Table of Contents"));
        add(d, "One", "1.htm");
        EXPECT_EQ(d.txtTitle->text(), QString());
        EXPECT_EQ(d.txtURL->text(), QString());
        // An empty pair still makes a row, so four adds give a count of 4. That empty row, at
        // index 1, is the one removed next.
        add(d, "", "");
        add(d, "Three", "3.htm");
        add(d, "Four", "4.htm");

        d.cmdRemove->click();  // nothing selected: nothing goes
        EXPECT_EQ(d.List1->count(), 4);

        // Choosing a row in either list moves the other list's current row to match. So Remove at
        // row 1 takes the empty title and its empty URL together.
        d.List2->setCurrentRow(2);
        EXPECT_EQ(d.List1->currentRow(), 2);
        d.List1->setCurrentRow(1);
        EXPECT_EQ(d.List2->currentRow(), 1);
        d.cmdRemove->click();
        EXPECT_EQ(testsupport::listItems(d.List1), (QStringList{"One", "Three", "Four"}));
        EXPECT_EQ(testsupport::listItems(d.List2), (QStringList{"1.htm", "3.htm", "4.htm"}));
        // The removal leaves no selection behind, so a second click takes nothing.
        d.cmdRemove->click();
        EXPECT_EQ(d.List1->count(), 3);

        // After the first removal the rows are One, Three, Four, so row 2 is the Four pair and One
        // and Three remain.
        d.List2->setCurrentRow(2);
        d.cmdRemove->click();
        EXPECT_EQ(testsupport::listItems(d.List1), (QStringList{"One", "Three"}));
        EXPECT_EQ(testsupport::listItems(d.List2), (QStringList{"1.htm", "3.htm"}));

        d.txtHeader->setText(QStringLiteral("Pages"));
        d.cmdOK->click();
    });
    TOC::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    // Each remaining row becomes one <li> link under the header's <h3>, and every line ends in
    // CRLF.
    EXPECT_TRUE(s.text().contains(QStringLiteral("<h3>Pages</h3>\r\n<ul>\r\n"
                                                 "<li><a href=\"1.htm\">One</a></li>\r\n"
                                                 "<li><a href=\"3.htm\">Three</a></li>\r\n</ul>")));
    EXPECT_TRUE(s.text().endsWith(QStringLiteral("</html>")));
    // OK leaves Saver false, while the Cancel test below expects it to stay true.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(TOC, CancelInsertsNothingAndNothingCarriesOver)
{
    Session s;
    s.onShow<TOC>([](TOC& d) {
        add(d, "One", "1.htm");
        d.txtHeader->setText(QStringLiteral("H"));
        d.cmdCancel->click();
    });
    TOC::showModalAndUnload();
    // Cancel leaves the document empty even though a row and a header were filled in.
    EXPECT_EQ(s.text(), QString());
    EXPECT_TRUE(s.w->ActiveForm()->Saver);

    s.onShow<TOC>([](TOC& d) {
        // A second showing starts with no rows and an empty header, so nothing typed before Cancel
        // is kept.
        EXPECT_EQ(d.List1->count(), 0);
        EXPECT_EQ(d.txtHeader->text(), QString());
        d.cmdOK->click();
    });
    TOC::showModalAndUnload();
    // OK with no rows still writes the header and an empty list.
    EXPECT_TRUE(s.text().contains(QStringLiteral("<h3></h3>\r\n<ul>\r\n</ul>")));
}
