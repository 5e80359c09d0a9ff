#pragma once
// The texts of the OK-only message boxes a scripted run showed, in order,
// without its questions, input boxes and file dialogs.
#include "platform/StandardDialogs.h"

#include <QStringList>

namespace testsupport {

inline QStringList messagesShown(const platform::ScriptedDialogs& dialogs)
{
    QStringList out;
    for (const platform::ScriptedDialogs::Shown& shown : dialogs.shown)
        if (shown.kind == QLatin1String("message"))
            out << shown.text;
    return out;
}

} // namespace testsupport
