#pragma once
// An embedded browser pane: navigation to a file or an address, the shown
// page's title and vertical scroll offset, and a signal when a navigation
// ends. Pages never get a new window: a request for one is refused.
//
// Callers hold the interface; BrowserView::create() makes the real view over
// the web engine, and tests of callers install a factory that makes
// FakeBrowserView instead, so they never start the engine.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

// The length of the URL scheme the text begins with ("https" for
// "https://x"), or 0. A scheme is a letter followed by letters, digits, "+",
// "-" or ".", then ":"; one letter alone is not taken for one.
qsizetype urlSchemeLength(QStringView text);

// The URL a view loads for a file path or an address.
QUrl pageUrl(const QString& pathOrAddress);

class BrowserView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~BrowserView() override = default;

    // A local file path (absolute, or relative to the working folder) or an
    // address with a URL scheme.
    virtual void navigate(const QString& pathOrAddress) = 0;
    // The address of the page shown (or being loaded); "" before the first.
    virtual QString location() const = 0;
    virtual QString title() const = 0;
    // The page's vertical scroll offset in CSS pixels, as the page last
    // reported it (0 when there is no page). Just after a navigation it may
    // still be the previous page's, until the new page reports its own.
    virtual int scrollY() const = 0;
    // Scrolls the shown page to (0, y); the page reports the new offset
    // shortly after, not at once.
    virtual void setScrollY(int y) = 0;

    using Factory = std::function<BrowserView*(QWidget* parent)>;
    // The view windows should use: the web engine's, or what a test installed.
    static BrowserView* create(QWidget* parent = nullptr);
    // Installs a factory; an empty one restores the web engine.
    static void setFactory(Factory factory);

    // Must run before the QApplication is made by any program that may show
    // a BrowserView: the web engine shares its OpenGL contexts with Qt's.
    static void prepareEngine();

signals:
    // A navigation ended; `ok` is false when the page could not be loaded.
    void navigateComplete(const QString& location, bool ok);
    // A page asked for a new window and got none.
    void newWindowRefused();
};

// The real view over the web engine (its headers stay in the .cpp).
class WebBrowserView final : public BrowserView {
    Q_OBJECT
public:
    explicit WebBrowserView(QWidget* parent = nullptr);
    ~WebBrowserView() override;

    void navigate(const QString& pathOrAddress) override;
    QString location() const override;
    QString title() const override;
    int scrollY() const override;
    void setScrollY(int y) override;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

// A view that shows nothing and records what it was asked; tests set its
// title and offset and emit its signals themselves.
class FakeBrowserView final : public BrowserView {
    Q_OBJECT
public:
    using BrowserView::BrowserView;

    QStringList navigations;
    QString currentTitle;
    int currentScrollY = 0;

    void navigate(const QString& pathOrAddress) override;
    QString location() const override;
    QString title() const override { return currentTitle; }
    int scrollY() const override { return currentScrollY; }
    void setScrollY(int y) override { currentScrollY = y; }

    // Emits navigateComplete for the last navigation, as a loaded page would.
    void completeNavigation(bool ok = true);
};

} // namespace platform
