#include "dialogs/frmParagraphs.h"
#include "platform/RichEditor.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

using dialogtest::Session;

// A numbered list copied from a word processor keeps its numbers in the box;
// its bulleted items become the box's bullets.
TEST(frmParagraphs, PastedListsKeepTheirNumbers)
{
    Session s;
    frmParagraphs& d = frmParagraphs::instance();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), testsupport::readFile(testsupport::dataPath(QStringLiteral("rtf/lists.rtf"))));
    QApplication::clipboard()->setMimeData(data);
    d.Text1->setText(QString());
    d.mnuPasteItem_Click();
    const QStringList lines = d.Text1->Text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Steps:", "1.\tMix", "2.\tBake", "a)\tGolden", "Serve", "Footnote1 here2."}));
    d.Text1->select(d.Text1->Text().indexOf(QStringLiteral("Serve")), 0);
    EXPECT_EQ(d.Text1->SelBullet(), std::optional<bool>(true));
    d.Text1->select(d.Text1->Text().indexOf(QStringLiteral("Mix")), 0);
    EXPECT_EQ(d.Text1->SelBullet(), std::optional<bool>(false));
    delete &d;
}
