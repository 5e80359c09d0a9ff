// The popup following the typing, with the real popup services behind it.
#include "tests/reference/KeystrokeFixture.h"

namespace {
class KeystrokePopup : public KeystrokeFixture {};
} // namespace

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
    load(QStringLiteral("<!-- "));
    type(QStringLiteral("&"));
    EXPECT_NE(form->attributesList->property("Tag").toString(), "Character Sets");
}
