#pragma once
// A main window with a site folder and document windows with a preview pane,
// scripted dialogs, and modal windows handed to a hook instead of a loop.
#include "dialogs/DialogShow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"
#include "tools/VisualEditorWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

class ToolsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = testsupport::showMainWindow(true, site, {900, 700});
        dialogs::setShowHook([this](QDialog& d) {
            ++modalShows;
            if (onModal)
                onModal(d);
        });
    }
    void TearDown() override
    {
        // A visual editor left open would ask its question at the main
        // window's end.
        dialogs.answers.clear();
        delete VisualEditorWindow::instance();
        flushDeletes();
        dialogs::setShowHook([](QDialog&) {});  // back to the test run's own: no modal loop
        main.reset();
        testsupport::clearSettings();
    }

    // Windows that closed are deleted later; this is later.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A new untitled document holding `text`.
    PreviewDocumentWindow* open(const QString& text)
    {
        EXPECT_TRUE(main->openDocumentWindow());
        auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
        EXPECT_NE(form, nullptr);
        form->firstPageTimer->stop();
        form->previewDelayTimer->stop();
        form->sourceEditor->setText(text);
        form->markSaved();
        return form;
    }

    QString handOver() const { return site + QStringLiteral("/caching.htm"); }

    platform::ScriptedDialogs dialogs;
    QString site = testsupport::makeTempFolder();
    std::unique_ptr<MainWindow> main;
    int modalShows = 0;
    std::function<void(QDialog&)> onModal;
};
