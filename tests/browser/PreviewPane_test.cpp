// A document window's preview pane on the real web engine: what is typed
// shows after the refresh delay, and a refresh keeps the place scrolled to.
#include "document/PreviewDocumentWindow.h"
#include "platform/BrowserView.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;

QString tallPage(const char* title)
{
    return QStringLiteral("<html><head><title>%1</title></head>\r\n"
                          "<body><div style=\"height:5000px\">top</div>bottom</body></html>")
        .arg(QLatin1String(title));
}

// A main window on the built-in browser with a new document window,
// maximized, whose preview refreshes `refreshRate` seconds after a change.
std::unique_ptr<MainWindow> startWithADocument(int refreshRate = 7)
{
    auto main = testsupport::showMainWindow(true, testsupport::makeTempFolder(), {1000, 800});
    main->RefreshRate = refreshRate;
    EXPECT_TRUE(main->openDocumentWindow());
    if (QWidget* form = main->activeDocumentWindow())
        qobject_cast<QMdiSubWindow*>(form->parentWidget())->showMaximized();
    return main;
}

TEST(PreviewPaneEngine, TypedTextShowsAfterTheDelayAndARefreshKeepsItsPlace)
{
    auto main = startWithADocument(1);
    auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
    ASSERT_NE(form, nullptr);
    form->firstPageTimer->stop();  // no manual first: only the typed page is shown
    form->autoPreviewCheck->setChecked(true);

    form->sourceEditor->setText(tallPage("Typed first"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->title() == "Typed first"; }, kWaitMs))
        << form->previewBrowser->title().toStdString();
    EXPECT_TRUE(form->previewBrowser->isVisible());
    EXPECT_FALSE(form->previewDelayTimer->isActive());

    form->previewBrowser->setScrollY(700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->scrollY() == 700; }, kWaitMs));

    form->sourceEditor->setText(tallPage("Typed again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->title() == "Typed again"; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->scrollY() == 700; }, kWaitMs))
        << form->previewBrowser->scrollY();
    // The copy's own script brings it back, not the engine's memory of the page.
    EXPECT_TRUE(testsupport::readFile(main->fileList.Path + "/caching.htm").contains("window.scrollTo(0,700)"));
}

// The pane's first page is the program's manual; how far the user scrolled
// through it says nothing about where his own page should open.
TEST(PreviewPaneEngine, TheFirstPreviewAfterTheManualOpensAtTheTop)
{
    auto main = startWithADocument();
    auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
    ASSERT_NE(form, nullptr);
    form->previewDelayTimer->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->location().endsWith("manual.htm"); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->previewBrowser->title().isEmpty(); }, kWaitMs));
    form->previewBrowser->setScrollY(600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->scrollY() == 600; }, kWaitMs));

    form->sourceEditor->setText(tallPage("Mine"));
    form->onPreviewTabClicked(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->previewBrowser->title() == "Mine"; }, kWaitMs));
    EXPECT_TRUE(testsupport::readFile(main->fileList.Path + "/caching.htm").contains("window.scrollTo(0,0)"));
    QTest::qWait(200);
    EXPECT_EQ(form->previewBrowser->scrollY(), 0);
}

} // namespace
