// Showing pages that are not documents being edited: the manual, the lessons,
// the online references and the contact page, in the preview pane or in the
// user's browser.
#include "shell/MainWindow.h"

#include "document/PreviewDocumentWindow.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "shell/Documentation.h"
#include "shell/PageDisplay.h"
#include "seams/SettingsKeys.h"

#include <QLineEdit>

void MainWindow::LoadPage(const QString& Controller)
{
    PageDisplay::Request request;
    request.controller = Controller;
    request.websiteFolder = fileList.Path;
    request.withPreviewPane = hasPreviewPane;
    request.programFolder = platform::programFolder();
    if (!hasPreviewPane)
        request.browser1 = readSetting(settings::prefs::Browser1.app, settings::prefs::Browser1.section,
                                      settings::prefs::Browser1.key,
                                      settings::prefs::Browser1PageDisplayDefault);
    const PageDisplay::Plan plan = PageDisplay::plan(request);
    if (PageDisplay::showOutside(plan))
        return;

    bool shown = false;
    if (m_openDocumentCount == 0) {
        // The new window's pane opens the page as its first.
        shown = openDocumentWindow(QStringLiteral("New"), plan.page);
    } else if (auto* form = qobject_cast<PreviewDocumentWindow*>(activeDocumentWindow())) {
        form->previewBrowser->navigate(plan.page);
        form->previewBrowser->show();
        shown = true;
    }
    // A document without a preview pane cannot show the page either.
    if (!shown)
        showMessage(QStringLiteral("Unable to cache web page."));
}

void MainWindow::onOnlineManualTriggered() { Documentation::ShowManual(); }

void MainWindow::onLessonTriggered(int Index)
{
    switch (Index) {
    case 0: Documentation::ShowLesson1(); break;
    case 1: Documentation::ShowLesson2(); break;
    case 2: Documentation::ShowLesson3(); break;
    case 3: Documentation::ShowLesson4(); break;
    case 4: Documentation::ShowLesson5(); break;
    case 5: Documentation::ShowLesson6(); break;
    default: break;
    }
}

void MainWindow::onBugReportTriggered() { Documentation::ShowContactPage(); }
