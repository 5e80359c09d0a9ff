/*
 * Drives a shown RichEditor with key, release and input-method events and checks what a KeyAdapter
 * reports to its KeyDown, KeyPress and KeyUp handlers. A Recorder installs all three handlers and
 * logs each event as text; it can refuse a key at KeyDown, swallow a character at KeyPress by
 * setting it to 0, or turn 'a' into 'A'. The tests compare those logs with the expected order of
 * events and, where a handler interferes, check the editor's text and caret.
 */
#include "platform/KeyAdapter.h"
#include "platform/RichEditor.h"

#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

// Readable failures: gtest finds this by argument lookup.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << list.join(", ").toStdString();
}

namespace {

// "V/ctrl": the key as Qt names it and the modifiers that came with it.
QString describe(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QStringList held;
    if (modifiers & Qt::ShiftModifier)
        held << "shift";
    if (modifiers & Qt::ControlModifier)
        held << "ctrl";
    if (modifiers & Qt::AltModifier)
        held << "alt";
    if (modifiers & Qt::KeypadModifier)
        held << "keypad";
    // PortableText gives Qt's untranslated key names, such as "PgDown" or "Esc", so the expected
    // logs do not depend on the system language.
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    // Modifiers follow the name in a fixed order, shift, ctrl, alt, keypad, joined by '+', as in
    // "B/shift+alt"; with none held the name stands alone.
    return held.isEmpty() ? name : name + '/' + held.join('+');
}

struct Recorder {
    // Each Recorder builds its own KeyAdapter on the editor, and the tests make a fresh one per
    // case, so every log starts empty.
    explicit Recorder(RichEditor& e) : adapter(&e)
    {
        adapter.setKeyDown([this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            log << "down " + describe(key, modifiers);
            // Returning false cancels the key. The default Key_unknown never reaches KeyDown in
            // these tests (see the last case), so by default nothing is refused.
            return key != cancelDown;
        });
        // KeyPress gets the character code by reference: setting it to 0 swallows the character,
        // and 'a' becomes 'A' while upcase is set.
        adapter.setKeyPress([this](int& ascii) {
            log << QString("press %1").arg(ascii);
            if (ascii == cancelPress)
                ascii = 0;
            else if (ascii == 'a' && upcase)
                ascii = 'A';
        });
        adapter.setKeyUp([this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            log << "up " + describe(key, modifiers);
        });
    }
    KeyAdapter adapter;
    QStringList log;
    Qt::Key cancelDown = Qt::Key_unknown;
    // -1 is no character code, so by default nothing is swallowed.
    int cancelPress = -1;
    bool upcase = false;
};

class KeyAdapterTest : public ::testing::Test {
protected:
    KeyAdapterTest() { editor.show(); }
    RichEditor editor;
};

TEST_F(KeyAdapterTest, EventsComeInOrderWithKeysAndModifiers)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QStringList log;
    };
    // Only keys that type something get a KeyPress, carrying the code they type: 13 for Return, 8
    // for Backspace, 9 for Tab, and 22 for Ctrl+V, the letter's control code ('V' is 86, minus
    // 64).
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, {"down A", "press 97", "up A"}},
        {"return", Qt::Key_Return, Qt::NoModifier, {"down Return", "press 13", "up Return"}},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, {"down Backspace", "press 8", "up Backspace"}},
        {"tab", Qt::Key_Tab, Qt::NoModifier, {"down Tab", "press 9", "up Tab"}},
        {"left arrow types nothing", Qt::Key_Left, Qt::NoModifier, {"down Left", "up Left"}},
        {"delete types nothing", Qt::Key_Delete, Qt::NoModifier, {"down Del", "up Del"}},
        // The modifier keys come as keys of their own, as a person presses them.
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier,
         {"down Control/ctrl", "down V/ctrl", "press 22", "up V/ctrl", "up Control"}},
        {"f3", Qt::Key_F3, Qt::NoModifier, {"down F3", "up F3"}},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, {"down PgDown", "up PgDown"}},
        // Alt with a key is a menu key: it types nothing.
        {"alt+digit", Qt::Key_5, Qt::AltModifier, {"down Alt/alt", "down 5/alt", "up 5/alt", "up Alt"}},
    };
    for (const Case& c : cases) {
        Recorder r(editor);
        QTest::keyClick(&editor, c.key, c.mods);
        EXPECT_EQ(r.log, c.log) << c.name;
    }
    Recorder r(editor);
    // A character key with Shift types the capital, 66 for 'B', and Shift goes down first and
    // comes up last.
    QTest::keyClick(&editor, 'B', Qt::ShiftModifier);
    // On release, the Shift key's own event no longer carries the Shift modifier, so it logs as
    // "up Shift", just as Ctrl does above.
    EXPECT_EQ(r.log, QStringList({"down Shift/shift", "down B/shift", "press 66", "up B/shift", "up Shift"}));
}

TEST_F(KeyAdapterTest, HandlersCanCancelOrChangeTheKey)
{
    Recorder r(editor);
    editor.setText("xy");
    editor.setSelStart(1);
    // With the caret at 1, the 'a' lands between x and y, and the caret moves past it, so the next
    // key goes in after it.
    QTest::keyClick(&editor, Qt::Key_A);
    EXPECT_EQ(editor.Text(), "xay");

    r.upcase = true;
    QTest::keyClick(&editor, Qt::Key_A);
    // The 'A' that KeyPress put in place of 'a' is what the editor inserts.
    EXPECT_EQ(editor.Text(), "xaAy");

    r.cancelPress = 'c';
    QTest::keyClick(&editor, Qt::Key_C);
    // 'c' is swallowed at KeyPress: KeyDown and KeyUp still come, but no text is inserted.
    EXPECT_EQ(editor.Text(), "xaAy");

    // A key cancelled at KeyDown reaches neither KeyPress nor the editor.
    r.log.clear();
    r.cancelDown = Qt::Key_Backspace;
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.Text(), "xaAy");
    EXPECT_EQ(r.log, QStringList({"down Backspace", "up Backspace"}));

    r.cancelDown = Qt::Key_unknown;
    QTest::keyClick(&editor, Qt::Key_Return);
    // Return inserts a CR LF pair, which is two positions, so the caret goes from 3 to 5.
    EXPECT_EQ(editor.Text(), "xaA\r\ny");
    EXPECT_EQ(editor.SelStart(), 5);
}

TEST_F(KeyAdapterTest, UndoShortcutsAndAutoRepeatReleasesAreIgnored)
{
    Recorder r(editor);
    editor.setText("abc");
    editor.setSelStart(3);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    // Ctrl+Z does not undo here: the deleted 'c' stays deleted.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "ab");

    r.log.clear();
    // The last argument marks both events as auto-repeated: the press still reports down and
    // press, but the repeated release gives no KeyUp.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x", true);
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
    EXPECT_EQ(r.log, QStringList({"down X", "press 120"}));
}

TEST_F(KeyAdapterTest, InputMethodCommitsGoThroughKeyPress)
{
    Recorder r(editor);
    // Only the second committed character, U+00E8 (232), is swallowed; U+00E9 (233) and 'a' each
    // pass through KeyPress one at a time and are inserted.
    r.cancelPress = 0x00E8;
    editor.setText("");
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf16(u"\u00E9\u00E8a"));
    QApplication::sendEvent(&editor, &ime);
    EXPECT_EQ(r.log, QStringList({"press 233", "press 232", "press 97"}));
    EXPECT_EQ(editor.Text(), QString::fromUtf16(u"\u00E9a"));
}

TEST_F(KeyAdapterTest, KeysOfAUsKeyboardGoDownAndUpAsQtNamesThem)
{
    // A key press and release that type nothing: only KeyDown and KeyUp hear
    // of them, with the key and modifiers as they came (an event made for a
    // modifier key carries that modifier).
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; QStringList log; };
    const Case cases[] = {
        {Qt::Key_Escape, {}, {"down Esc", "up Esc"}},
        {Qt::Key_Space, {}, {"down Space", "up Space"}},
        {Qt::Key_Home, {}, {"down Home", "up Home"}},
        {Qt::Key_Down, {}, {"down Down", "up Down"}},
        {Qt::Key_Insert, {}, {"down Ins", "up Ins"}},
        {Qt::Key_0, {}, {"down 0", "up 0"}},
        {Qt::Key_Z, {}, {"down Z", "up Z"}},
        {Qt::Key_F1, {}, {"down F1", "up F1"}},
        {Qt::Key_F12, {}, {"down F12", "up F12"}},
        {Qt::Key_Shift, {}, {"down Shift/shift", "up Shift/shift"}},
        {Qt::Key_Control, {}, {"down Control/ctrl", "up Control/ctrl"}},
        {Qt::Key_Alt, {}, {"down Alt/alt", "up Alt/alt"}},
        {Qt::Key_Less, {}, {"down <", "up <"}},
        {Qt::Key_Greater, {}, {"down >", "up >"}},
        {Qt::Key_Slash, {}, {"down /", "up /"}},
        {Qt::Key_QuoteDbl, {}, {"down \"", "up \""}},
        {Qt::Key_Exclam, {}, {"down !", "up !"}},
        {Qt::Key_7, Qt::KeypadModifier, {"down 7/keypad", "up 7/keypad"}},
        {Qt::Key_Enter, Qt::KeypadModifier, {"down Enter/keypad", "up Enter/keypad"}},
        {Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier, {"down B/shift+alt", "up B/shift+alt"}},
        // Keys of other layouts and keys Qt cannot name reach only KeyPress,
        // by the character they type.
        {Qt::Key_Eacute, {}, {}},
        {Qt::Key_unknown, {}, {}},
    };
    for (const Case& c : cases) {
        Recorder r(editor);
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.mods);
        // The events are sent directly rather than through keyClick, so no separate modifier-key
        // events come with them.
        QApplication::sendEvent(&editor, &press);
        QApplication::sendEvent(&editor, &release);
        // std::hex shows the Qt::Key value of a failing case in hexadecimal.
        EXPECT_EQ(r.log, c.log) << std::hex << c.key;
    }
}

} // namespace
