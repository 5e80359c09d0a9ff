#pragma once
// The identifiers the XHTML 1.0 recommendation fixes, for the generators that
// write a whole page.
#include <QString>

namespace xhtml {

// The namespace name of the html element.
inline QString namespaceName() { return QStringLiteral("http://www.w3.org/1999/xhtml"); }

// The public identifier and the recommendation's own address of the
// Transitional document type definition.
inline QString transitionalPublicId() { return QStringLiteral("-//W3C//DTD XHTML 1.0 Transitional//EN"); }
inline QString transitionalSystemId()
{
    return QStringLiteral("http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd");
}

// "<html xmlns="…">".
inline QString htmlStartTag() { return QStringLiteral("<html xmlns=\"") + namespaceName() + QStringLiteral("\">"); }

} // namespace xhtml
