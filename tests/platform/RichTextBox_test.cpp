// One table of behaviour, run on the editor and on the widget-free buffer.
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Green = 0x008000;

template <class Box>
class RichTextBoxTest : public ::testing::Test {
protected:
    RichTextBoxTest() : box(std::make_unique<Box>()) {}
    TextDocumentBox& b() { return *box; }
    std::unique_ptr<Box> box;
};

using Boxes = ::testing::Types<RichBuffer, RichEditor>;

// Replaces [start, start + len) by `piece` through the box, or behind its
// back through a cursor on its document, as typing into the editor does.
void replaceEitherWay(TextDocumentBox& b, qsizetype start, qsizetype len, const QString& piece, bool throughBox)
{
    if (throughBox) {
        b.select(start, len);
        b.setSelText(piece);
        return;
    }
    QTextCursor c(b.document());
    c.setPosition(b.toQtPosition(start));
    c.setPosition(b.toQtPosition(start + len), QTextCursor::KeepAnchor);
    QString docText = piece;
    c.insertText(docText.replace("\r\n", "\n").replace('\r', '\n'));
}
TYPED_TEST_SUITE(RichTextBoxTest, Boxes);

TYPED_TEST(RichTextBoxTest, TextKeepsCrLfAndMakesEveryLineEndOne)
{
    struct Case { const char* name; QString in; QString out; };
    const Case cases[] = {
        {"crlf", "a\r\nb", "a\r\nb"},
        {"lf", "a\nb\n", "a\r\nb\r\n"},
        {"lone cr", "a\rb", "a\r\nb"},
        {"mixed", "a\r\n\nb\r", "a\r\n\r\nb\r\n"},
        {"empty", "", ""},
        // Characters the text document keeps for itself are text here.
        {"paragraph separator", QString::fromUtf16(u"a\u2029b"), QString::fromUtf16(u"a\u2029b")},
        {"frame marks", QString::fromUtf16(u"\uFDD0a\uFDD1\r\n"), QString::fromUtf16(u"\uFDD0a\uFDD1\r\n")},
    };
    for (const Case& c : cases) {
        this->b().setText(c.in);
        EXPECT_EQ(this->b().Text(), c.out) << c.name;
        EXPECT_EQ(this->b().length(), c.out.size()) << c.name;
        EXPECT_EQ(this->b().SelStart(), 0) << c.name;
    }
}

TYPED_TEST(RichTextBoxTest, PositionsCountCrLfAsTwoAndSnapToTheCr)
{
    auto& b = this->b();
    b.setText("ab\r\ncd\r\n\r\nef");
    struct Case { qsizetype set; qsizetype read; QString sel1; };
    const Case cases[] = {
        {0, 0, "a"}, {2, 2, ""}, {3, 2, ""}, {4, 4, "c"}, {7, 6, "\r\n"},
        {8, 8, "\r\n"}, {10, 10, "e"}, {12, 12, ""}, {99, 12, ""}, {-5, 0, "a"},
    };
    for (const Case& c : cases) {
        b.setSelStart(c.set);
        EXPECT_EQ(b.SelStart(), c.read) << c.set;
        EXPECT_EQ(b.SelLength(), 0) << c.set;
        b.setSelLength(c.sel1 == "\r\n" ? 2 : 1);
        EXPECT_EQ(b.SelText(), c.sel1) << c.set;
    }
    // A selection ending inside a line end stops before it.
    b.select(0, 3);
    EXPECT_EQ(b.SelLength(), 2);
    b.select(1, 100);
    EXPECT_EQ(b.SelLength(), 11);
    EXPECT_EQ(b.SelText(), "b\r\ncd\r\n\r\nef");
    b.select(1, -4);
    EXPECT_EQ(b.SelLength(), 0);
}

TYPED_TEST(RichTextBoxTest, SelTextReplacesSelectionOrInsertsAtCaret)
{
    auto& b = this->b();
    b.setText("hello world");
    b.select(6, 5);
    b.setSelText("there\r\nnow");
    EXPECT_EQ(b.Text(), "hello there\r\nnow");
    EXPECT_EQ(b.SelStart(), 16);
    EXPECT_EQ(b.SelLength(), 0);
    b.setSelStart(5);
    b.setSelText(",");
    EXPECT_EQ(b.Text(), "hello, there\r\nnow");
    EXPECT_EQ(b.SelStart(), 6);
    // Replacing a whole line end, and inserting a lone LF, keep the CR LF model.
    b.select(12, 2);
    b.setSelText(" ");
    EXPECT_EQ(b.Text(), "hello, there now");
    b.setSelStart(0);
    b.setSelText("x\ny");
    EXPECT_EQ(b.Text(), "x\r\nyhello, there now");
    EXPECT_EQ(b.SelStart(), 4);
}

// U+2029 and U+FDD0/U+FDD1 mean paragraph and frame breaks to Qt's text
// document; in the box they are characters like any other, one position
// each, on the line they stand on.
TYPED_TEST(RichTextBoxTest, CharactersTheDocumentReservesStayText)
{
    auto& b = this->b();
    const QString ps = QString(QChar(0x2029));
    const QString fd0 = QString(QChar(0xFDD0));
    const QString fd1 = QString(QChar(0xFDD1));
    QString model = "a" + ps + "b\r\n" + fd0 + "c" + fd1 + QChar(0) + QChar(0xFEFF) + QChar(0x2028);
    b.setText(model);
    EXPECT_EQ(b.Text(), model);
    EXPECT_EQ(b.lineCount(), 2);
    EXPECT_EQ(b.GetLineFromChar(model.indexOf(fd1)), 1);
    EXPECT_EQ(b.lineStart(1), 5);

    struct Edit { const char* name; qsizetype start; qsizetype length; QString text; };
    const Edit edits[] = {
        {"insert beside", 2, 0, "x"},
        {"insert them", 0, 0, fd1 + ps + fd0},
        {"replace across", 3, 4, ps + "\r\n" + ps},
        {"delete one", 1, 1, ""},
        {"replace a line end by one", -1, 2, fd0},  // the first CR LF
    };
    for (Edit e : edits) {
        if (e.start < 0)
            e.start = model.indexOf("\r\n");
        b.select(e.start, e.length);
        b.setSelText(e.text);
        model.replace(e.start, e.length, e.text);
        ASSERT_EQ(b.Text(), model) << e.name;
        EXPECT_EQ(b.textSnapshot().toString(), model) << e.name;
        EXPECT_EQ(b.lineCount(), model.count("\r\n") + 1) << e.name;
        EXPECT_EQ(b.SelStart(), e.start + e.text.size()) << e.name;
    }
    EXPECT_EQ(b.Find(fd0 + "c", 0), model.indexOf(fd0 + "c"));
    EXPECT_EQ(b.SelText(), fd0 + "c");
    b.setSelColor(Red);
    const qsizetype red = model.indexOf(fd0 + "c");
    for (const ColorRun& r : b.colorRuns()) {
        if (r.start <= red && red < r.start + r.length) {
            EXPECT_EQ(r, (ColorRun{red, 2, Red, false}));
        }
    }
    b.select(0, 0);
    b.setSelText("\r\n");
    EXPECT_EQ(b.Text(), "\r\n" + model);
}

TYPED_TEST(RichTextBoxTest, FindHonoursCaseRangeAndSelectsTheMatch)
{
    auto& b = this->b();
    b.setText("Alpha beta\r\nALPHA gamma alpha");
    struct Case { const char* what; qsizetype start; qsizetype end; bool matchCase; qsizetype found; };
    const Case cases[] = {
        {"alpha", 0, -1, false, 0},
        {"alpha", 0, -1, true, 24},
        {"alpha", 1, -1, false, 12},
        {"ALPHA", 0, -1, true, 12},
        {"alpha", 13, 28, false, -1},  // the match would end past the range
        {"alpha", 13, 29, false, 24},
        {"beta\r\nALPHA", 0, -1, false, 6},
        {"delta", 0, -1, false, -1},
        {"", 0, -1, false, -1},
        {"alpha", 100, -1, false, -1},
    };
    for (const Case& c : cases) {
        b.select(2, 1);
        const qsizetype at = b.Find(c.what, c.start, c.end, c.matchCase);
        EXPECT_EQ(at, c.found) << c.what << " from " << c.start;
        if (at >= 0) {
            EXPECT_EQ(b.SelStart(), at);
            EXPECT_EQ(b.SelLength(), QString(c.what).size());
        } else {
            EXPECT_EQ(b.SelStart(), 2) << "a failed search keeps the selection";
            EXPECT_EQ(b.SelLength(), 1);
        }
    }
}

TYPED_TEST(RichTextBoxTest, LinesAreLogicalLines)
{
    auto& b = this->b();
    const QString longLine(5000, QLatin1Char('w'));
    b.setText("one\r\n" + longLine + " x\r\n\r\nlast");
    b.setRightMargin(2000);  // word wrap on in the editor
    EXPECT_EQ(b.lineCount(), 4);
    struct Case { qsizetype pos; qsizetype line; };
    const qsizetype l2 = 5 + longLine.size() + 4;
    const Case cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {5 + 4000, 1}, {l2, 2}, {l2 + 2, 3}, {l2 + 6, 3}, {l2 + 60, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(b.GetLineFromChar(c.pos), c.line) << c.pos;
    EXPECT_EQ(b.lineStart(1), 5);
    EXPECT_EQ(b.lineEnd(1), 5 + longLine.size() + 2);
    EXPECT_EQ(b.lineStart(2), l2);
    EXPECT_EQ(b.lineEnd(2), l2);
    EXPECT_EQ(b.lineEnd(3), b.length());
}

TYPED_TEST(RichTextBoxTest, SelColorReadsMixedAndTheInsertionColour)
{
    auto& b = this->b();
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    b.setText("abcd\r\nef");
    b.select(1, 2);
    b.setSelColor(Red);
    b.setSelBold(true);
    // "a" black, "bc" red bold, "d" and the rest black.
    b.select(0, 2);
    EXPECT_EQ(b.SelColor(), std::nullopt);
    EXPECT_EQ(b.SelBold(), std::nullopt);
    b.select(1, 2);
    EXPECT_EQ(b.SelColor(), Red);
    EXPECT_EQ(b.SelBold(), true);

    struct Case { qsizetype caret; quint32 color; };
    const Case cases[] = {{0, 0}, {1, 0}, {2, Red}, {3, Red}, {4, 0}};
    for (const Case& c : cases) {
        b.setSelStart(c.caret);
        EXPECT_EQ(b.SelColor(), c.color) << c.caret;
    }
    // At 0 the first character counts.
    b.select(0, 1);
    b.setSelColor(Green);
    b.setSelStart(0);
    EXPECT_EQ(b.SelColor(), Green);

    // A colour set at the caret holds until the caret moves, and what is
    // inserted there takes it.
    b.setSelStart(4);
    b.setSelColor(Blue);
    EXPECT_EQ(b.SelColor(), Blue);
    b.setSelText("XY");
    b.select(4, 2);
    EXPECT_EQ(b.SelColor(), Blue);
    b.setSelStart(1);
    b.setSelColor(Blue);
    b.setSelStart(1);
    EXPECT_EQ(b.SelColor(), Green) << "moving the caret forgets the insertion colour";
}

TYPED_TEST(RichTextBoxTest, ColorRunsRoundTripAndFormatChangesAreNoTextChanges)
{
    auto& b = this->b();
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    b.setText("<p>x</p>\r\n<b>\r\n");
    int changes = 0;
    b.setTextChangedHandler([&] { ++changes; });
    const ColorRuns runs = {
        {0, 3, Blue, true}, {3, 1, 0, false}, {4, 4, Blue, false}, {8, 2, Green, false},
        {10, 3, Red, true}, {13, 2, 0, false},
    };
    b.applyColorRuns(runs);
    EXPECT_EQ(b.colorRuns(), runs);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(b.Text(), "<p>x</p>\r\n<b>\r\n");

    // Applying the same runs again changes nothing; a partial set leaves the rest.
    b.applyColorRuns(runs);
    b.applyColorRuns({{4, 1, Red, false}});
    ColorRuns expected = runs;
    expected[2] = {4, 1, Red, false};
    expected.insert(3, {5, 3, Blue, false});
    EXPECT_EQ(b.colorRuns(), expected);

    b.select(0, 1);
    b.setSelColor(Green);
    b.setSelItalic(true);
    b.setSelAlignment(Alignment::Center);
    EXPECT_EQ(changes, 0);
    b.setSelText("y");
    EXPECT_EQ(changes, 1);
}

// What a load or a save clears is set again by a change of the text alone:
// colouring a saved page, or changing its look, leaves it saved.
TYPED_TEST(RichTextBoxTest, OnlyTextChangesMarkTheBoxModified)
{
    struct Case {
        const char* name;
        std::function<void(TextDocumentBox&)> change;
        bool modifies;
    };
    const Case cases[] = {
        {"colour runs", [](TextDocumentBox& b) { b.applyColorRuns({{0, 3, Blue, true}, {3, 4, Red, false}}); }, false},
        {"kept colours", [](TextDocumentBox& b) { b.restoreColors(TextDocumentBox::colorsFor(b.Text(), {{0, 3, Green, true}}, 0)); }, false},
        {"selection colour and weight", [](TextDocumentBox& b) { b.select(1, 3); b.setSelColor(Green); b.setSelBold(true); }, false},
        {"italic, underline, strike", [](TextDocumentBox& b) { b.select(0, 4); b.setSelItalic(true); b.setSelUnderline(true); b.setSelStrike(true); }, false},
        {"font name and size", [](TextDocumentBox& b) { b.select(0, 7); b.setSelFontName("Arial"); b.setSelFontSize(14); }, false},
        {"alignment and bullet", [](TextDocumentBox& b) { b.select(0, 2); b.setSelAlignment(Alignment::Center); b.setSelBullet(true); }, false},
        {"default format", [](TextDocumentBox& b) { b.setDefaultFormat("Arial", 12, Red, 0xFFFFFF); }, false},
        {"caret and selection", [](TextDocumentBox& b) { b.setSelStart(3); b.select(2, 5); }, false},
        {"typed character", [](TextDocumentBox& b) { b.setSelStart(3); b.setSelText("y"); }, true},
        {"deleted selection", [](TextDocumentBox& b) { b.select(0, 3); b.setSelText(QString()); }, true},
        {"same text again", [](TextDocumentBox& b) { b.setText(b.Text()); }, true},
        {"edit behind the box", [](TextDocumentBox& b) { replaceEitherWay(b, 2, 1, "q", false); }, true},
    };
    for (const Case& c : cases) {
        auto& b = this->b();
        b.setText("<p>x</p>\r\n<b>");
        b.setModified(false);
        c.change(b);
        EXPECT_EQ(b.isModified(), c.modifies) << c.name;
    }
}

// Random runs with gaps over many lines, checked character by character. A
// line end takes the colour given to its LF (the CR and LF are one character
// to the document).
TYPED_TEST(RichTextBoxTest, RandomColorRunsLandOnTheRightCharacters)
{
    auto& b = this->b();
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QString(i % 7, QLatin1Char('a' + i % 26)) + "\r\n";
    QRandomGenerator rng(7);
    const quint32 palette[] = {0, Red, Blue, Green};
    for (int round = 0; round < 20; ++round) {
        b.setText(text);
        QVector<std::pair<quint32, bool>> expected(text.size(), {0, false});
        ColorRuns runs;
        for (qsizetype pos = 0; pos < text.size();) {
            const qsizetype len = 1 + rng.bounded(9);
            const qsizetype end = std::min(text.size(), pos + len);
            if (rng.bounded(4) != 0) {
                const ColorRun r{pos, end - pos, palette[rng.bounded(4)], rng.bounded(2) == 1};
                runs.append(r);
                for (qsizetype i = pos; i < end; ++i)
                    expected[i] = {r.color, r.bold};
            }
            pos = end;
        }
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (text[i] == u'\r')
                expected[i] = expected[i + 1];
        b.applyColorRuns(runs);
        QVector<std::pair<quint32, bool>> actual;
        for (const ColorRun& r : b.colorRuns())
            for (qsizetype i = 0; i < r.length; ++i)
                actual.append({r.color, r.bold});
        ASSERT_EQ(actual, expected) << "round " << round;
        ASSERT_EQ(b.Text(), text);
    }
}

TYPED_TEST(RichTextBoxTest, RichDocumentRoundTrip)
{
    auto& b = this->b();
    RichDocument d;
    d.text = "Title\r\n\titem one\r\nplain";
    d.defaultFontName = "Arial";
    d.defaultFontSize = 12;
    CharFormat title{Red, true, false, true, false, "Times New Roman", 18};
    CharFormat item{0, false, true, false, true, "", 0};
    CharFormat plain{};
    d.runs = {{0, 7, title}, {7, 11, item}, {18, 5, plain}};
    d.paragraphs = {{Alignment::Center, false}, {Alignment::Left, true}, {Alignment::Right, false}};
    b.setRichDocument(d);
    const RichDocument back = b.richDocument();
    EXPECT_EQ(back.text, d.text);
    EXPECT_EQ(back.runs, d.runs);
    EXPECT_EQ(back.paragraphs, d.paragraphs);
    EXPECT_EQ(back.defaultFontName, "Arial");

    b.select(8, 3);
    EXPECT_EQ(b.SelItalic(), true);
    EXPECT_EQ(b.SelStrike(), true);
    EXPECT_EQ(b.SelUnderline(), false);
    EXPECT_EQ(b.SelFontName(), QString("Arial"));
    EXPECT_EQ(b.SelFontSize(), 12.0);
    EXPECT_EQ(b.SelBullet(), true);
    b.select(0, 3);
    EXPECT_EQ(b.SelFontName(), QString("Times New Roman"));
    EXPECT_EQ(b.SelFontSize(), 18.0);
    EXPECT_EQ(b.SelAlignment(), Alignment::Center);
    b.select(0, 10);
    EXPECT_EQ(b.SelAlignment(), std::nullopt);
    EXPECT_EQ(b.SelBullet(), std::nullopt);
    EXPECT_EQ(b.SelFontSize(), std::nullopt);
}

TYPED_TEST(RichTextBoxTest, LoadAndSaveFiles)
{
    auto& b = this->b();
    QTemporaryDir dir;
    const QString text = dir.filePath("a.txt");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("caf\xE9\nline");  // Windows-1252, LF
    f.close();
    ASSERT_TRUE(b.LoadFile(text));
    EXPECT_EQ(b.Text(), QString::fromUtf16(u"caf\u00E9\r\nline"));

    // RTF goes to the rich-text reader: our own unless a test installs one.
    const QString rtf = dir.filePath("a.rtf");
    QFile r(rtf);
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("{\\rtf1 hello}");
    r.close();
    RichTextBox::setRtfReader([](RichTextBox&, const QByteArray&) { return false; });
    EXPECT_FALSE(b.LoadFile(rtf));
    EXPECT_EQ(b.Text(), QString::fromUtf16(u"caf\u00E9\r\nline"));
    RichTextBox::setRtfReader([](RichTextBox& box, const QByteArray& bytes) {
        box.setText(QString::fromLatin1(bytes.mid(7, 5)).toUpper());
        return true;
    });
    EXPECT_TRUE(b.LoadFile(rtf));
    EXPECT_EQ(b.Text(), "HELLO");
    RichTextBox::setRtfReader({});
    EXPECT_TRUE(b.LoadFile(rtf));
    EXPECT_EQ(b.Text(), "hello");

    EXPECT_FALSE(b.LoadFile(dir.filePath("missing.txt")));
    b.setText(QString::fromUtf16(u"\u00E9\r\n"));
    ASSERT_TRUE(b.SaveFile(dir.filePath("out.txt")));
    QFile o(dir.filePath("out.txt"));
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), QByteArray("\xC3\xA9\r\n"));
    EXPECT_FALSE(b.SaveFile(dir.filePath("no/such/folder/out.txt")));
}

// Where a caller names the kind of file, the name decides and not the bytes.
TYPED_TEST(RichTextBoxTest, LoadFileAsTheKindTheCallerNames)
{
    auto& b = this->b();
    QTemporaryDir dir;
    const QString rtf = dir.filePath("notes.txt");
    QFile r(rtf);
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("{\\rtf1 {\\b bold}\\par next}");
    r.close();
    const QString plain = dir.filePath("notes.rtf");
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("just text");
    p.close();

    struct Case { const char* name; QString path; RichTextBox::FileFormat format; bool ok; QString text; };
    const Case cases[] = {
        {"rtf by content", rtf, RichTextBox::FileFormat::Auto, true, "bold\r\nnext"},
        {"rtf read as text", rtf, RichTextBox::FileFormat::Text, true, "{\\rtf1 {\\b bold}\\par next}"},
        {"rtf asked for", rtf, RichTextBox::FileFormat::Rtf, true, "bold\r\nnext"},
        {"text by content", plain, RichTextBox::FileFormat::Auto, true, "just text"},
        {"text asked to be rtf", plain, RichTextBox::FileFormat::Rtf, false, "unchanged"},
    };
    for (const Case& c : cases) {
        b.setText("unchanged");
        EXPECT_EQ(b.LoadFile(c.path, c.format), c.ok) << c.name;
        EXPECT_EQ(b.Text(), c.text) << c.name;
    }
}

TYPED_TEST(RichTextBoxTest, SaveFileAsRtfKeepsFormatsAndLoadsBack)
{
    auto& b = this->b();
    QTemporaryDir dir;
    b.setText(QString::fromUtf16(u"Title \u20AC\r\nbody"));
    b.select(0, 5);
    b.setSelColor(Red);
    b.setSelBold(true);
    b.setSelAlignment(Alignment::Center);
    b.select(10, 2);
    b.setSelItalic(true);
    const RichDocument before = b.richDocument();

    const QString path = dir.filePath("out.rtf");
    ASSERT_TRUE(b.SaveFile(path, RichTextBox::FileFormat::Rtf));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("{\\rtf"));

    b.setText("something else");
    ASSERT_TRUE(b.LoadFile(path));
    const RichDocument after = b.richDocument();
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.runs, before.runs);
    EXPECT_EQ(after.paragraphs, before.paragraphs);

    // A save that cannot be written says so.
    EXPECT_FALSE(b.SaveFile(dir.filePath("no/such/folder/out.rtf"), RichTextBox::FileFormat::Rtf));
}

// Random edits through the box and straight on the document (as typing does)
// must keep the CR LF copy equal to a text rebuilt by hand.
TYPED_TEST(RichTextBoxTest, RandomEditsKeepTheCrLfTextExact)
{
    auto& b = this->b();
    QRandomGenerator rng(20261212);
    QString model = "start\r\n";
    b.setText(model);
    const QString pieces[] = {"a", "xy", "\r\n", "<p>\r\n</p>", "\r\n\r\n", "z\r\nq", "\n", "\r"};
    int changes = 0;
    b.setTextChangedHandler([&] { ++changes; });
    for (int i = 0; i < 3000; ++i) {
        const qsizetype n = model.size();
        qsizetype start = rng.bounded(int(n + 1));
        qsizetype len = rng.bounded(std::min<int>(8, int(n - start) + 1));
        // Never split a CR LF: the box snaps such positions to the CR.
        if (start > 0 && start < n && model[start] == u'\n' && model[start - 1] == u'\r')
            --start;
        qsizetype end = start + len;
        if (end > 0 && end < n && model[end] == u'\n' && model[end - 1] == u'\r')
            --end;
        len = end - start;
        QString piece = pieces[rng.bounded(int(std::size(pieces)))];
        if (rng.bounded(3) == 0)
            piece.clear();
        QString normalized = piece;
        normalized.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        const int before = changes;
        replaceEitherWay(b, start, len, piece, rng.bounded(2) == 0);
        const QString old = model;
        model.replace(start, len, normalized);
        ASSERT_EQ(b.Text(), model) << "edit " << i;
        ASSERT_EQ(changes, before + (model != old ? 1 : 0)) << "edit " << i;
    }
    QString rebuilt = b.document()->toRawText();
    rebuilt.replace(QChar::ParagraphSeparator, "\r\n");
    EXPECT_EQ(rebuilt, model);
}

// Typing reads the text around the caret, seldom the whole of it: runs of
// edits with only such reads in between, at places near and far apart.
TYPED_TEST(RichTextBoxTest, StretchesReadBetweenEditsAreThoseOfTheText)
{
    auto& b = this->b();
    QRandomGenerator rng(20261213);
    QString model;
    for (int i = 0; i < 400; ++i)
        model += QStringLiteral("<p>line %1</p>\r\n").arg(i);
    b.setText(model);
    const QString pieces[] = {"a", "xy", "\r\n", "<b></b>", "", QString(5000, u'w')};
    qsizetype caret = model.size() / 2;
    for (int i = 0; i < 2000; ++i) {
        // Mostly beside the last edit, sometimes anywhere.
        if (rng.bounded(10) == 0)
            caret = rng.bounded(int(model.size() + 1));
        caret = std::clamp<qsizetype>(caret + rng.bounded(-3, 4), 0, model.size());
        if (caret > 0 && caret < model.size() && model[caret] == u'\n' && model[caret - 1] == u'\r')
            --caret;
        qsizetype len = rng.bounded(4) == 0 ? std::min<qsizetype>(rng.bounded(3), model.size() - caret) : 0;
        if (caret + len > 0 && caret + len < model.size() && model[caret + len] == u'\n'
            && model[caret + len - 1] == u'\r')
            --len;
        const QString piece = pieces[rng.bounded(int(std::size(pieces)))];
        replaceEitherWay(b, caret, len, piece, rng.bounded(2) == 0);
        model.replace(caret, len, piece);
        caret += piece.size();
        ASSERT_EQ(b.length(), model.size()) << "edit " << i;
        const qsizetype from = caret - rng.bounded(40);
        const qsizetype count = rng.bounded(80);
        ASSERT_EQ(b.textRange(from, count), model.mid(std::max<qsizetype>(from, 0), from < 0 ? count + from : count))
            << "edit " << i;
        // A view across the caret, read in place; the next edit goes on
        // from there. Now and then a copy of the whole text is held meanwhile.
        const QString held = i % 31 == 0 ? b.Text() : QString();
        const qsizetype wide = caret - rng.bounded(300);
        const qsizetype span = rng.bounded(600);
        ASSERT_EQ(b.textView(wide, span).toString(),
                  model.mid(std::max<qsizetype>(wide, 0), wide < 0 ? span + wide : span))
            << "edit " << i;
        if (i % 97 == 0) {
            ASSERT_EQ(b.Text(), model) << "edit " << i;
        }
        if (!held.isNull()) {
            ASSERT_EQ(held.size(), b.length()) << "edit " << i;
        }
        // Lines and places around the edit, asked twice as the typing logic
        // asks them.
        for (int ask = 0; ask < 2; ++ask) {
            const qsizetype at = std::clamp<qsizetype>(caret + rng.bounded(-100, 100), 0, model.size());
            ASSERT_EQ(b.GetLineFromChar(at), QStringView(model).left(at).count(u"\r\n")) << "edit " << i;
            const qsizetype line = b.GetLineFromChar(at);
            ASSERT_EQ(b.lineStart(line), line == 0 ? 0 : model.lastIndexOf(u"\r\n", std::max<qsizetype>(at - 2, 0)) + 2)
                << "edit " << i;
        }
    }
    EXPECT_EQ(b.Text(), model);
    EXPECT_EQ(b.textRange(-5, 3), QString());
    EXPECT_EQ(b.textRange(model.size() - 2, 10), model.right(2));
}

TYPED_TEST(RichTextBoxTest, TellsWhereTheTextChangedSinceARevision)
{
    auto& b = this->b();
    b.setText(QString(QStringLiteral("<p>words</p>\r\n")).repeated(20));
    const quint64 loaded = b.textRevision();
    EXPECT_EQ(b.unchangedSince(loaded), b.length());

    b.select(40, 0);
    b.setSelText(QStringLiteral("x"));
    EXPECT_EQ(b.unchangedSince(loaded), 40);
    const quint64 typed = b.textRevision();
    b.select(12, 3);
    b.setSelText(QString());
    b.select(100, 0);
    b.setSelText(QStringLiteral("\r\n"));
    EXPECT_EQ(b.unchangedSince(loaded), 12);
    EXPECT_EQ(b.unchangedSince(typed), 12);
    EXPECT_EQ(b.unchangedSince(b.textRevision()), b.length());

    // Typed behind the box's back, through the editor's own document.
    QTextCursor c(b.document());
    c.setPosition(b.toQtPosition(7));
    c.insertText(QStringLiteral("y"));
    EXPECT_EQ(b.unchangedSince(typed), 7);

    // Long ago, or another box's: not known.
    for (int i = 0; i < 40; ++i) {
        b.select(200, 0);
        b.setSelText(QStringLiteral("z"));
    }
    EXPECT_EQ(b.unchangedSince(loaded), -1);
    TypeParam other;
    other.setText(QStringLiteral("abc"));
    EXPECT_EQ(b.unchangedSince(other.textRevision()), -1);
}

TEST(RichEditorTest, CaretMovesInABatchReachTheEditorOnceWithTheLastSelection)
{
    RichEditor e;
    e.resize(300, 200);
    e.show();
    e.setText(QStringLiteral("<b\r\nline two\r\n"));
    e.setSelStart(2);
    QSignalSpy moved(&e, &QPlainTextEdit::cursorPositionChanged);
    {
        RichEditor::CaretBatch batch(e);
        e.select(0, 2);
        EXPECT_EQ(e.SelText(), "<b");
        e.setSelText(QStringLiteral("<b></b>"));
        EXPECT_EQ(e.SelStart(), 7);
        {
            RichEditor::CaretBatch inner(e);
            e.select(7, 2);
        }
        // Still held by the outer batch: the editor has not moved to it,
        // but the box and the caret's place on screen follow it.
        EXPECT_EQ(e.SelText(), "\r\n");
        QTextCursor held(e.document());
        held.setPosition(e.toQtPosition(7));
        held.setPosition(e.toQtPosition(9), QTextCursor::KeepAnchor);
        EXPECT_EQ(e.caretRect(), e.cursorRect(held));
        EXPECT_NE(e.caretRect(), e.cursorRect());
    }
    EXPECT_EQ(e.Text(), "<b></b>\r\nline two\r\n");
    EXPECT_EQ(e.textCursor().selectionStart(), 7);
    EXPECT_EQ(e.textCursor().selectionEnd(), 8);
    EXPECT_EQ(e.SelText(), "\r\n");
    EXPECT_LE(moved.count(), 2) << "one move for the edit, one for the selection";
}

TEST(RichEditorTest, ViewMembers)
{
    RichEditor e;
    e.resize(400, 300);
    e.show();
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString("line %1\r\n").arg(i);
    e.setText(text);
    EXPECT_EQ(e.firstVisibleLine(), 0);
    e.setFirstVisibleLine(50);
    EXPECT_EQ(e.firstVisibleLine(), 50);
    e.setSelStart(e.lineStart(52));
    const QRect r = e.caretRect();
    EXPECT_GE(r.top(), 0);
    EXPECT_LT(r.top(), e.viewport()->height());
    EXPECT_EQ(e.RightMargin(), RichTextBox::noWrapMargin);
    e.setRightMargin(5000);
    EXPECT_EQ(e.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    e.setRightMargin(RichTextBox::noWrapMargin);
    EXPECT_EQ(e.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(e.isUndoRedoEnabled());
    EXPECT_FALSE(e.acceptDrops());
    EXPECT_EQ(e.document(), e.QPlainTextEdit::document());
    e.setCursor(Qt::IBeamCursor);  // the widget's mouse cursor stays reachable
}

TEST(RichEditorTest, PastedLineEndsStayOneLineEndEach)
{
    RichEditor e;
    e.setText("[]");
    e.setSelStart(1);
    QApplication::clipboard()->setText(QString::fromUtf16(u"a\r\nb\rc\nd"));
    e.paste();
    EXPECT_EQ(e.Text(), "[a\r\nb\r\nc\r\nd]");
}

TEST(RichEditorTest, TextEditedIgnoresColouring)
{
    RichEditor e;
    e.setText("<p>x</p>");
    QSignalSpy edited(&e, &RichEditor::textEdited);
    e.applyColorRuns({{0, 3, Blue, true}});
    e.select(4, 1);
    e.setSelBold(true);
    EXPECT_EQ(edited.count(), 0);
    e.setSelText("y");
    EXPECT_EQ(edited.count(), 1);
}

} // namespace

namespace {

// The colour runs read afresh from the formatted document, bypassing the
// runs the box keeps.
ColorRuns freshColorRuns(const TextDocumentBox& b)
{
    ColorRuns runs;
    for (const FormatRun& r : b.richDocument().runs) {
        if (!runs.isEmpty() && runs.last().color == r.format.color && runs.last().bold == r.format.bold)
            runs.last().length += r.length;
        else
            runs.append(ColorRun{r.start, r.length, r.format.color, r.format.bold});
    }
    return runs;
}

} // namespace

// The open leaves the room for edits at the end of the text, so that the first
// key moves no copy of a large page (bench/keystroke_bench measures it): keys
// in the middle, at the start and after the room was made land where typed.
TYPED_TEST(RichTextBoxTest, KeysAfterOpeningALargePageLandWhereTyped)
{
    auto& b = this->b();
    const QString line = QStringLiteral("<p class=\"x\">some text of a page</p>\r\n");
    QString page;
    page.reserve(8 * 1024 * 1024);
    while (page.size() < 4 * 1024 * 1024)
        page += line;
    b.setText(page);

    const qsizetype middle = page.size() / 2 / line.size() * line.size();
    replaceEitherWay(b, middle, 0, QStringLiteral("k"), false);
    replaceEitherWay(b, middle + 1, 0, QStringLiteral("e"), true);
    replaceEitherWay(b, 0, 0, QStringLiteral("y"), false);
    replaceEitherWay(b, b.length(), 0, QStringLiteral("z"), true);
    EXPECT_EQ(b.length(), page.size() + 4);
    EXPECT_EQ(b.textRange(middle - 1, 6), QStringLiteral("\r\nke<p"));
    EXPECT_EQ(b.Text(), QStringLiteral("y") + page.left(middle) + QStringLiteral("ke") + page.mid(middle)
                            + QStringLiteral("z"));
}

// The runs are kept up to date through edits rather than read from the
// document each time: after any mix of edits they must equal a fresh reading.
TYPED_TEST(RichTextBoxTest, KeptColourRunsFollowEveryKindOfEdit)
{
    auto& b = this->b();
    QRandomGenerator rng(4711);
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    b.setText("<p>start</p>\r\n<b>x</b>\r\n");
    const QString pieces[] = {"a", "<td>", "\r\n", "q\r\n\r\nz", ""};
    const quint32 colors[] = {Red, Blue, Green, 0};
    for (int i = 0; i < 1500; ++i) {
        const qsizetype n = b.length();
        const qsizetype start = rng.bounded(int(n + 1));
        const qsizetype len = rng.bounded(std::min<int>(12, int(n - start) + 1));
        switch (rng.bounded(6)) {
        case 0:
            b.select(start, len);
            b.setSelText(pieces[rng.bounded(int(std::size(pieces)))]);
            break;
        case 1:
            b.select(start, len);
            b.setSelColor(colors[rng.bounded(4)]);
            b.setSelText(pieces[rng.bounded(int(std::size(pieces)))]);
            break;
        case 2:
            b.select(start, len);
            b.setSelColor(colors[rng.bounded(4)]);
            b.setSelBold(rng.bounded(2) == 0);
            break;
        case 3:
            b.applyColorRuns({{start, len, colors[rng.bounded(4)], rng.bounded(2) == 0}});
            break;
        case 4: {
            // An edit the box did not make, with a format of its own.
            QTextCursor c(b.document());
            c.setPosition(b.toQtPosition(start));
            c.setPosition(b.toQtPosition(start + len), QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setForeground(QColor(Qt::magenta));
            c.insertText(rng.bounded(2) ? QStringLiteral("m\nn") : QStringLiteral("m"), f);
            break;
        }
        default:
            if (rng.bounded(20) == 0)
                b.setText("<p>again</p>\r\n");
            else
                (void)b.colorRuns();
            break;
        }
        ASSERT_EQ(b.colorRuns(), freshColorRuns(b)) << "edit " << i;
    }
}

namespace {

using Shown = std::pair<quint32, bool>;

QVector<Shown> perCharacter(const ColorRuns& runs)
{
    QVector<Shown> out;
    for (const ColorRun& r : runs)
        for (qsizetype i = 0; i < r.length; ++i)
            out.append({r.color, r.bold});
    return out;
}

} // namespace

// Every character's colour after any mix of edits, colourings and undo-style
// restores, against a reference kept character by character: new text takes
// the first replaced character's format, else the one set at the caret, else
// the one before it; a line end has one format.
TYPED_TEST(RichTextBoxTest, ColoursFollowEditsCharacterByCharacter)
{
    auto& b = this->b();
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    b.setText("<p>one</p>\r\n<b>two</b>\r\nend");
    QVector<Shown> ref(b.length(), {0, false});
    QRandomGenerator rng(99);
    const QString pieces[] = {"a", "<td>", "\r\n", "x\r\n\r\ny", ""};
    const quint32 colors[] = {Red, Blue, Green, 0};
    // A position that is not between a CR and its LF.
    auto whole = [&](qsizetype pos) {
        const QString t = b.Text();
        return pos > 0 && pos < t.size() && t[pos] == u'\n' && t[pos - 1] == u'\r' ? pos - 1 : pos;
    };
    for (int i = 0; i < 800; ++i) {
        const qsizetype n = b.length();
        const qsizetype start = whole(rng.bounded(int(n + 1)));
        const qsizetype end = whole(std::min(n, start + rng.bounded(10)));
        const qsizetype len = end - start;
        const QString piece = pieces[rng.bounded(int(std::size(pieces)))];
        const Shown given{colors[rng.bounded(4)], rng.bounded(2) == 0};
        auto insert = [&](std::optional<quint32> pendingColor) {
            Shown f = len > 0 ? ref[start] : start > 0 ? ref[start - 1] : n > 0 ? ref[0] : Shown{0, false};
            if (pendingColor)
                f.first = *pendingColor;
            b.select(start, len);
            if (pendingColor)
                b.setSelColor(*pendingColor);
            b.setSelText(piece);
            ref.remove(start, len);
            ref.insert(start, piece.size(), f);
        };
        switch (rng.bounded(5)) {
        case 0:
            insert(std::nullopt);
            break;
        case 1:
            if (len == 0)
                insert(given.first);
            break;
        case 2:
            b.select(start, len);
            b.setSelColor(given.first);
            for (qsizetype k = start; k < end; ++k)
                ref[k].first = given.first;
            break;
        case 3:
            b.applyColorRuns({{start, len, given.first, given.second}});
            for (qsizetype k = start; k < end; ++k)
                ref[k] = given;
            break;
        default: {
            const QString text = b.Text();
            const ColorRuns runs = b.colorRuns();
            b.setText("other");
            b.setText(text);
            b.applyColorRuns(runs);
            break;
        }
        }
        ASSERT_EQ(perCharacter(b.colorRuns()), ref) << "step " << i;
    }
}

TYPED_TEST(RichTextBoxTest, ColouringIsNoEditOfTheDocument)
{
    auto& b = this->b();
    b.setText("<p>x</p>\r\n<b>y</b>");
    QSignalSpy changes(b.document(), &QTextDocument::contentsChange);
    b.applyColorRuns({{0, 3, Blue, true}, {10, 3, Red, false}});
    b.select(4, 6);
    b.setSelColor(Green);
    b.setSelBold(true);
    EXPECT_EQ(changes.count(), 0);
    for (const QTextFormat& f : b.document()->allFormats())
        EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
}

namespace {

// A painted pixel clearly of one colour.
bool clearlyOf(QColor c, QColor color)
{
    return std::abs(c.red() - color.red()) < 60 && std::abs(c.green() - color.green()) < 60
           && std::abs(c.blue() - color.blue()) < 60;
}

// Pixels of the editor as painted that are clearly of one colour.
int pixelsOf(RichEditor& e, QColor color)
{
    const QImage image = e.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += clearlyOf(image.pixelColor(x, y), color);
    return count;
}

// A shown editor, 300 by 200, in a 14 pt font (monospace unless named),
// holding `lines` copies of `line`.
std::unique_ptr<RichEditor> shownEditor(const QString& line, int lines,
                                        const QString& font = QStringLiteral("DejaVu Sans Mono"))
{
    auto e = std::make_unique<RichEditor>();
    e->resize(300, 200);
    e->show();
    e->setDefaultFormat(font, 14, 0, 0xFFFFFF);
    e->setText(line.repeated(lines));
    return e;
}

} // namespace

// What a person sees: colours drawn where the text is shown, after scrolling,
// edits and the restore an undo step does; bold drawn heavier.
TEST(RichEditorTest, PaintsColoursAndBoldWhereverTheTextIsShown)
{
    const QString text = QString(QStringLiteral("MMMMMMMM\r\n")).repeated(300);
    const auto shown = shownEditor(QStringLiteral("MMMMMMMM\r\n"), 300);
    RichEditor& e = *shown;
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);

    e.applyColorRuns({{e.lineStart(200), 8, Red, false}});
    EXPECT_EQ(pixelsOf(e, red), 0) << "line 200 is not shown yet";
    e.setFirstVisibleLine(199);
    const int redShown = pixelsOf(e, red);
    EXPECT_GT(redShown, 0);

    // Typed into the red line, the new text is red as well.
    e.setSelStart(e.lineStart(200) + 4);
    e.setSelText("MMMM");
    e.setFirstVisibleLine(199);
    EXPECT_GT(pixelsOf(e, red), redShown);

    // An undo step's restore: the text again, then its colours.
    const ColorRuns runs = {{e.lineStart(201), 8, Blue, false}};
    e.setText(text);
    e.applyColorRuns(runs);
    e.setFirstVisibleLine(199);
    EXPECT_EQ(pixelsOf(e, red), 0);
    EXPECT_GT(pixelsOf(e, blue), 0);

    e.setFirstVisibleLine(0);
    const int plain = pixelsOf(e, black);
    e.applyColorRuns({{0, 8, 0, true}});
    EXPECT_GT(pixelsOf(e, black), plain) << "bold strokes are heavier";
}

namespace {

// The last column holding the colour.
int rightmostOf(RichEditor& e, QColor color)
{
    const QImage image = e.viewport()->grab().toImage();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = right + 1; x < image.width(); ++x)
            if (clearlyOf(image.pixelColor(x, y), color))
                right = x;
    return right;
}

// Lines Qt keeps shaped glyphs for that are not on screen: each one holds
// memory that nothing frees until the line is shown again.
QList<int> shapedOffScreen(RichEditor& e)
{
    const int first = e.firstVisibleLine();
    const int last = e.cursorForPosition(QPoint(0, e.viewport()->height() - 1)).blockNumber();
    QList<int> found;
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
        if ((b.blockNumber() < first || b.blockNumber() > last) && b.layout()->cacheEnabled())
            found.append(b.blockNumber());
    return found;
}

} // namespace

TEST(RichEditorTest, OnlyLinesOnScreenKeepTheirShapedGlyphs)
{
    const QString text = QString(QStringLiteral("<p>MMMM</p>\r\n")).repeated(600);
    const auto shown = shownEditor(QStringLiteral("<p>MMMM</p>\r\n"), 600);
    RichEditor& e = *shown;
    ColorRuns runs;
    for (int i = 0; i < 600; ++i) {
        runs.append({e.lineStart(i), 3, Red, false});
        runs.append({e.lineStart(i) + 3, 4, Blue, false});
    }
    e.applyColorRuns(runs);

    // Scrolled through, page by page.
    for (int line = 0; line < 600; line += 7) {
        e.setFirstVisibleLine(line);
        e.grab();
        ASSERT_EQ(shapedOffScreen(e), QList<int>()) << "at line " << line;
    }

    // Edits in and above the lines on screen move them; then the view moves on.
    struct Edit {
        const char* what;
        qsizetype start;
        qsizetype length;
        QString text;
    };
    const QString lines = QString(QStringLiteral("<b>x</b>\r\n")).repeated(50);
    const Edit edits[] = {
        {"Return on screen", -1, 0, QStringLiteral("\r\n")},
        {"lines pasted above", 10, 0, lines},
        {"lines pasted on screen", -1, 0, lines},
        {"lines removed across the screen", -2, 0, QString()},
        {"lines removed above", 20, 400, QString()},
        {"everything replaced", -3, 0, text},
    };
    for (const Edit& edit : edits) {
        e.setFirstVisibleLine(300);
        e.grab();
        const qsizetype view = e.lineStart(e.firstVisibleLine() + 2);
        switch (edit.start) {
        case -1: e.select(view, 0); break;
        case -2: e.select(e.lineStart(280), e.lineStart(320) - e.lineStart(280)); break;
        case -3: e.select(0, e.length()); break;
        default: e.select(edit.start, edit.length);
        }
        e.setSelText(edit.text);
        e.grab();
        e.setFirstVisibleLine(0);
        e.grab();
        EXPECT_EQ(shapedOffScreen(e), QList<int>()) << edit.what;
    }

    // A new font is shown at its own size on lines already shaped.
    e.applyColorRuns(runs);
    e.setFirstVisibleLine(0);
    const int small = rightmostOf(e, QColor(0, 0, 255));
    QFont larger = e.font();
    larger.setPointSize(28);
    e.setFont(larger);
    e.setFirstVisibleLine(0);
    EXPECT_GT(rightmostOf(e, QColor(0, 0, 255)), small * 3 / 2) << "glyphs set as wide as the larger font's";
}

// Paging through a large page leaves only the lines near the screen holding
// their colours' formats; a line paged back to shows its colours again, and
// the text, its colours and the edits after are as before.
TEST(RichEditorTest, LinesFarOffTheScreenGiveUpTheirFormatsAndShowColoursAgain)
{
    constexpr int lineCount = 12000;
    const auto shown = shownEditor(QStringLiteral("<p>MMMM</p>\r\n"), lineCount);
    RichEditor& e = *shown;
    ColorRuns runs;
    for (int i = 0; i < lineCount; ++i) {
        runs.append({e.lineStart(i), 3, Red, false});
        runs.append({e.lineStart(i) + 3, 4, Blue, false});
    }
    e.applyColorRuns(runs);
    const QString text = e.Text();
    const ColorRuns colours = e.colorRuns();
    int edited = 0;
    QObject::connect(&e, &RichEditor::textEdited, [&edited] { ++edited; });

    const auto formatted = [&e] {
        int n = 0;
        for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
            n += b.layout() && !b.layout()->formats().isEmpty();
        return n;
    };
    const int page = std::max(1, e.viewport()->height() / e.fontMetrics().height());
    for (int line = 0; line < lineCount; line += page) {
        e.setFirstVisibleLine(line);
        e.grab();
        QCoreApplication::processEvents();
    }
    EXPECT_LT(formatted(), lineCount / 2) << "lines paged past keep their formats";

    e.setFirstVisibleLine(100);
    EXPECT_GT(pixelsOf(e, QColor(255, 0, 0)), 0);
    EXPECT_GT(pixelsOf(e, QColor(0, 0, 255)), 0);
    EXPECT_EQ(e.Text(), text);
    EXPECT_EQ(e.colorRuns(), colours);
    EXPECT_EQ(edited, 0);

    // Typed into a line given back its colours: the letters take them.
    const int blueBefore = pixelsOf(e, QColor(0, 0, 255));
    const qsizetype at = e.lineStart(101) + 5;
    e.setSelStart(at);
    e.setSelText("MM");
    EXPECT_EQ(e.Text(), QString(text).insert(at, QStringLiteral("MM")));
    e.setFirstVisibleLine(100);
    EXPECT_GT(pixelsOf(e, QColor(0, 0, 255)), blueBefore);
    EXPECT_EQ(edited, 1);
}

// An editor made wider or narrower looks and scrolls as one made at that
// size: the same picture, the same scroll ranges, with lines that wrap and
// with lines that don't, narrower than any line and wider than all of them.
TEST(RichEditorTest, ResizedEditorLooksAndScrollsAsOneMadeAtThatSize)
{
    const QString shortLines = QStringLiteral("<p>short line</p>\r\n").repeated(400);
    const QString oneLongLine = shortLines + QStringLiteral("<p>") + QString(300, QLatin1Char('w'))
        + QStringLiteral("</p>\r\n") + shortLines;
    const auto made = [](const QString& text, bool wrap, QSize size, int caretLine) {
        auto e = std::make_unique<RichEditor>();
        e->resize(size);
        e->show();
        // The caret blinks: pictures are compared without it.
        e->setCursorWidth(0);
        e->setDefaultFormat("DejaVu Sans Mono", 10, 0, 0xFFFFFF);
        e->setText(text);
        e->setRightMargin(wrap ? 0 : RichTextBox::noWrapMargin);
        e->setSelStart(e->lineStart(caretLine));
        QCoreApplication::processEvents();
        return e;
    };
    // Wrapped, Qt counts a line not yet laid out as one line of the
    // vertical range, so that range follows what was in view before.
    const auto same = [](RichEditor& a, RichEditor& b, bool wrap, const char* step) {
        QCoreApplication::processEvents();
        EXPECT_EQ(a.horizontalScrollBar()->maximum(), b.horizontalScrollBar()->maximum()) << step;
        if (!wrap) {
            EXPECT_EQ(a.verticalScrollBar()->maximum(), b.verticalScrollBar()->maximum()) << step;
        }
        b.horizontalScrollBar()->setValue(a.horizontalScrollBar()->value());
        b.verticalScrollBar()->setValue(a.verticalScrollBar()->value());
        EXPECT_EQ(a.grab().toImage(), b.grab().toImage()) << step;
    };
    const QSize wide(700, 200);
    const QSize narrow(250, 200);
    const QSize taller(350, 300);
    // The long line is line 400, in view with the caret on it.
    const struct {
        const QString* text;
        int caretLine;
    } pages[] = {{&shortLines, 200}, {&oneLongLine, 400}};
    for (const bool wrap : {false, true}) {
        for (const auto& page : pages) {
            SCOPED_TRACE(testing::Message() << (wrap ? "wrapped, " : "unwrapped, ")
                                            << (page.text == &shortLines ? "short lines" : "one long line"));
            // Wrapping turned off while wide lays the lines out for that
            // width, here with other lines in view than those laid out before.
            const auto e = made(*page.text, true, wide, 300);
            e->setSelStart(e->lineStart(page.caretLine));
            QCoreApplication::processEvents();
            e->setRightMargin(wrap ? 0 : RichTextBox::noWrapMargin);
            e->resize(narrow);
            same(*e, *made(*page.text, wrap, narrow, page.caretLine), wrap, "made narrower");
            e->resize(wide);
            same(*e, *made(*page.text, wrap, wide, page.caretLine), wrap, "made wider again");
            e->resize(taller);
            same(*e, *made(*page.text, wrap, taller, page.caretLine), wrap, "narrower and taller");
        }
    }
}

namespace {

// Tags bold in one colour, the text between in another, as colouring gives.
ColorRuns tagRuns(const QString& text)
{
    ColorRuns runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'<' && i > start) {
            runs.append({start, i - start, Blue, false});
            start = i;
        } else if (text[i] == u'>') {
            runs.append({start, i + 1 - start, Red, true});
            start = i + 1;
        }
    }
    if (start < text.size())
        runs.append({start, text.size() - start, Blue, false});
    return runs;
}

} // namespace

// A line far wider than the screen is drawn from the stretch in view; what
// shows is what Qt draws of the whole line with the same colours: the same
// glyphs at the same places, the selection over them, at the line's start,
// in its middle and at its end, and scrolled sideways from there.
TEST(RichEditorTest, ALongLineLooksAsQtDrawsIt)
{
    const QString dense = QStringLiteral("<a href=\"x.htm\">word</a> text <b>bold</b>, ").repeated(1500);
    const QString denseTabbed = QStringLiteral("<a href=\"x.htm\">word</a>\ttext <b>bold</b>,\t ").repeated(1500);
    // Fewer colours: where the line's layout holds them, it holds them all.
    const QString prose = QStringLiteral("Text of a paragraph, We Are AVAILABLE To you. ").repeated(4);
    const QString sparse = (QStringLiteral("<a href=\"x.htm\">word</a> ") + prose).repeated(120);
    const QString tabbed = (QStringLiteral("<a href=\"x.htm\">word</a>\t") + prose + QStringLiteral("\t")).repeated(120);
    const struct {
        const char* page;
        QString line;
        QString font;
    } pages[] = {
        {"tags", dense, QStringLiteral("DejaVu Sans Mono")},
        {"tags and tabs", denseTabbed, QStringLiteral("DejaVu Sans Mono")},
        {"a proportional font", sparse, QStringLiteral("DejaVu Sans")},
        {"tabs in a proportional font", tabbed, QStringLiteral("DejaVu Sans")},
        // A colour begins between a tab and the next.
        {"tabs within colours", QStringLiteral("<b>word\tsome text of a paragraph <i>more\ttext of it ").repeated(400),
         QStringLiteral("DejaVu Sans")},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        const QString& line = page.line;
        const auto shown = shownEditor(line, 1, page.font);
        RichEditor& e = *shown;
        e.applyColorRuns(tagRuns(line));
        QCoreApplication::processEvents();
        e.viewport()->grab();  // gives the line its colours

        // Qt's own editor, drawing the whole line with the colours ours has.
        QPlainTextEdit qt;
        qt.setLineWrapMode(QPlainTextEdit::NoWrap);
        qt.setFont(e.font());
        qt.setPalette(e.palette());
        qt.resize(e.size());
        qt.setPlainText(line);
        qt.show();
        QList<QTextLayout::FormatRange> formats;
        for (const ColorRun& r : tagRuns(line)) {
            QTextCharFormat f;
            f.setForeground(QColor(int(r.color & 0xFF), int((r.color >> 8) & 0xFF), int((r.color >> 16) & 0xFF)));
            if (r.bold)
                f.setFontWeight(QFont::Bold);
            formats.append(QTextLayout::FormatRange{int(r.start), int(r.length), f});
        }
        QTextLayout* layout = qt.document()->firstBlock().layout();
        layout->setFormats(formats);
        qt.document()->markContentsDirty(0, int(line.size()));
        QCoreApplication::processEvents();

        const struct {
            const char* where;
            qsizetype caret;
            qsizetype selection;
        } cases[] = {
            {"start", 5, 0},
            {"middle, caret", line.size() / 2 + 3, 0},
            {"middle, selection from the left", line.size() / 2 - 5000, 5010},
            {"middle, selection to the right", line.size() / 2 + 7, 4000},
            {"end, selection to the line end", line.size() - 30, 30},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.where);
            e.select(c.caret, c.selection);
            QTextCursor cursor(qt.document());
            cursor.setPosition(int(c.caret));
            cursor.setPosition(int(c.caret + c.selection), QTextCursor::KeepAnchor);
            qt.setTextCursor(cursor);
            QCoreApplication::processEvents();
            ASSERT_EQ(e.horizontalScrollBar()->maximum(), qt.horizontalScrollBar()->maximum());
            qt.horizontalScrollBar()->setValue(e.horizontalScrollBar()->value());
            EXPECT_EQ(e.horizontalScrollBar()->value() > 0, c.caret > 100);
            const QImage ours = e.viewport()->grab().toImage();
            const QImage theirs = qt.viewport()->grab().toImage();
            EXPECT_EQ(ours, theirs);
            // Scrolled a little sideways as a person drags the bar.
            for (int step : {3, 97}) {
                e.horizontalScrollBar()->setValue(e.horizontalScrollBar()->value() - step);
                qt.horizontalScrollBar()->setValue(e.horizontalScrollBar()->value());
                EXPECT_EQ(e.viewport()->grab().toImage(), qt.viewport()->grab().toImage()) << "scrolled by " << step;
            }
        }
    }
}
