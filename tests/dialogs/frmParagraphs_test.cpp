/*
 * Tests the paragraph builder frmParagraphs and its helpers: generateParagraph,
 * paragraphFileFormat, toggledState, fontSizeItem, and the slicing and splicing of a
 * platform::RichDocument. Dialog tests either run inside a shown dialog through Session::onShow or
 * take frmParagraphs::instance() directly. They edit the rich text box Text1, press the format
 * buttons and menu items, and read back text, selection formats, saved files and the clipboard.
 * BuilderBox sends real key presses to a shown dialog, so the undo tests see edits the way typing
 * makes them. Colours and file names come from platform::ScriptedDialogs.
 */
#include "dialogs/ParagraphMarkup.h"
#include "dialogs/frmParagraphs.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using dialogtest::Session;
using Format = platform::RichTextBox::FileFormat;

namespace {

TEST(ParagraphMarkup, Rules)
{
    // A paragraph is wrapped in Begin/End comments and a <p> element, each on its own CRLF line.
    EXPECT_EQ(generateParagraph(QStringLiteral("X")),
              QStringLiteral("<!-- Begin Paragraph -->\r\n<p>\r\nX\r\n</p>\r\n<!-- End Paragraph -->"));

    // ".Rtf" in any case means rich text, and so does "a.rtf.txt", so the choice does not rest on
    // the last extension alone. A name with no extension, or any other name, gives plain text.
    const std::pair<const char*, Format> names[] = {
        {"notes.Rtf", Format::Rtf}, {"notes.txt", Format::Text}, {"readme", Format::Text},
        {"a.rtf.txt", Format::Rtf}, {"page.htm", Format::Text},
    };
    for (const auto& [name, format] : names)
        EXPECT_EQ(paragraphFileFormat(QString::fromUtf8(name)), format) << name;

    // Gives the new state for a toggle button: off or mixed turns the format on, and on turns it
    // off.
    EXPECT_TRUE(toggledState(false));
    EXPECT_TRUE(toggledState(std::nullopt)) << "mixed goes on";
    EXPECT_FALSE(toggledState(true));

    // A size of 12 is item 2 of the size list, and a size not in the list gives -1.
    EXPECT_EQ(fontSizeItem(12), 2);
    EXPECT_EQ(fontSizeItem(11), -1);
}

TEST(ParagraphMarkup, SpliceKeepsFormatsOnBothSides)
{
    platform::RichDocument doc;
    doc.text = QStringLiteral("ab\r\ncd");
    platform::CharFormat bold;
    bold.bold = true;
    // Runs are a start and a length: the bold run covers "ab" and the plain run covers the
    // remaining four characters "\r\ncd".
    doc.runs = {{0, 2, bold}, {2, 4, {}}};
    doc.paragraphs = {{platform::Alignment::Center, false}, {platform::Alignment::Right, true}};

    // Slicing from 1 for 4 gives "b\r\nc". The bold run shrinks to 1 character and the plain run
    // to 3, both shifted to start at 0, and both paragraphs come along.
    const platform::RichDocument cut = sliceRichDocument(doc, 1, 4);
    EXPECT_EQ(cut.text, QStringLiteral("b\r\nc"));
    EXPECT_EQ(cut.runs, (QVector<platform::FormatRun>{{0, 1, bold}, {1, 3, {}}}));
    EXPECT_EQ(cut.paragraphs.size(), 2);

    // Inserting the slice at 4, the start of "cd", with nothing removed gives "ab\r\n" + "b\r\nc"
    // + "cd". Runs are not merged: {2, 2} before the insert, the slice's runs moved to 4 and 5,
    // then "cd" as {8, 2}. Both paragraphs after the first take the format of the paragraph the
    // slice landed in, not the slice's own centred one.
    const platform::RichDocument joined = spliceRichDocument(doc, 4, 0, cut);
    EXPECT_EQ(joined.text, QStringLiteral("ab\r\nb\r\nccd"));
    EXPECT_EQ(joined.runs, (QVector<platform::FormatRun>{{0, 2, bold}, {2, 2, {}}, {4, 1, bold}, {5, 3, {}}, {8, 2, {}}}));
    EXPECT_EQ(joined.paragraphs,
              (QVector<platform::ParagraphFormat>{doc.paragraphs[0], doc.paragraphs[1], doc.paragraphs[1]}));
}

TEST(frmParagraphs, FormattedTextInsertedAsAParagraphFromTheToolsMenu)
{
    Session s;
    platform::ScriptedDialogs answers;
    // Colour requests get 0x0000FF, which is expected in the output below as color: #FF0000.
    answers.colors = {quint32(0x0000FF)};
    s.document(QStringLiteral("x"), QString());
    s.onShow<frmParagraphs>([&](frmParagraphs& d) {
        // The size list has seven items with none chosen at opening. The font list matches the
        // main window's List6 in length, and Command3's caption is the bullet character U+2022.
        EXPECT_EQ(d.Combo1->count(), 7);
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        EXPECT_EQ(d.Combo2->count(), s.w->List6.size());
        EXPECT_EQ(d.Command3->text(), QString(QChar(0x2022)));
        d.Text1->setText(QStringLiteral("Hello world"));
        d.Text1->select(0, 5);
        d.Command8_Click();
        d.Text1->select(0, 11);
        // With only "Hello" bold, the whole-text selection is mixed, so Command8 makes all of it
        // bold. The next click clears it, which is why no font-weight is expected in the output.
        d.Command8_Click();  // partly bold: all of it bold
        EXPECT_EQ(d.Text1->SelBold(), true);
        d.Command8_Click();
        EXPECT_EQ(d.Text1->SelBold(), false);
        // Command13 colours "world", Command5 centres the paragraph, and Command1 inserts it.
        d.Text1->select(6, 5);
        d.Command13_Click();
        d.Command5_Click();
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("&Paragraph Builder..."))->trigger();
    ASSERT_TRUE(s.shown);
    const QString t = s.text();
    // The paragraph lands after "x", and the formatted text comes out in <span> elements inside
    // <p>.
    EXPECT_TRUE(t.startsWith(QStringLiteral("x<!-- Begin Paragraph -->\r\n<p>\r\n<span "))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("</span>\r\n</p>\r\n<!-- End Paragraph -->"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("text-align: center;")));
    EXPECT_TRUE(t.contains(QStringLiteral("color: #FF0000;")));
    EXPECT_FALSE(t.contains(QStringLiteral("font-weight: bold;")));
}

TEST(frmParagraphs, EmptyBoxStillInsertsTheFrame)
{
    Session s;
    // OK with an empty box still writes the Begin/End frame and the <p> lines.
    s.onShow<frmParagraphs>([](frmParagraphs& d) { d.Command1_Click(); });
    frmParagraphs::showModalAndUnload();
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("<!-- Begin Paragraph -->\r\n<p>\r\n")));
    EXPECT_TRUE(s.text().endsWith(QStringLiteral("\r\n</p>\r\n<!-- End Paragraph -->")));

    s.document(QStringLiteral("kept"), QString());
    s.onShow<frmParagraphs>([](frmParagraphs& d) {
        d.Text1->setText(QStringLiteral("dropped"));
        // Cancel drops the typed text and leaves the document as it was.
        d.Command2_Click();
    });
    frmParagraphs::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("kept"));
}

TEST(frmParagraphs, SavesAndLoadsRichAndPlainText)
{
    Session s;
    platform::ScriptedDialogs answers;
    frmParagraphs& d = frmParagraphs::instance();
    d.Text1->setText(QStringLiteral("Bold <b>"));
    d.Text1->select(0, 4);
    d.Command8_Click();

    const QString rtf = s.site + QStringLiteral("/page.rtf");
    const QString htm = s.site + QStringLiteral("/page.htm");
    // The two saves take the two queued names in turn, page.rtf first and then page.htm.
    answers.saveResults = {rtf, htm};
    d.mnuSaveItem_Click();
    d.mnuSaveItem_Click();
    ASSERT_EQ(answers.fileRequests.size(), 2);
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt"));
    // The .rtf name saves RTF. Any other name saves the plain characters, so "<b>" is written as
    // it stands and the bold is lost.
    EXPECT_TRUE(testsupport::readFile(rtf).startsWith("{\\rtf"));
    EXPECT_EQ(testsupport::readFile(htm), QByteArray("Bold <b>"));

    // Named ".Rtf" in any case loads as rich text; anything else as text.
    const QString mixed = s.site + QStringLiteral("/notes.Rtf");
    QFile::copy(rtf, mixed);
    // Three opens: the ".Rtf" copy, then the text file, then an empty list that counts as
    // cancelled.
    answers.openResults = {{mixed}, {htm}, {}};
    d.Text1->setText(QStringLiteral("old"));
    d.mnuOpenItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("Bold <b>"));
    d.Text1->select(0, 4);
    // The rich copy brings "Bold" back as bold. The plain load below gives the same text with no
    // bold, and "<b>" is not read as markup.
    EXPECT_EQ(d.Text1->SelBold(), true);
    EXPECT_EQ(d.Text1->SelLength(), 4);
    d.Text1->select(2, 0);
    d.mnuOpenItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("Bold <b>"));
    d.Text1->select(0, 4);
    EXPECT_EQ(d.Text1->SelBold(), false);
    d.mnuOpenItem_Click();  // cancelled
    EXPECT_EQ(d.Text1->Text(), QStringLiteral("Bold <b>"));
    delete &d;
}

TEST(frmParagraphs, ListsFollowTheSelection)
{
    Session s;
    frmParagraphs& d = frmParagraphs::instance();
    d.Text1->setText(QStringLiteral("aa bb"));
    d.Text1->select(0, 2);
    d.Text1->setSelFontSize(11);
    d.Text1->select(3, 2);
    d.Text1->setSelFontSize(12);
    d.Text1->select(0, 2);
    // syncLists(true) sets Combo1 from the selection. The 11-point "aa" matches no item and leaves
    // -1, while the 12-point "bb" selects "12".
    d.syncLists(true);
    EXPECT_EQ(d.Combo1->currentIndex(), -1) << "11 is not among the sizes";
    d.Text1->select(3, 2);
    d.syncLists(true);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("12"));
    delete &d;
}

TEST(frmParagraphs, ClipboardCarriesRichTextOnly)
{
    Session s;
    frmParagraphs& d = frmParagraphs::instance();
    d.Text1->setText(QStringLiteral("one two"));
    d.Text1->select(0, 3);
    // Makes "one" italic before cutting it.
    d.Command10_Click();
    d.mnuCutItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral(" two"));
    // The cut puts rich text on the clipboard, which is why the pasted "one" is still italic.
    ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
    d.Text1->select(4, 0);
    d.mnuPasteItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral(" twoone"));
    d.Text1->select(4, 3);
    EXPECT_EQ(d.Text1->SelItalic(), true);

    QApplication::clipboard()->setText(QStringLiteral("plain"));
    d.mnuPasteItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral(" twoone")) << "plain text pastes nothing";

    d.mnuSelectItem_Click();
    EXPECT_EQ(d.Text1->SelLength(), 7);

    d.Text1->select(7, 0);
    d.Text1->setSelText(QStringLiteral("!"));
    // Undo removes only the "!" just added at the end.
    d.mnuUndoItem_Click();
    EXPECT_EQ(d.Text1->Text(), QStringLiteral(" twoone"));
    delete &d;
}

} // namespace

namespace {

// The paragraph builder's box as the person edits it: keys typed into it,
// buttons and menu items clicked.
struct BuilderBox {
    // Members are built in order: Session first, then the scripted answers, then the dialog. The
    // destructor body deletes d before answers and s are destroyed.
    Session s;
    platform::ScriptedDialogs answers;
    frmParagraphs& d = frmParagraphs::instance();
    // Shows the dialog and makes it the active window before any key is sent, so typed keys and
    // the Ctrl+Z shortcut reach a visible, active window.
    BuilderBox()
    {
        d.show();
        QApplication::setActiveWindow(&d);
    }
    ~BuilderBox() { delete &d; }

    // Sends each character as its own key press into Text1.
    void type(const QString& keys) { QTest::keyClicks(d.Text1, keys); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(d.Text1, Qt::Key(key), modifiers);
    }
};

} // namespace

TEST(frmParagraphs, UndoTakesBackTheLastEditOnlyFormatsIncluded)
{
    // For each case, one undo must return Text1 to the rich document captured between before and
    // edit, text and formats alike.
    struct Case {
        const char* name;
        std::function<void(BuilderBox&)> before;  // not undone
        std::function<void(BuilderBox&)> edit;    // the one edit undone
        bool byKey;                               // Ctrl+Z in the box, not Edit > Undo
    };
    const auto typeAndSelect = [](BuilderBox& b) {
        b.type(QStringLiteral("Hello world"));
        b.d.Text1->select(0, 5);
    };
    const Case cases[] = {
        {"Bold", typeAndSelect, [](BuilderBox& b) { b.d.Command8->click(); }, false},
        {"Font Color", typeAndSelect,
         [](BuilderBox& b) {
             b.answers.colors = {quint32(0x0000FF)};
             b.d.Command13->click();
         },
         false},
        {"Bold, by Ctrl+Z", typeAndSelect, [](BuilderBox& b) { b.d.Command8->click(); }, true},
        {"Italic", typeAndSelect, [](BuilderBox& b) { b.d.Command10->click(); }, false},
        {"Underline", typeAndSelect, [](BuilderBox& b) { b.d.Command11->click(); }, false},
        {"Centre", typeAndSelect, [](BuilderBox& b) { b.d.Command5->click(); }, false},
        {"Bullet", typeAndSelect, [](BuilderBox& b) { b.d.Command3->click(); }, false},
        {"Font Size", typeAndSelect,
         [](BuilderBox& b) {
             b.d.Combo1->setCurrentIndex(3);
             b.d.Combo1_Click();
         },
         false},
        {"a run of typing, one step", [](BuilderBox&) {},
         [](BuilderBox& b) { b.type(QStringLiteral("Hello world")); }, false},
        {"typing after the caret moved", [](BuilderBox& b) { b.type(QStringLiteral("world")); },
         [](BuilderBox& b) {
             b.key(Qt::Key_Home);
             b.type(QStringLiteral("Hello "));
         },
         true},
        {"Backspace", [](BuilderBox& b) { b.type(QStringLiteral("Hello")); },
         [](BuilderBox& b) {
             b.key(Qt::Key_Left);
             b.key(Qt::Key_Backspace);
         },
         false},
        {"Cut", typeAndSelect, [](BuilderBox& b) { b.d.mnuCutItem->trigger(); }, false},
        {"Paste",
         [&](BuilderBox& b) {
             typeAndSelect(b);
             b.d.Command8->click();
             b.d.mnuCopyItem->trigger();
             b.d.Text1->select(11, 0);
         },
         [](BuilderBox& b) { b.d.mnuPasteItem->trigger(); }, false},
    };
    for (const Case& c : cases) {
        BuilderBox b;
        c.before(b);
        const platform::RichDocument kept = b.d.Text1->richDocument();
        c.edit(b);
        // Stops an edit that changed nothing from letting the undo check pass without doing
        // anything.
        ASSERT_NE(b.d.Text1->richDocument(), kept) << c.name << ": the edit changed nothing";
        if (c.byKey)
            b.key(Qt::Key_Z, Qt::ControlModifier);
        else
            b.d.mnuUndoItem->trigger();
        EXPECT_EQ(b.d.Text1->Text(), kept.text) << c.name;
        // Compares the whole rich document, so an undo that restores the text but not the formats
        // still fails.
        EXPECT_TRUE(b.d.Text1->richDocument() == kept) << c.name << ": formats differ";
    }
}

TEST(frmParagraphs, UndoStepsBackOneEditAtATime)
{
    // Three edits (typing, Bold, then more typing), each taken back by its own undo, newest first.
    BuilderBox b;
    b.type(QStringLiteral("Hello"));
    b.d.Text1->select(0, 5);
    b.d.Command8->click();
    // End moves the caret, so " you" starts a new typing run separate from "Hello".
    b.key(Qt::Key_End);
    b.type(QStringLiteral(" you"));
    EXPECT_EQ(b.d.Text1->Text(), QStringLiteral("Hello you"));

    b.d.mnuUndoItem->trigger();
    EXPECT_EQ(b.d.Text1->Text(), QStringLiteral("Hello"));
    b.d.Text1->select(0, 5);
    EXPECT_EQ(b.d.Text1->SelBold(), true);

    b.d.mnuUndoItem->trigger();
    EXPECT_EQ(b.d.Text1->Text(), QStringLiteral("Hello"));
    b.d.Text1->select(0, 5);
    EXPECT_EQ(b.d.Text1->SelBold(), false);

    b.d.mnuUndoItem->trigger();
    EXPECT_EQ(b.d.Text1->Text(), QString());
    // A fourth undo, with nothing left to undo, changes nothing.
    b.d.mnuUndoItem->trigger();  // nothing left to undo
    EXPECT_EQ(b.d.Text1->Text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), b.d.Text1) << "the box keeps the focus";
}
