#pragma once
// The table builder's markup: one table element, framed by begin and end
// comments, from the grid's data cells and the table settings. Never refuses:
// every setting is optional and an empty cell gives an empty cell.
#include <QList>
#include <QString>
#include <QStringList>

struct TableCell {
    QString text;             // line breaks as CR LF, CR or LF
    double fontSize = 12;     // points, as the grid reads it back
    quint32 foreColor = 0;    // 0 = never set (black)
    quint32 backColor = 0;    // 0 = none; 1 = a chosen black
    QString image;            // bare file name, "" for none
};

struct TableFields {
    QList<int> columnWidths;        // twips, data columns left to right
    QList<int> rowHeights;          // twips, data rows top down
    QList<QList<TableCell>> cells;  // [row][column], data cells only

    // Settings texts, written unchanged when not empty.
    QString align, border, borderColor, cellPadding, cellSpacing, frame, rules;
    QString gradAngle, gradColor, transparency;
    bool percentWidth = false;
    QString tableWidth;             // written (even empty) in percentage mode
    QString title;
    QString textAlign, textVAlign;  // every cell's align and valign
    bool cellHeights = false;
    bool transparentBackgrounds = true;
    bool textColors = false;
};

// Lines end with CR LF; the text starts with one and the last line,
// "<!-- End Table -->", has none.
QString generateTable(const TableFields& fields);
