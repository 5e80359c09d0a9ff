// The popup following the typing, with the real popup services behind it.
#include "tests/reference/KeystrokeFixture.h"

namespace {
class KeystrokePopup : public KeystrokeFixture {};
} // namespace

TEST_F(KeystrokePopup, TagListOpensAfterALessThanAndFollowsTheWord)
{
    load(QStringLiteral("x "));
    type(QStringLiteral("<"));
    ASSERT_TRUE(shown(form->picAttr));
    EXPECT_TRUE(shown(form->cmbTags));
    EXPECT_FALSE(shown(form->cmbattr));
    EXPECT_EQ(form->cmbTags->count(), 168);  // XHTML Transitional

    type(QStringLiteral("d"));
    ASSERT_NE(form->cmbTags->currentItem(), nullptr);
    EXPECT_TRUE(form->cmbTags->currentItem()->text().startsWith(u'd'));

    // The match is exact in case: no element begins with "dI".
    type(QStringLiteral("I"));
    EXPECT_EQ(form->cmbTags->currentRow(), -1);
}

TEST_F(KeystrokePopup, AttributeListOpensAfterTheElementName)
{
    load(QStringLiteral("<a"));
    type(QStringLiteral(" "));
    ASSERT_TRUE(shown(form->picAttr));
    EXPECT_TRUE(shown(form->cmbattr));
    ASSERT_GT(form->cmbattr->count(), 0);
    EXPECT_EQ(form->cmbattr->item(0)->text(), "id=");

    type(QStringLiteral("hr"));
    ASSERT_NE(form->cmbattr->currentItem(), nullptr);
    EXPECT_EQ(form->cmbattr->currentItem()->text(), "href=");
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
        ASSERT_TRUE(shown(form->picAttr)) << c.name;
        type(c.keys);
        EXPECT_FALSE(shown(form->picAttr)) << c.name;
    }
}

TEST_F(KeystrokePopup, EntityListStaysClosedInsideComments)
{
    load(QStringLiteral("<!-- "));
    type(QStringLiteral("&"));
    EXPECT_NE(form->cmbattr->property("Tag").toString(), "Character Sets");
}
