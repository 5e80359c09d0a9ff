#pragma once
// Scripted dialogs that also record the colour each colour dialog opened on.
#include "platform/StandardDialogs.h"

#include <QList>

#include <optional>

namespace testsupport {

struct ColorAnswers : platform::ScriptedDialogs {
    QList<quint32> startedOn;
    std::optional<quint32> chooseColor(quint32 initial) override
    {
        startedOn << initial;
        return ScriptedDialogs::chooseColor(initial);
    }
};

} // namespace testsupport
