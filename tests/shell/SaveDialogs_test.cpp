// Every window that writes a file the user picks in a save dialog: an
// existing file is replaced only after the question, and a new file shows at
// once in the website manager's list when it lands in the folder shown.
#include "dialogs/ParagraphBuilderDialog.h"
#include "document/EditorWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/RichTextBox.h"
#include "tests/support/DialogSession.h"
#include "wizards/VrmlSiteMapDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using dialogtest::Session;

namespace {

// Describes one way of reaching a save dialog. Each test runs every entry of saveWindows with the
// same scripted answers.
struct SaveWindow {
    const char* name;
    // Answers that come before the save dialog (the close prompt's Yes).
    QList<platform::Answer> before;
    // Does what the user does to save; the dialog answers come from the script.
    std::function<void(Session&)> save;
};

// There are four paths to a file write: Save As from the main window, the close prompt of an
// untitled document, and two tool dialogs that save their own output.
const SaveWindow saveWindows[] = {
    {"Save As", {},
     [](Session& s) {
         s.document(QStringLiteral("<p>new</p>"));
         s.w->onSaveAsTriggered();
     }},
    {"closing an untitled document", {platform::Answer::Yes},
     [](Session& s) {
         s.document(QStringLiteral("<p>new</p>"));
         // markUnsaved makes the close prompt appear, and beforeUnload runs that prompt, whose Yes
         // leads on to the save dialog. The cast assumes the active document is an EditorWindow.
         s.w->activeDocumentWindow()->markUnsaved();
         static_cast<EditorWindow*>(s.w->activeDocumentWindow())->beforeUnload();
     }},
    {"VRML site map", {},
     [](Session&) {
         VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();
         d.captionEdit->setText(QStringLiteral("Home"));
         // One entry is added before saving, so the map has content to write.
         d.addButton->click();
         d.saveFileButton->click();
         // The dialog handed out by instance() is deleted by the case itself once its save is
         // done.
         delete &d;
     }},
    {"paragraph builder", {},
     [](Session&) {
         ParagraphBuilderDialog& d = ParagraphBuilderDialog::instance();
         d.paragraphEdit->setText(QStringLiteral("new"));
         d.onSaveTriggered();
         delete &d;
     }},
};

QStringList listed(const Session& s)
{
    QStringList names;
    // Returns the item texts in list order, read straight from the website manager's list widget.
    for (int i = 0; i < s.w->fileList.List->count(); ++i)
        names << s.w->fileList.List->item(i)->text();
    return names;
}

} // namespace

TEST(SaveDialogs, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    for (const SaveWindow& window : saveWindows) {
        for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
            SCOPED_TRACE(std::string(window.name) + (answer == platform::Answer::Yes ? " / Yes" : " / No"));
            Session s;
            platform::ScriptedDialogs script;
            const QString target = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), "keep me");
            // The before answers go to the close prompt and the next answer to the replace
            // question. The save dialog returns the existing page.htm.
            script.answers << window.before << answer;
            script.saveResults << target;

            window.save(s);
            QStringList questions;
            // Only yesNo dialogs count as the replace question, which leaves out dialogs of other
            // kinds, such as the close prompt.
            for (const auto& shown : script.shown)
                if (shown.kind == QLatin1String("yesNo"))
                    questions << shown.text;
            EXPECT_EQ(questions, QStringList{target + QStringLiteral(" already exists.\nDo you want to replace it?")});
            const QByteArray bytes = testsupport::readFile(target);
            if (answer == platform::Answer::No) {
                EXPECT_EQ(bytes, QByteArray("keep me"));
            } else {
                EXPECT_NE(bytes, QByteArray("keep me"));
                // Yes must write the window's own output, so the bytes differ from the old text
                // and are not empty.
                EXPECT_FALSE(bytes.isEmpty());
            }
        }
    }
}

TEST(SaveDialogs, NoAtTheQuestionGoesBackToTheDialogForAnotherName)
{
    for (const SaveWindow& window : saveWindows) {
        SCOPED_TRACE(window.name);
        Session s;
        platform::ScriptedDialogs script;
        const QString target = testsupport::writeFile(s.site + QStringLiteral("/page.htm"), "keep me");
        const QString other = s.site + QStringLiteral("/other.htm");
        script.answers << window.before << platform::Answer::No;
        // No to replacing page.htm brings the save dialog back, which then returns other.htm.
        script.saveResults << target << other;

        window.save(s);
        QStringList kinds;
        for (const auto& shown : script.shown)
            kinds << shown.kind;
        // Kinds are compared from the first save dialog onward, so a close prompt shown before it
        // does not affect the check.
        EXPECT_EQ(kinds.mid(kinds.indexOf(QStringLiteral("save"))),
                  (QStringList{QStringLiteral("save"), QStringLiteral("yesNo"), QStringLiteral("save")}));
        // The dialog comes back at the name the user just refused.
        ASSERT_EQ(script.fileRequests.size(), 2);
        EXPECT_EQ(script.fileRequests[1].fileName, QStringLiteral("page.htm"));
        // The folders are compared as QFileInfo rather than as text, so the same folder spelt
        // differently still matches.
        EXPECT_EQ(QFileInfo(script.fileRequests[1].folder), QFileInfo(s.site));
        EXPECT_EQ(testsupport::readFile(target), QByteArray("keep me"));
        EXPECT_TRUE(QFileInfo::exists(other));
        EXPECT_FALSE(testsupport::readFile(other).isEmpty());
    }
}

TEST(SaveDialogs, ANewFileShowsInTheWebsiteManagersList)
{
    for (const SaveWindow& window : saveWindows) {
        SCOPED_TRACE(window.name);
        Session s;
        platform::ScriptedDialogs script;
        testsupport::writeFile(s.site + QStringLiteral("/old.htm"), "x");
        // Refresh fills the list once. After that, the save alone must add new.htm without a
        // further Refresh.
        s.w->fileList.Refresh();
        ASSERT_EQ(listed(s), QStringList{QStringLiteral("old.htm")});
        script.answers << window.before;
        script.saveResults << s.site + QStringLiteral("/new.htm");

        window.save(s);
        EXPECT_EQ(listed(s), (QStringList{QStringLiteral("new.htm"), QStringLiteral("old.htm")}));

        // A file saved elsewhere leaves the list as it is.
        const QString elsewhere = testsupport::makeTempFolder();
        script.answers << window.before;
        // The second save lands outside the folder the list shows.
        script.saveResults << elsewhere + QStringLiteral("/other.htm");
        s.document(QString());
        window.save(s);
        EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/other.htm")));
        EXPECT_EQ(listed(s), (QStringList{QStringLiteral("new.htm"), QStringLiteral("old.htm")}));
    }
}
