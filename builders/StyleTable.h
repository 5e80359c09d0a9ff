#pragma once
// The values of the full style sheet, one row per position in the editor's
// element list and one column per catalogue property; "" means not set. It
// outlives the editor's window: closing the window without OK or Cancel keeps
// the values for the next opening.
#include <QString>
#include <QStringList>
#include <vector>

class StyleValueTable {
public:
    // Rows that always exist. Lists longer than this grow the table instead
    // of losing the later elements' values.
    static constexpr int KeptRows = 100;

    StyleValueTable();

    int rowCount() const { return int(m_rows.size()); }
    // "" outside the table.
    QString value(int row, int property) const;
    // Grows the table to reach `row`; a property outside the catalogue or a
    // negative row is ignored.
    void setValue(int row, int property, const QString& value);
    // The 62 values of a row, "" for a row never written.
    QStringList row(int row) const;

    // The element at `position` left the list: later rows move up one.
    void removeRow(int position);
    // Every value back to "".
    void clear();

private:
    std::vector<QStringList> m_rows;
};
