#include "shell/Imports.h"

#include "document/TextImport.h"
#include "platform/CharsetDeclaration.h"
#include "platform/RichBuffer.h"
#include "platform/TextFile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>
#include <QUrl>

namespace Imports {

namespace {
std::chrono::milliseconds s_fetchTimeout{30000};
// A server that streams for ever would otherwise fill the memory and never
// let the command end; no page a person edits comes near this.
qint64 s_fetchSizeLimit = qint64(64) << 20;

// The charset a page declares: its Content-Type header first, else a meta
// tag near its start, as browsers read it; "" when it names none.
QByteArray declaredCharset(const QByteArray& page, const QByteArray& contentType)
{
    static const QRegularExpression inHeader(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9._:-]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch header = inHeader.match(QString::fromLatin1(contentType));
    if (header.hasMatch())
        return header.captured(1).toLatin1().toLower();
    const QByteArray declared = platform::declaredCharset(QString::fromLatin1(page.left(4096)));
    // A meta tag that could be read as bytes is no UTF-16: browsers take
    // such a page as UTF-8, and decoding it as UTF-16 gave nonsense.
    if (declared.startsWith("utf-16"))
        return QByteArray();
    return declared;
}

// The page's text in the charset it declares. Pages that declare none, or
// UTF-8 or a Western charset, are read as a text file is, so a mark or bytes
// that are no UTF-8 decide as they do on open.
platform::TextFileContent decodePage(const QByteArray& page, const QByteArray& contentType)
{
    const QByteArray charset = declaredCharset(page, contentType);
    const bool readAsFile = charset.isEmpty() || page.startsWith("\xEF\xBB\xBF")
        || page.startsWith("\xFF\xFE") || page.startsWith("\xFE\xFF") || platform::isUtf8CharsetName(charset)
        || platform::isWesternCharsetName(charset);
    if (!readAsFile) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            platform::TextFileContent content;
            content.ok = true;
            content.text = platform::normalizeLineEnds(decoder(page));
            // The page goes on in its own charset when it names it itself.
            // Named only by the server (or otherwise than the page says), a
            // saved copy would not say what it is: it is saved as UTF-8 with
            // a mark, which browsers read before any declaration.
            if (platform::declaredCharset(content.text) == charset
                && QStringEncoder(charset.constData()).isValid()) {
                content.encoding = platform::TextEncoding::Charset;
                content.charset = charset;
            } else {
                content.encoding = platform::TextEncoding::Utf8Bom;
            }
            return content;
        }
    }
    return platform::TextFile::decode(page);
}
} // namespace

FileKind fileKind(const QString& fileName)
{
    const QString ending = fileName.right(3).toUpper();
    if (ending == QLatin1String("TXT"))
        return FileKind::PlainText;
    if (ending == QLatin1String("RTF"))
        return FileKind::RichText;
    return FileKind::Other;
}

QString textFilter()
{
    return QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
}

QString tableFilter()
{
    return QStringLiteral("Delimited Text Files (*.txt)|*.txt");
}

QString importedPage(const QString& body)
{
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Imported Page</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        body,
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(QLatin1String("\r\n"));
}

std::optional<QString> convertFile(const QString& path)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Other)
        return QString();
    // The box reads rich text by its content, not its name: an RTF file
    // named .txt imports as its text, a plain file named .rtf as one
    // unformatted run.
    platform::RichBuffer box;
    if (!box.LoadFile(path))
        return std::nullopt;
    if (kind == FileKind::PlainText)
        return TextImport::textToXhtml(box.Text());
    return TextImport::RichTextToXHTML(box.richDocument());
}

QUrl pageAddress(const QString& typed)
{
    const QUrl url = QUrl::fromUserInput(typed.trimmed());
    const QString scheme = url.scheme().toLower();
    // Only web pages: a typed "file:" or other scheme would read local
    // files or hand the address to whatever handler the scheme has.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

void fetchPage(QNetworkAccessManager& manager, const QString& address,
               std::chrono::milliseconds timeout, QObject* context,
               std::function<void(const PageFetchResult&)> done)
{
    const QUrl url = pageAddress(address);
    if (!url.isValid()) {
        PageFetchResult result;
        result.error = QStringLiteral("not a web page address: ") + address;
        // Reported from the event loop like every other outcome, so callers
        // have one order of events to handle.
        QMetaObject::invokeMethod(
            context, [done = std::move(done), result] { done(result); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // A server that accepts the connection and then says nothing would
    // otherwise keep the command waiting for ever.
    request.setTransferTimeout(int(std::min<qint64>(timeout.count(), INT_MAX)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > s_fetchSizeLimit)
            reply->abort();
    });
    // A server that sends a byte now and then never trips the transfer
    // timeout: the whole page gets ten times that long.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(std::chrono::milliseconds(std::min<qint64>(timeout.count(), INT_MAX / 10) * 10));
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        PageFetchResult result;
        if (reply->error() != QNetworkReply::NoError) {
            result.error = reply->errorString();
        } else {
            result.ok = true;
            const platform::TextFileContent page = decodePage(reply->readAll(), reply->rawHeader("Content-Type"));
            result.text = page.text;
            result.encoding = page.encoding;
            result.charset = page.charset;
        }
        done(result);
    });
    // When the caller goes first, the transfer goes with it.
    QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->abort(); });
}

std::chrono::milliseconds pageFetchTimeout()
{
    return s_fetchTimeout;
}

void setPageFetchTimeout(std::chrono::milliseconds timeout)
{
    s_fetchTimeout = timeout;
}

qint64 pageFetchSizeLimit()
{
    return s_fetchSizeLimit;
}

void setPageFetchSizeLimit(qint64 bytes)
{
    s_fetchSizeLimit = bytes;
}

} // namespace Imports
