#pragma once
// The colour and weight the editor gives one character, read from its colour
// runs. A position no run covers fails the test that asked, with a value no
// real colour has.
#include "platform/RichTextBox.h"

#include <gtest/gtest.h>

namespace testsupport {

inline const platform::ColorRun* runAt(const platform::ColorRuns& runs, qsizetype pos)
{
    for (const platform::ColorRun& r : runs)
        if (pos >= r.start && pos < r.start + r.length)
            return &r;
    ADD_FAILURE() << "no run at " << pos;
    return nullptr;
}

inline quint32 colorAt(const platform::RichTextBox& box, qsizetype pos)
{
    const platform::ColorRuns runs = box.colorRuns();
    const platform::ColorRun* r = runAt(runs, pos);
    return r ? r->color : 0xFFFFFFFF;
}

inline bool boldAt(const platform::RichTextBox& box, qsizetype pos)
{
    const platform::ColorRuns runs = box.colorRuns();
    const platform::ColorRun* r = runAt(runs, pos);
    return r && r->bold;
}

} // namespace testsupport
