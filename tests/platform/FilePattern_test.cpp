/*
 * Checks matching of file names against a pattern of masks joined by semicolons. Each mask must
 * cover the whole name and ignores case. Empty masks between semicolons are skipped, and an empty
 * pattern fits every name. namesMatching filters a list with the same rule and keeps the order it
 * was given.
 */
#include "platform/FileSystemLists.h"

#include <gtest/gtest.h>

// "notes.txt.bak" misses "*.txt" for the same reason "page.html" misses "*.htm": the mask has to
// reach the end of the name.
TEST(FilePattern, MasksJoinedBySemicolonsMatchWholeNamesWithoutCase)
{
    struct Row {
        const char* name;
        const char* pattern;
        bool fits;
    };
    const Row rows[] = {
        {"index.htm", "*.htm;*.html;*.txt", true},
        {"INDEX.HTM", "*.htm", true},
        {"page.html", "*.htm", false},   // a mask covers the whole name
        {"notes.txt.bak", "*.txt", false},
        {"b.html", "*.htm;*.html", true},
        {"logo.png", "*.htm;*.html;*.txt", false},
        {"anything", "", true},
        {"a.php", ";*.php;", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::matchesPattern(row.name, row.pattern), row.fits) << row.name << " / " << row.pattern;
}

TEST(FilePattern, AListKeepsItsOrderAndOnlyTheNamesThatFit)
{
    struct Row {
        const char* pattern;
        QStringList fitting;
    };
    const QStringList names{"b.HTML", "a.htm", "logo.png", "notes.txt", "page.htm.bak", "x.php", "noext"};
    // An empty pattern gives back the whole list unchanged, and a pattern nothing fits gives an
    // empty list.
    const Row rows[] = {
        {"*.htm;*.html;*.txt", {"b.HTML", "a.htm", "notes.txt"}},
        {"*.png", {"logo.png"}},
        {";*.php;", {"x.php"}},
        {"", names},
        {"*.css", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::namesMatching(names, row.pattern), row.fitting) << row.pattern;
}
