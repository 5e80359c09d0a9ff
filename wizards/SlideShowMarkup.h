#pragma once
// The slide show page: one picture and its caption at a time in a table, and
// an "Advance" button whose script steps to the next pair, back to the first
// after the last.
#include <QList>
#include <QString>

struct SlideShowEntry {
    QString source;   // picture address
    QString caption;
};

struct SlideShowFields {
    QList<SlideShowEntry> entries;  // in the order added; the page needs two or more
};

// CR LF line ends, none after "</html>". The first picture and caption go
// into the table as typed (the person may write markup there on purpose); in
// the script's arrays they are JavaScript string literals, so a double quote
// or backslash in them cannot break the script.
QString generateSlideShow(const SlideShowFields& fields);
