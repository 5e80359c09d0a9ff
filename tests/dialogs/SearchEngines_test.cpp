/*
 * Tests the search-engine snippet generator and the dialog that inserts its output. The generator
 * takes a list holding one entry name and returns CRLF-terminated HTML lines, or an empty string
 * for any name it does not match exactly. Golden files pin each entry's full text. The dialog
 * tests open the dialog through the tools menu, the forms menu handler or showModalAndUnload, then
 * check the inserted text, the unsaved flag and undo.
 */
#include "dialogs/SearchEngineSnippets.h"
#include "dialogs/SearchEngineDialog.h"
#include "tests/support/DialogSession.h"
#include "tests/support/GoldenFiles.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(SearchEngineSnippets, GoldenFiles)
{
    goldentest::expectGoldenFiles(
        QStringLiteral("searchengines"), searchEngineEntries(),
        [](const QString& entry) { return entry.toLower().replace(QLatin1Char(' '), QLatin1Char('-')); },
        [](const QString& entry) { return generateSearchEngine({entry}); });
}

TEST(SearchEngineSnippets, EveryLineEndsAndOnlyExactNamesMatch)
{
    for (const QString& entry : searchEngineEntries()) {
        const QString text = generateSearchEngine({entry});
        ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << entry.toStdString();
        // The pattern matches an LF not preceded by CR, or a CR not followed by LF, so any bare
        // line end fails the check.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))))
            << entry.toStdString();
        // A leftover "{" means a placeholder in the entry's template was not substituted.
        EXPECT_FALSE(text.contains(QLatin1Char('{'))) << entry.toStdString() << ": an address left unfilled";
    }
    const QStringList google = generateSearchEngine({QStringLiteral("Google")}).split(QStringLiteral("\r\n"));
    EXPECT_EQ(google.first(), QStringLiteral("<!-- Search Google -->"));
    // The closing comment is the second-to-last entry because the text ends with CRLF, which
    // leaves an empty last entry after the split.
    EXPECT_EQ(google.at(google.size() - 2), QStringLiteral("<!-- Search Google -->"));

    const QStringList msn = generateSearchEngine({QStringLiteral("MSN Shortcut Bar")}).split(QStringLiteral("\r\n"));
    EXPECT_EQ(msn.filter(QStringLiteral("<option value=\"")).size(), 14);

    // Matching is exact and case-sensitive: an empty name, a lowercased name, a name with a
    // trailing space and an unknown name all give an empty string.
    for (const char* other : {"", "google", "Google ", "Lycos"})
        EXPECT_EQ(generateSearchEngine({QString::fromUtf8(other)}), QString()) << other;
}

TEST(SearchEngineDialog, DoubleClickInsertsTheEntrysLines)
{
    Session s;
    s.document(QStringLiteral("[]"), QString());
    // A collapsed caret at index 1 sits just after "[", so the insertion lands between the
    // brackets.
    s.editor().select(1, 0);
    s.onShow<SearchEngineDialog>([](SearchEngineDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Internet Searches"));
        ASSERT_EQ(d.searchesList->count(), 7);
        EXPECT_TRUE(d.searchesList->selectedItems().isEmpty());
        QListWidgetItem* yahoo = d.searchesList->findItems(QStringLiteral("Yahoo"), Qt::MatchExactly).value(0);
        ASSERT_NE(yahoo, nullptr);
        yahoo->setSelected(true);
        // Emitting the signal stands in for a real double click; its handler inserts the entry and
        // hides the dialog.
        emit d.searchesList->itemDoubleClicked(yahoo);
        EXPECT_FALSE(d.isVisible());
    });
    s.toolsItem(QStringLiteral("Search Engines..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("[") + generateSearchEngine({QStringLiteral("Yahoo")}) + QStringLiteral("]"));
    // Three CRLFs mean the inserted entry is three lines long, each one terminated.
    EXPECT_EQ(s.text().count(QStringLiteral("\r\n")), 3);
}

TEST(SearchEngineDialog, OkWithoutAChoiceInsertsNothingButTakesAnUndoStep)
{
    Session s;
    // "two" is selected. OK with nothing chosen still replaces the selection with nothing, leaving
    // "one " and a modified document, and one undo step restores it.
    s.document(QStringLiteral("one two"), QStringLiteral("two"));
    s.onShow<SearchEngineDialog>([](SearchEngineDialog& d) { d.okButton->click(); });
    s.w->onFormsMenuItemTriggered(3);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("one "));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    s.w->activeDocumentWindow()->undoStep();
    EXPECT_EQ(s.text(), QStringLiteral("one two"));
}

TEST(SearchEngineDialog, CancelLeavesTheDocumentAlone)
{
    Session s;
    s.document(QStringLiteral("one two"), QStringLiteral("two"));
    s.onShow<SearchEngineDialog>([](SearchEngineDialog& d) {
        d.searchesList->item(2)->setSelected(true);
        d.cancelButton->click();
    });
    // Here the dialog is opened directly rather than through a menu. Cancelling after selecting an
    // item leaves both the text and the unsaved flag untouched.
    SearchEngineDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("one two"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}
