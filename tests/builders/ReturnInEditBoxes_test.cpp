// Return typed into a box that edits the builder's own list (a grid's cell
// editor, the style sheet editor's element and property boxes, the image
// map's hotspot boxes) stays in the builder: it used to press OK, which closed the builder
// and wrote the half-made list into the document, or in the image map
// builder "Clear Coordinates", which Qt makes the default of a window
// without one, wiping the corners just clicked.
#include "builders/FormFieldBuilderDialog.h"
#include "builders/ImageMapBuilderDialog.h"
#include "builders/ListBuilderDialog.h"
#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/ParameterDialog.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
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
bool staysOpen(QDialog& d, QWidget* box)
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

// Shows a D through `show` and runs `steps` on it while it is shown.
template <typename D>
bool whileShown(const std::function<void()>& show, const std::function<bool(D&)>& steps)
{
    bool result = false;
    dialogs::setShowHook([&](QDialog& dialog) { result = steps(static_cast<D&>(dialog)); });
    show();
    return result;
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
             return whileShown<ListBuilderDialog>(&ListBuilderDialog::showModalAndUnload, [](ListBuilderDialog& d) {
                 d.itemsGrid->setRow(1);
                 d.itemsGrid->setCol(0);
                 d.onItemsGridClicked();
                 return staysOpen(d, d.cellEdit);
             });
         }},
        {"form field option cell editor",
         [] {
             return whileShown<FormFieldBuilderDialog>(&FormFieldBuilderDialog::showModalAndUnload,
                                                       [](FormFieldBuilderDialog& d) {
                                                           d.listboxTypeRadio->click();
                                                           d.onOptionsGridClicked();
                                                           return staysOpen(d, d.optionCellEdit);
                                                       });
         }},
        {"parameter edit box",
         [] {
             return whileShown<ParameterDialog>(&ParameterDialog::showModalAndUnload,
                                                [](ParameterDialog& d) { return staysOpen(d, d.cellEdit); });
         }},
        {"image map hotspot boxes",
         [] {
             return whileShown<ImageMapBuilderDialog>(
                 &ImageMapBuilderDialog::showModalAndUnload, [](ImageMapBuilderDialog& d) {
                     if (!d.openPicture(testsupport::dataPath(QStringLiteral("images/photo.gif"))))
                         return false;
                     bool kept = true;
                     for (QLineEdit* box : {d.mapNameEdit, d.urlEdit, d.popupTitleEdit}) {
                         d.onClearCoordinatesClicked();
                         d.onPictureCanvasMouseDown(1, 0, 150, 150);
                         d.onPictureCanvasMouseDown(1, 0, 750, 150);
                         d.onPictureCanvasMouseDown(1, 0, 450, 600);
                         kept = staysOpen(d, box) && d.cornersList->count() == 3 && kept;
                     }
                     return kept;
                 });
         }},
        {"style sheet property box",
         [] {
             return whileShown<StyleSheetEditorDialog>(
                 [] { StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full); },
                 [](StyleSheetEditorDialog& d) { return staysOpen(d, d.propertyCombos[1]); });
         }},
        {"style sheet element box",
         [] {
             return whileShown<StyleSheetEditorDialog>(
                 [] { StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full); },
                 [](StyleSheetEditorDialog& d) { return staysOpen(d, d.addTagEdit); });
         }},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("<p>kept</p>"));
        EXPECT_TRUE(c.run()) << c.name;
        EXPECT_EQ(s.text().toStdString(), "<p>kept</p>") << c.name;
        EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges()) << c.name;
    }
}
