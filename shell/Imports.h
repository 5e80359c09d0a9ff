#pragma once
// What the File menu's imports and Open From Internet decide and convert,
// without a window: the kind of a file by its name, its XHTML form, the page
// an import becomes, and fetching a page's source by its address.
#include "platform/TextFile.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;
class QUrl;

namespace Imports {

enum class FileKind { PlainText, RichText, Other };

// Decided by the last three characters of the name, without regard to case:
// "TXT" plain text, "RTF" rich text; ".html" is neither.
FileKind fileKind(const QString& fileName);

// The open dialog's filters of the text imports and of the table import.
QString textFilter();
QString tableFilter();

// The page an import to a new file becomes: the XHTML 1.0 Transitional
// skeleton with `body` as the line inside "<body>". CR LF between the lines,
// none after "</html>".
QString importedPage(const QString& body);

// The file's XHTML form by its kind: plain text escaped, rich text as
// styled markup, "" for any other kind (that file is not read). nullopt when
// a text or rich-text file cannot be read.
std::optional<QString> convertFile(const QString& path);

struct PageFetchResult {
    bool ok = false;
    QString text;     // the page's source, CR LF line ends
    // The page's bytes as a file would keep them: saving the page writes
    // them back (UTF-8 for a charset no file can be written in).
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    QByteArray charset;  // its name, for TextEncoding::Charset
    QString error;    // why it failed, for the log; the user sees one message
};

// The address as typed ("example.com/a" means http) when it names an http or
// https page; an invalid URL otherwise.
QUrl pageAddress(const QString& typed);

// Fetches the page's source and calls `done` once, from the event loop, with
// the page or the failure: an address that is no web page, a connection
// refused, an HTTP error status, no data for `timeout`, a page not whole
// after ten times `timeout`, or a page larger than the size limit. The text
// is read in the charset the page declares. Nothing is called once `context`
// is gone.
void fetchPage(QNetworkAccessManager& manager, const QString& address,
               std::chrono::milliseconds timeout, QObject* context,
               std::function<void(const PageFetchResult&)> done);

// How long Open From Internet waits without data before it gives up.
std::chrono::milliseconds pageFetchTimeout();
void setPageFetchTimeout(std::chrono::milliseconds timeout);

// How many bytes of a page Open From Internet takes before it gives up.
qint64 pageFetchSizeLimit();
void setPageFetchSizeLimit(qint64 bytes);

} // namespace Imports
