#pragma once
// Servers the FTP tests talk to, all on 127.0.0.1: a real FTP server
// (pyftpdlib from Debian's python3) with one account and a temporary root,
// a silent one that accepts connections and never answers, and a port where
// nothing listens.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace ftptest {

// A TCP socket on 127.0.0.1, listening when `backlog` > 0; closed with the object.
class LoopbackSocket {
public:
    explicit LoopbackSocket(quint16 port = 0, int backlog = 0) : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        if (port == 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            socklen_t len = sizeof a;
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
            port_ = ntohs(a.sin_port);
            if (backlog > 0)
                ::listen(fd_, backlog);
        } else if (port != 0) {
            port_ = port;
        }
    }
    ~LoopbackSocket() { ::close(fd_); }
    quint16 port() const { return port_; }

    // Connects to port() and reads the first bytes the server sends.
    QByteArray greeting(int waitMs)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port_);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return {};
        timeval tv{waitMs / 1000, (waitMs % 1000) * 1000};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char buffer[256];
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
    }

private:
    int fd_;
    quint16 port_ = 0;
};

inline quint16 freePort() { return LoopbackSocket().port(); }

class LocalFtpServer {
public:
    static constexpr const char* User = "webmaster";
    static constexpr const char* Password = "pw-Quartz-7731";

    // Starts the server; false (with the reason in error()) when it did not come up.
    bool start()
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = freePort();
            process_.setProcessChannelMode(QProcess::MergedChannels);
            process_.start(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
                            QStringLiteral("-w"), QStringLiteral("-d"), root_.path(), QStringLiteral("-u"),
                            QLatin1String(User), QStringLiteral("-P"), QLatin1String(Password)});
            if (!process_.waitForStarted(5000)) {
                error_ = process_.errorString();
                return false;
            }
            if (greets())
                return true;
            stop();
        }
        error_ = QString::fromLocal8Bit(process_.readAll());
        return false;
    }
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished(3000);
            }
        }
    }
    ~LocalFtpServer() { stop(); }

    quint16 port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString root() const { return root_.path(); }
    QString error() const { return error_; }
    QByteArray fileOnServer(const QString& relative) const
    {
        QFile f(root_.path() + QLatin1Char('/') + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool makeFolder(const QString& relative) const { return QDir(root_.path()).mkpath(relative); }

private:
    bool greets()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && process_.state() == QProcess::Running) {
            if (LoopbackSocket(port_).greeting(2000).startsWith("220"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir root_;
    QProcess process_;
    quint16 port_ = 0;
    QString error_;
};

// Accepts connections (the kernel completes them from the backlog) and
// never says a word: an FTP server that has stalled.
class SilentServer {
public:
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(socket_.port()); }

private:
    LoopbackSocket socket_{0, 8};
};

} // namespace ftptest
