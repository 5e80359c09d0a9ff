#pragma once
// What the personal organizer computes and stores, apart from its window: the
// calendar arithmetic, the agenda table with its current row, the "name  ::
// value" list entries and the stored form of all three in the settings store.
#include <QString>
#include <QStringList>
#include <QVector>

namespace organizer {

inline constexpr int FirstYear = 0;
inline constexpr int LastYear = 3000;
inline constexpr int DayButtons = 42;   // six weeks of seven days

// Gregorian leap years, also for years before the calendar was introduced
// (the year list starts at 0, which is a leap year).
bool isLeapYear(int year);
// Days of month 1..12; 0 for a month outside that range.
int monthLength(int month, int year);
// Weekday of the 1st of the month: 0 Sunday .. 6 Saturday.
int firstWeekday(int month, int year);
// The captions of the 42 day buttons: "1".."n" from the 1st's weekday on,
// "" elsewhere.
QStringList dayCaptions(int month, int year);

// The agenda's date key, such as "12/5/2024": numbers without leading zeros.
QString dateKey(int month, const QString& day, int year);

// The English month names of the month list, January first.
const QStringList& monthNames();

// "Agenda For: March 5, 2024".
QString agendaHeading(const QString& monthName, const QString& day, const QString& yearText);

struct AgendaRow {
    QString key;
    QString text;   // CR LF line ends
    bool operator==(const AgendaRow&) const = default;
};

// One row per date ever opened, in the order they were first opened, and the
// row the agenda box edits.
class Agenda {
public:
    Agenda() = default;
    explicit Agenda(QVector<AgendaRow> rows);

    const QVector<AgendaRow>& rows() const { return rows_; }
    int currentRow() const { return current_; }

    // Makes the first row with this key current, appending an empty one when
    // there is none; returns its agenda text.
    QString select(const QString& key);
    // The agenda text of the current row.
    void setCurrentText(const QString& text);
    QString currentText() const;
    // "Clear Appointments": one row with empty key and text, current.
    void clear();

private:
    QVector<AgendaRow> rows_;
    int current_ = 0;
};

// "name  ::  value".
QString listEntry(const QString& name, const QString& value);
// Where an entry goes in a list kept in alphabetical order: after every entry
// that sorts before it or equal to it, so equal entries keep their order.
int sortedPosition(const QStringList& entries, const QString& entry);
// A whole list in that order: the list that adding each entry in turn at its
// sorted position gives.
QStringList sortedEntries(QStringList entries);
// The address of a bookmark entry: the text from five characters after the
// first " :: " on. Without the separator the address is the text from its
// fifth character on.
QString bookmarkAddress(const QString& entry);
// Only addresses a browser or mail program handles may be opened from a
// bookmark; anything else (a file, a program) would be started by whatever
// the desktop associates with it.
bool isOpenableAddress(const QString& address);

inline constexpr QLatin1String DataSection("Data");
inline constexpr QLatin1String PhoneSection("Phone");
inline constexpr QLatin1String UrlSection("URL");

struct StoredData {
    QVector<AgendaRow> agenda;
    QStringList phones;
    QStringList urls;
};

// A stored count as the loader uses it: the number read with the usual
// number rule, never below `minimum` and never above the 100,000 rows a
// count may ask for, so a damaged store cannot make the window allocate
// without end.
int storedCount(const QString& text, int minimum);

// Reads application "Tesk Organizer". Nothing stored gives one empty agenda
// row and empty lists.
StoredData loadStoredData();
// Writes every section with its count; keys beyond a smaller count stay.
// False when the store could not be written.
bool saveStoredData(const StoredData& data);
// Removes section "Data" ("Clear Appointments"); a missing section is fine.
void deleteStoredAgenda();

} // namespace organizer
