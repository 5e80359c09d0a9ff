// Return typed into a box that edits the builder's own list (a grid's cell
// editor, the style sheet editor's element box) stays in the builder: it
// used to press OK, which closed the builder and wrote the half-made list
// into the document.
#include "builders/FormFieldBuilderDialog.h"
#include "builders/ListBuilderDialog.h"
#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/ParameterDialog.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Types "abc" and Return into `box` of the shown dialog `d`; true when `d`
// is still open afterwards. Closes it without inserting either way.
bool staysOpen(QDialog& d, QLineEdit* box)
{
    d.show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    const bool open = d.isVisible();
    d.hide();
    return open;
}

} // namespace

TEST(ReturnInEditBoxes, BuilderStaysOpenAndDocumentUnchanged)
{
    struct Case {
        const char* name;
        std::function<bool()> run;  // opens the builder; whether it stayed open
    };
    const Case cases[] = {
        {"list builder cell editor",
         [] {
             bool open = false;
             dialogs::setShowHook([&](QDialog& dialog) {
                 auto& d = static_cast<ListBuilderDialog&>(dialog);
                 d.itemsGrid->setRow(1);
                 d.itemsGrid->setCol(0);
                 d.onItemsGridClicked();
                 open = staysOpen(d, d.cellEdit);
             });
             ListBuilderDialog::showModalAndUnload();
             return open;
         }},
        {"form field option cell editor",
         [] {
             bool open = false;
             dialogs::setShowHook([&](QDialog& dialog) {
                 auto& d = static_cast<FormFieldBuilderDialog&>(dialog);
                 d.listboxTypeRadio->click();
                 d.onOptionsGridClicked();
                 open = staysOpen(d, d.optionCellEdit);
             });
             FormFieldBuilderDialog::showModalAndUnload();
             return open;
         }},
        {"parameter edit box",
         [] {
             bool open = false;
             dialogs::setShowHook([&](QDialog& dialog) {
                 auto& d = static_cast<ParameterDialog&>(dialog);
                 open = staysOpen(d, d.cellEdit);
             });
             ParameterDialog::showModalAndUnload();
             return open;
         }},
        {"style sheet element box",
         [] {
             bool open = false;
             dialogs::setShowHook([&](QDialog& dialog) {
                 auto& d = static_cast<StyleSheetEditorDialog&>(dialog);
                 open = staysOpen(d, d.addTagEdit);
             });
             StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full);
             return open;
         }},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("<p>kept</p>"));
        EXPECT_TRUE(c.run()) << c.name;
        EXPECT_EQ(s.text().toStdString(), "<p>kept</p>") << c.name;
        EXPECT_TRUE(s.w->ActiveForm()->Saver) << c.name;
    }
}
