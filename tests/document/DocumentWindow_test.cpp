/*
 * Drives a shown MainWindow and its document windows through Qt. It checks what a new window reads
 * from the stored settings, how activation, status panels, keys, clicks and the completion list
 * reach the window, and that the twip layout lands on the widgets as pixels. Each test clears the
 * settings first so earlier writes cannot leak in. The Main helper's hasPreviewPane decides
 * whether an opened document is a PreviewDocumentWindow or a plain one.
 */
#include "document/PreviewDocumentWindow.h"
#include "document/PlainDocumentWindow.h"
#include "platform/BrowserView.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Main {
    std::unique_ptr<MainWindow> w;
    explicit Main(bool withPreviewPane)
    {
        w = std::make_unique<MainWindow>();
        // The flag is set before show and before any document is opened, so every window opened
        // afterwards is of the kind it selects.
        w->hasPreviewPane = withPreviewPane;
        w->show();
    }
    EditorWindow* open()
    {
        EXPECT_TRUE(w->openDocumentWindow());
        // After opening, the active document window is the new one; the cast gives null for
        // anything that is not an EditorWindow.
        return qobject_cast<EditorWindow*>(w->activeDocumentWindow());
    }
    QString panel(int n) const { return w->mainStatusBar->panelText(n); }
};

} // namespace

TEST(DocumentWindow, LoadReadsTheLayoutSettings)
{
    struct Case {
        const char* wordWrap;
        const char* vertical;
        const char* percent;
        bool wraps;
        bool sideBySide;
        float share;
    };
    // WordWrap turns on for 1, for 1.0 with a leading space and even for 1x, but not for 2 or 0.
    // VerticalMain means side by side only for the exact string True. EditPercent 30 and 100
    // become 0.3 and 1.0, while a non-number or 150 falls back to 0.5.
    const Case cases[] = {
        {"1", "True", "30", true, true, 0.3f},
        {" 1.0", "False", "50", true, false, 0.5f},
        {"2", "true", "100", false, false, 1.0f},   // only "True" itself
        {"0", "yes", "abc", false, false, 0.5f},     // a stored share that is no number
        {"1x", "True", "150", true, true, 0.5f},     // out of range
    };
    for (const Case& c : cases) {
        testsupport::clearSettings();
        settings::write(settings::prefs::WordWrap, c.wordWrap);
        settings::write(settings::prefs::VerticalMain, c.vertical);
        settings::write(settings::prefs::EditPercent, c.percent);
        Main m(true);
        auto* form = qobject_cast<PreviewDocumentWindow*>(m.open());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->WordWrapper, c.wraps) << c.wordWrap;
        EXPECT_EQ(m.w->mnuWrapItem->isChecked(), c.wraps) << c.wordWrap;
        EXPECT_EQ(form->Vertical, c.sideBySide) << c.vertical;
        EXPECT_FLOAT_EQ(form->Percentage, c.share) << c.percent;
        EXPECT_FALSE(form->hasUnsavedChanges());
        EXPECT_FALSE(form->completionPopup->isVisible());
        // Opening also parks the hidden popup at x 2000 twips and starts both timers, the preview
        // delay at 7000 ms.
        EXPECT_EQ(form->completionPopup->x(), platform::twipsToPixels(2000));
        EXPECT_TRUE(form->firstPageTimer->isActive());
        EXPECT_TRUE(form->previewDelayTimer->isActive());
        EXPECT_EQ(form->previewDelayTimer->interval(), 7000);
        EXPECT_FALSE(form->autoPreviewCheck->isChecked());
        EXPECT_EQ(form->autoPreviewCheck->toolTip(), "AutoPreview");
    }
}

TEST(DocumentWindow, ActivationTicksWordWrap)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* first = m.open();
    EditorWindow* second = m.open();
    first->WordWrapper = true;
    second->WordWrapper = false;
    // Activating a sub-window copies that window's WordWrapper into the Wrap item's check mark;
    // the sub-window is the form's parent widget.
    m.w->MDIArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_TRUE(m.w->mnuWrapItem->isChecked());
    m.w->MDIArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    EXPECT_FALSE(m.w->mnuWrapItem->isChecked());
}

TEST(DocumentWindow, StatusPanelsFollowTheEditor)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->sourceEditor->setText("ab\r\ncd\r\nef");
    EXPECT_EQ(m.panel(2), "10 bytes");
    form->sourceEditor->setSelStart(5);
    EXPECT_EQ(m.panel(6), "2");
    form->sourceEditor->setText("");
    EXPECT_EQ(m.panel(2), "0 bytes");
    form->sourceEditor->setSelStart(0);
    EXPECT_EQ(m.panel(6), "1");
}

TEST(DocumentWindow, KeysReachTheEditorAndAreRecorded)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->sourceEditor->setFocus();
    // Real key events reach the editor, and the last typed character is kept in keyFromPress.
    QTest::keyClicks(form->sourceEditor, "<p");
    EXPECT_EQ(form->sourceEditor->Text(), "<p");
    EXPECT_EQ(form->keyFromPress, 'p');

    EXPECT_TRUE(form->onEditorKeyDown(Qt::Key_A, Qt::NoModifier));
    // A letter passes; ">" would complete the tag (the keystroke logic's own tests).
    int ascii = 'q';
    // onEditorKeyPress takes the character by reference and may replace it; a plain letter comes
    // back unchanged.
    form->onEditorKeyPress(ascii);
    EXPECT_EQ(ascii, 'q');
    EXPECT_EQ(form->keyFromPress, 'q');
}

TEST(DocumentWindow, LeftClickEndsTheTypingRun)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->usingKeys = true;
    form->keyFromPress = 65;
    // A middle click keeps the typing run and its key; only a left click ends the run, setting
    // keyFromPress to -3.
    form->onEditorMouseDown(Qt::MiddleButton, {});
    EXPECT_TRUE(form->usingKeys);
    EXPECT_EQ(form->keyFromPress, 65);
    form->onEditorMouseDown(Qt::LeftButton, {});
    EXPECT_FALSE(form->usingKeys);
    EXPECT_EQ(form->keyFromPress, -3);
}

TEST(DocumentWindow, ListsAcceptOnlyASelectedEntry)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    // strAtt holds the fragment typed before the caret. Accepting an entry replaces that fragment
    // with the entry's text up to its padding, so &am becomes &amp;.
    form->sourceEditor->setText("x &am");
    form->sourceEditor->setSelStart(5);
    form->strAtt = "&am";
    form->attributesList->addItems({"&amp;    &", "&lt;     <"});
    form->usingKeys = true;
    form->completionPopup->show();

    // Nothing selected: nothing happens, the popup stays.
    form->attributesList->setCurrentRow(-1);
    form->onAttributesListDoubleClicked();
    EXPECT_TRUE(form->usingKeys);
    EXPECT_TRUE(form->completionPopup->isVisible());

    form->attributesList->setCurrentRow(0);
    // Key-up on a letter does nothing; Return accepts the selected row, ending the typing run and
    // hiding the popup.
    form->onAttributesListKeyUp(Qt::Key_A);
    EXPECT_EQ(form->sourceEditor->Text(), "x &am");
    form->onAttributesListKeyUp(Qt::Key_Return);
    EXPECT_EQ(form->sourceEditor->Text(), "x &amp;");
    EXPECT_FALSE(form->usingKeys);
    EXPECT_FALSE(form->completionPopup->isVisible());
}

TEST(DocumentWindow, LayoutIsAppliedInPixels)
{
    testsupport::clearSettings();
    settings::write(settings::prefs::VerticalMain, "True");
    Main m(true);
    auto* form = qobject_cast<PreviewDocumentWindow*>(m.open());
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    sub->showNormal();
    sub->resize(600, 400);  // 9000 x 6000 twips
    // At 15 twips per pixel, the side-by-side numbers from the layout tests appear here as pixel
    // geometry.
    EXPECT_EQ(form->sourceEditor->geometry(), QRect(0, 0, platform::twipsToPixels(4220), platform::twipsToPixels(5595)));
    EXPECT_EQ(form->previewBrowser->x(), platform::twipsToPixels(4410));

    // A right click on the splitter swaps the arrangement.
    form->onSplitterMouseUp(Qt::RightButton);
    EXPECT_FALSE(form->Vertical);
    // The stacked layout is applied at once, with the same 9000 × 6000 size.
    EXPECT_EQ(form->sourceEditor->geometry(), QRect(0, 0, platform::twipsToPixels(8850), platform::twipsToPixels(2705)));

    Main plain(false);
    EditorWindow* editorOnly = plain.open();
    auto* sub2 = qobject_cast<QMdiSubWindow*>(editorOnly->parentWidget());
    sub2->showNormal();
    sub2->resize(600, 400);
    // The editor-only window gets the 8810 × 5550 of the editor-only layout test.
    EXPECT_EQ(editorOnly->sourceEditor->geometry(), QRect(0, 0, platform::twipsToPixels(8810), platform::twipsToPixels(5550)));
}
