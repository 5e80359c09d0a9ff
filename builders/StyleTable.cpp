#include "builders/StyleTable.h"

#include "builders/StyleCatalogue.h"

namespace {
QStringList emptyRow() { return QStringList(StyleCatalogue::PropertyCount); }
} // namespace

StyleValueTable::StyleValueTable() : m_rows(KeptRows, emptyRow()) {}

QString StyleValueTable::value(int row, int property) const
{
    if (row < 0 || row >= rowCount() || property < 0 || property >= StyleCatalogue::PropertyCount)
        return {};
    return m_rows[size_t(row)][property];
}

void StyleValueTable::setValue(int row, int property, const QString& value)
{
    if (row < 0 || property < 0 || property >= StyleCatalogue::PropertyCount)
        return;
    if (row >= rowCount())
        m_rows.resize(size_t(row) + 1, emptyRow());
    m_rows[size_t(row)][property] = value;
}

QStringList StyleValueTable::row(int row) const
{
    if (row < 0 || row >= rowCount())
        return emptyRow();
    return m_rows[size_t(row)];
}

void StyleValueTable::removeRow(int position)
{
    if (position < 0 || position >= rowCount())
        return;
    m_rows.erase(m_rows.begin() + position);
    // The last kept row comes back empty: left holding its old values, they
    // would turn up on the next element added at that position.
    if (rowCount() < KeptRows)
        m_rows.push_back(emptyRow());
}

void StyleValueTable::clear()
{
    m_rows.assign(KeptRows, emptyRow());
}
