/*
 * Tests the AutoForm markup generator and the list helpers behind the picker, without any widgets.
 * The golden cases compare whole generated forms with stored files. The other checks pin the input
 * tag for each field, the row that a field's input lands in, and how remove, move up, move down
 * and transfer change a chosen list and its selected index.
 */
#include "wizards/AutoFormMarkup.h"
#include "tests/support/GoldenFiles.h"


#include <gtest/gtest.h>

namespace {

// name identifies the case to expectGoldenFiles; formName and chosen are passed on to
// generateAutoForm.
struct GoldenCase {
    const char* name;
    const char* formName;
    QStringList chosen;
};

// The cases cover no fields, every catalogue field in catalogue order, and a reordered subset with
// an empty form name.
const GoldenCase goldenCases[] = {
    {"no-fields", "Empty", {}},
    {"every-field", "Order", autoform::catalogue()},
    {"reordered", "", {"Fax", "Comments", "First Name"}},
};

} // namespace

TEST(AutoFormMarkup, GoldenFiles)
{
    goldentest::expectGoldenFiles(QStringLiteral("autoform"), goldenCases, [](const GoldenCase& c) {
        return generateAutoForm({QString::fromUtf8(c.formName), c.chosen});
    });
}

TEST(AutoFormMarkup, FieldInputs)
{
    // The catalogue size is fixed at 19, the same count the dialog test expects in its available
    // list.
    EXPECT_EQ(autoform::catalogue().size(), 19);
    const struct {
        const char* field;
        const char* input;
    } cases[] = {
        {"First Name", R"(<input name="FirstName" type="text" size="25" maxlength = "25" />)"},
        {"Address 2", R"(<input name="Address2" type="text" size="25" maxlength = "25" />)"},
        {"E-Mail Address", R"(<input name="Email" type="text" size="25" maxlength = "25" />)"},
        {"Zip Code", R"(<input name="ZipCode" type="text" size="10" maxlength = "10" />)"},
        {"Credit Card Number", R"(<input name="CreditCardNumber" type="text" size="25" maxlength="19" />)"},
        {"Phone",
         R"(<input name="PhoneArea" type="text" size="3" maxlength="3" /> )"
         R"(<input name="PhoneExchange" type="text" size="3" maxlength="3" /> )"
         R"(<input name="PhoneLine" type="text" size="4" maxlength="4" /> )"},
        {"Not In The Catalogue", ""},
    };
    // Phone expands to three inputs (3, 3 and 4 digits), each followed by a space; a field outside
    // the catalogue gives an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(autoform::inputFor(QString::fromUtf8(c.field)), QString::fromUtf8(c.input)) << c.field;

    const QStringList phone = generateAutoForm({QStringLiteral("f"), {QStringLiteral("Phone")}}).split(QStringLiteral("\r\n"));
    ASSERT_GT(phone.size(), 4);
    EXPECT_EQ(phone[4], QStringLiteral("<td>") + autoform::inputFor(QStringLiteral("Phone")) + QStringLiteral("</td></tr>"));
}

// Each operation takes the list and the selected index and returns the new selected index, where
// -1 means nothing is selected; with -1 or an edge position the list stays as it was.
TEST(AutoFormMarkup, ChosenListMoves)
{
    using Op = int (*)(QStringList&, int);
    const QStringList abc{"A", "B", "C"};
    const struct {
        const char* name;
        Op op;
        QStringList before;
        int selected;
        QStringList after;
        int selectedAfter;
    } cases[] = {
        {"remove middle selects the next", autoform::remove, abc, 1, {"A", "C"}, 1},
        {"remove last selects the new last", autoform::remove, abc, 2, {"A", "B"}, 1},
        {"remove the only field leaves nothing selected", autoform::remove, {"A"}, 0, {}, -1},
        {"remove without a selection", autoform::remove, abc, -1, abc, -1},
        {"up", autoform::moveUp, abc, 2, {"A", "C", "B"}, 1},
        {"up on the first", autoform::moveUp, abc, 0, abc, 0},
        {"up without a selection", autoform::moveUp, abc, -1, abc, -1},
        {"down", autoform::moveDown, abc, 0, {"B", "A", "C"}, 1},
        {"down on the last", autoform::moveDown, abc, 2, abc, 2},
        {"down on an empty list", autoform::moveDown, {}, -1, {}, -1},
    };
    for (const auto& c : cases) {
        QStringList list = c.before;
        EXPECT_EQ(c.op(list, c.selected), c.selectedAfter) << c.name;
        EXPECT_EQ(list, c.after) << c.name;
    }

    // Transfer appends, in the order given, only the names not already chosen: "City" is skipped
    // the first time, and the second call adds nothing.
    QStringList chosen{"City"};
    autoform::transfer(chosen, {"Title", "City", "Fax"});
    autoform::transfer(chosen, {"Fax", "Title"});
    EXPECT_EQ(chosen, (QStringList{"City", "Title", "Fax"}));
}
