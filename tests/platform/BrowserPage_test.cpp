/*
 * Checks the browser layer's free helpers and its view factory. pageUrl turns paths and addresses
 * into URLs. A view made through an installed factory reports its navigation by signal.
 * webRequestAllowed decides, from the address, the kind of load and the asking page, whether a
 * request goes ahead. opensInView splits schemes shown in the view from those the desktop is asked
 * to open. Each check is table-driven, so a new case is one more row.
 */
#include "platform/BrowserView.h"
#include "platform/SafeWebPage.h"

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
    // The factory must be set before create, which builds the view through it. It is cleared
    // straight after, so no later create in the process gets a fake.
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    std::unique_ptr<platform::BrowserView> view(platform::BrowserView::create());
    platform::BrowserView::setFactory({});
    auto* fake = dynamic_cast<platform::FakeBrowserView*>(view.get());
    ASSERT_NE(fake, nullptr);

    // The spy is attached before navigate so that the signal raised by completeNavigation is
    // caught. Its first argument is the path as given and its second reads true.
    QSignalSpy done(view.get(), &platform::BrowserView::navigateComplete);
    view->navigate("/site/a.htm");
    fake->completeNavigation();
    EXPECT_EQ(fake->navigations, QStringList{"/site/a.htm"});
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0][0].toString(), "/site/a.htm");
    EXPECT_TRUE(done[0][1].toBool());
}

// The same address can be allowed or refused by the kind of load alone: style.css loads as a
// StyleSheet but not as Read.
TEST(BrowserPage, WhatAPageMayLoad)
{
    using L = platform::PageLoad;
    const QUrl local("file:///site/index.htm");
    const QUrl remote("https://example.org/index.htm");
    struct Case {
        const char* request;
        L load;
        QUrl page;
        bool allowed;
    };
    // Upper-case extensions (a.PNG, STYLE.CSS) pass, and a local page may take an image from
    // outside its own folder. A remote page gets nothing from file: even as Read. A local page
    // reaches https only as a Page, though a data: style sheet is let through.
    const Case cases[] = {
        // A local page's own files, as it shows them.
        {"file:///site/index.htm", L::Page, local, true},
        {"file:///site/img/a.PNG", L::Image, local, true},
        {"file:///elsewhere/logo.gif", L::Image, local, true},
        {"file:///site/style.css", L::StyleSheet, local, true},
        {"file:///site/STYLE.CSS", L::StyleSheet, local, true},
        {"file:///site/app.js", L::Script, local, true},
        {"file:///site/menu.html", L::Frame, local, true},
        {"file:///site/font.woff", L::Font, local, true},
        // Files a script could read back as text.
        {"file:///site/beside.txt", L::Read, local, false},
        {"file:///site/style.css", L::Read, local, false},
        {"file:///home/u/.ssh/id_ed25519", L::Frame, local, false},
        {"file:///home/u/.config/lorvane/Lorvane.ini", L::Frame, local, false},
        {"file:///home/u/.ssh/id_ed25519", L::StyleSheet, local, false},
        {"file:///etc/hostname", L::Script, local, false},
        {"file:///site/beside.txt", L::Other, local, false},
        {"file:///site/a.htm", L::Read, remote, false},
        // A local page reaches remote addresses only by following a link.
        {"https://example.org/", L::Page, local, true},
        {"https://example.org/x.png", L::Image, local, false},
        {"ws://127.0.0.1:8000/", L::Other, local, false},
        {"http://example.org/beacon", L::Other, local, false},
        {"data:text/css,body{}", L::StyleSheet, local, true},
        // A remote page is a web page like any other.
        {"https://cdn.example.org/x.js", L::Script, remote, true},
        {"wss://example.org/live", L::Other, remote, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::webRequestAllowed(QUrl(c.request), c.load, c.page), c.allowed)
            << c.request << " as " << int(c.load) << " in " << c.page.toString().toStdString();
}

// Schemes are matched without case ("HTTPS"). The question names the whole URL, query included.
TEST(BrowserPage, SchemesShownInTheViewOrAskedFor)
{
    for (const char* shown : {"http://x.org/", "HTTPS://x.org/", "file:///a.htm", "data:text/html,x", "about:blank"})
        EXPECT_TRUE(platform::opensInView(QUrl(shown))) << shown;
    for (const char* outside : {"mailto:a@b.c?body=x", "customscheme://x", "ftp://x.org/", "tel:123", "ms-word:ofe|u|x"})
        EXPECT_FALSE(platform::opensInView(QUrl(outside))) << outside;
    EXPECT_EQ(platform::openOutsideQuestion(QUrl("mailto:a@b.c")),
              "Open mailto:a@b.c with the program the desktop chooses?");
}

} // namespace
