#pragma once
// Turns the editor's Qt key events into the sequence the typing logic is
// written for: KeyDown (key code, shift bits) -> KeyPress (character code) ->
// the editor's own handling -> KeyUp. Each handler may change its value; a key
// code of 0 after KeyDown, or a character code of 0 after KeyPress, stops the
// key there.
#include <Qt>

#include <functional>

class QKeyEvent;
class QInputMethodEvent;

namespace platform {

class RichEditor;

// Shift bits of the key events.
enum KeyShift { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The key code of a Qt key (0 for keys without one): vbKeyBack 8, Tab 9,
// Return 13, Shift 16, Control 17, Menu (Alt) 18, Escape 27, Space 32,
// PageUp 33 ... Down 40, Insert 45, Delete 46, digits 48-57, letters 65-90,
// keypad 96-111, F1 112 ..., and the US-layout punctuation codes 186-222.
int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int vbShift(Qt::KeyboardModifiers modifiers);

class KeyAdapter {
public:
    using KeyHandler = std::function<void(int& keyCode, int shift)>;
    using PressHandler = std::function<void(int& keyAscii)>;

    explicit KeyAdapter(RichEditor* editor);
    ~KeyAdapter();
    KeyAdapter(const KeyAdapter&) = delete;
    KeyAdapter& operator=(const KeyAdapter&) = delete;

    void setKeyDown(KeyHandler handler) { m_keyDown = std::move(handler); }
    void setKeyPress(PressHandler handler) { m_keyPress = std::move(handler); }
    void setKeyUp(KeyHandler handler) { m_keyUp = std::move(handler); }
    // Called before KeyDown of every key press, and after the press has been
    // handled, however far it went: a caller can see what the whole key did.
    void setKeyBoundaries(std::function<void(const QKeyEvent&)> started, std::function<void()> finished)
    {
        m_keyStarted = std::move(started);
        m_keyFinished = std::move(finished);
    }

private:
    friend class RichEditor;
    void keyPress(QKeyEvent* e);
    void handleKeyPress(QKeyEvent* e);
    void passToEditor(QKeyEvent* e);
    void keyRelease(QKeyEvent* e);
    void inputMethod(QInputMethodEvent* e);

    RichEditor* m_editor;
    KeyHandler m_keyDown;
    PressHandler m_keyPress;
    KeyHandler m_keyUp;
    std::function<void(const QKeyEvent&)> m_keyStarted;
    std::function<void()> m_keyFinished;
};

} // namespace platform
