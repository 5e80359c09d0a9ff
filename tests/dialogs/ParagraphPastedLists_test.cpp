/*
 * Pastes an RTF list document into the paragraph builder's box through the clipboard and checks
 * what becomes of each list item. Numbered items keep their number text followed by a tab.
 * Bulleted items lose their marker text and instead carry the box's own bullet formatting.
 */
#include "dialogs/ParagraphBuilderDialog.h"
#include "platform/RichEditor.h"
#include "tests/support/DialogSession.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

using dialogtest::Session;

// A numbered list copied from a word processor keeps its numbers in the box;
// its bulleted items become the box's bullets.
TEST(ParagraphBuilderDialog, PastedListsKeepTheirNumbers)
{
    Session s;
    ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), testsupport::readFile(testsupport::dataPath(QStringLiteral("rtf/lists.rtf"))));
    // The clipboard takes ownership of the QMimeData, so the test never deletes it.
    QApplication::clipboard()->setMimeData(data);
    // Clearing the box first makes the pasted paragraphs start at index 0, so lines.mid(0, 6)
    // compares from the top.
    d.paragraphEdit->setText(QString());
    d.onPasteTriggered();
    const QStringList lines = d.paragraphEdit->Text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Steps:", "1.\tMix", "2.\tBake", "a)\tGolden", "Serve", "Footnote1 here2."}));
    d.paragraphEdit->select(d.paragraphEdit->Text().indexOf(QStringLiteral("Serve")), 0);
    EXPECT_EQ(d.paragraphEdit->SelBullet(), std::optional<bool>(true));
    d.paragraphEdit->select(d.paragraphEdit->Text().indexOf(QStringLiteral("Mix")), 0);
    // A numbered item reports a definite false rather than no value, so its numbers are text and
    // not bullet formatting.
    EXPECT_EQ(d.paragraphEdit->SelBullet(), std::optional<bool>(false));
    delete &d;
}
