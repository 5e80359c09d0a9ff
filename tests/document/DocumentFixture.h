/*
 * Provides a gtest fixture that builds a fresh main window for each test with one document window
 * inside, plus helpers that read the editor's text, colour and bold by character position. open()
 * must come first: it creates both windows, loads the text and marks it saved, and every helper
 * goes through form, which stays null until then. TearDown destroys the main window, and with it
 * the document window held in its MDI area, before clearing settings again.
 */
#pragma once
// A main window with one small document window in its MDI area, as the
// colouring, undo and insertion code reach it: through activeDocumentWindow().
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/support/ColorRuns.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

// A concrete document window holding only a rich editor in a layout and two hidden lists. The
// preview flag and caption come from the test, and the layout and popup hooks do nothing.
class TestDocumentWindow : public DocumentWindow {
public:
    TestDocumentWindow(bool withPreview, const QString& caption) : m_withPreview(withPreview), m_caption(caption)
    {
        auto* layout = new QVBoxLayout(this);
        sourceEditor = new platform::RichEditor(this);
        layout->addWidget(sourceEditor);
        attributesList = new QListWidget(this);
        attributesList->hide();
        tagsList = new QListWidget(this);
        tagsList->hide();
    }
    bool hasPreviewPane() const override { return m_withPreview; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    void placeCompletionPopup() override {}
    void fitPanes() override {}
    void onAttributesListDoubleClicked() override {}
    void onTagsListDoubleClicked() override {}

private:
    bool m_withPreview;
    QString m_caption;
};

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearSettings(); }
    void TearDown() override
    {
        // The main window goes first; it owns form through the MDI sub window, so form must not be
        // used after this.
        main.reset();
        testsupport::clearSettings();
    }

    // Opens the window; call once per test, before anything else.
    TestDocumentWindow& open(const QString& text, bool withPreview = true,
                             const QString& caption = QStringLiteral("New 1"))
    {
        main = std::make_unique<MainWindow>();
        main->resize(900, 700);
        form = new TestDocumentWindow(withPreview, caption);
        QMdiSubWindow* sub = main->MDIArea->addSubWindow(form);
        main->show();
        sub->showMaximized();
        main->MDIArea->setActiveSubWindow(sub);
        form->clearRedo();
        // The default format is set before the text so the loaded text takes it; markSaved
        // afterwards makes the loaded text the saved state.
        ed().setDefaultFormat(QStringLiteral("Courier New"), 10, 0, 0xFFFFFF);
        ed().setText(text);
        form->markSaved();
        // Lets the show and maximise events run, so the editor has its real size before a test
        // scrolls or reads the view.
        QApplication::processEvents();
        return *form;
    }

    platform::RichEditor& ed() { return *form->sourceEditor; }

    // The colour of the character at `pos`.
    quint32 colorAt(qsizetype pos) { return testsupport::colorAt(ed(), pos); }
    bool boldAt(qsizetype pos) { return testsupport::boldAt(ed(), pos); }
    // Searches the editor's current text from position from and returns -1 when the needle is
    // absent.
    qsizetype at(const QString& needle, qsizetype from = 0) { return ed().Text().indexOf(needle, from); }

    static void setting(const settings::Key& key, const QString& value) { settings::write(key, value); }

    std::unique_ptr<MainWindow> main;
    TestDocumentWindow* form = nullptr;
};

// Lines "line 0" .. "line n-1", CR LF between them.
inline QString numberedLines(int n)
{
    // Each line is "<p>line i</p>", so every line carries tags to colour.
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i);
    return lines.join(QLatin1String("\r\n"));
}
