#pragma once
// The texts of a list box's entries, in list order.
#include <QListWidget>
#include <QStringList>

namespace testsupport {

inline QStringList listItems(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace testsupport
