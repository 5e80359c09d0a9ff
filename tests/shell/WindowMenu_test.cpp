#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>
#include <memory>

namespace {

struct WindowMenuSession : testsupport::MainWindowSession {
    WindowMenuSession() : MainWindowSession(true, {1000, 700}) {}
    QList<QMdiSubWindow*> windows() const { return w->MDIArea->subWindowList(QMdiArea::CreationOrder); }
};

// A document window must keep room to edit in after the Window menu or its
// own restore button gives it back a normal size; a window shrunk to its
// title bar hides the text it holds.
void expectUsable(QMdiSubWindow* sub, const QSize& area)
{
    auto* form = qobject_cast<EditorWindow*>(sub->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_GE(sub->height(), area.height() / 3) << sub->windowTitle().toStdString();
    EXPECT_GE(sub->width(), area.width() / 3) << sub->windowTitle().toStdString();
    EXPECT_GT(form->sourceEditor->height(), 0);
}

} // namespace

TEST(WindowMenu, CascadeAndRestoreLeaveDocumentsUsable)
{
    WindowMenuSession s;
    ASSERT_TRUE(s.w->openDocumentWindow());
    ASSERT_TRUE(s.w->openDocumentWindow());
    s.w->MDIArea->currentSubWindow()->showMaximized();
    QCoreApplication::processEvents();
    const QSize area = s.w->MDIArea->viewport()->size();
    ASSERT_GT(area.height(), 150);

    s.w->onWindowItemTriggered(0);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* sub : s.windows())
        expectUsable(sub, area);

    // The restore button of a window maximized at creation.
    s.w->MDIArea->currentSubWindow()->showMaximized();
    s.w->MDIArea->currentSubWindow()->showNormal();
    QCoreApplication::processEvents();
    expectUsable(s.w->MDIArea->currentSubWindow(), area);
}
