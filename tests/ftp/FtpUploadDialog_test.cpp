/*
 * Checks the upload planning helpers on their own, then drives the FTP upload dialog end to end
 * against one local FTP server shared by the whole suite. Each dialog test builds an Upload
 * fixture, which fills in the account, gives the dialog a temporary site folder and samples the
 * status label every millisecond. The test then selects files, clicks upload and waits for a
 * message box or for the dialog to close. The scripted dialogs record the message texts, and tests
 * check those texts, the files stored on the server and the emptied staging folder. The last test
 * opens the dialog from the main window's menu and toolbar through a show hook.
 */
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/FtpTransfer.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/ftp/FtpServers.h"
#include "tests/support/TestSupport.h"
#include "tools/UploadPlan.h"
#include "tools/FtpUploadDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>
#include <memory>

TEST(UploadPlan, NextSelectedSkipsUnselectedAndStopsPastTheEnd)
{
    const QList<bool> sel{false, true, false, true};
    // Worked case: with {false,true,false,true}, searching from -1 finds 1, from 1 finds 3, and
    // from 3 finds nothing selected, so the result is the list size, 4; an all-unselected or empty
    // list likewise gives its size.
    EXPECT_EQ(upload::nextSelected(-1, sel), 1);
    EXPECT_EQ(upload::nextSelected(1, sel), 3);
    EXPECT_EQ(upload::nextSelected(3, sel), 4);
    EXPECT_EQ(upload::nextSelected(-1, {false, false}), 2);
    EXPECT_EQ(upload::nextSelected(-1, {}), 0);
}

TEST(UploadPlan, RemoteNamesAndCommands)
{
    struct Row {
        QString directory, staging, name, command;
    };
    // The rows show that a trailing slash on the folder is dropped, an empty folder sends the bare
    // name, an absolute folder is kept, and a path holding a blank is quoted as one argument.
    const Row rows[] = {
        {"public", "/tmp/s/index.htm", "index.htm", "SEND /tmp/s/index.htm public/index.htm"},
        {"public/", "/tmp/s/index.htm", "index.htm", "SEND /tmp/s/index.htm public/index.htm"},
        {"", "/tmp/s/index.htm", "index.htm", "SEND /tmp/s/index.htm index.htm"},
        {"/www/site", "/tmp/s/a.htm", "a.htm", "SEND /tmp/s/a.htm /www/site/a.htm"},
        {"my dir", "/tmp/s/a b.htm", "a b.htm", R"(SEND "/tmp/s/a b.htm" "my dir/a b.htm")"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(upload::sendCommand(row.staging, upload::remoteFolder(row.directory), row.name), row.command)
            << row.directory.toStdString();
    // These exact texts are what the dialog tests below expect in the message boxes.
    EXPECT_EQ(upload::failureMessage(platform::FtpTransfer::CannotConnect), "Cannot connect to host.");
    EXPECT_EQ(upload::failureMessage(platform::FtpTransfer::RequestFailed), "Error sending files");
}

namespace {

// Taken from the server helper, so the dialog logs in with the account the local server accepts,
// and expectNoPassword knows what to search for.
const QString Password = QLatin1String(ftptest::LocalFtpServer::Password);

// A main window whose site folder holds three pages, and the upload dialog
// loaded over it with the account filled in. Staging copies go to a temporary
// folder of this test alone, so that their removal can be checked.
struct Upload {
    // Answers message boxes and records their texts; messages() is how a test learns how a run
    // ended.
    platform::ScriptedDialogs answers;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<FtpUploadDialog> dlg;
    QString site = testsupport::makeTempFolder();
    // Staging copies land here through TMPDIR, so stagingGone() can check that a run removed them.
    QString temp = testsupport::makeTempFolder();
    QStringList statusTexts;
    QTimer sampler;
    std::unique_ptr<QSignalSpy> closed;

    explicit Upload(const QString& server)
    {
        // Set before the dialog exists so its staging copies go to this fixture's folder; the
        // destructor unsets it.
        qputenv("TMPDIR", temp.toLocal8Bit());
        testsupport::writeFile(site + "/a.htm", "<p>first</p>\r\n");
        testsupport::writeFile(site + "/b.htm", "<p>not chosen</p>\r\n");
        testsupport::writeFile(site + "/c d.htm", "<p>third, with a blank</p>\r\n");
        w = std::make_unique<MainWindow>();
        // The launcher test checks that the dialog lists this same folder.
        w->fileList.Path = site;
        dlg = std::make_unique<FtpUploadDialog>();
        dlg->loadInitialState();
        dlg->serverEdit->setText(server);
        dlg->userNameEdit->setText(QLatin1String(ftptest::LocalFtpServer::User));
        dlg->passwordEdit->setText(Password);
        // Short ticks and a 2 s request timeout keep runs quick; single tests change them as
        // needed.
        dlg->stepTimer->setInterval(50);
        dlg->ftpTransfer->RequestTimeout = 2;
        dlg->show();
        // Gets one entry, carrying the result code, each time the dialog finishes; it serves as an
        // end condition and to check for Accepted.
        closed = std::make_unique<QSignalSpy>(dlg.get(), &QDialog::finished);
        // statusLabel has no change signal; its texts stay up for a whole tick.
        QObject::connect(&sampler, &QTimer::timeout, [this] {
            const QString s = dlg->statusLabel->text();
            if (!s.isEmpty() && (statusTexts.isEmpty() || statusTexts.last() != s))
                statusTexts << s;
        });
        // A 1 ms tick records each distinct status text once, in order, and drops empty texts and
        // repeats.
        sampler.start(1);
    }
    ~Upload() { qunsetenv("TMPDIR"); }

    void select(const QStringList& names)
    {
        // Selection goes by item text, and any item not named is deselected.
        for (int i = 0; i < dlg->filesList->count(); ++i)
            dlg->filesList->item(i)->setSelected(names.contains(dlg->filesList->item(i)->text()));
    }
    // Clicks upload and waits until a message box or the dialog's closing ends it.
    void runToMessage(qsizetype messagesBefore = 0)
    {
        // messagesBefore lets a second run on the same fixture wait past the messages of the
        // first; the 30 s limit only stops a run that hangs.
        dlg->uploadButton->click();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answers.messages().size() > messagesBefore || closed->count() > 0; }, 30000))
            << "the run never ended";
    }
    bool inputsEnabled() const
    {
        return dlg->serverEdit->isEnabled() && dlg->userNameEdit->isEnabled() && dlg->passwordEdit->isEnabled()
            && dlg->directoryEdit->isEnabled() && dlg->filesList->isEnabled();
    }
    // True when temp holds no entries besides . and .., that is, when every staging copy is gone.
    bool stagingGone() const { return QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(); }
    // Nothing the user reads ever shows the password.
    void expectNoPassword() const
    {
        for (const QString& text : statusTexts + answers.messages() + QStringList{dlg->windowTitle()})
            EXPECT_FALSE(text.contains(Password)) << text.toStdString();
    }
};

class UploadDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new ftptest::LocalFtpServer;
        ASSERT_TRUE(server->start()) << server->error().toStdString();
        server->makeFolder("public");
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server, nullptr);
        // Clears stored settings so that no account saved by an earlier test reaches the dialog.
        testsupport::clearSettings();
    }
    static ftptest::LocalFtpServer* server;
};
ftptest::LocalFtpServer* UploadDialog::server = nullptr;

} // namespace

TEST_F(UploadDialog, SendsTheSelectedFilesThenCloses)
{
    Upload u(server->address());
    u.dlg->directoryEdit->setText("public/");
    // Ticks far shorter than a transfer: every file waits for the one before,
    // silently, and none is skipped.
    u.dlg->stepTimer->setInterval(1);
    u.select({"a.htm", "c d.htm"});
    u.runToMessage();

    EXPECT_EQ(u.answers.messages(), QStringList{"Upload Completed"});
    ASSERT_EQ(u.closed->count(), 1);
    EXPECT_EQ(u.closed->first().first().toInt(), QDialog::Accepted);
    EXPECT_EQ(server->fileOnServer("public/a.htm"), QByteArray("<p>first</p>\r\n"));
    EXPECT_EQ(server->fileOnServer("public/c d.htm"), QByteArray("<p>third, with a blank</p>\r\n"));
    // fileOnServer gives "<missing>" for an absent file, which shows that the unselected b.htm was
    // never sent.
    EXPECT_EQ(server->fileOnServer("public/b.htm"), QByteArray("<missing>"));
    // One status per selected file, in list order, naming the local file.
    EXPECT_EQ(u.statusTexts, (QStringList{"SENDING a.htm", "SENDING c d.htm"}));
    EXPECT_EQ(u.dlg->UploadFileIndex, -1);
    EXPECT_TRUE(u.stagingGone());
    // Only staging copies are removed; the three source pages remain.
    EXPECT_EQ(QDir(u.site).entryList(QDir::Files).size(), 3) << "the site's own files stay";
    u.expectNoPassword();
}

TEST_F(UploadDialog, RefusesMissingAccountOrFiles)
{
    struct Row {
        const char* name;
        QString server, user, password;
        bool emptyFolder;
        QString message;
    };
    const QString missing = "User Name, Password, or Server not entered.";
    // A blank in any one of the three account fields gives the same message; the empty-folder row
    // fills the account, so only the file check can refuse.
    const Row rows[] = {
        {"no server", "", "u", "p", false, missing},
        {"no user", "h", "", "p", false, missing},
        {"no password", "h", "u", "", false, missing},
        {"no files", "h", "u", "p", true, "No files to upload."},
    };
    for (const Row& row : rows) {
        Upload u(row.server);
        if (row.emptyFolder) {
            // A fresh empty folder leaves the list without items, so the selection below selects
            // nothing.
            u.dlg->filesList->showFolder(testsupport::makeTempFolder());
        }
        u.dlg->userNameEdit->setText(row.user);
        u.dlg->passwordEdit->setText(row.password);
        u.select({"a.htm"});
        // Called directly because a refusal happens at once: nothing starts, so the inputs stay
        // enabled, the dialog stays open and the step timer stays idle.
        u.dlg->onUploadClicked();
        EXPECT_EQ(u.answers.messages(), QStringList{row.message}) << row.name;
        EXPECT_TRUE(u.inputsEnabled()) << row.name;
        EXPECT_EQ(u.closed->count(), 0) << row.name;
        EXPECT_FALSE(u.dlg->stepTimer->isActive()) << row.name;
    }
}

TEST_F(UploadDialog, NothingSelectedCompletesAtOnce)
{
    Upload u(server->address());
    u.select({});
    // With no item selected the click finishes at once with the success message and closes the
    // dialog.
    u.dlg->onUploadClicked();
    EXPECT_EQ(u.answers.messages(), QStringList{"Upload Completed"});
    EXPECT_EQ(u.closed->count(), 1);
}

TEST_F(UploadDialog, UnreachableServerIsReportedAndANewClickStartsAgain)
{
    // A port with no listener, so the connection fails.
    Upload u(QStringLiteral("127.0.0.1:%1").arg(ftptest::freePort()));
    u.dlg->directoryEdit->setText("public");
    u.select({"a.htm", "c d.htm"});
    u.runToMessage();
    EXPECT_EQ(u.answers.messages(), QStringList{"Cannot connect to host."});
    EXPECT_EQ(u.closed->count(), 0);
    EXPECT_TRUE(u.inputsEnabled());
    // After the failure the run is reset (index -1, timer stopped, staging removed), which is what
    // lets the same dialog run again.
    EXPECT_EQ(u.dlg->UploadFileIndex, -1);
    EXPECT_FALSE(u.dlg->stepTimer->isActive());
    EXPECT_TRUE(u.stagingGone());

    u.dlg->serverEdit->setText(server->address());
    u.dlg->directoryEdit->setText("public/again");
    // The second run targets a new folder, made on the server first, so its files are told apart
    // from the first test's.
    server->makeFolder("public/again");
    // Passing 1 makes the wait skip the failure message already recorded.
    u.runToMessage(1);
    EXPECT_EQ(u.answers.messages(), (QStringList{"Cannot connect to host.", "Upload Completed"}));
    EXPECT_EQ(server->fileOnServer("public/again/a.htm"), QByteArray("<p>first</p>\r\n"));
    EXPECT_EQ(server->fileOnServer("public/again/c d.htm"), QByteArray("<p>third, with a blank</p>\r\n"));
    u.expectNoPassword();
}

// The failure of the last file arrives after its step: the run must wait for
// it rather than close with "Upload Completed" (pyftpdlib answers a wrong
// password after 3 s).
TEST_F(UploadDialog, FailedLastTransferIsReportedNotCompleted)
{
    Upload u(server->address());
    // A wrong password is refused only after a delay, so the failure comes after the last tick;
    // the 10 s timeout outlasts that delay.
    u.dlg->passwordEdit->setText("wrong-" + Password);
    u.dlg->stepTimer->setInterval(1);
    u.dlg->ftpTransfer->RequestTimeout = 10;
    u.select({"b.htm"});
    u.runToMessage();
    EXPECT_EQ(u.answers.messages(), QStringList{"Error sending files"});
    EXPECT_EQ(u.closed->count(), 0);
    EXPECT_TRUE(u.inputsEnabled());
    // No directory was set, so b.htm would have gone to the server root.
    EXPECT_EQ(server->fileOnServer("b.htm"), QByteArray("<missing>"));
    u.expectNoPassword();
}

TEST_F(UploadDialog, StalledServerTimesOut)
{
    ftptest::SilentServer silent;
    Upload u(silent.address());
    // Nothing answers on this server, so only the 1 s request timeout ends the run, and it is
    // reported like a failed connection.
    u.dlg->ftpTransfer->RequestTimeout = 1;
    u.select({"a.htm"});
    u.runToMessage();
    EXPECT_EQ(u.answers.messages(), QStringList{"Cannot connect to host."});
    EXPECT_EQ(u.closed->count(), 0);
    EXPECT_TRUE(u.stagingGone());
}

TEST_F(UploadDialog, VanishedFileIsReported)
{
    Upload u(server->address());
    u.select({"a.htm", "c d.htm"});
    // A selected file removed before the click makes the run end with the send error instead of
    // passing over it.
    QFile::remove(u.site + "/a.htm");
    u.runToMessage();
    EXPECT_EQ(u.answers.messages(), QStringList{"Error sending files"});
    EXPECT_EQ(u.closed->count(), 0);
    EXPECT_TRUE(u.inputsEnabled());
}

TEST_F(UploadDialog, ExitAbandonsTheRun)
{
    Upload u(server->address());
    u.dlg->directoryEdit->setText("public");
    u.select({"a.htm", "c d.htm"});
    u.dlg->onUploadClicked();
    // Exit is clicked while the run is under way; at once it closes the dialog, stops the timer
    // and the transfer, and removes staging.
    u.dlg->exitButton->click();
    EXPECT_EQ(u.closed->count(), 1);
    EXPECT_FALSE(u.dlg->stepTimer->isActive());
    EXPECT_FALSE(u.dlg->ftpTransfer->isExecuting());
    EXPECT_TRUE(u.stagingGone());
    // Four 50 ms ticks pass to show that no late step or transfer result raises a message after
    // the exit.
    QTest::qWait(200);
    EXPECT_TRUE(u.answers.messages().isEmpty());
}

TEST(UploadLauncher, MenuAndToolbarOpenTheDialogWithTheStoredAccount)
{
    testsupport::clearSettings();
    settings::write(settings::prefs::FtpUrl, "ftp.example.org");
    settings::write(settings::prefs::FtpUserName, "webmaster");
    settings::write(settings::prefs::FtpPassword, "stored-secret");
    MainWindow w;
    w.fileList.Path = testsupport::makeTempFolder();
    testsupport::writeFile(w.fileList.Path + "/index.htm", "x");

    int shown = 0;
    // Called with each dialog the launcher shows; it checks the loaded state: the stored account,
    // a masked password, an empty directory, the window's folder with its one page, a 1500 ms step
    // and an idle run.
    FtpUploadDialog::setShowHook([&](FtpUploadDialog& d) {
        ++shown;
        EXPECT_EQ(d.windowTitle(), "FTP File Transfer");
        EXPECT_EQ(d.serverEdit->text(), "ftp.example.org");
        EXPECT_EQ(d.userNameEdit->text(), "webmaster");
        EXPECT_EQ(d.passwordEdit->text(), "stored-secret");
        EXPECT_EQ(d.passwordEdit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.directoryEdit->text(), "");
        EXPECT_EQ(d.filesList->folder(), w.fileList.Path);
        EXPECT_EQ(d.filesList->count(), 1);
        EXPECT_EQ(d.stepTimer->interval(), 1500);
        EXPECT_FALSE(d.stepTimer->isActive());
        EXPECT_EQ(d.UploadFileIndex, -1);
        EXPECT_EQ(d.statusLabel->text(), "");
    });
    QAction* menuItem = nullptr;
    for (QAction* a : w.fileMenu->actions())
        if (a->text() == "FTP File Transfer...")
            menuItem = a;
    QAction* button = nullptr;
    for (QAction* a : w.mainToolBar->actions())
        if (a->toolTip() == "Transfer files to a server (FTP)")
            button = a;
    ASSERT_NE(menuItem, nullptr);
    ASSERT_NE(button, nullptr);
    menuItem->trigger();
    button->trigger();
    // The hook is static, so it is cleared here to keep it out of later tests.
    FtpUploadDialog::setShowHook(nullptr);
    // The menu item and the toolbar button each opened one dialog.
    EXPECT_EQ(shown, 2);
}
