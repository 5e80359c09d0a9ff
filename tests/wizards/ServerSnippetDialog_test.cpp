/*
 * Drives the ASP snippet dialog through a `dialogtest::Session`. The session holds a document
 * "ab", opens the dialog from the Tools menu or the scripting menu, and runs the steps given to
 * `onShow` while the dialog is shown. Each OK inserts the block chosen in its own list, which
 * replaces the trailing "b". An OK with nothing chosen, or Cancel, leaves the text unchanged.
 */
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "wizards/ServerSnippetDialog.h"

#include <QComboBox>

#include <gtest/gtest.h>

using dialogtest::Session;

// Every case starts from a fresh session, so no case sees what an earlier one inserted.
TEST(ServerSnippetDialog, ChosenEntriesInsertTheirBlock)
{
    struct Case {
        const char* name;
        std::function<void(ServerSnippetDialog&)> steps;
        const char* expect;
    };
    // A case's expected text is the whole document after the dialog closes.
    const Case cases[] = {
        {"server variable", [](ServerSnippetDialog& d) {
             d.serverVariablesCombo->setCurrentText(QStringLiteral("QUERY_STRING"));
             d.onServerVariableOkClicked();
         },
         R"(a<%= Request.ServerVariables("QUERY_STRING") %>)"},
        {"conditional", [](ServerSnippetDialog& d) {
             d.conditionalsCombo->setCurrentText(QStringLiteral("End If"));
             d.onConditionalOkClicked();
         },
         "a<% End If %>"},
        {"each OK reads its own list", [](ServerSnippetDialog& d) {
             d.serverVariablesCombo->setCurrentText(QStringLiteral("SERVER_NAME"));
             // The server-variable choice is ignored by the conditional OK; it is inserted only by
             // its own button.
             d.onConditionalOkClicked();  // nothing chosen in Conditionals: stays open
             d.onServerVariableOkClicked();
         },
         R"(a<%= Request.ServerVariables("SERVER_NAME") %>)"},
        {"cancel", [](ServerSnippetDialog& d) {
             d.conditionalsCombo->setCurrentText(QStringLiteral("If"));
             // Cancel drops the "If" chosen on the line above, leaving "ab".
             d.onCancelClicked();
         },
         "ab"},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("ab"), QStringLiteral("b"));
        s.onShow<ServerSnippetDialog>([&](ServerSnippetDialog& d) { c.steps(d); });
        // The dialog is reached by the menu item's text, including its '&' accelerator mark.
        s.toolsItem(QStringLiteral("A&SP..."))->trigger();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

// With nothing chosen, neither OK closes the dialog, shows a message or changes the document.
TEST(ServerSnippetDialog, NothingChosenDoesNothing)
{
    Session s;
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    bool open = false;
    QStringList messages;
    s.onShow<ServerSnippetDialog>([&](ServerSnippetDialog& d) {
        // Shown explicitly so that `isVisible` afterwards reports whether an OK closed the dialog.
        d.show();
        EXPECT_EQ(d.serverVariablesCombo->currentIndex(), -1);
        EXPECT_EQ(d.conditionalsCombo->currentIndex(), -1);
        // The server variable list holds 20 entries, with none selected when the dialog opens.
        EXPECT_EQ(d.serverVariablesCombo->count(), 20);
        // Gathers any message the two OK clicks below might show; the test expects none.
        platform::ScriptedDialogs answers;
        d.onServerVariableOkClicked();
        d.onConditionalOkClicked();
        open = d.isVisible();
        messages = answers.messages();
        d.onCancelClicked();
    });
    // Opened through the scripting menu, at index 6, rather than through the Tools item.
    s.w->onScriptingMenuItemTriggered(6);
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(open);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(s.text(), QStringLiteral("ab"));
    // Besides the text, the document must not be marked as changed.
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}
