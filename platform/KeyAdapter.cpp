#include "platform/KeyAdapter.h"

#include "platform/RichEditor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace platform {

namespace {

// The character code a key types, as the typing logic expects it: Ctrl with a
// letter gives the control character 1-26; 0 when the key types nothing.
int characterCode(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && e->key() >= Qt::Key_A
        && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    // Shift+Tab arrives as its own key, often without text: it still types
    // the Tab that the typing logic outdents with.
    if (e->key() == Qt::Key_Backtab)
        return 9;
    const QString text = e->text();
    if (text.size() != 1)
        return 0;  // nothing typed, or a character beyond 16 bits
    const char16_t c = text[0].unicode();
    if (c == 0x7F)
        return 0;  // Delete edits but types no character
    if (c < 0x20 && c != 8 && c != 9 && c != 13 && c != 27)
        return 0;
    return c;
}

int qtKeyForCharacter(int code, int originalKey)
{
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    if (code >= 'a' && code <= 'z')
        return Qt::Key_A + (code - 'a');
    if (code >= 0x20 && code < 0x7F)
        return code;
    return originalKey == Qt::Key_Backspace || originalKey == Qt::Key_Return || originalKey == Qt::Key_Enter
                   || originalKey == Qt::Key_Tab || originalKey == Qt::Key_Escape
               ? Qt::Key_unknown
               : originalKey;
}

} // namespace

int vbShift(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? ShiftMask : 0) | ((m & Qt::ControlModifier) ? CtrlMask : 0)
           | ((m & Qt::AltModifier) ? AltMask : 0);
}

int vbKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted digits keep the digit key's code.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

KeyAdapter::KeyAdapter(RichEditor* editor)
    : m_editor(editor)
{
    if (m_editor)
        m_editor->m_keys = this;
}

KeyAdapter::~KeyAdapter()
{
    if (m_editor && m_editor->m_keys == this)
        m_editor->m_keys = nullptr;
}

void KeyAdapter::keyPress(QKeyEvent* e)
{
    if (m_keyStarted)
        m_keyStarted(*e);
    handleKeyPress(e);
    if (m_keyFinished)
        m_keyFinished();
}

// Qt's Shift+Return puts a line separator (U+2028) into the text: a character
// the page's markup never meant, shown as a line break but saved as none. It
// breaks the line as Return does.
void KeyAdapter::passToEditor(QKeyEvent* e)
{
    // Cut, copy and paste are the document window's own too: the control's
    // (Ctrl+Shift+Ins, F18 ... on X11) would go round the window's colouring
    // and undo, and its paste crashed on an empty clipboard.
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, QStringLiteral("\r"),
                        e->isAutoRepeat(), ushort(e->count()));
        m_editor->defaultKeyPress(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    m_editor->defaultKeyPress(e);
}

void KeyAdapter::handleKeyPress(QKeyEvent* e)
{
    int code = vbKeyCode(e->key(), e->modifiers());
    int shift = vbShift(e->modifiers());
    // X11 reports the modifiers held before the key, so a modifier key's own
    // press lacks its bit; the typing logic tells Alt alone by it.
    switch (e->key()) {
    case Qt::Key_Shift: shift |= ShiftMask; break;
    case Qt::Key_Control: shift |= CtrlMask; break;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: shift |= AltMask; break;
    default: break;
    }
    if (code != 0 && m_keyDown) {
        m_keyDown(code, shift);
        if (code == 0) {
            e->accept();
            return;
        }
    }
    // Undo and redo are the document window's own.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        e->accept();
        return;
    }
    if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier)) {
        // Alt with a key belongs to the menus and types nothing.
        e->ignore();
        return;
    }
    const int typed = characterCode(e);
    int ascii = typed;
    if (typed != 0 && m_keyPress) {
        m_keyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    if (ascii == typed && e->key() != Qt::Key_Backtab) {
        passToEditor(e);
        return;
    }
    const QString text{QChar(char16_t(ascii))};
    Qt::KeyboardModifiers modifiers = e->modifiers();
    if (ascii >= 0x20)
        modifiers &= ~(Qt::ControlModifier | Qt::AltModifier);
    QKeyEvent changed(e->type(), qtKeyForCharacter(ascii, e->key()), modifiers, text, e->isAutoRepeat(),
                      ushort(e->count()));
    passToEditor(&changed);
    e->setAccepted(changed.isAccepted());
}

void KeyAdapter::keyRelease(QKeyEvent* e)
{
    if (!e->isAutoRepeat() && m_keyUp) {
        int code = vbKeyCode(e->key(), e->modifiers());
        if (code != 0)
            m_keyUp(code, vbShift(e->modifiers()));
    }
    m_editor->defaultKeyRelease(e);
}

void KeyAdapter::inputMethod(QInputMethodEvent* e)
{
    const QString commit = e->commitString();
    if (commit.isEmpty() || !m_keyPress) {
        m_editor->defaultInputMethod(e);
        return;
    }
    // A composed text arrives whole; each character is offered as if typed.
    QString passed;
    passed.reserve(commit.size());
    for (qsizetype i = 0; i < commit.size(); ++i) {
        const QChar c = commit[i];
        if (c.isHighSurrogate() && i + 1 < commit.size()) {
            passed += c;
            passed += commit[++i];
            continue;
        }
        int ascii = c.unicode();
        m_keyPress(ascii);
        if (ascii != 0)
            passed += QChar(char16_t(ascii));
    }
    if (passed == commit) {
        m_editor->defaultInputMethod(e);
        return;
    }
    QInputMethodEvent changed(e->preeditString(), e->attributes());
    changed.setCommitString(passed, e->replacementStart(), e->replacementLength());
    m_editor->defaultInputMethod(&changed);
}

} // namespace platform
