#include "dialogs/RichBoxUndo.h"

#include "platform/RichTextBox.h"

#include <utility>

RichBoxUndo::RichBoxUndo(platform::RichTextBox& box) : m_box(box), m_current(capture())
{
    m_box.setTextChangedHandler([this] { textTyped(); });
}

RichBoxUndo::~RichBoxUndo() { m_box.setTextChangedHandler({}); }

RichBoxUndo::State RichBoxUndo::capture() const
{
    return State{m_box.richDocument(), m_box.SelStart(), m_box.SelLength()};
}

void RichBoxUndo::push(State state)
{
    if (m_steps.size() == MaxSteps)
        m_steps.erase(m_steps.begin());
    m_steps.push_back(std::move(state));
}

void RichBoxUndo::textTyped()
{
    if (m_busy > 0)
        return;
    // The first change of a run keeps the box as it was before the run. The
    // box is copied again only when the run ends, not per keystroke.
    if (!m_typing)
        push(std::move(m_current));
    m_typing = true;
    m_typedStart = m_box.SelStart();
    m_typedLength = m_box.SelLength();
}

void RichBoxUndo::caretMoved()
{
    if (m_busy > 0)
        return;
    const qsizetype start = m_box.SelStart();
    const qsizetype length = m_box.SelLength();
    if (m_typing) {
        // Typing moves the caret too; only a move of its own ends the run.
        if (start == m_typedStart && length == m_typedLength)
            return;
        m_current = capture();
        m_typing = false;
        return;
    }
    m_current.selStart = start;
    m_current.selLength = length;
}

void RichBoxUndo::edit(const std::function<void()>& change)
{
    State before = capture();
    ++m_busy;
    change();
    --m_busy;
    m_typing = false;
    m_current = capture();
    if (m_current.document != before.document)
        push(std::move(before));
}

bool RichBoxUndo::undo()
{
    if (m_steps.empty())
        return false;
    State previous = std::move(m_steps.back());
    m_steps.pop_back();
    ++m_busy;
    m_box.setRichDocument(previous.document);
    m_box.select(previous.selStart, previous.selLength);
    --m_busy;
    m_typing = false;
    m_current = std::move(previous);
    return true;
}
