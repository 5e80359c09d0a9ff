/*
 * Tests the AutoForm field picker two ways: directly, through its instance() object and its
 * buttons, and end to end, through the Tools menu, the Forms palette and showModalAndUnload. The
 * end-to-end checks compare the document text with generateAutoForm, so the dialog is expected to
 * insert the generator's output unchanged. The helpers read, select and pick items by text, so the
 * assertions can compare whole lists.
 */
#include "wizards/AutoFormDialog.h"
#include "tests/support/DialogSession.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

QStringList items(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Gives the row of the first selected item, or -1 when none is selected; the move and remove
// checks use it to see where the selection ends up.
int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> sel = list.selectedItems();
    return sel.isEmpty() ? -1 : list.row(sel.first());
}

// Replaces the current selection with the items whose text matches each entry exactly; each entry
// is expected to name an item in the list.
void pick(QListWidget& list, const QStringList& texts)
{
    list.clearSelection();
    for (const QString& t : texts)
        list.findItems(t, Qt::MatchExactly).value(0)->setSelected(true);
}

} // namespace

TEST(AutoFormDialog, ChoosingOrderingAndRemovingFields)
{
    AutoFormDialog& d = AutoFormDialog::instance();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("AutoForm"));
    EXPECT_EQ(items(*d.availableFieldsList), autoform::catalogue());
    EXPECT_EQ(d.chosenFieldsList->count(), 0);

    // Picked in any order, they arrive in catalogue order; twice adds nothing.
    pick(*d.availableFieldsList, {"Phone", "First Name", "City"});
    d.transferButton->click();
    d.transferButton->click();
    EXPECT_EQ(items(*d.chosenFieldsList), (QStringList{"First Name", "Phone", "City"}));
    // The catalogue holds 19 fields, and after three transfers there are still 19 available, so a
    // transfer copies fields rather than moving them.
    EXPECT_EQ(d.availableFieldsList->count(), 19);

    d.upButton->click();  // nothing selected
    EXPECT_EQ(items(*d.chosenFieldsList), (QStringList{"First Name", "Phone", "City"}));

    // Row 2 holds "City": two Up presses carry it to row 0, and the third finds it already first
    // and changes nothing.
    d.chosenFieldsList->setCurrentRow(2);
    d.upButton->click();
    d.upButton->click();
    d.upButton->click();  // already first
    EXPECT_EQ(items(*d.chosenFieldsList), (QStringList{"City", "First Name", "Phone"}));
    EXPECT_EQ(selectedRow(*d.chosenFieldsList), 0);
    // Down swaps row 0 with row 1, and the selection follows the moved field to row 1.
    d.downButton->click();
    EXPECT_EQ(items(*d.chosenFieldsList), (QStringList{"First Name", "City", "Phone"}));
    EXPECT_EQ(selectedRow(*d.chosenFieldsList), 1);

    // "Phone" is last, so Down leaves it in place and Remove then drops it; the selection moves to
    // the new last row, 1.
    d.chosenFieldsList->setCurrentRow(2);
    d.downButton->click();  // already last
    d.removeButton->click();
    EXPECT_EQ(items(*d.chosenFieldsList), (QStringList{"First Name", "City"}));
    EXPECT_EQ(selectedRow(*d.chosenFieldsList), 1);
    d.removeButton->click();
    d.removeButton->click();
    EXPECT_EQ(d.chosenFieldsList->count(), 0);
    EXPECT_EQ(selectedRow(*d.chosenFieldsList), -1);
    d.removeButton->click();  // nothing left to remove
    // The instance is deleted here, so the dialog built by this test does not stay alive after it.
    delete &d;
}

TEST(AutoFormDialog, OkInsertsTheFormThroughToolsAndPalette)
{
    Session s;
    s.onShow<AutoFormDialog>([](AutoFormDialog& d) {
        d.formNameEdit->setText(QStringLiteral("Signup"));
        pick(*d.availableFieldsList, {"User Name"});
        // Calling the transfer slot directly has the same effect as clicking the transfer button.
        d.onTransferClicked();
        d.okButton->click();
    });
    s.toolsItem(QStringLiteral("AutoForm..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), generateAutoForm({QStringLiteral("Signup"), {QStringLiteral("User Name")}}));
    EXPECT_TRUE(s.text().contains(QStringLiteral("<td>User Name</td>\r\n<td><input name=\"UserName\"")));

    // The second argument "keep" is replaced by the insert, which is why only the form remains
    // afterwards.
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<AutoFormDialog>([](AutoFormDialog& d) {
        EXPECT_EQ(d.chosenFieldsList->count(), 0) << "each opening starts afresh";
        d.onOkClicked();
    });
    // Forms palette entry 1 opens the same builder as the Tools menu.
    s.w->onFormsMenuItemTriggered(1);
    EXPECT_TRUE(s.shown);
    // With no name and no fields, the generator gives a bare form with empty name and action.
    EXPECT_EQ(s.text(), QStringLiteral("<form name=\"\" method=\"post\" action=\"\">\r\n</form>\r\n"));

    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<AutoFormDialog>([](AutoFormDialog& d) { d.cancelButton->click(); });
    // On Cancel the text must not change, and the document must not be marked as changed.
    AutoFormDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(AutoFormDialog, ReturnAfterTheFormNameKeepsTheBuilderOpen)
{
    // The name comes first; Return after it used to press OK and write a
    // form without a single field.
    Session s;
    // Starts from an empty document, so the final text is exactly what the builder inserted.
    s.document(QString());
    bool stayedOpen = false;
    s.onShow<AutoFormDialog>([&stayedOpen](AutoFormDialog& d) {
        d.show();
        dialogtest::typeAndPressReturn(d.formNameEdit, QStringLiteral("Signup"));
        stayedOpen = d.isVisible();
        // If Return closed the builder, the remaining steps are skipped, so the text check below
        // fails as well.
        if (!stayedOpen)
            return;
        pick(*d.availableFieldsList, {"User Name"});
        d.onTransferClicked();
        d.okButton->click();
    });
    AutoFormDialog::showModalAndUnload();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(s.text(), generateAutoForm({QStringLiteral("Signup"), {QStringLiteral("User Name")}}));
}
