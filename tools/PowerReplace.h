#pragma once
// Replacing a text in many files of one folder, on disk, apart from the
// window that picks them.
#include <QString>
#include <QStringList>

namespace powerreplace {

// The file list's pattern from the main window's document extensions
// (".htm" and the like joined by Tab): "*.htm;*.html" and so on, in list
// order; the initial "*.htm;*.html;*.txt" when the list is empty.
QString filePattern(const QString& docTypes);

struct Request {
    QString folder;
    QStringList names;        // file names in `folder`, processed in this order
    QString find;
    QString replacement;
    bool matchCase = false;
};

struct Failure {
    QString name;
    QString reason;
};

struct Report {
    QStringList changed;      // names written with their replacements
    QList<Failure> failures;  // names left as they were, and why
};

// Every occurrence of `find` in each file, left to right without overlap,
// replaced. A file keeps its encoding and every byte outside the replaced
// text, line ends included, and is written whole or not at all; one without
// an occurrence is not written. An empty `find` changes nothing. A file with
// several names is changed once, in place, so that every name sees it. A file
// that cannot be read, encoded or written, that holds NUL bytes or more than
// 64 MB, or a link to a file outside the folder is listed in the report and
// the run goes on with the next.
Report replaceInFiles(const Request& request);

// The message that lists the files a run could not change; "" when none.
QString failureMessage(const Report& report);

} // namespace powerreplace
