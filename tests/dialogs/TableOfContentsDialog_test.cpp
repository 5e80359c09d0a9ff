/*
 * Checks TableOfContentsDialog through a Session. Callbacks run while the dialog is shown: they
 * type titles, URLs and a header, then press its buttons. The test then reads the document text
 * and the active document window's hasUnsavedChanges(). The titles and addresses lists are kept in
 * step, so selecting a row in one selects the same row in the other, and Remove takes both
 * entries. OK writes an <h3> header and a <ul> of links, and Cancel writes nothing.
 */
#include "dialogs/TableOfContentsDialog.h"
#include "tests/support/DialogSession.h"
#include "tests/support/ListItems.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Add is expected to clear both boxes, and to add a row even for an empty title and URL.
void add(TableOfContentsDialog& d, const char* title, const char* url)
{
    d.pageTitleEdit->setText(QString::fromUtf8(title));
    d.urlEdit->setText(QString::fromUtf8(url));
    d.addPageButton->click();
}

} // namespace

TEST(TableOfContentsDialog, PairsStayTogetherThroughAddSelectAndRemove)
{
    Session s;
    s.onShow<TableOfContentsDialog>([](TableOfContentsDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Table of Contents"));
        add(d, "One", "1.htm");
        EXPECT_EQ(d.pageTitleEdit->text(), QString());
        EXPECT_EQ(d.urlEdit->text(), QString());
        add(d, "", "");
        add(d, "Three", "3.htm");
        add(d, "Four", "4.htm");

        d.removePageButton->click();  // nothing selected: nothing goes
        EXPECT_EQ(d.titlesList->count(), 4);

        // Setting the row in addressesList moves titlesList to the same row, and the reverse. So
        // Remove at row 1 drops the empty "" / "" pair from both lists.
        d.addressesList->setCurrentRow(2);
        EXPECT_EQ(d.titlesList->currentRow(), 2);
        d.titlesList->setCurrentRow(1);
        EXPECT_EQ(d.addressesList->currentRow(), 1);
        d.removePageButton->click();
        EXPECT_EQ(testsupport::listItems(d.titlesList), (QStringList{"One", "Three", "Four"}));
        EXPECT_EQ(testsupport::listItems(d.addressesList), (QStringList{"1.htm", "3.htm", "4.htm"}));
        // The removal leaves no selection behind, so a second click takes nothing.
        d.removePageButton->click();
        EXPECT_EQ(d.titlesList->count(), 3);

        // After the first removal the rows are One, Three, Four, so row 2 is the Four pair.
        d.addressesList->setCurrentRow(2);
        d.removePageButton->click();
        EXPECT_EQ(testsupport::listItems(d.titlesList), (QStringList{"One", "Three"}));
        EXPECT_EQ(testsupport::listItems(d.addressesList), (QStringList{"1.htm", "3.htm"}));

        d.headerTextEdit->setText(QStringLiteral("Pages"));
        d.okButton->click();
    });
    TableOfContentsDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(s.text().contains(QStringLiteral("<h3>Pages</h3>\r\n<ul>\r\n"
                                                 "<li><a href=\"1.htm\">One</a></li>\r\n"
                                                 "<li><a href=\"3.htm\">Three</a></li>\r\n</ul>")));
    EXPECT_TRUE(s.text().endsWith(QStringLiteral("</html>")));
    // OK marks the document as changed, while Cancel below leaves it unchanged.
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(TableOfContentsDialog, CancelInsertsNothingAndNothingCarriesOver)
{
    Session s;
    s.onShow<TableOfContentsDialog>([](TableOfContentsDialog& d) {
        add(d, "One", "1.htm");
        d.headerTextEdit->setText(QStringLiteral("H"));
        d.cancelButton->click();
    });
    TableOfContentsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QString());
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    s.onShow<TableOfContentsDialog>([](TableOfContentsDialog& d) {
        // The dialog comes back empty after Cancel, so nothing from the earlier showing survives.
        EXPECT_EQ(d.titlesList->count(), 0);
        EXPECT_EQ(d.headerTextEdit->text(), QString());
        d.okButton->click();
    });
    TableOfContentsDialog::showModalAndUnload();
    EXPECT_TRUE(s.text().contains(QStringLiteral("<h3></h3>\r\n<ul>\r\n</ul>")));
}

TEST(TableOfContentsDialog, ReturnInTheHeaderAddsNoEmptyPage)
{
    // Qt made "Add Page" the window's default button, so Return after the
    // header added a blank row that wrote an empty link into the page.
    Session s;
    s.onShow<TableOfContentsDialog>([](TableOfContentsDialog& d) {
        // Showing the dialog first gives the isVisible check meaning: it proves Return in the
        // header left the dialog open, as well as adding no row.
        d.show();
        dialogtest::typeAndPressReturn(d.headerTextEdit, QStringLiteral("Pages"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.titlesList->count(), 0);
        add(d, "One", "1.htm");
        d.okButton->click();
    });
    TableOfContentsDialog::showModalAndUnload();
    // Only the one page added after Return appears, and the header typed before Return is kept.
    EXPECT_TRUE(s.text().contains(QStringLiteral("<h3>Pages</h3>\r\n<ul>\r\n"
                                                 "<li><a href=\"1.htm\">One</a></li>\r\n</ul>")))
        << s.text().toStdString();
}
