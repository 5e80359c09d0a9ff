/*
 * Uploads one local file to an FTP server through libcurl's multi interface, driven by a timer on
 * the calling thread. Execute parses the "SEND local remote" command with parseFtpCommand, builds
 * the address with ftpUrl, opens the file and registers an easy handle. poll then runs curl every
 * PollMs until curl reports that handle done, classifies the result and emits finished. release is
 * the one teardown path shared by poll, Cancel and the destructor, and it stops the timer first.
 * The Request holds the easy handle, the file curl reads from and curl's error buffer, so it must
 * outlive the handle's registration.
 */
#include "platform/FtpTransfer.h"

#include <QFile>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {

QString quoteFtpArgument(const QString& argument)
{
    // An empty argument is quoted too, as "", so it stays one argument when parsed back; my
    // file.txt becomes "my file.txt" and a"b becomes "a""b".
    if (!argument.contains(QLatin1Char(' ')) && !argument.contains(QLatin1Char('"')) && !argument.isEmpty())
        return argument;
    QString quoted = argument;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Splits on blanks and skips runs of them. A quoted argument ends at a lone quote, which must be
// followed by a blank or the end of the text; an unclosed quote, or text glued after the closing
// quote, makes the whole command invalid.
std::optional<FtpCommand> parseFtpCommand(const QString& command)
{
    QStringList parts;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (i < n) {
        if (command[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString part;
        if (command[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                if (command[i] == QLatin1Char('"')) {
                    // Inside quotes a doubled quote stands for one literal quote and does not end
                    // the argument.
                    if (i + 1 < n && command[i + 1] == QLatin1Char('"')) {
                        part += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                part += command[i++];
            }
            if (!closed || (i < n && command[i] != QLatin1Char(' ')))
                return std::nullopt;
        } else {
            while (i < n && command[i] != QLatin1Char(' '))
                part += command[i++];
        }
        parts << part;
    }
    // SEND "a b.txt" /x.txt gives verb SEND, local a b.txt and remote /x.txt; two or four parts,
    // or an empty file argument, are rejected.
    if (parts.size() != 3 || parts[1].isEmpty() || parts[2].isEmpty())
        return std::nullopt;
    return FtpCommand{parts[0].toUpper(), parts[1], parts[2]};
}

std::optional<QString> ftpUrl(const QString& server, const QString& remotePath)
{
    QString text = server.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A bare host or host:port gets the ftp scheme so that QUrl reads it as a host and not as a
    // path.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("ftp://"));
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty())
        return std::nullopt;
    url.setScheme(QStringLiteral("ftp"));
    // Credentials written in the server text are dropped; the account reaches curl only through
    // CURLOPT_USERNAME and CURLOPT_PASSWORD.
    url.setUserInfo(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + remotePath, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

namespace {

void initCurlOnce()
{
    // curl_global_init must run once before any handle is made; call_once ensures that across
    // every FtpTransfer.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl's read callback: returns the bytes read, 0 at end of file, which ends the upload, and
// aborts the transfer on a read error.
size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    const qint64 got = static_cast<QFile*>(user)->read(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

// lastReply is the last FTP response code curl saw; 0 means the server never answered.
int classify(CURLcode code, long lastReply)
{
    switch (code) {
    case CURLE_OK:
        return FtpTransfer::NoError;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return FtpTransfer::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        // A server that accepts the connection but never greets is no FTP
        // service the user can reach; silence later in the session is a
        // failed transfer.
        return lastReply == 0 ? FtpTransfer::CannotConnect : FtpTransfer::RequestFailed;
    default:
        return FtpTransfer::RequestFailed;
    }
}

// Polling is cheap (curl_multi_perform returns at once) and keeps the
// transfer on the UI thread; 10 ms keeps a loopback upload close to full speed.
constexpr int PollMs = 10;

} // namespace

struct FtpTransfer::Request {
    CURL* easy = nullptr;
    QFile file;
    char errors[CURL_ERROR_SIZE] = {};
};

FtpTransfer::FtpTransfer(QObject* parent) : QObject(parent)
{
    initCurlOnce();
    multi_ = curl_multi_init();
    pollTimer_ = new QTimer(this);
    pollTimer_->setInterval(PollMs);
    connect(pollTimer_, &QTimer::timeout, this, &FtpTransfer::poll);
}

FtpTransfer::~FtpTransfer()
{
    release();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool FtpTransfer::isExecuting() const { return request_ != nullptr; }

void FtpTransfer::Cancel() { release(); }

int FtpTransfer::Execute(const QString& url, const QString& command)
{
    if (request_)
        return StillExecuting;
    const auto parsed = parseFtpCommand(command);
    if (!parsed || parsed->verb != QLatin1String("SEND"))
        return RequestFailed;
    const auto address = ftpUrl(url, parsed->remote);
    if (!address)
        return RequestFailed;

    auto request = std::make_unique<Request>();
    request->file.setFileName(parsed->local);
    if (!request->file.open(QIODevice::ReadOnly))
        return RequestFailed;
    CURL* easy = curl_easy_init();
    if (!easy)
        return RequestFailed;
    request->easy = easy;

    // A timeout of 0 or less is raised to 1, so each limit below is at least one second.
    const long timeout = RequestTimeout > 0 ? RequestTimeout : 1;
    const QByteArray addressBytes = address->toUtf8();
    const QByteArray user = UserName.toUtf8();
    const QByteArray password = Password.toUtf8();
    // curl copies every string option, so the byte arrays may go at the end of this call.
    curl_easy_setopt(easy, CURLOPT_URL, addressBytes.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(easy, CURLOPT_READDATA, &request->file);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(request->file.size()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // Together with LOW_SPEED_TIME, a transfer moving under 1 byte per second for the timeout's
    // length is aborted.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errors);

    // On failure the easy handle is freed here, and the unique_ptr frees the Request, closing the
    // file.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return RequestFailed;
    }
    // Ownership of the Request passes to request_; only release frees it.
    request_ = request.release();
    pollTimer_->start();
    return NoError;
}

void FtpTransfer::poll()
{
    if (!request_)
        return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // The running count is not used; completion is found through the info messages below.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != request_->easy)
            continue;
        long lastReply = 0;
        // The response code is read before release, because release frees the easy handle.
        curl_easy_getinfo(request_->easy, CURLINFO_RESPONSE_CODE, &lastReply);
        const int error = classify(message->data.result, lastReply);
        // Releasing before the signal makes isExecuting false, so the receiver can call Execute
        // again.
        release();
        // The receiver may start the next request or delete this object.
        emit finished(error);
        return;
    }
}

void FtpTransfer::release()
{
    // The timer stops even with no request, so Cancel while idle does nothing harmful.
    pollTimer_->stop();
    if (!request_)
        return;
    // The handle leaves the multi handle before it is freed.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), request_->easy);
    curl_easy_cleanup(request_->easy);
    delete request_;
    request_ = nullptr;
}

} // namespace platform
