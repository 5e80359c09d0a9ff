/*
 * Tests the in-tag script dialog, which writes a language attribute and an event attribute at the
 * editor's selection or caret. The written text is a space, the language part or nothing, another
 * space, then event="code". Over the "XX" selection that gives ` language="Javascript"
 * onclick="go()"`, or two spaces before onclick without a language. The write must be undoable and
 * mark the document changed. An empty Event or Code box only shows a message.
 */
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "wizards/InTagScriptDialog.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(InTagScriptDialog, WritesOverTheSelectionAsAnUndoableChange)
{
    struct Case {
        const char* name;
        // s.document takes the text and the part to select.
        const char* selected;  // "" puts the caret at the end
        bool clearLanguage;
        const char* expect;
    };
    const Case cases[] = {
        {"defaults over a selection", "XX", false, R"~(<a  language="Javascript" onclick="go()" href="#">)~"},
        {"no selection writes at the caret", "", false, R"~(<a XX href="#"> language="Javascript" onclick="go()")~"},
        {"without a language", "XX", true, R"~(<a   onclick="go()" href="#">)~"},
    };
    for (const Case& c : cases) {
        Session s;
        const QString before = QStringLiteral("<a XX href=\"#\">");
        s.document(before, QString::fromUtf8(c.selected));
        s.onShow<InTagScriptDialog>([&](InTagScriptDialog& d) {
            EXPECT_EQ(d.languageCombo->currentText(), QStringLiteral("Javascript"));
            EXPECT_EQ(d.eventCombo->currentText(), QString());
            if (c.clearLanguage)
                d.languageCombo->setCurrentText(QString());
            d.eventCombo->setCurrentText(QStringLiteral("onclick"));
            d.codeEdit->setText(QStringLiteral("go()"));
            // The OK handler is called directly rather than through a button.
            d.onOkClicked();
        });
        // The dialog is reached through the Tools menu item, so the test covers the menu wiring.
        s.toolsItem(QStringLiteral("In-tag Script..."))->trigger();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
        // A direct write must not slip past the close prompt or the undo list.
        EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges()) << c.name;
        // One undo step restores the original, selected "XX" included, so the write is a single
        // step.
        s.w->activeDocumentWindow()->undoStep();
        EXPECT_EQ(s.text(), before) << c.name;
    }
}

// Any empty box, Event or Code, brings up the same message and changes nothing.
TEST(InTagScriptDialog, EventAndCodeAreBothNeeded)
{
    const struct {
        const char* event;
        const char* code;
    } cases[] = {{"", "go()"}, {"onclick", ""}, {"", ""}};
    for (const auto& c : cases) {
        Session s;
        s.document(QStringLiteral("keep"), QStringLiteral("keep"));
        QStringList messages;
        bool open = false;
        s.onShow<InTagScriptDialog>([&](InTagScriptDialog& d) {
            // Shown explicitly so isVisible below tells whether OK closed the dialog.
            d.show();
            // Its collected messages are read right after the OK click below.
            platform::ScriptedDialogs answers;
            d.eventCombo->setCurrentText(QString::fromUtf8(c.event));
            d.codeEdit->setText(QString::fromUtf8(c.code));
            d.onOkClicked();
            messages = answers.messages();
            open = d.isVisible();
            // Cancel closes the dialog so the menu call returns.
            d.onCancelClicked();
        });
        // Here the dialog is opened through the scripting menu handler with index 1.
        s.w->onScriptingMenuItemTriggered(1);
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Please fill out both the Event box and the Code box.")})
            << c.event << "/" << c.code;
        EXPECT_TRUE(open);
        EXPECT_EQ(s.text(), QStringLiteral("keep"));
        EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    }
}
