// Where the keyboard goes when a window over the documents closes: what the
// person types next lands in the active document.
#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "dialogs/FindDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "shell/SettingsDialog.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// A session with a preview pane and one new document whose text is "page", with the caret at
// offset 4, its end, and the keyboard focus in its editor.
struct Session : testsupport::MainWindowSession {
    platform::ScriptedDialogs answers;

    Session() : MainWindowSession(true)
    {
        w->openDocumentWindow();
        editor().setText(QStringLiteral("page"));
        editor().setSelStart(4);
        // Activating the main window before focusing the editor makes the editor the application's
        // focus widget.
        QApplication::setActiveWindow(w.get());
        editor().setFocus();
    }
    // Clears the show hook so no later dialog calls a lambda from this session.
    ~Session() { dialogs::setShowHook([](QDialog&) {}); }
    // Requires an active document window; the one opened in the constructor is used.
    platform::RichEditor& editor() const { return *w->activeDocumentWindow()->sourceEditor; }
};

// Settings opened from its menu item, really shown and active as a person
// meets it, then closed by `close`.
void settingsClosedBy(Session& s, const std::function<void(SettingsDialog&)>& close)
{
    // The cast assumes the only dialog shown during this call is the settings dialog.
    dialogs::setShowHook([close](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        // Checks the dialog really became the active window before close runs, so focus is
        // actually taken away from the document.
        EXPECT_EQ(QApplication::activeWindow(), &d);
        close(static_cast<SettingsDialog&>(d));
    });
    s.w->settingsAction->trigger();
}

} // namespace

TEST(FocusOnClose, TypingAfterTheWindowClosesGoesIntoTheDocument)
{
    struct Case {
        const char* name;
        std::function<void(Session&)> run;
        const char* typed;  // the document after "!" is typed
    };
    const Case cases[] = {
        {"Find: Done",
         [](Session& s) {
             // The Find dialog is reached through its shared instance rather than the show hook,
             // and its search box is given the focus before Done is clicked.
             s.w->findAction->trigger();
             FindDialog& find = FindDialog::instance();
             QApplication::setActiveWindow(&find);
             find.searchTextEdit->setFocus();
             QApplication::processEvents();
             EXPECT_EQ(QApplication::focusWidget(), find.searchTextEdit);
             find.doneButton->click();
         },
         "page!"},
        {"Settings: Cancel",
         [](Session& s) { settingsClosedBy(s, [](SettingsDialog& d) { d.cancelButton->click(); }); }, "page!"},
        {"Settings: Cancel, opened from the website manager's file list",
         [](Session& s) {
             // Here the focus starts in the website manager's file list, yet after Cancel it must
             // still end up in the document.
             s.w->fileList.List->setFocus();
             QApplication::processEvents();
             ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(s.w->fileList.List));
             settingsClosedBy(s, [](SettingsDialog& d) { d.cancelButton->click(); });
         },
         "page!"},
        {"Settings: OK with Purge Settings",
         [](Session& s) {
             // Purge Settings resets the editor, which puts the caret at the start, so "!" lands
             // before "page".
             settingsClosedBy(s, [](SettingsDialog& d) {
                 d.purgeSettingsCheck->setChecked(true);
                 d.okButton->click();
             });
         },
         "!page"},  // the purge puts the caret at the start
    };
    for (const Case& c : cases) {
        Session s;
        c.run(s);
        // Processes pending events so the focus change that follows the close has taken effect
        // before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &s.editor()) << c.name;
        // Types only when some widget holds the focus, so a lost focus shows up as a failed
        // comparison and not a crash.
        if (QWidget* typedInto = QApplication::focusWidget())
            QTest::keyClicks(typedInto, QStringLiteral("!"));
        EXPECT_EQ(s.editor().Text(), QString::fromUtf8(c.typed)) << c.name;
    }
}
