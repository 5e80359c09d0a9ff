#include "platform/SafeWebPage.h"

#include "platform/StandardDialogs.h"
#include "platform/DesktopLauncher.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace platform {
namespace {

using Type = QWebEngineUrlRequestInfo::ResourceType;

PageLoad pageLoadOf(Type type)
{
    switch (type) {
    case Type::ResourceTypeMainFrame: return PageLoad::Page;
    case Type::ResourceTypeSubFrame:
    case Type::ResourceTypeObject: return PageLoad::Frame;
    case Type::ResourceTypeStylesheet: return PageLoad::StyleSheet;
    case Type::ResourceTypeScript:
    case Type::ResourceTypeWorker:
    case Type::ResourceTypeSharedWorker: return PageLoad::Script;
    case Type::ResourceTypeImage:
    case Type::ResourceTypeFavicon: return PageLoad::Image;
    case Type::ResourceTypeFontResource: return PageLoad::Font;
    case Type::ResourceTypeMedia: return PageLoad::Media;
    case Type::ResourceTypeXhr: return PageLoad::Read;
    default: return PageLoad::Other;
    }
}

QString suffixOf(const QUrl& url)
{
    const QString name = url.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool isOneOf(const QString& suffix, std::initializer_list<const char*> suffixes)
{
    for (const char* s : suffixes)
        if (suffix == QLatin1String(s))
            return true;
    return false;
}

// Addresses that reach no network: the page's own data and the engine's.
bool isLocalScheme(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isLocalFile() || scheme == QLatin1String("data") || scheme == QLatin1String("blob")
        || scheme == QLatin1String("about") || scheme.isEmpty();
}

// The engine lets local pages load files only all together, and then every
// file is of one origin with the page: a script could read any file through
// a frame, a style sheet's rules or a script's error. So the engine's file
// access stays on and each file request is judged here by what the page
// would make of it; the ones a script could read back as text must carry
// the name of what they are loaded as.
bool fileRequestAllowed(const QUrl& request, PageLoad load)
{
    switch (load) {
    case PageLoad::Page:
    case PageLoad::Image:
    case PageLoad::Font:
    case PageLoad::Media:
        return true;
    case PageLoad::StyleSheet:
        return suffixOf(request) == QLatin1String("css");
    case PageLoad::Script:
        return isOneOf(suffixOf(request), {"js", "mjs"});
    case PageLoad::Frame:
        return isOneOf(suffixOf(request), {"htm", "html", "xhtml", "xht", "shtml", "shtm", "stm", "php", "asp", "aspx",
                                           "jsp", "svg", "pdf", "png", "gif", "jpg", "jpeg", "webp", "bmp", "ico"});
    case PageLoad::Read:
    case PageLoad::Other:
        break;
    }
    return false;
}

class RequestFilter final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!webRequestAllowed(info.requestUrl(), pageLoadOf(info.resourceType()), info.firstPartyUrl()))
            info.block(true);
    }
};

void askToOpenOutside(const QUrl& url)
{
    if (StandardDialogs::current().yesNo(openOutsideQuestion(url)) == Answer::Yes)
        Launcher::current().open(url.toString(QUrl::FullyEncoded));
}

class SafeWebPage final : public QWebEnginePage {
public:
    explicit SafeWebPage(QObject* parent) : QWebEnginePage(parent)
    {
        QWebEngineSettings* s = settings();
        // Needed for the page's own linked files at all; which files a page
        // gets is the request filter's to say.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // A link to another program reaches acceptNavigationRequest only
        // when the user clicked it; a script's never does.
        s->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        setUrlRequestInterceptor(new RequestFilter(this));
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (opensInView(url))
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        // Accepting would hand the address to the desktop at once. The
        // question waits until the engine has finished with the click, so no
        // dialog runs inside its callback.
        QTimer::singleShot(0, this, [url] { askToOpenOutside(url); });
        return false;
    }
};

} // namespace

QWebEnginePage* makeSafeWebPage(QObject* parent) { return new SafeWebPage(parent); }

bool webRequestAllowed(const QUrl& request, PageLoad load, const QUrl& page)
{
    if (request.isLocalFile())
        return fileRequestAllowed(request, load);
    if (page.isLocalFile() && !isLocalScheme(request))
        return load == PageLoad::Page;
    return true;
}

bool opensInView(const QUrl& url)
{
    const QString scheme = url.scheme();
    return isLocalScheme(url) || scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString openOutsideQuestion(const QUrl& url)
{
    return QStringLiteral("Open %1 with the program the desktop chooses?").arg(url.toDisplayString());
}

} // namespace platform
