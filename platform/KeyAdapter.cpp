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
        return '\t';
    const QString text = e->text();
    if (text.size() != 1)
        return 0;  // nothing typed, or a character beyond 16 bits
    const char16_t c = text[0].unicode();
    if (c == 0x7F)
        return 0;  // Delete edits but types no character
    if (c < 0x20 && c != '\b' && c != '\t' && c != '\r' && c != 0x1B)
        return 0;
    return c;
}

int qtKeyForCharacter(int code, int originalKey)
{
    switch (code) {
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    case '\r': return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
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

bool reachesKeyHandlers(Qt::Key key)
{
    if ((key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) || (key >= Qt::Key_F1 && key <= Qt::Key_F24))
        return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Clear:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Pause:
    case Qt::Key_CapsLock:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Select:
    case Qt::Key_Printer:
    case Qt::Key_Execute:
    case Qt::Key_Print:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Help:
    case Qt::Key_Meta:
    case Qt::Key_Menu:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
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
    const auto key = Qt::Key(e->key());
    Qt::KeyboardModifiers held = e->modifiers();
    // X11 reports the modifiers held before the key, so a modifier key's own
    // press lacks its bit; the typing logic tells Alt alone by it.
    switch (key) {
    case Qt::Key_Shift: held |= Qt::ShiftModifier; break;
    case Qt::Key_Control: held |= Qt::ControlModifier; break;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: held |= Qt::AltModifier; break;
    default: break;
    }
    if (reachesKeyHandlers(key) && m_keyDown && !m_keyDown(key, held)) {
        e->accept();
        return;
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
    if (!e->isAutoRepeat() && m_keyUp && reachesKeyHandlers(Qt::Key(e->key())))
        m_keyUp(Qt::Key(e->key()), e->modifiers());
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
