#pragma once
// A main window with its reference tree and one real document window, typed
// into with QTest key events as a person would.
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "tests/support/ColorRuns.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

class KeystrokeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = testsupport::showMainWindow(false, testsupport::makeTempFolder(), {900, 700});
        main->AddTags();
        ASSERT_TRUE(main->openDocumentWindow());
        form = qobject_cast<EditorWindow*>(main->activeDocumentWindow());
        ASSERT_NE(form, nullptr);
        form->sourceEditor->setFocus();
    }
    void TearDown() override
    {
        main.reset();
        testsupport::clearSettings();
    }

    platform::RichEditor& ed() { return *form->sourceEditor; }

    // A fresh text, coloured, with the caret at `caret`, as after a click.
    void load(const QString& text, qsizetype caret = -1)
    {
        ed().setText(text);
        main->recolour();
        ed().setSelStart(caret < 0 ? text.size() : caret);
        form->onEditorMouseDown(Qt::LeftButton, {});
        form->caretContext.reset();
    }

    void type(const QString& keys) { QTest::keyClicks(form->sourceEditor, keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(form->sourceEditor, k, m); }

    // Makes the top-level node whose text is `root` the current document type.
    void makeCurrent(const QString& root)
    {
        for (platform::TreeNode n = main->TreeView1->Nodes().Item(1); n; n = n.Next())
            n.setBold(n.Text() == root);
    }

    quint32 colorAt(qsizetype pos) { return testsupport::colorAt(ed(), pos); }
    bool boldAt(qsizetype pos) { return testsupport::boldAt(ed(), pos); }

    static bool shown(const QWidget* w) { return !w->isHidden(); }

    std::unique_ptr<MainWindow> main;
    EditorWindow* form = nullptr;
};
