/*
 * Computes the calendar, agenda and list values that the organizer dialog shows, and moves them to
 * and from the settings store. The date functions build the 42 day-button captions for a month.
 * Agenda holds one row per date key, and edits go to its current row. The list helpers build,
 * order and parse "name  ::  value" entries. loadStoredData reads the agenda and both lists inside
 * one store batch; saveStoredData writes them back as one set of writes, in which each count key
 * matches the keys that follow it.
 */
#include "tools/Organizer.h"

#include "platform/SettingsStore.h"
#include "platform/NumberText.h"
#include "seams/SettingsKeys.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace organizer {

bool isLeapYear(int year)
{
    // A year is a leap year every 4th year, except century years not divisible by 400: 2000 and 0
    // are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return isLeapYear(year) ? 29 : 28;
    default: return 0;
    }
}

int firstWeekday(int month, int year)
{
    // Sakamoto's rule on the proleptic Gregorian calendar; QDate has no year
    // 0, which the year list offers.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // The month is clamped so that offsets is never indexed outside its 12 entries.
    month = std::clamp(month, 1, 12);
    const qint64 y = month < 3 ? qint64(year) - 1 : year;
    // Floor division keeps the rule right for year 0's January and February
    // (y = -1).
    auto floorDiv = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // For March 2024, y = 2024 and w = 2024 + 506 - 20 + 5 + 2 + 1 = 2518; 2518 % 7 = 5, Friday.
    // For January of year 0, y = -1 gives w = -1 and the result 6, Saturday.
    const qint64 w = y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + offsets[month - 1] + 1;
    // In C++, % keeps the sign of a negative w; adding 7 and taking % again brings the result into
    // 0..6.
    return int(((w % 7) + 7) % 7);
}

QStringList dayCaptions(int month, int year)
{
    // All 42 captions start empty. Days fill slots first through first + length - 1, at most 6 +
    // 31 = 37, so they always fit. A month outside 1..12 has length 0 and leaves every caption
    // empty.
    QStringList captions(DayButtons);
    const int first = firstWeekday(month, year);
    const int length = monthLength(month, year);
    for (int day = 1; day <= length; ++day)
        captions[first + day - 1] = QString::number(day);
    return captions;
}

QString dateKey(int month, const QString& day, int year)
{
    return QString::number(month) + QLatin1Char('/') + day + QLatin1Char('/') + QString::number(year);
}

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

QString agendaHeading(const QString& monthName, const QString& day, const QString& yearText)
{
    return QStringLiteral("Agenda For: ") + monthName + QLatin1Char(' ') + day + QStringLiteral(", ") + yearText;
}

Agenda::Agenda(QVector<AgendaRow> rows) : rows_(std::move(rows))
{
    // The table never starts empty, so current_ = 0 names a real row from construction on.
    if (rows_.isEmpty())
        rows_.append(AgendaRow{});
}

QString Agenda::select(const QString& key)
{
    // The search is linear and the first matching key wins.
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].key == key) {
            current_ = i;
            return rows_[i].text;
        }
    }
    // A date not seen before gets a new empty row at the end. That row is saved with the table
    // even if no text is ever typed.
    rows_.append(AgendaRow{key, QString()});
    current_ = int(rows_.size()) - 1;
    return QString();
}

void Agenda::setCurrentText(const QString& text)
{
    if (current_ >= 0 && current_ < rows_.size())
        rows_[current_].text = text;
}

QString Agenda::currentText() const
{
    return current_ >= 0 && current_ < rows_.size() ? rows_[current_].text : QString();
}

void Agenda::clear()
{
    // The table becomes one empty row, the same as a first opening.
    rows_ = {AgendaRow{}};
    current_ = 0;
}

QString listEntry(const QString& name, const QString& value)
{
    return name + QStringLiteral("  ::  ") + value;
}

namespace {

// A sorted list box orders without regard to case; the exact text only
// breaks ties, so "adam" and "Adam" stay next to each other.
bool listOrder(const QString& a, const QString& b)
{
    // For example, "Adam" and "adam" are equal without case; the case-sensitive compare then puts
    // "Adam" first, because 'A' sorts below 'a'.
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

int sortedPosition(const QStringList& entries, const QString& entry)
{
    // upper_bound needs the entries to be in listOrder already. It returns the slot after every
    // entry that is not greater, so inserting "adam" into ["Adam", "bob"] gives 1.
    return int(std::upper_bound(entries.begin(), entries.end(), entry, listOrder) - entries.begin());
}

QStringList sortedEntries(QStringList entries)
{
    // A stable sort keeps equal entries in their stored order, which is what inserting each entry
    // in turn at its upper_bound would give.
    std::stable_sort(entries.begin(), entries.end(), listOrder);
    return entries;
}

QString bookmarkAddress(const QString& entry)
{
    // With listEntry's "  ::  " separator the search finds " :: " one character into it, and at +
    // 5 skips that and the next space. For "a  ::  b", at = 2 and the result starts at 7: "b".
    const qsizetype at = entry.indexOf(QLatin1String(" :: "));
    return entry.mid(at < 0 ? 4 : at + 5);
}

bool isOpenableAddress(const QString& address)
{
    // StrictMode makes QUrl reject malformed text rather than repair it. An address without one of
    // the four schemes fails the check below.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp")
        || scheme == QLatin1String("mailto");
}

int storedCount(const QString& text, int minimum)
{
    constexpr double cap = 100000;
    // floor drops any fraction, so a value of 3.7 becomes 3. The negated comparison also returns
    // minimum when n is NaN.
    const double n = std::floor(numbertext::leadingNumber(text));
    if (!(n >= minimum))
        return minimum;
    // Counts above 100000 are cut to the cap before conversion, so the int conversion cannot
    // overflow.
    return int(std::min(n, cap));
}

namespace {

const QLatin1String app = settings::OrganizerApp;

QStringList readList(const QString& section, const QString& countKey)
{
    // A missing count reads as "0", which gives an empty list.
    const int n = storedCount(readSetting(app, section, countKey, QStringLiteral("0")), 0);
    QStringList entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i)
        entries << readSetting(app, section, QString::number(i));
    return entries;
}

void listWrites(QList<platform::SettingsStore::Write>& writes, const QString& section, const QString& countKey,
                const QStringList& entries)
{
    // The count key is written first, then one key for each index 0..n-1.
    writes.append({section, countKey, QString::number(entries.size())});
    for (int i = 0; i < entries.size(); ++i)
        writes.append({section, QString::number(i), entries[i]});
}

} // namespace

StoredData loadStoredData()
{
    // One look at the file for the whole load, however many rows it counts.
    platform::SettingsStore::Batch batch;
    StoredData data;
    // A count below 1 is never written; reading it as one row gives the same
    // table as a first opening.
    const int rows = storedCount(readSetting(app, DataSection, QStringLiteral("number"), QStringLiteral("1")), 1);
    data.agenda.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        // Row i keeps its date key under "i" and its agenda text under "A" followed by i.
        data.agenda.append({readSetting(app, DataSection, n), readSetting(app, DataSection, QLatin1Char('A') + n)});
    }
    data.phones = readList(PhoneSection, QStringLiteral("Number"));
    data.urls = readList(UrlSection, QStringLiteral("URLS"));
    return data;
}

bool saveStoredData(const StoredData& data)
{
    // One write for everything: a failure leaves the stored data as it was
    // instead of a count that no longer matches its keys.
    QList<platform::SettingsStore::Write> writes;
    // 3 count keys, plus two keys per agenda row and one per list entry.
    writes.reserve(3 + 2 * data.agenda.size() + data.phones.size() + data.urls.size());
    writes.append({DataSection, QStringLiteral("Number"), QString::number(data.agenda.size())});
    for (int i = 0; i < data.agenda.size(); ++i) {
        const QString n = QString::number(i);
        writes.append({DataSection, n, data.agenda[i].key});
        writes.append({DataSection, QLatin1Char('A') + n, data.agenda[i].text});
    }
    listWrites(writes, PhoneSection, QStringLiteral("Number"), data.phones);
    listWrites(writes, UrlSection, QStringLiteral("URLS"), data.urls);
    return platform::SettingsStore::saveAll(app, writes);
}

void deleteStoredAgenda()
{
    // Only the agenda section is removed; phone and URL entries stay.
    deleteSetting(app, DataSection);
}

} // namespace organizer
