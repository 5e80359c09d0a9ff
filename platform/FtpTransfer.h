#pragma once
// The internet transfer control for FTP uploads, over libcurl. Execute()
// starts a request and returns at once; the transfer runs on the UI thread,
// driven by a timer that polls curl's multi handle, so nothing blocks and no
// second thread touches the widgets. One request at a time.
//
// The account travels only in URL, UserName and Password as separate
// properties: the address handed to curl never carries the user name or the
// password, and nothing here logs or reports them.
#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace platform {

// "SEND local remote": the command text the upload dialog hands over. An
// argument holding a blank or a double quote is written between double
// quotes, a double quote inside doubled, so file names with blanks survive.
struct FtpCommand {
    QString verb;     // upper case
    QString local;
    QString remote;
    friend bool operator==(const FtpCommand&, const FtpCommand&) = default;
};
QString quoteFtpArgument(const QString& argument);
// nullopt for anything but a verb followed by exactly two arguments.
std::optional<FtpCommand> parseFtpCommand(const QString& command);

// The address curl is given: the server text (a host, "host:port" or an
// "ftp://" address, maybe with a folder) joined with the remote path, every
// character that means something in an address escaped. The server text's
// own user or password part is dropped. nullopt when the text is no FTP
// address (another scheme, no host).
std::optional<QString> ftpUrl(const QString& server, const QString& remotePath);

class FtpTransfer : public QObject {
    Q_OBJECT
public:
    // Error numbers callers tell apart, as the upload dialog knows them.
    enum Error : int {
        NoError = 0,
        CannotConnect = 35754,   // the host or its FTP service cannot be reached
        StillExecuting = 35764,  // a request is still running
        RequestFailed = 35750,   // anything else: refused login, bad path, lost data...
    };

    explicit FtpTransfer(QObject* parent = nullptr);
    ~FtpTransfer() override;

    QString URL;
    QString UserName;
    QString Password;
    // Seconds a server may stay silent (connecting, answering a command or
    // taking data) before the request fails; a stalled server must not hold
    // the upload for ever.
    int RequestTimeout = 60;

    // Starts `command` on the server `url`. NoError when the request runs;
    // StillExecuting while the previous one runs; RequestFailed when the
    // command, the address or the local file is not usable. How a started
    // request ends is reported by finished().
    int Execute(const QString& url, const QString& command);
    bool isExecuting() const;
    // Stops a running request without reporting it.
    void Cancel();

signals:
    // A started request has ended: NoError, CannotConnect or RequestFailed.
    void finished(int error);

private:
    void poll();
    void release();

    struct Request;
    Request* request_ = nullptr;
    void* multi_ = nullptr;
    QTimer* pollTimer_ = nullptr;
};

} // namespace platform
