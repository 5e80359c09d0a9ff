/*
 * Checks the AutoForm dialog: how fields move from the available list to the chosen list, how they
 * are reordered and removed, and what OK and Cancel leave in the editor. The first test takes the
 * dialog from instance(), drives its buttons directly and deletes it at the end. The second goes
 * through a Session, whose onShow callback acts on the dialog once the Tools entry, the forms
 * palette or showModalAndUnload opens it.
 */
#include "wizards/frmAutoForm.h"
#include "tests/dialogs/DialogSession.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Collects the text of every row from top to bottom, so a whole list's order can be compared in
// one check.
QStringList items(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Gives the row of the first selected item, or -1 when nothing is selected.
int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> sel = list.selectedItems();
    return sel.isEmpty() ? -1 : list.row(sel.first());
}

// Replaces the selection with the rows whose text matches each entry exactly; every entry must
// name a row that exists in the list.
void pick(QListWidget& list, const QStringList& texts)
{
    list.clearSelection();
    for (const QString& t : texts)
        list.findItems(t, Qt::MatchExactly).value(0)->setSelected(true);
}

} // namespace

TEST(frmAutoForm, ChoosingOrderingAndRemovingFields)
{
    frmAutoForm& d = frmAutoForm::instance();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("AutoForm"));
    EXPECT_EQ(items(*d.lstAvailable), autoform::catalogue());
    EXPECT_EQ(d.lstChosen->count(), 0);

    // Picked in any order, they arrive in catalogue order; twice adds nothing.
    pick(*d.lstAvailable, {"Phone", "First Name", "City"});
    d.cmdTransfer->click();
    d.cmdTransfer->click();
    // The catalogue lists First Name before Phone and Phone before City, so the chosen list
    // follows that order rather than the order they were picked in.
    EXPECT_EQ(items(*d.lstChosen), (QStringList{"First Name", "Phone", "City"}));
    EXPECT_EQ(d.lstAvailable->count(), 19);

    d.cmdUp->click();  // nothing selected
    EXPECT_EQ(items(*d.lstChosen), (QStringList{"First Name", "Phone", "City"}));

    // City starts at row 2, climbs to row 1 and then to row 0; the third Up leaves it there, and
    // the selection moves with it.
    d.lstChosen->setCurrentRow(2);
    d.cmdUp->click();
    d.cmdUp->click();
    d.cmdUp->click();  // already first
    EXPECT_EQ(items(*d.lstChosen), (QStringList{"City", "First Name", "Phone"}));
    EXPECT_EQ(selectedRow(*d.lstChosen), 0);
    d.cmdDown->click();
    EXPECT_EQ(items(*d.lstChosen), (QStringList{"First Name", "City", "Phone"}));
    EXPECT_EQ(selectedRow(*d.lstChosen), 1);

    d.lstChosen->setCurrentRow(2);
    d.cmdDown->click();  // already last
    // Phone was already last, so Down changed nothing; removing it moves the selection to City,
    // which is now the last row, row 1.
    d.cmdRemove->click();
    EXPECT_EQ(items(*d.lstChosen), (QStringList{"First Name", "City"}));
    EXPECT_EQ(selectedRow(*d.lstChosen), 1);
    d.cmdRemove->click();
    d.cmdRemove->click();
    EXPECT_EQ(d.lstChosen->count(), 0);
    EXPECT_EQ(selectedRow(*d.lstChosen), -1);
    d.cmdRemove->click();  // nothing left to remove
    delete &d;
}

TEST(frmAutoForm, OkInsertsTheFormThroughToolsAndPalette)
{
    Session s;
    s.onShow<frmAutoForm>([](frmAutoForm& d) {
        d.txtName->setText(QStringLiteral("Signup"));
        pick(*d.lstAvailable, {"User Name"});
        d.cmdTransfer_Click();
        d.cmdOK->click();
    });
    s.toolsItem(QStringLiteral("AutoForm..."))->trigger();
    EXPECT_TRUE(s.shown);
    // The label keeps its space while the input name drops it, so User Name becomes UserName.
    EXPECT_EQ(s.text(), generateAutoForm({QStringLiteral("Signup"), {QStringLiteral("User Name")}}));
    EXPECT_TRUE(s.text().contains(QStringLiteral("<td>User Name</td>\r\n<td><input name=\"UserName\"")));

    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmAutoForm>([](frmAutoForm& d) {
        EXPECT_EQ(d.lstChosen->count(), 0) << "each opening starts afresh";
        d.cmdOK_Click();
    });
    s.w->popFormsItem_Click(1);
    EXPECT_TRUE(s.shown);
    // With no name and no fields, OK still inserts an empty post form in place of the selected
    // keep.
    EXPECT_EQ(s.text(), QStringLiteral("<form name=\"\" method=\"post\" action=\"\">\r\n</form>\r\n"));

    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmAutoForm>([](frmAutoForm& d) { d.cmdCancel->click(); });
    frmAutoForm::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
}
