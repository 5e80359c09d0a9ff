#include "platform/KeyAdapter.h"
#include "platform/RichEditor.h"

#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

// Readable failures: gtest finds this by argument lookup.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << list.join(", ").toStdString();
}

namespace {

struct Recorder {
    explicit Recorder(RichEditor& e) : adapter(&e)
    {
        adapter.setKeyDown([this](int& code, int shift) {
            log << QString("down %1/%2").arg(code).arg(shift);
            if (code == cancelDown)
                code = 0;
        });
        adapter.setKeyPress([this](int& ascii) {
            log << QString("press %1").arg(ascii);
            if (ascii == cancelPress)
                ascii = 0;
            else if (ascii == 'a' && upcase)
                ascii = 'A';
        });
        adapter.setKeyUp([this](int& code, int shift) { log << QString("up %1/%2").arg(code).arg(shift); });
    }
    KeyAdapter adapter;
    QStringList log;
    int cancelDown = -1;
    int cancelPress = -1;
    bool upcase = false;
};

class KeyAdapterTest : public ::testing::Test {
protected:
    KeyAdapterTest() { editor.show(); }
    RichEditor editor;
};

TEST_F(KeyAdapterTest, EventsComeInOrderWithCodesAndShiftBits)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QStringList log;
    };
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, {"down 65/0", "press 97", "up 65/0"}},
        {"return", Qt::Key_Return, Qt::NoModifier, {"down 13/0", "press 13", "up 13/0"}},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, {"down 8/0", "press 8", "up 8/0"}},
        {"tab", Qt::Key_Tab, Qt::NoModifier, {"down 9/0", "press 9", "up 9/0"}},
        {"left arrow types nothing", Qt::Key_Left, Qt::NoModifier, {"down 37/0", "up 37/0"}},
        {"delete types nothing", Qt::Key_Delete, Qt::NoModifier, {"down 46/0", "up 46/0"}},
        // The modifier keys come as keys of their own, as a person presses them.
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier,
         {"down 17/2", "down 86/2", "press 22", "up 86/2", "up 17/0"}},
        {"f3", Qt::Key_F3, Qt::NoModifier, {"down 114/0", "up 114/0"}},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, {"down 34/0", "up 34/0"}},
        // Alt with a key is a menu key: it types nothing.
        {"alt+digit", Qt::Key_5, Qt::AltModifier, {"down 18/4", "down 53/4", "up 53/4", "up 18/0"}},
    };
    for (const Case& c : cases) {
        Recorder r(editor);
        QTest::keyClick(&editor, c.key, c.mods);
        EXPECT_EQ(r.log, c.log) << c.name;
    }
    Recorder r(editor);
    QTest::keyClick(&editor, 'B', Qt::ShiftModifier);
    EXPECT_EQ(r.log, QStringList({"down 16/1", "down 66/1", "press 66", "up 66/1", "up 16/0"}));
}

TEST_F(KeyAdapterTest, HandlersCanCancelOrChangeTheKey)
{
    Recorder r(editor);
    editor.setText("xy");
    editor.setSelStart(1);
    QTest::keyClick(&editor, Qt::Key_A);
    EXPECT_EQ(editor.Text(), "xay");

    r.upcase = true;
    QTest::keyClick(&editor, Qt::Key_A);
    EXPECT_EQ(editor.Text(), "xaAy");

    r.cancelPress = 'c';
    QTest::keyClick(&editor, Qt::Key_C);
    EXPECT_EQ(editor.Text(), "xaAy");

    // A key cancelled at KeyDown reaches neither KeyPress nor the editor.
    r.log.clear();
    r.cancelDown = 8;
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.Text(), "xaAy");
    EXPECT_EQ(r.log, QStringList({"down 8/0", "up 8/0"}));

    r.cancelDown = -1;
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.Text(), "xaA\r\ny");
    EXPECT_EQ(editor.SelStart(), 5);
}

TEST_F(KeyAdapterTest, UndoShortcutsAndAutoRepeatReleasesAreIgnored)
{
    Recorder r(editor);
    editor.setText("abc");
    editor.setSelStart(3);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "ab");

    r.log.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x", true);
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
    EXPECT_EQ(r.log, QStringList({"down 88/0", "press 120"}));
}

TEST_F(KeyAdapterTest, InputMethodCommitsGoThroughKeyPress)
{
    Recorder r(editor);
    r.cancelPress = 0x00E8;
    editor.setText("");
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf16(u"\u00E9\u00E8a"));
    QApplication::sendEvent(&editor, &ime);
    EXPECT_EQ(r.log, QStringList({"press 233", "press 232", "press 97"}));
    EXPECT_EQ(editor.Text(), QString::fromUtf16(u"\u00E9a"));
}

TEST(KeyCodeTest, QtKeysMapToKeyCodes)
{
    struct Case { int key; Qt::KeyboardModifiers mods; int code; };
    const Case cases[] = {
        {Qt::Key_Escape, {}, 27}, {Qt::Key_Space, {}, 32}, {Qt::Key_Home, {}, 36},
        {Qt::Key_Down, {}, 40}, {Qt::Key_Insert, {}, 45}, {Qt::Key_0, {}, 48},
        {Qt::Key_Z, {}, 90}, {Qt::Key_F1, {}, 112}, {Qt::Key_F12, {}, 123},
        {Qt::Key_Shift, {}, 16}, {Qt::Key_Control, {}, 17}, {Qt::Key_Alt, {}, 18},
        {Qt::Key_Less, {}, 188}, {Qt::Key_Greater, {}, 190}, {Qt::Key_Slash, {}, 191},
        {Qt::Key_QuoteDbl, {}, 222}, {Qt::Key_Exclam, {}, 49},
        {Qt::Key_7, Qt::KeypadModifier, 103}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vbKeyCode(c.key, c.mods), c.code) << std::hex << c.key;
    EXPECT_EQ(vbShift(Qt::ShiftModifier | Qt::AltModifier), 5);
}

} // namespace
