#pragma once
// Turns the editor's Qt key events into the sequence the typing logic is
// written for: KeyDown (key, modifiers) -> KeyPress (character code) -> the
// editor's own handling -> KeyUp. KeyDown may stop the key there; KeyPress may
// change the character, or stop the key with a character code of 0.
#include <Qt>

#include <functional>

class QKeyEvent;
class QInputMethodEvent;

namespace platform {

class RichEditor;

// True for the keys whose going down and coming up the typing logic hears
// of: those of a US keyboard (every printable ASCII key, the editing, moving
// and modifier keys, F1 to F24). Keys of other layouts, media keys and keys
// Qt cannot name reach only KeyPress, through the character they type.
bool reachesKeyHandlers(Qt::Key key);

class KeyAdapter {
public:
    // Returns false to stop the key: it then reaches neither KeyPress nor the
    // editor.
    using KeyDownHandler = std::function<bool(Qt::Key key, Qt::KeyboardModifiers modifiers)>;
    using PressHandler = std::function<void(int& character)>;
    using KeyUpHandler = std::function<void(Qt::Key key, Qt::KeyboardModifiers modifiers)>;

    explicit KeyAdapter(RichEditor* editor);
    ~KeyAdapter();
    KeyAdapter(const KeyAdapter&) = delete;
    KeyAdapter& operator=(const KeyAdapter&) = delete;

    void setKeyDown(KeyDownHandler handler) { m_keyDown = std::move(handler); }
    void setKeyPress(PressHandler handler) { m_keyPress = std::move(handler); }
    void setKeyUp(KeyUpHandler handler) { m_keyUp = std::move(handler); }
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
    KeyDownHandler m_keyDown;
    PressHandler m_keyPress;
    KeyUpHandler m_keyUp;
    std::function<void(const QKeyEvent&)> m_keyStarted;
    std::function<void()> m_keyFinished;
};

} // namespace platform
