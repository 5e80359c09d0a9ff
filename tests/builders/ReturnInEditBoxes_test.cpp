// Return typed into a box that edits the builder's own list (a grid's cell
// editor, the style sheet editor's element box, the image map's hotspot
// boxes) stays in the builder: it used to press OK, which closed the builder
// and wrote the half-made list into the document, or in the image map
// builder "Clear Coordinates", which Qt makes the default of a window
// without one, wiping the corners just clicked.
#include "builders/FormFieldBuilderDialog.h"
#include "builders/ImageMapBuilderDialog.h"
#include "builders/ListBuilderDialog.h"
#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/ParameterDialog.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QLineEdit>
#include <QListWidget>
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
        {"image map hotspot boxes",
         [] {
             bool kept = true;
             dialogs::setShowHook([&](QDialog& dialog) {
                 auto& d = static_cast<ImageMapBuilderDialog&>(dialog);
                 ASSERT_TRUE(d.openPicture(testsupport::dataPath(QStringLiteral("images/photo.gif"))));
                 for (QLineEdit* box : {d.mapNameEdit, d.urlEdit, d.popupTitleEdit}) {
                     d.onClearCoordinatesClicked();
                     d.onPictureCanvasMouseDown(1, 0, 150, 150);
                     d.onPictureCanvasMouseDown(1, 0, 750, 150);
                     d.onPictureCanvasMouseDown(1, 0, 450, 600);
                     kept = staysOpen(d, box) && d.cornersList->count() == 3 && kept;
                 }
             });
             ImageMapBuilderDialog::showModalAndUnload();
             return kept;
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
