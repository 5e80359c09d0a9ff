/*
 * Tests the paragraph builder at two levels. The first is the free helpers that frame text in
 * paragraph markup, pick a file format from a name, toggle a mixed state, map a font size to a
 * list index, and cut or splice rich documents. The second is ParagraphBuilderDialog itself,
 * driven by its handlers, its actions and real key events. OK inserts the framed paragraph into
 * the session's document, and Cancel inserts nothing. BuilderBox shows the dialog as the active
 * window so that QTest keys reach its box, and the undo tests require one undo to take back
 * exactly one edit, formats included.
 */
#include "dialogs/ParagraphMarkup.h"
#include "dialogs/ParagraphBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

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

// The frame puts a CRLF between each of its parts.
TEST(ParagraphMarkup, Rules)
{
    EXPECT_EQ(generateParagraph(QStringLiteral("X")),
              QStringLiteral("<!-- Begin Paragraph -->\r\n<p>\r\nX\r\n</p>\r\n<!-- End Paragraph -->"));

    // Format by name: ".rtf" in any case gives rich text, and so does "a.rtf.txt"; a name without
    // it, or with another extension, gives plain text.
    const std::pair<const char*, Format> names[] = {
        {"notes.Rtf", Format::Rtf}, {"notes.txt", Format::Text}, {"readme", Format::Text},
        {"a.rtf.txt", Format::Rtf}, {"page.htm", Format::Text},
    };
    for (const auto& [name, format] : names)
        EXPECT_EQ(paragraphFileFormat(QString::fromUtf8(name)), format) << name;

    // Pressing a toggle turns it on unless the whole selection already has it; a mixed selection
    // (nullopt) goes on.
    EXPECT_TRUE(toggledState(false));
    EXPECT_TRUE(toggledState(std::nullopt)) << "mixed goes on";
    EXPECT_FALSE(toggledState(true));

    // 12 is the third size in the list (index 2); 11 is not in the list, so the result is -1.
    EXPECT_EQ(fontSizeItem(12), 2);
    EXPECT_EQ(fontSizeItem(11), -1);
}

TEST(ParagraphMarkup, SpliceKeepsFormatsOnBothSides)
{
    platform::RichDocument doc;
    doc.text = QStringLiteral("ab\r\ncd");
    platform::CharFormat bold;
    bold.bold = true;
    // Runs are start, length and format: "ab" is bold and the four characters "\r\ncd" are plain.
    doc.runs = {{0, 2, bold}, {2, 4, {}}};
    doc.paragraphs = {{platform::Alignment::Center, false}, {platform::Alignment::Right, true}};

    // Slicing 1 to 4 gives "b\r\nc". The runs shift so they start at 0, and the two lines keep two
    // paragraph formats.
    const platform::RichDocument cut = sliceRichDocument(doc, 1, 4);
    EXPECT_EQ(cut.text, QStringLiteral("b\r\nc"));
    EXPECT_EQ(cut.runs, (QVector<platform::FormatRun>{{0, 1, bold}, {1, 3, {}}}));
    EXPECT_EQ(cut.paragraphs.size(), 2);

    // Inserts the cut at 4, the start of "cd", removing nothing, so the text becomes
    // "ab\r\nb\r\nccd". The cut's runs move up by 4 and stay separate from the plain run at 8. Of
    // the three expected paragraph formats, the first line keeps its own, and both lines from the
    // insertion onward carry the second paragraph's.
    const platform::RichDocument joined = spliceRichDocument(doc, 4, 0, cut);
    EXPECT_EQ(joined.text, QStringLiteral("ab\r\nb\r\nccd"));
    EXPECT_EQ(joined.runs, (QVector<platform::FormatRun>{{0, 2, bold}, {2, 2, {}}, {4, 1, bold}, {5, 3, {}}, {8, 2, {}}}));
    EXPECT_EQ(joined.paragraphs,
              (QVector<platform::ParagraphFormat>{doc.paragraphs[0], doc.paragraphs[1], doc.paragraphs[1]}));
}

// Opened from the Tools menu, the size list has seven sizes with none chosen, the name list
// matches screenFontList, and the bullet button shows U+2022. Bold on a partly bold selection
// makes all of it bold and a second press clears it, so no bold reaches the markup, while the
// colour and the centring do.
TEST(ParagraphBuilderDialog, FormattedTextInsertedAsAParagraphFromTheToolsMenu)
{
    Session s;
    platform::ScriptedDialogs answers;
    // This colour answer comes out in the markup as #FF0000.
    answers.colors = {quint32(0x0000FF)};
    s.document(QStringLiteral("x"), QString());
    s.onShow<ParagraphBuilderDialog>([&](ParagraphBuilderDialog& d) {
        EXPECT_EQ(d.fontSizeCombo->count(), 7);
        EXPECT_EQ(d.fontSizeCombo->currentIndex(), -1);
        EXPECT_EQ(d.fontNameCombo->count(), s.w->screenFontList.size());
        EXPECT_EQ(d.bulletsButton->text(), QString(QChar(0x2022)));
        d.paragraphEdit->setText(QStringLiteral("Hello world"));
        d.paragraphEdit->select(0, 5);
        d.onBoldClicked();
        d.paragraphEdit->select(0, 11);
        d.onBoldClicked();  // partly bold: all of it bold
        EXPECT_EQ(d.paragraphEdit->SelBold(), true);
        d.onBoldClicked();
        EXPECT_EQ(d.paragraphEdit->SelBold(), false);
        d.paragraphEdit->select(6, 5);
        d.onFontColorClicked();
        d.onAlignCenterClicked();
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("&Paragraph Builder..."))->trigger();
    ASSERT_TRUE(s.shown);
    const QString t = s.text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("x<!-- Begin Paragraph -->\r\n<p>\r\n<span "))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("</span>\r\n</p>\r\n<!-- End Paragraph -->"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("text-align: center;")));
    EXPECT_TRUE(t.contains(QStringLiteral("color: #FF0000;")));
    EXPECT_FALSE(t.contains(QStringLiteral("font-weight: bold;")));
}

// OK with an empty box still inserts the paragraph frame; Cancel drops the box's text and leaves
// the document alone.
TEST(ParagraphBuilderDialog, EmptyBoxStillInsertsTheFrame)
{
    Session s;
    s.onShow<ParagraphBuilderDialog>([](ParagraphBuilderDialog& d) { d.onOkClicked(); });
    ParagraphBuilderDialog::showModalAndUnload();
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("<!-- Begin Paragraph -->\r\n<p>\r\n")));
    EXPECT_TRUE(s.text().endsWith(QStringLiteral("\r\n</p>\r\n<!-- End Paragraph -->")));

    s.document(QStringLiteral("kept"), QString());
    s.onShow<ParagraphBuilderDialog>([](ParagraphBuilderDialog& d) {
        d.paragraphEdit->setText(QStringLiteral("dropped"));
        d.onCancelClicked();
    });
    ParagraphBuilderDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("kept"));
}

// Saving follows the chosen name: page.rtf is written as RTF, and page.htm holds the plain text
// alone, with the bold lost. Opening also goes by name and replaces the whole box.
TEST(ParagraphBuilderDialog, SavesAndLoadsRichAndPlainText)
{
    Session s;
    platform::ScriptedDialogs answers;
    ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
    d.paragraphEdit->setText(QStringLiteral("Bold <b>"));
    d.paragraphEdit->select(0, 4);
    d.onBoldClicked();

    const QString rtf = s.site + QStringLiteral("/page.rtf");
    const QString htm = s.site + QStringLiteral("/page.htm");
    // The two saves take these names in turn.
    answers.saveResults = {rtf, htm};
    d.onSaveTriggered();
    d.onSaveTriggered();
    ASSERT_EQ(answers.fileRequests.size(), 2);
    EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt"));
    EXPECT_TRUE(testsupport::readFile(rtf).startsWith("{\\rtf"));
    EXPECT_EQ(testsupport::readFile(htm), QByteArray("Bold <b>"));

    // Named ".Rtf" in any case loads as rich text; anything else as text.
    const QString mixed = s.site + QStringLiteral("/notes.Rtf");
    QFile::copy(rtf, mixed);
    // Three opens: the mixed-case .Rtf copy, the .htm file, then an empty list, which is a
    // cancelled choice that leaves the box as it is.
    answers.openResults = {{mixed}, {htm}, {}};
    d.paragraphEdit->setText(QStringLiteral("old"));
    d.onOpenTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral("Bold <b>"));
    d.paragraphEdit->select(0, 4);
    EXPECT_EQ(d.paragraphEdit->SelBold(), true);
    EXPECT_EQ(d.paragraphEdit->SelLength(), 4);
    // The caret sits mid-text before opening, yet the loaded file still replaces everything rather
    // than being inserted.
    d.paragraphEdit->select(2, 0);
    d.onOpenTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral("Bold <b>"));
    d.paragraphEdit->select(0, 4);
    EXPECT_EQ(d.paragraphEdit->SelBold(), false);
    d.onOpenTriggered();  // cancelled
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral("Bold <b>"));
    delete &d;
}

// syncLists sets the size list from the selection; a size not in the list leaves no item chosen.
TEST(ParagraphBuilderDialog, ListsFollowTheSelection)
{
    Session s;
    ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
    d.paragraphEdit->setText(QStringLiteral("aa bb"));
    d.paragraphEdit->select(0, 2);
    d.paragraphEdit->setSelFontSize(11);
    d.paragraphEdit->select(3, 2);
    d.paragraphEdit->setSelFontSize(12);
    d.paragraphEdit->select(0, 2);
    d.syncLists(true);
    EXPECT_EQ(d.fontSizeCombo->currentIndex(), -1) << "11 is not among the sizes";
    d.paragraphEdit->select(3, 2);
    d.syncLists(true);
    EXPECT_EQ(d.fontSizeCombo->currentText(), QStringLiteral("12"));
    delete &d;
}

// Cut puts text/rtf on the clipboard and Paste keeps the italic, while a clipboard holding plain
// text alone pastes nothing. Undo takes back the typed "!".
TEST(ParagraphBuilderDialog, ClipboardCarriesRichTextOnly)
{
    Session s;
    ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
    d.paragraphEdit->setText(QStringLiteral("one two"));
    d.paragraphEdit->select(0, 3);
    d.onItalicClicked();
    d.onCutTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral(" two"));
    ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
    d.paragraphEdit->select(4, 0);
    d.onPasteTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral(" twoone"));
    d.paragraphEdit->select(4, 3);
    EXPECT_EQ(d.paragraphEdit->SelItalic(), true);

    QApplication::clipboard()->setText(QStringLiteral("plain"));
    d.onPasteTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral(" twoone")) << "plain text pastes nothing";

    d.onSelectAllTriggered();
    EXPECT_EQ(d.paragraphEdit->SelLength(), 7);

    d.paragraphEdit->select(7, 0);
    d.paragraphEdit->setSelText(QStringLiteral("!"));
    d.onUndoTriggered();
    EXPECT_EQ(d.paragraphEdit->Text(), QStringLiteral(" twoone"));
    delete &d;
}

} // namespace

namespace {

// The paragraph builder's box as the person edits it: keys typed into it,
// buttons and menu items clicked.
struct BuilderBox {
    // Members are built in this order, so the session and the scripted answers exist before
    // instance() makes the dialog; the destructor body deletes the dialog before they are
    // destroyed.
    Session s;
    platform::ScriptedDialogs answers;
    ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
    BuilderBox()
    {
        d.show();
        // Makes the dialog the active window, so QTest's key clicks and Ctrl+Z act as typing
        // would.
        QApplication::setActiveWindow(&d);
    }
    ~BuilderBox() { delete &d; }

    void type(const QString& keys) { QTest::keyClicks(d.paragraphEdit, keys); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(d.paragraphEdit, Qt::Key(key), modifiers);
    }
};

} // namespace

// Each case runs some setup that stays, then one edit. A single undo, through Edit > Undo or
// Ctrl+Z, must then bring back both the text and the formats held before the edit.
TEST(ParagraphBuilderDialog, UndoTakesBackTheLastEditOnlyFormatsIncluded)
{
    struct Case {
        const char* name;
        std::function<void(BuilderBox&)> before;  // not undone
        std::function<void(BuilderBox&)> edit;    // the one edit undone
        bool byKey;                               // Ctrl+Z in the box, not Edit > Undo
    };
    const auto typeAndSelect = [](BuilderBox& b) {
        b.type(QStringLiteral("Hello world"));
        b.d.paragraphEdit->select(0, 5);
    };
    const Case cases[] = {
        {"Bold", typeAndSelect, [](BuilderBox& b) { b.d.boldButton->click(); }, false},
        {"Font Color", typeAndSelect,
         [](BuilderBox& b) {
             b.answers.colors = {quint32(0x0000FF)};
             b.d.fontColorButton->click();
         },
         false},
        {"Bold, by Ctrl+Z", typeAndSelect, [](BuilderBox& b) { b.d.boldButton->click(); }, true},
        {"Italic", typeAndSelect, [](BuilderBox& b) { b.d.italicButton->click(); }, false},
        {"Underline", typeAndSelect, [](BuilderBox& b) { b.d.underlineButton->click(); }, false},
        {"Centre", typeAndSelect, [](BuilderBox& b) { b.d.alignCenterButton->click(); }, false},
        {"Bullet", typeAndSelect, [](BuilderBox& b) { b.d.bulletsButton->click(); }, false},
        {"Font Size", typeAndSelect,
         [](BuilderBox& b) {
             b.d.fontSizeCombo->setCurrentIndex(3);
             b.d.onFontSizeChanged();
         },
         false},
        {"a run of typing, one step", [](BuilderBox&) {},
         [](BuilderBox& b) { b.type(QStringLiteral("Hello world")); }, false},
        {"typing after the caret moved", [](BuilderBox& b) { b.type(QStringLiteral("world")); },
         [](BuilderBox& b) {
             // Home moves the caret, so the typing after it is a new step: undo removes "Hello "
             // and keeps "world".
             b.key(Qt::Key_Home);
             b.type(QStringLiteral("Hello "));
         },
         true},
        {"Backspace", [](BuilderBox& b) { b.type(QStringLiteral("Hello")); },
         [](BuilderBox& b) {
             // Left then Backspace deletes the "l" before the caret and leaves "Helo"; undo brings
             // it back.
             b.key(Qt::Key_Left);
             b.key(Qt::Key_Backspace);
         },
         false},
        {"Cut", typeAndSelect, [](BuilderBox& b) { b.d.cutAction->trigger(); }, false},
        {"Paste",
         [&](BuilderBox& b) {
             // Copies a bold "Hello" and puts the caret at the end, 11, so the paste adds
             // formatted text.
             typeAndSelect(b);
             b.d.boldButton->click();
             b.d.copyAction->trigger();
             b.d.paragraphEdit->select(11, 0);
         },
         [](BuilderBox& b) { b.d.pasteAction->trigger(); }, false},
    };
    for (const Case& c : cases) {
        BuilderBox b;
        c.before(b);
        const platform::RichDocument kept = b.d.paragraphEdit->richDocument();
        c.edit(b);
        // Guards against a case that would pass only because its edit did nothing.
        ASSERT_NE(b.d.paragraphEdit->richDocument(), kept) << c.name << ": the edit changed nothing";
        if (c.byKey)
            b.key(Qt::Key_Z, Qt::ControlModifier);
        else
            b.d.undoAction->trigger();
        EXPECT_EQ(b.d.paragraphEdit->Text(), kept.text) << c.name;
        EXPECT_TRUE(b.d.paragraphEdit->richDocument() == kept) << c.name << ": formats differ";
    }
}

// Typing "Hello", making it bold and typing " you" gives three steps. The undos take back the
// typing, then the bold, then "Hello" itself; a fourth finds nothing, and focus stays in the box.
TEST(ParagraphBuilderDialog, UndoStepsBackOneEditAtATime)
{
    BuilderBox b;
    b.type(QStringLiteral("Hello"));
    b.d.paragraphEdit->select(0, 5);
    b.d.boldButton->click();
    b.key(Qt::Key_End);
    b.type(QStringLiteral(" you"));
    EXPECT_EQ(b.d.paragraphEdit->Text(), QStringLiteral("Hello you"));

    b.d.undoAction->trigger();
    EXPECT_EQ(b.d.paragraphEdit->Text(), QStringLiteral("Hello"));
    b.d.paragraphEdit->select(0, 5);
    EXPECT_EQ(b.d.paragraphEdit->SelBold(), true);

    b.d.undoAction->trigger();
    EXPECT_EQ(b.d.paragraphEdit->Text(), QStringLiteral("Hello"));
    b.d.paragraphEdit->select(0, 5);
    EXPECT_EQ(b.d.paragraphEdit->SelBold(), false);

    b.d.undoAction->trigger();
    EXPECT_EQ(b.d.paragraphEdit->Text(), QString());
    b.d.undoAction->trigger();  // nothing left to undo
    EXPECT_EQ(b.d.paragraphEdit->Text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), b.d.paragraphEdit) << "the box keeps the focus";
}
