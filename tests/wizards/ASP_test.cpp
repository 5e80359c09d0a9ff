/*
 * Drives the ASP dialog through a scripted session: each case starts from a document "ab" with "b"
 * passed as the second argument, opens the dialog, sets a combo box and presses one of the three
 * command buttons. The expected texts show the chosen block taking the place of "b", and Cancel or
 * an empty choice leaving "ab" as it was.
 */
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "wizards/ASP.h"

#include <QComboBox>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(ASP, ChosenEntriesInsertTheirBlock)
{
    struct Case {
        const char* name;
        std::function<void(ASP&)> steps;
        const char* expect;
    };
    // Command1 inserts the Combo1 server variable as an output block, Command2 inserts the Combo2
    // conditional as a script block, and Command3 cancels.
    const Case cases[] = {
        {"server variable", [](ASP& d) {
             d.Combo1->setCurrentText(QStringLiteral("QUERY_STRING"));
             d.Command1_Click();
         },
         R"(a<%= Request.ServerVariables("QUERY_STRING") %>)"},
        {"conditional", [](ASP& d) {
             d.Combo2->setCurrentText(QStringLiteral("End If"));
             d.Command2_Click();
         },
         "a<% End If %>"},
        {"each OK reads its own list", [](ASP& d) {
             d.Combo1->setCurrentText(QStringLiteral("SERVER_NAME"));
             d.Command2_Click();  // nothing chosen in Conditionals: stays open
             d.Command1_Click();
         },
         R"(a<%= Request.ServerVariables("SERVER_NAME") %>)"},
        {"cancel", [](ASP& d) {
             d.Combo2->setCurrentText(QStringLiteral("If"));
             d.Command3_Click();
         },
         "ab"},
    };
    // A fresh Session per case, so no document text or show hook carries over from the case
    // before.
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("ab"), QStringLiteral("b"));
        s.onShow<ASP>([&](ASP& d) { c.steps(d); });
        // Opening through the Tools menu item runs the case's steps from the show hook while the
        // dialog is up.
        s.toolsItem(QStringLiteral("A&SP..."))->trigger();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

TEST(ASP, NothingChosenDoesNothing)
{
    Session s;
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    bool open = false;
    QStringList messages;
    // Both combos start with nothing selected, so both OK buttons are pressed with no choice made.
    s.onShow<ASP>([&](ASP& d) {
        d.show();
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        EXPECT_EQ(d.Combo2->currentIndex(), -1);
        EXPECT_EQ(d.Combo1->count(), 20);
        // The scripted dialogs record any message box, so an empty list proves that pressing OK
        // with nothing chosen shows no message.
        platform::ScriptedDialogs answers;
        d.Command1_Click();
        d.Command2_Click();
        open = d.isVisible();
        messages = answers.messages();
        d.Command3_Click();
    });
    // The palette entry at index 6 opens the same dialog as the Tools menu.
    s.w->popScriptingTools_Click(6);
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(open);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(s.text(), QStringLiteral("ab"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
}
