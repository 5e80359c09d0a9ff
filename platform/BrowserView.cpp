/*
 * Implements the browser pane over the web engine, plus the fake view that tests use. create()
 * asks a factory kept in a function-local static, and makes a WebBrowserView when none is
 * installed. WebBrowserView wraps a RefusingWebView, which turns each new-window request into
 * newWindowRefused. It also forwards the engine's loadFinished as navigateComplete with the
 * current location. Text without a URL scheme is made into an absolute file URL by pageUrl before
 * loading.
 */
#include "platform/BrowserView.h"

#include "platform/SafeWebPage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace platform {

qsizetype urlSchemeLength(QStringView text)
{
    auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (text.isEmpty() || !isLetter(text.front()))
        return 0;
    qsizetype i = 1;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char(':'))
            return i >= 2 ? i : 0;
        if (!isLetter(c) && !c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return 0;
        ++i;
    }
    return 0;
}

// Text with a scheme is used as an address as it stands. Anything else is a path, made absolute
// against the working folder before it becomes a file URL.
QUrl pageUrl(const QString& pathOrAddress)
{
    if (urlSchemeLength(pathOrAddress) > 0)
        return QUrl(pathOrAddress);
    return QUrl::fromLocalFile(QFileInfo(pathOrAddress).absoluteFilePath());
}

namespace {

// Being a function-local static, the factory exists on first use whatever the order of static
// initialisation; an empty std::function means none is installed.
BrowserView::Factory& factory()
{
    static BrowserView::Factory f;
    return f;
}

// The web engine asks the view for every new window a page wants, whether
// from window.open or a link's target; none is made.
class RefusingWebView final : public QWebEngineView {
public:
    std::function<void()> onRefused;
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override
    {
        if (onRefused)
            onRefused();
        // Returning nullptr tells the engine that no view was made for the request, so the page
        // gets no window.
        return nullptr;
    }
};

} // namespace

BrowserView* BrowserView::create(QWidget* parent)
{
    if (factory())
        return factory()(parent);
    return new WebBrowserView(parent);
}

void BrowserView::setFactory(Factory f) { factory() = std::move(f); }

void BrowserView::prepareEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

struct WebBrowserView::Private {
    RefusingWebView* view = nullptr;
};

WebBrowserView::WebBrowserView(QWidget* parent) : BrowserView(parent), d_(std::make_unique<Private>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d_->view = new RefusingWebView(this);
    d_->view->setPage(makeSafeWebPage(d_->view));
    layout->addWidget(d_->view);
    setFocusProxy(d_->view);

    // Both the refusal and the end of a load are re-emitted through this object, so callers
    // connect only to the BrowserView interface.
    d_->view->onRefused = [this] { emit newWindowRefused(); };
    connect(d_->view, &QWebEngineView::loadFinished, this,
            [this](bool ok) { emit navigateComplete(location(), ok); });
}

WebBrowserView::~WebBrowserView() = default;

void WebBrowserView::navigate(const QString& pathOrAddress) { d_->view->setUrl(pageUrl(pathOrAddress)); }

QString WebBrowserView::location() const { return d_->view->url().toString(); }

QString WebBrowserView::title() const { return d_->view->title(); }

int WebBrowserView::scrollY() const
{
    // The engine keeps the offset as the page last reported it, so reading it
    // before a refresh needs no round trip into the page's script.
    const double y = d_->view->page()->scrollPosition().y();
    // The engine gives a double in CSS pixels. It is clamped to [0, INT_MAX] before rounding, so a
    // negative overscroll or a huge page cannot overflow the int; 12.6 gives 13.
    return static_cast<int>(std::lround(std::clamp(y, 0.0, 2147483647.0)));
}

void WebBrowserView::setScrollY(int y)
{
    // The scroll runs through the page's script, which is asynchronous; this is why scrollY
    // reports the new offset only later.
    d_->view->page()->runJavaScript(QStringLiteral("window.scrollTo(0,%1)").arg(y));
}

void FakeBrowserView::navigate(const QString& pathOrAddress) { navigations.push_back(pathOrAddress); }

// The last recorded navigation stands for the current location, and none gives an empty string.
QString FakeBrowserView::location() const { return navigations.isEmpty() ? QString() : navigations.back(); }

void FakeBrowserView::completeNavigation(bool ok) { emit navigateComplete(location(), ok); }

} // namespace platform
