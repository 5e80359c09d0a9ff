#pragma once
// The page every web view of the program shows its pages in. A page the user
// previews may come from anywhere (a fetched page, a downloaded template), so
// it is treated as a browser treats a page: its script reads no file of the
// user's, a local page reaches no remote address except by a followed link,
// and it never starts a program of the desktop's by itself.
#include <QString>
#include <QUrl>

class QObject;
class QWebEnginePage;

namespace platform {

// A web engine page with the program's safe settings, its request filter and
// its handling of links to other programs; owned by `parent`.
QWebEnginePage* makeSafeWebPage(QObject* parent);

// What a page loads an address as.
enum class PageLoad {
    Page,        // the view's own page
    Frame,       // a frame, an iframe, an object
    StyleSheet,
    Script,      // a script, or a worker's
    Image,       // an image, an icon
    Font,
    Media,
    Read,        // XMLHttpRequest, fetch: data a script reads
    Other,       // web sockets, pings, prefetches, reports
};

// Whether the page `page` (the address shown in the view) may load `request`
// as a resource of the given type. Files load only as what a page shows of
// them (its images, style sheets, scripts, fonts, media, and frames of other
// pages), never as data a script reads; a local page reaches remote
// addresses only by navigating to them.
bool webRequestAllowed(const QUrl& request, PageLoad load, const QUrl& page);

// Whether the view itself shows pages at this address; any other scheme
// belongs to a program of the desktop's.
bool opensInView(const QUrl& url);

// The question asked before a clicked link starts the desktop's program.
QString openOutsideQuestion(const QUrl& url);

} // namespace platform
