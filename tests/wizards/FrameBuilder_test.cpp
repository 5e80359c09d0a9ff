#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"
#include "wizards/FormWizard.h"
#include "wizards/FormWizard2.h"
#include "wizards/FormWizard3.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

const QString Plain = QStringLiteral("frameborder=\"0\" scrolling=\"no\" noresize=\"noresize\">");

// Runs `first` on the first window and `editor` on whichever editor opens.
void onFrameBuilder(std::function<void(FormWizard&)> first, std::function<void(FrameEditor&)> editor)
{
    dialogs::setShowHook([first, editor](QDialog& d) {
        if (auto* w = qobject_cast<FormWizard*>(&d))
            first(*w);
        else if (auto* e = qobject_cast<FrameEditor*>(&d))
            editor(*e);
    });
}

// A press on frame `pos` of group `group`, as the grid reports it.
void pressFrame(FrameEditor& e, int group, int pos)
{
    platform::FlexGrid& grid = *e.Row1[group];
    if (e.layout.rowsFirst())
        grid.setCol(pos);
    else
        grid.setRow(pos);
    e.Row1_MouseDown(group);
}

} // namespace

TEST(FrameBuilder, ColumnsFirstFromTheToolsMenu)
{
    Session s;
    s.document(QStringLiteral("<body>\r\n</body>"), QStringLiteral("\r\n"));
    QString firstCaption, editorCaption;
    bool mainEnabledWhileOpen = true;
    onFrameBuilder(
        [&](FormWizard& f) {
            firstCaption = f.windowTitle();
            EXPECT_TRUE(f.optRows->isChecked());
            f.optColumns->setChecked(true);
            f.Command2_Click();
        },
        [&](FrameEditor& e) {
            editorCaption = e.windowTitle();
            ASSERT_NE(qobject_cast<FormWizard2*>(&e), nullptr);
            auto& w = static_cast<FormWizard2&>(e);
            mainEnabledWhileOpen = s.w->isEnabled();
            EXPECT_EQ(w.Label1->text(), QStringLiteral("Number Of Columns (1 - 4)"));
            EXPECT_EQ(w.Command1->text(), QStringLiteral("Next"));
            EXPECT_FALSE(w.Row1[0]->isVisibleTo(&w));
            w.Text1->setText(QStringLiteral("2"));
            w.Command1_Click();
            EXPECT_EQ(w.Command1->text(), QStringLiteral("Finish"));
            EXPECT_FALSE(w.Stepper[0]->isVisibleTo(&w));
            EXPECT_TRUE(w.Stepper[1]->isVisibleTo(&w));
            EXPECT_TRUE(w.Row1[1]->isVisibleTo(&w));
            EXPECT_FALSE(w.Row1[2]->isVisibleTo(&w));
            EXPECT_EQ(w.LabelRow[1]->text(), QStringLiteral("Column 2"));
            EXPECT_FALSE(w.picControl->isVisibleTo(&w));
            w.cndPlus_Click(0);
            EXPECT_EQ(w.Row1[0]->Rows(), 2);
            w.Command1_Click();
        });
    s.toolsItem(QStringLiteral("&Frame Builder..."))->trigger();

    EXPECT_EQ(firstCaption, QStringLiteral("Frame Builder"));
    EXPECT_EQ(editorCaption, QStringLiteral("Frame Wizard"));
    EXPECT_FALSE(mainEnabledWhileOpen);
    EXPECT_TRUE(s.w->isEnabled());
    EXPECT_EQ(s.text(), QStringLiteral("<body>"
                                       "<frameset cols=\"50%,50%\">\r\n"
                                       "<frameset rows=\"50%,50%\">\r\n"
                                       "<frame src=\"\" name=\"Col1Row1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Col1Row2\" ") + Plain +
                            QStringLiteral("\r\n</frameset>\r\n<frame src=\"\" name=\"Col2Row1\" ") + Plain +
                            QStringLiteral("\r\n</frameset></body>"));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(FrameBuilder, InvalidCountStaysOnStepOne)
{
    Session s;
    platform::ScriptedDialogs answers;
    s.document(QStringLiteral("keep"));
    onFrameBuilder([](FormWizard& f) { f.Command2_Click(); },
                   [&](FrameEditor& e) {
                       for (const char* typed : {"", "0", "5", "x"}) {
                           e.Text1->setText(QString::fromUtf8(typed));
                           e.Command1_Click();
                           EXPECT_FALSE(e.inLayoutStep()) << typed;
                           EXPECT_EQ(e.Text1->text(), QString::fromUtf8(typed));
                       }
                       e.Text1->setText(QStringLiteral("1"));
                       e.Command1_Click();
                       EXPECT_TRUE(e.inLayoutStep());
                       e.Command1_Click();
                   });
    FormWizard::showModalAndUnload();
    EXPECT_EQ(answers.messages(), QStringList(4, QStringLiteral("Invalid Value")));
    EXPECT_EQ(answers.shown.first().title, platform::Dialogs::appTitle());
    EXPECT_EQ(s.text(), QStringLiteral("keep<frame src=\"\" name=\"Row1Col1\" ") + Plain + QStringLiteral("\r\n"));
}

TEST(FrameBuilder, PropertiesEditTheSelectedFrame)
{
    Session s;
    platform::ScriptedDialogs answers;
    answers.openResults = {{s.site + QStringLiteral("/pages/menu.htm")}, {}};
    s.document(QString());
    onFrameBuilder(
        [](FormWizard& f) {
            f.optColumns->setChecked(true);
            f.Command2_Click();
        },
        [&](FrameEditor& e) {
            e.Text1->setText(QStringLiteral("2"));
            e.Command1_Click();
            e.Plus_Click(1);
            pressFrame(e, 1, 1);
            EXPECT_TRUE(e.picControl->isVisibleTo(&e));
            EXPECT_EQ(e.txtName->text(), QStringLiteral("Col2Row2"));
            EXPECT_EQ(e.txtWidth->text(), QStringLiteral("50%"));
            EXPECT_EQ(e.txtHeight->text(), QStringLiteral("50%"));
            e.txtName->clear();
            e.txtHeight->setText(QStringLiteral("*"));
            e.txtWidth->setText(QStringLiteral("300"));  // the whole column
            e.chkScrollbars->setChecked(true);
            e.chkScrollbars_Click();
            e.chkResize->setChecked(true);
            e.chkResize_Click();
            e.Command3_Click();
            EXPECT_EQ(e.txtSource->text(), QStringLiteral("menu.htm"));
            e.Command3_Click();  // cancelled: nothing changes
            EXPECT_EQ(e.txtSource->text(), QStringLiteral("menu.htm"));

            // Another frame of the column: selecting it writes nothing back,
            // so the column keeps the width typed above.
            pressFrame(e, 1, 0);
            EXPECT_EQ(e.txtName->text(), QStringLiteral("Col2Row1"));
            EXPECT_EQ(e.txtWidth->text(), QStringLiteral("300"));
            EXPECT_EQ(e.txtSource->text(), QString());
            EXPECT_FALSE(e.chkScrollbars->isChecked());
            e.chkBorder->setChecked(true);
            e.chkBorder_Click();
            e.cmdMinus_Click(0);  // one frame: nothing but the panel goes
            EXPECT_FALSE(e.picControl->isVisibleTo(&e));
            EXPECT_EQ(e.Row1[0]->Rows(), 1);
            e.Command1_Click();
        });
    FormWizard::showModalAndUnload();
    EXPECT_EQ(answers.fileRequests.first().folder, s.site);
    EXPECT_EQ(answers.fileRequests.first().filter, QString());
    EXPECT_EQ(s.text(), QStringLiteral("<frameset cols=\"50%,300\">\r\n"
                                       "<frame src=\"\" name=\"Col1Row1\" ") + Plain +
                            QStringLiteral("\r\n<frameset rows=\"50%,*\">\r\n"
                                           "<frame src=\"\" name=\"Col2Row1\" frameborder=\"1\" scrolling=\"no\" noresize=\"noresize\">\r\n"
                                           "<frame src=\"menu.htm\" frameborder=\"0\" scrolling=\"yes\">\r\n"
                                           "</frameset>\r\n</frameset>"));
}

TEST(FrameBuilder, RowsFirstIsTheTranspose)
{
    Session s;
    s.document(QString());
    onFrameBuilder([](FormWizard& f) { f.Command2_Click(); },
                   [&](FrameEditor& e) {
                       ASSERT_NE(qobject_cast<FormWizard3*>(&e), nullptr);
                       auto& w = static_cast<FormWizard3&>(e);
                       EXPECT_EQ(w.Label1->text(), QStringLiteral("Number Of Rows (1 - 4)"));
                       EXPECT_EQ(w.Command1->text(), QStringLiteral("&Next"));
                       EXPECT_EQ(w.Command2->text(), QStringLiteral("&Cancel"));
                       w.Text1->setText(QStringLiteral("3"));
                       w.Command1_Click();
                       EXPECT_EQ(w.LabelRow[2]->text(), QStringLiteral("Row 3"));
                       w.cmdPlus_Click(0);
                       EXPECT_EQ(w.Row1[0]->Cols(), 2);
                       EXPECT_EQ(w.Row1[0]->Rows(), 1);
                       pressFrame(w, 0, 1);
                       EXPECT_EQ(w.txtName->text(), QStringLiteral("Row1Col2"));
                       w.txtHeight->setText(QStringLiteral("60%"));  // the whole row
                       w.txtWidth->setText(QStringLiteral("70%"));   // this frame
                       w.Command1_Click();
                   });
    FormWizard::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<frameset rows=\"60%,33%,33%\">\r\n"
                                       "<frameset cols=\"50%,70%\">\r\n"
                                       "<frame src=\"\" name=\"Row1Col1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Row1Col2\" ") + Plain +
                            QStringLiteral("\r\n</frameset>\r\n<frame src=\"\" name=\"Row2Col1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Row3Col1\" ") + Plain +
                            QStringLiteral("\r\n</frameset>"));
}

TEST(FrameBuilder, CancelInsertsNothingAndGivesTheMainWindowBack)
{
    struct Case {
        const char* name;
        bool cancelFirst;  // Cancel on the first window, else in the editor
        bool inLayout;     // the editor's Cancel comes in step 2
    };
    const Case cases[] = {{"first window", true, false}, {"step 1", false, false}, {"step 2", false, true}};
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("keep"), QStringLiteral("keep"));
        bool editorShown = false;
        onFrameBuilder(
            [&](FormWizard& f) {
                if (c.cancelFirst)
                    f.Command1_Click();
                else
                    f.Command2_Click();
            },
            [&](FrameEditor& e) {
                editorShown = true;
                EXPECT_FALSE(s.w->isEnabled());
                if (c.inLayout) {
                    e.Text1->setText(QStringLiteral("2"));
                    e.Command1_Click();
                }
                e.Command2_Click();
            });
        FormWizard::showModalAndUnload();
        EXPECT_EQ(editorShown, !c.cancelFirst) << c.name;
        EXPECT_EQ(s.text(), QStringLiteral("keep")) << c.name;
        EXPECT_TRUE(s.w->ActiveForm()->Saver) << c.name;
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(FrameBuilder, PaletteItemsOpenIt)
{
    Session s;
    int opened = 0;
    onFrameBuilder([&](FormWizard& f) {
        ++opened;
        f.Command1_Click();
    }, [](FrameEditor&) {});
    s.w->popFramesItem_Click(0);
    s.w->popNonCodingToolsItem_Click(2);
    EXPECT_EQ(opened, 2);
}
