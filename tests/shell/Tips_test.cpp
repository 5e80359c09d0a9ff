/*
 * Checks the start-up tips: how a random number picks a tip, the fixed tip list, and when the tips
 * window appears at start-up. It also checks what the Help item shows, how the check box stores
 * the ShowStart flag, and how the two buttons hand over to the new-document launcher and the file
 * dialog. While a Person exists it replaces the dialog show hook, so every modal window is
 * recorded by title, handed to `act` and rejected if still open. storeFlag resets all settings
 * before each case, and startMainWindow sets the command line before building the window and
 * loading its start-up state.
 */
#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "shell/CommandLine.h"
#include "shell/TipsDialog.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/Tips.h"
#include "tests/support/TestSupport.h"
#include "wizards/NewDocumentDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Stands in for the person at every modal window: the window is shown, `act`
// does what the person would, and whatever is still open is then dismissed.
class Person {
public:
    // Optional. It runs with the dialog already shown and may close the dialog itself.
    std::function<void(QDialog&)> act;
    QStringList shown;   // window titles, in order

    Person()
    {
        // setShowHook returns the hook it replaces, which is kept for the destructor.
        previous_ = dialogs::setShowHook([this](QDialog& d) {
            shown << d.windowTitle();
            // Shown first, so the visibility check below and anything in `act` see a window that
            // is really open.
            d.show();
            if (act)
                act(d);
            // Rejecting whatever is left ensures no window stays open into the next step.
            if (d.isVisible())
                d.reject();
        });
    }
    // Restoring rather than clearing lets Person objects nest, provided they are destroyed in
    // reverse order.
    ~Person() { dialogs::setShowHook(previous_); }

private:
    dialogs::ShowHook previous_;
};

// The "ShowStart" flag as stored; nullptr for never stored.
void storeFlag(const char* flag)
{
    // Cleared first so cases don't inherit each other's flag; a null flag leaves the key absent.
    testsupport::clearSettings();
    if (flag)
        settings::write(settings::prefs::ShowStart, QString::fromLatin1(flag));
}

std::unique_ptr<MainWindow> startMainWindow(const QString& commandLine = QString())
{
    // Set before the window exists so that loadInitialState sees it. The tests pass an empty line
    // for an empty document, or a path to open that file.
    shell::setCommandLine(commandLine);
    auto w = std::make_unique<MainWindow>();
    w->loadInitialState();
    return w;
}

// Matches the caption exactly, mnemonic ampersand included; returns nullptr if no Help item has
// it.
QAction* helpItem(MainWindow& w, const QString& caption)
{
    for (QAction* a : w.helpMenu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// True while any visible top-level TipsDialog exists, wherever it was created.
bool anyTipsDialogVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TipsDialog*>(w) && w->isVisible())
            return true;
    return false;
}

TEST(Tips, IndexFromRandomNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double r;
        int n;
        int expected;
    } cases[] = {
        {0.0, 16, 0},       {0.0624, 16, 0},  {0.0625, 16, 1}, {0.5, 16, 8},
        {0.999999, 16, 15}, {1.0, 16, 15},    // out of range: still a tip
        {-0.3, 16, 0},      {nan, 16, 0},     {0.5, 0, -1},    {0.7, 1, 0},
    };
    // The index is r × n rounded down and held within 0 to n−1. For example, 0.0625 × 16 = 1, and
    // 0.999999 × 16 = 15.99 gives 15. 1.0 would give 16 and is held at 15. Negatives and NaN give
    // 0, and n = 0 gives −1.
    for (const Case& c : cases)
        EXPECT_EQ(tips::tipIndex(c.r, c.n), c.expected) << c.r << " of " << c.n;
}

TEST(Tips, SixteenDistinctTipsAsWritten)
{
    const QStringList& all = tips::allTips();
    ASSERT_EQ(all.size(), 16);
    // Both the count and distinctness are checked, so a duplicate cannot hide behind the right
    // count.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 16);
    EXPECT_EQ(all[0], QStringLiteral("The Table Builder supports WYSIWYG cell sizing."));
    EXPECT_EQ(all[2], QStringLiteral("HTML generated graphics are available through \"Special Effects\""));
    // The double space before the parenthesis is part of the tip as written.
    EXPECT_TRUE(all[13].contains(QStringLiteral("resizable.  (")));
    EXPECT_EQ(all[15], QStringLiteral("Right-clicking on an XML-based language in the tree reference will activate "
                                      "the popup tag/attribute box for that language."));
    // No tip may contain the excluded phrase.
    for (const QString& tip : all)
        EXPECT_FALSE(tip.contains(QStringLiteral("Internet Explorer"))) << tip.toStdString();
}

TEST(Tips, ShownAtStartOnlyForExactYesAndAnEmptyDocument)
{
    struct Case {
        const char* stored;   // nullptr: never stored
        bool emptyDocument;
        bool shown;
    } cases[] = {
        {nullptr, true, true}, {"yes", true, true}, {"no", true, false},
        {"No", true, false},   {"YES", true, false}, {"", true, false},
        {"yes", false, false},
    };
    const QString folder = testsupport::makeTempFolder();
    const QString page = testsupport::writeFile(folder + "/page.htm", "<p>text</p>\r\n");
    // Tips appear only for the exact lowercase "yes" or no stored value, and only when start-up
    // opens no file. "YES", "No" and "" all suppress them.
    for (const Case& c : cases) {
        storeFlag(c.stored);
        Person person;
        // A page on the command line is opened at start-up, which suppresses the tips even for
        // "yes".
        auto w = startMainWindow(c.emptyDocument ? QString() : page);
        const bool shown = person.shown.contains(QStringLiteral("Did You Know?"));
        EXPECT_EQ(shown, c.shown) << (c.stored ? c.stored : "(none)") << (c.emptyDocument ? " empty" : " page");
    }
}

TEST(Tips, MenuTicksTheBoxUnlessStoredNo)
{
    struct Case {
        const char* stored;
        bool ticked;
        const char* storedAfter;
    } cases[] = {
        {nullptr, true, nullptr}, {"yes", true, "yes"}, {"no", false, "no"}, {"No", true, "No"},
    };
    for (const Case& c : cases) {
        storeFlag(c.stored);
        MainWindow main;
        Person person;
        // Starts opposite to the expected value, so the check fails if `act` never ran.
        bool ticked = !c.ticked;
        QString tip;
        person.act = [&](QDialog& d) {
            auto* tipsDialog = qobject_cast<TipsDialog*>(&d);
            ASSERT_NE(tipsDialog, nullptr);
            ticked = tipsDialog->showAtStartupCheck->isChecked();
            tip = tipsDialog->tipLabel->text();
        };
        QAction* item = helpItem(main, QStringLiteral("&Did you know?"));
        ASSERT_NE(item, nullptr);
        // Triggering the Help item shows the tips whatever the flag holds.
        item->trigger();
        const char* name = c.stored ? c.stored : "(none)";
        EXPECT_EQ(person.shown, QStringList{"Did You Know?"}) << name;
        EXPECT_EQ(ticked, c.ticked) << name;
        EXPECT_TRUE(tips::allTips().contains(tip)) << name;
        // Showing the window leaves the stored value as it was: an absent key stays absent, and
        // "No" is not rewritten. Only the exact "no" unticks the box.
        EXPECT_EQ(platform::SettingsStore::hasKey("Lorvane11", "Startup", "ShowStart"), c.storedAfter != nullptr)
            << name;
        if (c.storedAfter) {
            EXPECT_EQ(settings::read(settings::prefs::ShowStart), QString::fromLatin1(c.storedAfter)) << name;
        }
    }
}

TEST(Tips, CheckBoxStoresItsChoiceAtOnce)
{
    storeFlag(nullptr);
    TipsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Did You Know?"));
    EXPECT_EQ(dialog.headingLabel->text(), QStringLiteral("Did You Know..."));
    EXPECT_EQ(dialog.showAtStartupCheck->text(), QStringLiteral("Show me at startup"));
    EXPECT_TRUE(dialog.showAtStartupCheck->isChecked());
    dialog.show();

    // Each click is stored at once while the window stays open: unticking writes "no", ticking
    // writes "yes".
    dialog.showAtStartupCheck->click();
    EXPECT_EQ(settings::read(settings::prefs::ShowStart), QStringLiteral("no"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.showAtStartupCheck->click();
    EXPECT_EQ(settings::read(settings::prefs::ShowStart), QStringLiteral("yes"));
    // The third click leaves "no" stored, so the start-up below shows nothing even with an empty
    // document.
    dialog.showAtStartupCheck->click();
    dialog.reject();

    // The next start-up shows no tips.
    Person person;
    auto w = startMainWindow();
    EXPECT_TRUE(person.shown.isEmpty());
}

TEST(Tips, NextTipAlwaysShowsATip)
{
    TipsDialog dialog;
    EXPECT_EQ(dialog.nextTipButton->text(), QStringLiteral("&Next Tip"));
    QSet<QString> seen;
    // Every one of 200 clicks must leave a tip from the list. Seeing more than one distinct tip
    // shows that Next Tip really changes it.
    for (int i = 0; i < 200; ++i) {
        dialog.nextTipButton->click();
        ASSERT_TRUE(tips::allTips().contains(dialog.tipLabel->text())) << dialog.tipLabel->text().toStdString();
        seen.insert(dialog.tipLabel->text());
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(Tips, CreateANewDocumentClosesTheTipsFirst)
{
    storeFlag(nullptr);
    auto w = startMainWindow();
    Person person;
    // Starts true, so it ends false only if the launcher is seen with the tips already hidden.
    bool tipsVisibleUnderLauncher = true;
    person.act = [&](QDialog& d) {
        if (auto* tipsDialog = qobject_cast<TipsDialog*>(&d)) {
            EXPECT_EQ(tipsDialog->createNewDocumentButton->text(), QStringLiteral("&Create A New Document"));
            tipsDialog->createNewDocumentButton->click();
        } else if (auto* launcher = qobject_cast<NewDocumentDialog*>(&d)) {
            tipsVisibleUnderLauncher = anyTipsDialogVisible();
            // Cancelling the launcher.
            EXPECT_EQ(launcher->cancelButton->text(), QStringLiteral("&Cancel"));
            launcher->cancelButton->click();
            EXPECT_FALSE(launcher->isVisible());
        }
    };
    w->onDidYouKnowTriggered();
    // The tips window comes first, then the launcher titled "New...", in that order.
    EXPECT_EQ(person.shown, QStringList({"Did You Know?", "New..."}));
    EXPECT_FALSE(tipsVisibleUnderLauncher);
    EXPECT_FALSE(anyTipsDialogVisible());
}

TEST(Tips, OpenAnExistingWebpageClosesTheTipsAndOpens)
{
    storeFlag(nullptr);
    const QString folder = testsupport::makeTempFolder();
    const QString page = testsupport::writeFile(folder + "/chosen.htm", "<p>chosen</p>\r\n");
    auto w = startMainWindow();
    // Taken as a baseline, since start-up with an empty command line may already open a document.
    const int before = int(w->openDocumentCount());

    Person person;
    platform::ScriptedDialogs dialogs;
    dialogs.openResults << QStringList{page};
    bool tipsVisibleAtOpen = true;
    person.act = [&](QDialog& d) {
        auto* tipsDialog = qobject_cast<TipsDialog*>(&d);
        ASSERT_NE(tipsDialog, nullptr);
        EXPECT_EQ(tipsDialog->openExistingWebpageButton->text(), QStringLiteral("&Open an Existing Webpage"));
        // What the file dialog sees: answered from the script, asked after
        // the tips have gone.
        QObject::connect(tipsDialog, &QDialog::finished, [&] { tipsVisibleAtOpen = anyTipsDialogVisible(); });
        tipsDialog->openExistingWebpageButton->click();
    };
    w->onDidYouKnowTriggered();
    // The button makes exactly one file request, titled "Open", answered from the scripted list
    // with the page.
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Open"));
    EXPECT_FALSE(tipsVisibleAtOpen);
    // The chosen page opens as one more document.
    EXPECT_EQ(int(w->openDocumentCount()), before + 1);
}

} // namespace
