/*
 * Tests the organizer's calendar arithmetic, its agenda table, its sorted phone and bookmark
 * entries, and its settings store. The pure functions are checked against tables of cases, and the
 * weekday function is checked against QDate. The store tests use a fixture that clears the
 * settings before and after each test. That fixture also reads and writes raw keys under "Tesk
 * Organizer", so it sees the same keys that loadStoredData and saveStoredData use.
 */
#include "platform/SettingsStore.h"
#include "tests/support/TestSupport.h"
#include "tools/Organizer.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace organizer;

// Years divisible by 400 (2000, 0) are leap years, while 1900 and 2100 are not; month 13 is out of
// range and gives 0 days.
TEST(OrganizerCalendar, MonthLengths)
{
    struct Case {
        int month, year, days;
    } cases[] = {
        {2, 2000, 29}, {2, 2024, 29}, {2, 0, 29},    {2, 1900, 28}, {2, 2023, 28},
        {2, 2100, 28}, {1, 2023, 31}, {4, 2023, 30}, {12, 3000, 31}, {13, 2023, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthLength(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(OrganizerCalendar, FirstWeekdayMatchesTheGregorianCalendar)
{
    // QDate::dayOfWeek runs from 1 for Monday to 7 for Sunday, so taking % 7 maps Sunday to 0, the
    // numbering firstWeekday is held to.
    for (int year : {1, 4, 99, 100, 400, 1582, 1899, 1900, 2000, 2023, 2024, 2100, 2999, 3000})
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(firstWeekday(month, year), QDate(year, month, 1).dayOfWeek() % 7) << month << "/" << year;
    // Year 0 is a leap year before 1 January of year 1, a Monday.
    EXPECT_EQ(firstWeekday(1, 0), 6);
    // Counting from January 1 of year 0 at 6: 31 + 29 days later gives 6 + 60 = 66, and 66 % 7 =
    // 3.
    EXPECT_EQ(firstWeekday(3, 0), 3);
}

TEST(OrganizerCalendar, DayCaptionsFillFromTheFirstsWeekday)
{
    // March 2025: 31 days from a Saturday reach the sixth row.
    const QStringList march = dayCaptions(3, 2025);
    ASSERT_EQ(march.size(), DayButtons);
    // A Saturday first puts day 1 at index 6 and day 31 at 6 + 30 = 36.
    EXPECT_EQ(march[5], QString());
    EXPECT_EQ(march[6], QStringLiteral("1"));
    EXPECT_EQ(march[36], QStringLiteral("31"));
    EXPECT_EQ(march[37], QString());

    // February 2015 starts on a Sunday and fills four rows exactly.
    const QStringList february = dayCaptions(2, 2015);
    EXPECT_EQ(february[0], QStringLiteral("1"));
    EXPECT_EQ(february[27], QStringLiteral("28"));
    // Fourteen empty captions from index 28 make 42 in all: six rows of seven.
    EXPECT_EQ(february.mid(28), QStringList(14));
}

TEST(OrganizerCalendar, KeysAndHeading)
{
    // The day arrives as text, and no part is zero-padded.
    EXPECT_EQ(dateKey(12, QStringLiteral("5"), 2024), QStringLiteral("12/5/2024"));
    EXPECT_EQ(dateKey(1, QStringLiteral("31"), 0), QStringLiteral("1/31/0"));
    EXPECT_EQ(agendaHeading(QStringLiteral("March"), QStringLiteral("5"), QStringLiteral("2024")),
              QStringLiteral("Agenda For: March 5, 2024"));
}

TEST(OrganizerAgenda, SelectingFindsOrAppendsOneRowPerDate)
{
    // Selecting an unseen date appends a row for it, returns empty text and makes that row
    // current.
    Agenda agenda({{QStringLiteral(""), QString()}});
    EXPECT_EQ(agenda.select(QStringLiteral("3/1/2024")), QString());
    EXPECT_EQ(agenda.currentRow(), 1);
    // The text goes into the current row, so reselecting "3/1/2024" finds it there instead of
    // adding a fourth row.
    agenda.setCurrentText(QStringLiteral("dentist\r\nlunch"));
    agenda.select(QStringLiteral("3/2/2024"));
    EXPECT_EQ(agenda.select(QStringLiteral("3/1/2024")), QStringLiteral("dentist\r\nlunch"));
    EXPECT_EQ(agenda.currentRow(), 1);
    EXPECT_EQ(agenda.rows().size(), 3);

    // Clearing leaves one default row, current at index 0.
    agenda.clear();
    EXPECT_EQ(agenda.rows(), QVector<AgendaRow>{AgendaRow{}});
    EXPECT_EQ(agenda.currentRow(), 0);
    // An empty table still has a row to edit.
    EXPECT_EQ(Agenda(QVector<AgendaRow>{}).rows().size(), 1);
}

TEST(OrganizerLists, EntriesSortAlphabeticallyByWholeText)
{
    QStringList list;
    for (const char* name : {"Zoe", "Adam", "bob", "Bob"}) {
        const QString e = listEntry(QString::fromLatin1(name), QStringLiteral("1"));
        // sortedPosition gives the index where e keeps the list in order, so inserting there keeps
        // it sorted.
        list.insert(sortedPosition(list, e), e);
    }
    // "Zoe" follows "bob", so letters order regardless of case; "Bob" still lands before "bob"
    // although it was inserted later.
    EXPECT_EQ(list, (QStringList{"Adam  ::  1", "Bob  ::  1", "bob  ::  1", "Zoe  ::  1"}));
}

TEST(OrganizerLists, BookmarkAddresses)
{
    // The address starts five characters past the first " :: ". In the first case that is 7 + 5 =
    // 12, and with no separator it is -1 + 5 = 4.
    struct Case {
        const char* entry;
        const char* address;
    } cases[] = {
        {"Search  ::  https://example.org/?q=a b", "https://example.org/?q=a b"},
        {"A :: B  ::  http://x.org", "  ::  http://x.org"},     // the first " :: " counts
        {"no separator http://x.org", "eparator http://x.org"}, // from the fifth character
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bookmarkAddress(QString::fromUtf8(c.entry)), QString::fromUtf8(c.address)) << c.entry;
}

// Only the http, https, ftp and mailto schemes open, matched in any case and after trimming
// spaces; paths, bare hosts and other schemes do not.
TEST(OrganizerLists, OnlyWebFtpAndMailAddressesOpen)
{
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://example.org", true},   {"HTTPS://example.org/a", true}, {"ftp://files.example.org", true},
        {"mailto:me@example.org", true}, {" http://example.org ", true}, {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},       {"javascript:alert(1)", false}, {"www.example.org", false},
        {"", false},                     {"smb://host/share", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOpenableAddress(QString::fromUtf8(c.address)), c.opens) << c.address;
}

// In every case the result is at least the minimum; unparsable or negative text falls to it. A
// leading number is read up to its first non-digit, and "1e12" comes out as 100000.
TEST(OrganizerStore, StoredCounts)
{
    struct Case {
        const char* text;
        int minimum;
        int count;
    } cases[] = {
        {"3", 1, 3}, {"", 1, 1},  {"0", 1, 1},      {"-4", 0, 0},   {"abc", 0, 0},
        {"2.7", 0, 2}, {"1e12", 1, 100000}, {" 5 rows", 0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedCount(QString::fromUtf8(c.text), c.minimum), c.count) << c.text;
}

class OrganizerStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearSettings(); }
    void TearDown() override { testsupport::clearSettings(); }
    static QString get(const char* section, const QString& key)
    {
        // "?" as the default tells a missing key apart from a stored empty value.
        return readSetting(QStringLiteral("Tesk Organizer"), QString::fromLatin1(section), key, QStringLiteral("?"));
    }
    static void put(const char* section, const char* key, const QString& value)
    {
        writeSetting(QStringLiteral("Tesk Organizer"), QString::fromLatin1(section), QString::fromLatin1(key), value);
    }
};

TEST_F(OrganizerStoreTest, NothingStoredGivesOneEmptyRow)
{
    const StoredData data = loadStoredData();
    // With nothing stored, the agenda still holds one empty row, as an empty Agenda does.
    EXPECT_EQ(data.agenda, QVector<AgendaRow>{AgendaRow{}});
    EXPECT_TRUE(data.phones.isEmpty());
    EXPECT_TRUE(data.urls.isEmpty());
}

TEST_F(OrganizerStoreTest, RowsAndListsLoadInStoredOrder)
{
    // The agenda count is read under lower-case "number". Dates sit under "0".."2" and texts under
    // "A0".."A2".
    put("Data", "number", QStringLiteral("3"));
    for (int i = 0; i < 3; ++i) {
        put("Data", QByteArray::number(i).constData(), QStringLiteral("1/%1/2024").arg(i + 1));
        put("Data", ("A" + QByteArray::number(i)).constData(), QStringLiteral("text %1").arg(i));
    }
    put("Phone", "Number", QStringLiteral("2"));
    put("Phone", "0", QStringLiteral("Zoe  ::  2"));   // the window sorts; the store keeps its order
    put("Phone", "1", QStringLiteral("Adam  ::  1"));
    put("URL", "URLS", QStringLiteral("2"));
    // URLS says 2, so the second entry is read from missing key "1" as empty text.
    put("URL", "0", QStringLiteral("a  ::  http://a"));   // key "1" missing reads as empty

    const StoredData data = loadStoredData();
    EXPECT_EQ(data.agenda, (QVector<AgendaRow>{{"1/1/2024", "text 0"}, {"1/2/2024", "text 1"}, {"1/3/2024", "text 2"}}));
    EXPECT_EQ(data.phones, (QStringList{"Zoe  ::  2", "Adam  ::  1"}));
    EXPECT_EQ(data.urls, (QStringList{"a  ::  http://a", ""}));
}

TEST_F(OrganizerStoreTest, SavingWritesCountsAndLeavesOlderKeys)
{
    StoredData five;
    five.phones = {"a  ::  1", "b  ::  2", "c  ::  3", "d  ::  4", "e  ::  5"};
    // Saving five phones first leaves keys "2".."4" behind for the shorter save to pass over.
    ASSERT_TRUE(saveStoredData(five));

    StoredData data;
    // An agenda row with an empty date and text is still saved, as empty "0" and "A0".
    data.agenda = {{QString(), QString()}, {QStringLiteral("3/5/2024"), QStringLiteral("line 1\r\nline 2")}};
    data.phones = {"x  ::  1", "y  ::  2"};
    data.urls = {"site  ::  https://example.org"};
    ASSERT_TRUE(saveStoredData(data));

    EXPECT_EQ(get("Data", "Number"), QStringLiteral("2"));
    EXPECT_EQ(get("Data", "number"), QStringLiteral("2"));   // one key, whatever its case
    EXPECT_EQ(get("Data", "0"), QString());
    EXPECT_EQ(get("Data", "A0"), QString());
    EXPECT_EQ(get("Data", "A1"), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(get("Phone", "Number"), QStringLiteral("2"));
    EXPECT_EQ(get("Phone", "1"), QStringLiteral("y  ::  2"));
    // Saving writes only the count and the keys below it, and loading stops at the count, so key
    // "4" is never read.
    EXPECT_EQ(get("Phone", "4"), QStringLiteral("e  ::  5"));   // stays, never read
    EXPECT_EQ(get("URL", "URLS"), QStringLiteral("1"));

    platform::SettingsStore::reset();   // read back from the file, not the cache
    const StoredData back = loadStoredData();
    EXPECT_EQ(back.agenda, data.agenda);
    EXPECT_EQ(back.phones, data.phones);
    EXPECT_EQ(back.urls, data.urls);

    // Deleting the Data section drops the agenda, so loading falls back to one empty row.
    deleteStoredAgenda();
    deleteStoredAgenda();   // a missing section is no error
    EXPECT_EQ(loadStoredData().agenda, QVector<AgendaRow>{AgendaRow{}});
}
