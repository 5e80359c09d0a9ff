#pragma once
// The attribute forms the element dialogs write. Values go in as the user
// typed them: the dialogs are for people writing markup by hand, who may
// type entities or server code into a box on purpose.
#include <QString>

namespace dialogs {

// ` name="value"`, always written.
inline QString attribute(QLatin1StringView name, const QString& value)
{
    return QLatin1Char(' ') + name + QLatin1String("=\"") + value + QLatin1Char('"');
}

// ` name="value"`, or nothing when the box is empty.
inline QString optionalAttribute(QLatin1StringView name, const QString& value)
{
    return value.isEmpty() ? QString() : attribute(name, value);
}

} // namespace dialogs
