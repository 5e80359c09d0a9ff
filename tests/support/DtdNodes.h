#pragma once
// What the DTD scanner gives, read as the reference tree shows it.
#include "reference/DtdParser.h"

#include <QStringList>

namespace testsupport {

// The texts of the top-level nodes (the elements), in order.
inline QStringList elements(const reference::DtdResult& r)
{
    QStringList out;
    for (const reference::DtdNode& n : r.nodes)
        if (n.parent == 0)
            out << n.text;
    return out;
}

} // namespace testsupport
