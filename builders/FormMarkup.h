#pragma once
// The frame of a `form` element the form builder writes: the opening tag with
// the filled attributes, an empty body of two lines and the closing tag,
// between two comment lines.
#include <QString>

struct FormFields {
    QString name;
    QString id;
    QString className;
    QString title;
    QString action;
    QString method;
    QString target;
    QString enctype;
};

// Six lines joined by CR LF, none after the last.
QString generateForm(const FormFields& fields);

// What the e-mail button puts into the four fields it owns, for `address`.
// The other fields are left as they were. An empty address changes nothing.
void applyMailHandling(FormFields& fields, const QString& address);
