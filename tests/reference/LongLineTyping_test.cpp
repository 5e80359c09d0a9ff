// A minified page, one line of a quarter of a million characters, typed
// into, selected across and undone in the document window as a person does:
// the text, the selection and the colours shown are those of a short line.
#include "tests/reference/KeystrokeFixture.h"

#include <QImage>
#include <QScrollBar>

#include <cstdlib>

namespace {

bool clearlyOf(QColor c, quint32 bgr)
{
    return std::abs(c.red() - int(bgr & 0xFF)) < 60 && std::abs(c.green() - int((bgr >> 8) & 0xFF)) < 60
           && std::abs(c.blue() - int((bgr >> 16) & 0xFF)) < 60;
}

// Pixels of the editor's text area, as painted, clearly of one colour
// between the places of two characters.
int pixelsBetween(platform::RichEditor& ed, qsizetype from, qsizetype to, quint32 bgr)
{
    const QImage image = ed.viewport()->grab().toImage();
    QTextCursor a(ed.document());
    a.setPosition(ed.toQtPosition(from));
    QTextCursor b(ed.document());
    b.setPosition(ed.toQtPosition(to));
    const QRect left = ed.cursorRect(a);
    const QRect right = ed.cursorRect(b);
    int count = 0;
    // Clear of the caret's column at either end.
    for (int y = left.top(); y <= left.bottom() && y < image.height(); ++y)
        for (int x = std::max(0, left.left() + 2); x < right.left() - 1 && x < image.width(); ++x)
            count += clearlyOf(image.pixelColor(x, y), bgr);
    return count;
}

// The text area scrolled sideways to `scroll`, the caret's column left out:
// whether the caret is drawn depends on its blink.
QImage shownAt(platform::RichEditor& ed, int scroll)
{
    ed.horizontalScrollBar()->setValue(scroll);
    QImage image = ed.viewport()->grab().toImage();
    const QRect caret = ed.cursorRect();
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, caret.left() - 2); x <= caret.right() + 2 && x < image.width(); ++x)
            image.setPixel(x, y, 0);
    return image;
}

} // namespace

class LongLineTyping : public KeystrokeFixture {};

TEST_F(LongLineTyping, TypingSelectingAndUndoingKeepTextColoursAndSelection)
{
    const QString unit = QStringLiteral("<a href=\"x.htm\">word</a> text <b>bold</b>, ");
    const QString page = unit.repeated(6000);
    ASSERT_GT(page.size(), 200000);
    ASSERT_FALSE(page.contains(QLatin1Char('\n')));
    // Between two units in the middle, before the "<a" of the second.
    const qsizetype middle = unit.size() * 3000;
    const qsizetype text = middle - unit.size() + unit.indexOf(QLatin1String("text"));
    load(page, middle);
    QApplication::processEvents();
    const platform::ColorRuns colours = ed().colorRuns();
    const int scroll = ed().horizontalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    const QImage before = shownAt(ed(), scroll);
    const quint32 tagColour = colorAt(unit.indexOf(QLatin1String("<b>")));
    const quint32 textColour = colorAt(unit.indexOf(QLatin1String("text")));
    ASSERT_NE(tagColour, textColour);
    EXPECT_GT(pixelsBetween(ed(), text, text + 4, textColour), 0);
    EXPECT_EQ(pixelsBetween(ed(), text, text + 4, tagColour), 0);

    // A tag typed in the middle of the line.
    type(QStringLiteral("<b>"));
    QApplication::processEvents();
    const QString typed = page.left(middle) + QStringLiteral("<b>") + page.mid(middle);
    ASSERT_EQ(ed().Text(), typed);
    EXPECT_EQ(ed().SelStart(), middle + 3);
    for (qsizetype i = middle; i < middle + 3; ++i) {
        EXPECT_EQ(colorAt(i), tagColour) << "character " << i - middle << " of the typed tag";
        EXPECT_EQ(boldAt(i), boldAt(unit.indexOf(QLatin1String("<b>")))) << "character " << i - middle;
    }
    EXPECT_EQ(colorAt(middle + 3), colorAt(unit.indexOf(QLatin1String("<a")))) << "the tag after it";
    EXPECT_EQ(colorAt(middle - 1), colorAt(unit.size() - 1));
    // As shown: the typed tag in the tag colour, the text before it plain.
    EXPECT_GT(pixelsBetween(ed(), middle, middle + 3, tagColour), 0);
    EXPECT_EQ(pixelsBetween(ed(), middle, middle + 3, textColour), 0);
    EXPECT_GT(pixelsBetween(ed(), text, text + 4, textColour), 0);

    // Selected with the keys across the typed tag, then to the line's end.
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ed().SelText(), typed.mid(middle - 2, 5));
    key(Qt::Key_Right);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(ed().SelStart(), middle + 3);
    EXPECT_EQ(ed().SelText(), typed.mid(middle + 3));
    EXPECT_EQ(ed().SelText().size(), page.size() - middle);

    // Typed over: the rest of the line gives way to one letter.
    type(QStringLiteral("z"));
    const QString replaced = typed.left(middle + 3) + QStringLiteral("z");
    ASSERT_EQ(ed().Text(), replaced);
    EXPECT_EQ(colorAt(middle), tagColour);

    // Undone step by step, byte for byte and colour for colour.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), typed);
    EXPECT_EQ(colorAt(middle + 1), tagColour);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(ed().Text(), page);
    EXPECT_EQ(ed().colorRuns(), colours);
    ed().setSelStart(middle);
    QApplication::processEvents();
    EXPECT_EQ(shownAt(ed(), scroll), before) << "the line shows as before the typing";
}
