// What a person types into a multi-line box of a builder or wizard reaches
// the document character for character: a no-break space (AltGr+Space on
// many keyboards) stayed a no-break space nowhere, since reading the box
// as plain text turned it into a blank. A line break, typed with Return or
// Shift+Return, comes out as CR LF.
#include "builders/FormFieldBuilderDialog.h"
#include "builders/TableBuilderDialog.h"
#include "platform/FlexGrid.h"
#include "wizards/ResumeDialog.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// "10", a no-break space, "km", Shift+Return, "a", Return, "b".
void typeInto(QPlainTextEdit* box)
{
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("10\u00A0km"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, QStringLiteral("a"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("b"));
}

} // namespace

TEST(MultiLineBoxText, TypedCharactersReachTheDocument)
{
    struct Case {
        const char* name;
        std::function<void(Session&)> run;
        QString expected;  // a piece of the inserted text
    };
    const Case cases[] = {
        {"table builder cell",
         [](Session&) {
             TableBuilderDialog& t = TableBuilderDialog::instance();
             t.cellsGrid->setRow(1);
             t.cellsGrid->setCol(1);
             t.onCellsGridMouseDown(1, 0, 0, 0);
             t.onCellsGridMouseUp(1, 0, 0, 0);
             t.onCellsGridClicked();
             typeInto(t.cellEdit);
             t.onOkClicked();
             delete &t;
         },
         QStringLiteral("<span style=\"font-size: 12pt\">\r\n10\u00A0km<br />\r\na<br />\r\nb\r\n</span>")},
        {"form field text box value",
         [](Session& s) {
             s.onShow<FormFieldBuilderDialog>([](FormFieldBuilderDialog& d) {
                 d.textboxTypeRadio->click();
                 typeInto(d.textboxValueEdit);
                 d.onOkClicked();
             });
             FormFieldBuilderDialog::showModalAndUnload();
         },
         QStringLiteral("<textarea>10\u00A0km\r\na\r\nb</textarea>")},
        {"resume address and section",
         [](Session& s) {
             s.onShow<ResumeDialog>([](ResumeDialog& d) {
                 typeInto(d.addressEdit);
                 typeInto(static_cast<QPlainTextEdit*>(d.sectionEdits[1]));
                 d.okButton->click();
             });
             ResumeDialog::showModalAndUnload();
         },
         QStringLiteral("10\u00A0km<br />\r\na<br />\r\nb<br />\r\nPhone: <br />\r\n<dl>\r\n"
                        "<dt><b>Qualifications</b></dt>\r\n<dd>10\u00A0km<br />\r\na<br />\r\nb</dd>")},
    };
    for (const Case& c : cases) {
        Session s;
        c.run(s);
        EXPECT_TRUE(s.text().contains(c.expected)) << c.name << "\n" << s.text().toStdString();
    }
}
