#include "platform/BrowserView.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(BrowserPage, UrlOfAPathOrAnAddress)
{
    struct Case {
        QString given;
        QString url;
    };
    const Case cases[] = {
        {"/site/my page.htm", "file:///site/my page.htm"},
        {"page.htm", QUrl::fromLocalFile(QDir::current().absoluteFilePath("page.htm")).toString()},
        {"http://x.org/a?b=c", "http://x.org/a?b=c"},
        {"HTTPS://X.ORG/", "https://x.org/"},
        {"file:///tmp/a.htm", "file:///tmp/a.htm"},
        {"about:blank", "about:blank"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::pageUrl(c.given).toString(), c.url) << c.given.toStdString();
}

TEST(BrowserPage, ViewsComeFromTheInstalledFactory)
{
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    std::unique_ptr<platform::BrowserView> view(platform::BrowserView::create());
    platform::BrowserView::setFactory({});
    auto* fake = dynamic_cast<platform::FakeBrowserView*>(view.get());
    ASSERT_NE(fake, nullptr);

    QSignalSpy done(view.get(), &platform::BrowserView::navigateComplete);
    view->navigate("/site/a.htm");
    fake->completeNavigation();
    EXPECT_EQ(fake->navigations, QStringList{"/site/a.htm"});
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0][0].toString(), "/site/a.htm");
    EXPECT_TRUE(done[0][1].toBool());
}

} // namespace
