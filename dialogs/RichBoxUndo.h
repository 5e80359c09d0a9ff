#pragma once
// The undo of a rich-text box that the person formats by hand (the paragraph
// builder's): each edit is one step that puts back the text with every
// format and the selection as they were before it. A step is a run of
// typing, or one command (a format, a paste, a cut, a loaded file). The
// box's text and formats are copied per step, which suits a box of a few
// paragraphs, not a document.
#include "platform/RichText.h"

#include <functional>
#include <vector>

namespace platform { class RichTextBox; }

class RichBoxUndo {
public:
    // Watches `box` for typed text from now on; the box must outlive this.
    explicit RichBoxUndo(platform::RichTextBox& box);
    ~RichBoxUndo();
    RichBoxUndo(const RichBoxUndo&) = delete;
    RichBoxUndo& operator=(const RichBoxUndo&) = delete;

    // Runs `change` on the box as a step of its own; a change that leaves
    // text and formats as they were is no step.
    void edit(const std::function<void()>& change);
    // The caret moved or the selection changed: typing after a move starts a
    // new step, and undoing it puts the selection back here.
    void caretMoved();
    // Puts the box back as it was before its last step; false when there is
    // none.
    bool undo();
    bool canUndo() const { return !m_steps.empty(); }

    static constexpr size_t MaxSteps = 100;

private:
    struct State {
        platform::RichDocument document;
        qsizetype selStart = 0;
        qsizetype selLength = 0;
    };
    State capture() const;
    void push(State state);
    void textTyped();

    platform::RichTextBox& m_box;
    std::vector<State> m_steps;
    State m_current;  // the box as it is now, selection included; stale while typing
    bool m_typing = false;
    qsizetype m_typedStart = 0;  // the selection the last typed change left
    qsizetype m_typedLength = 0;
    int m_busy = 0;   // >0 while a command or an undo changes the box
};
