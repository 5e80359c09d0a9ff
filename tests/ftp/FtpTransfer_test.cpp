#include "platform/FtpTransfer.h"
#include "tests/ftp/FtpServers.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

using platform::FtpCommand;
using platform::FtpTransfer;

TEST(FtpCommandText, ParsesWhatTheUploadWrites)
{
    struct Row {
        const char* name;
        QString command;
        std::optional<FtpCommand> expected;
    };
    const QString send = QStringLiteral("SEND");
    const Row rows[] = {
        {"plain", "SEND /tmp/x/index.htm public/index.htm",
         FtpCommand{send, "/tmp/x/index.htm", "public/index.htm"}},
        {"verb in any case", "send a.htm b.htm", FtpCommand{send, "a.htm", "b.htm"}},
        {"quoted blanks", R"(SEND "/tmp/my site/a b.htm" "pub dir/a b.htm")",
         FtpCommand{send, "/tmp/my site/a b.htm", "pub dir/a b.htm"}},
        {"doubled quote", R"(SEND "say ""hi"".htm" x.htm)", FtpCommand{send, R"(say "hi".htm)", "x.htm"}},
        {"one argument", "SEND a.htm", std::nullopt},
        {"three arguments", "SEND a b c", std::nullopt},
        {"unclosed quote", R"(SEND "a b.htm x.htm)", std::nullopt},
        {"text glued to a quote", R"(SEND "a"b x.htm)", std::nullopt},
        {"empty argument", R"(SEND "" x.htm)", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::parseFtpCommand(row.command), row.expected) << row.name;
}

TEST(FtpCommandText, QuotingRoundTripsAnyFileName)
{
    for (const QString name : {"index.htm", "a b.htm", "  lead.htm", "q\"uote.htm", "\"\".htm", "tab\there.htm"}) {
        const auto parsed = platform::parseFtpCommand(QLatin1String("SEND ") + platform::quoteFtpArgument(name)
                                                      + QLatin1Char(' ') + platform::quoteFtpArgument(name));
        ASSERT_TRUE(parsed) << name.toStdString();
        EXPECT_EQ(parsed->local, name);
        EXPECT_EQ(parsed->remote, name);
    }
}

TEST(FtpAddress, CarriesNoAccountAndEscapesNames)
{
    struct Row {
        const char* name;
        QString server, remote;
        std::optional<QString> expected;
    };
    const Row rows[] = {
        {"host and port", "127.0.0.1:2121", "public/index.htm", QString("ftp://127.0.0.1:2121/public/index.htm")},
        {"bare host", "ftp.example.org", "index.htm", QString("ftp://ftp.example.org/index.htm")},
        {"blanks around", "  ftp.example.org ", "a.htm", QString("ftp://ftp.example.org/a.htm")},
        {"scheme in any case", "FTP://ftp.example.org", "a.htm", QString("ftp://ftp.example.org/a.htm")},
        {"account in the server text dropped", "ftp://bob:secret@ftp.example.org/www", "a.htm",
         QString("ftp://ftp.example.org/www/a.htm")},
        {"folder of the server kept", "ftp://ftp.example.org/www/", "pub/a.htm",
         QString("ftp://ftp.example.org/www/pub/a.htm")},
        {"characters of addresses escaped", "h.example", "my page#1?%.htm",
         QString("ftp://h.example/my%20page%231%3F%25.htm")},
        {"absolute remote folder", "h.example", "/pub/a.htm", QString("ftp://h.example//pub/a.htm")},
        {"other scheme refused", "http://h.example", "a.htm", std::nullopt},
        {"file scheme refused", "file:///etc", "passwd", std::nullopt},
        {"empty", "", "a.htm", std::nullopt},
        {"no host", "ftp://", "a.htm", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::ftpUrl(row.server, row.remote), row.expected) << row.name;
}

namespace {

class FtpTransferOnServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new ftptest::LocalFtpServer;
        ASSERT_TRUE(server->start()) << server->error().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_NE(server, nullptr); }

    // Runs one request to its end; nullopt when it did not start.
    static std::optional<int> run(FtpTransfer& t, const QString& url, const QString& command, int waitMs = 20000)
    {
        QSignalSpy done(&t, &FtpTransfer::finished);
        const int started = t.Execute(url, command);
        if (started != FtpTransfer::NoError)
            return std::nullopt;
        if (!done.wait(waitMs))
            return -1;
        return done.first().first().toInt();
    }
    static void login(FtpTransfer& t, const QString& password = QLatin1String(ftptest::LocalFtpServer::Password))
    {
        t.UserName = QLatin1String(ftptest::LocalFtpServer::User);
        t.Password = password;
    }

    static ftptest::LocalFtpServer* server;
};
ftptest::LocalFtpServer* FtpTransferOnServer::server = nullptr;

} // namespace

TEST_F(FtpTransferOnServer, SendsBytesUnchangedAndRefusesASecondRequestMeanwhile)
{
    QByteArray bytes;
    for (int i = 0; i < 256 * 64; ++i)
        bytes += char(i % 256);
    bytes += "line\r\nline\nline\r";
    const QString local = testsupport::writeFile(testsupport::makeTempFolder() + "/page one.htm", bytes);

    FtpTransfer t;
    login(t);
    QSignalSpy done(&t, &FtpTransfer::finished);
    const QString command = QLatin1String("SEND ") + platform::quoteFtpArgument(local) + " \"page one.htm\"";
    ASSERT_EQ(t.Execute(server->address(), command), FtpTransfer::NoError);
    EXPECT_TRUE(t.isExecuting());
    EXPECT_EQ(t.Execute(server->address(), command), FtpTransfer::StillExecuting);
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(done.first().first().toInt(), FtpTransfer::NoError);
    EXPECT_FALSE(t.isExecuting());
    EXPECT_EQ(server->fileOnServer("page one.htm"), bytes);
}

TEST_F(FtpTransferOnServer, FailuresAreReportedByKind)
{
    const QString local = testsupport::writeFile(testsupport::makeTempFolder() + "/a.htm", "<p>a</p>");
    FtpTransfer t;
    login(t);
    t.RequestTimeout = 1;

    EXPECT_EQ(run(t, server->address(), "SEND " + local + " no-such-folder/a.htm"), FtpTransfer::RequestFailed)
        << "missing remote folder";
    EXPECT_EQ(run(t, QStringLiteral("127.0.0.1:%1").arg(ftptest::freePort()), "SEND " + local + " a.htm"),
              FtpTransfer::CannotConnect)
        << "nothing listens";

    ftptest::SilentServer silent;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run(t, silent.address(), "SEND " + local + " a.htm"), FtpTransfer::CannotConnect) << "stalled";
    EXPECT_LT(clock.elapsed(), 10000);

    // Refused before anything is sent.
    EXPECT_EQ(t.Execute(server->address(), "SEND " + local + ".gone a.htm"), FtpTransfer::RequestFailed);
    EXPECT_EQ(t.Execute(server->address(), "GET a.htm " + local), FtpTransfer::RequestFailed);
    EXPECT_EQ(t.Execute("http://127.0.0.1:1", "SEND " + local + " a.htm"), FtpTransfer::RequestFailed);
    EXPECT_FALSE(t.isExecuting());
}

// pyftpdlib holds a wrong password for 3 s before it answers.
TEST_F(FtpTransferOnServer, WrongPasswordFails)
{
    const QString local = testsupport::writeFile(testsupport::makeTempFolder() + "/b.htm", "<p>b</p>");
    FtpTransfer t;
    login(t, QStringLiteral("not-the-password"));
    EXPECT_EQ(run(t, server->address(), "SEND " + local + " b.htm"), FtpTransfer::RequestFailed);
    EXPECT_EQ(server->fileOnServer("b.htm"), QByteArray("<missing>"));
}

TEST_F(FtpTransferOnServer, CancelStopsWithoutReport)
{
    const QString local = testsupport::writeFile(testsupport::makeTempFolder() + "/c.htm", "<p>c</p>");
    FtpTransfer t;
    login(t);
    QSignalSpy done(&t, &FtpTransfer::finished);
    ASSERT_EQ(t.Execute(server->address(), "SEND " + local + " c.htm"), FtpTransfer::NoError);
    t.Cancel();
    EXPECT_FALSE(t.isExecuting());
    QTest::qWait(200);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(run(t, server->address(), "SEND " + local + " c.htm"), FtpTransfer::NoError) << "usable again";
}
