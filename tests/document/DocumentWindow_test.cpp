#include "document/Form16.h"
#include "document/Form26.h"
#include "platform/BrowserView.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"
#include "platform/SettingsKeys.h"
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
    std::unique_ptr<MDIform1> w;
    explicit Main(bool useIE)
    {
        w = std::make_unique<MDIform1>();
        w->UseIE = useIE;
        w->show();
    }
    EditorWindow* open()
    {
        EXPECT_TRUE(w->NewForm());
        return qobject_cast<EditorWindow*>(w->ActiveForm());
    }
    QString panel(int n) const { return w->StatusBar1->panelText(n); }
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
        auto* form = qobject_cast<Form16*>(m.open());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->WordWrapper, c.wraps) << c.wordWrap;
        EXPECT_EQ(m.w->mnuWrapItem->isChecked(), c.wraps) << c.wordWrap;
        EXPECT_EQ(form->Vertical, c.sideBySide) << c.vertical;
        EXPECT_FLOAT_EQ(form->Percentage, c.share) << c.percent;
        EXPECT_TRUE(form->Saver);
        EXPECT_FALSE(form->picAttr->isVisible());
        EXPECT_EQ(form->picAttr->x(), platform::twipsToPixels(2000));
        EXPECT_TRUE(form->Timer1->isActive());
        EXPECT_TRUE(form->Timer2->isActive());
        EXPECT_EQ(form->Timer2->interval(), 7000);
        EXPECT_FALSE(form->Check1->isChecked());
        EXPECT_EQ(form->Check1->toolTip(), "AutoPreview");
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
    form->Text1->setText("ab\r\ncd\r\nef");
    EXPECT_EQ(m.panel(2), "10 bytes");
    form->Text1->setSelStart(5);
    EXPECT_EQ(m.panel(6), "2");
    form->Text1->setText("");
    EXPECT_EQ(m.panel(2), "0 bytes");
    form->Text1->setSelStart(0);
    EXPECT_EQ(m.panel(6), "1");
}

TEST(DocumentWindow, KeysReachTheEditorAndAreRecorded)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->Text1->setFocus();
    QTest::keyClicks(form->Text1, "<p");
    EXPECT_EQ(form->Text1->Text(), "<p");
    EXPECT_EQ(form->KeyPass, 'p');

    int key = 'A';
    form->Text1_KeyDown(key, 0);
    EXPECT_EQ(key, 'A');
    // A letter passes; ">" would complete the tag (the keystroke logic's own tests).
    int ascii = 'q';
    form->Text1_KeyPress(ascii);
    EXPECT_EQ(ascii, 'q');
    EXPECT_EQ(form->KeyPass, 'q');
}

TEST(DocumentWindow, LeftClickEndsTheTypingRun)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->usingKeys = true;
    form->KeyPass = 65;
    form->Text1_MouseDown(Qt::MiddleButton, {});
    EXPECT_TRUE(form->usingKeys);
    EXPECT_EQ(form->KeyPass, 65);
    form->Text1_MouseDown(Qt::LeftButton, {});
    EXPECT_FALSE(form->usingKeys);
    EXPECT_EQ(form->KeyPass, -3);
}

TEST(DocumentWindow, ListsAcceptOnlyASelectedEntry)
{
    testsupport::clearSettings();
    Main m(false);
    EditorWindow* form = m.open();
    form->Text1->setText("x &am");
    form->Text1->setSelStart(5);
    form->strAtt = "&am";
    form->cmbattr->addItems({"&amp;    &", "&lt;     <"});
    form->usingKeys = true;
    form->picAttr->show();

    // Nothing selected: nothing happens, the popup stays.
    form->cmbattr->setCurrentRow(-1);
    form->cmbattr_DblClick();
    EXPECT_TRUE(form->usingKeys);
    EXPECT_TRUE(form->picAttr->isVisible());

    form->cmbattr->setCurrentRow(0);
    form->cmbattr_KeyUp(65);
    EXPECT_EQ(form->Text1->Text(), "x &am");
    form->cmbattr_KeyUp(13);
    EXPECT_EQ(form->Text1->Text(), "x &amp;");
    EXPECT_FALSE(form->usingKeys);
    EXPECT_FALSE(form->picAttr->isVisible());
}

TEST(DocumentWindow, LayoutIsAppliedInPixels)
{
    testsupport::clearSettings();
    settings::write(settings::prefs::VerticalMain, "True");
    Main m(true);
    auto* form = qobject_cast<Form16*>(m.open());
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    sub->showNormal();
    sub->resize(600, 400);  // 9000 x 6000 twips
    EXPECT_EQ(form->Text1->geometry(), QRect(0, 0, platform::twipsToPixels(4220), platform::twipsToPixels(5595)));
    EXPECT_EQ(form->WebBrowser1->x(), platform::twipsToPixels(4410));

    // A right click on the splitter swaps the arrangement.
    form->picSlider_MouseUp(Qt::RightButton);
    EXPECT_FALSE(form->Vertical);
    EXPECT_EQ(form->Text1->geometry(), QRect(0, 0, platform::twipsToPixels(8850), platform::twipsToPixels(2705)));

    Main plain(false);
    EditorWindow* editorOnly = plain.open();
    auto* sub2 = qobject_cast<QMdiSubWindow*>(editorOnly->parentWidget());
    sub2->showNormal();
    sub2->resize(600, 400);
    EXPECT_EQ(editorOnly->Text1->geometry(), QRect(0, 0, platform::twipsToPixels(8810), platform::twipsToPixels(5550)));
}
