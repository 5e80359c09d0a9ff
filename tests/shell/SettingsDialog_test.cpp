#include "document/DocumentWindow.h"
#include "document/Form16.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "shell/MDIform1.h"
#include "platform/SettingsKeys.h"
#include "shell/frmSettings.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QTableWidget>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A main window with its reference tree and one document holding a page, and
// the settings dialog loaded over it.
struct Session {
    std::unique_ptr<MDIform1> w;
    std::unique_ptr<frmSettings> dlg;
    platform::ScriptedDialogs answers;

    explicit Session(bool useIE = false)
    {
        testsupport::clearSettings();
        w = std::make_unique<MDIform1>();
        w->UseIE = useIE;
        w->File2.Path = testsupport::makeTempFolder();
        w->List6 = {"DejaVu Sans Mono", "Liberation Mono"};
        w->show();
        w->AddTags();
        EXPECT_TRUE(w->NewForm());
        editor()->setText(QStringLiteral("<table><tr><td>cell</td></tr></table>\r\n<p>text</p>"));
        w->Smartcolor();
        open();
    }
    void open()
    {
        dlg = std::make_unique<frmSettings>(w.get());
        dlg->Form_Load();
    }
    // The OK-only messages, without the colour and file dialogs.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& shown : answers.shown)
            if (shown.kind == QLatin1String("message"))
                out << shown.text;
        return out;
    }
    platform::RichEditor* editor() const { return w->ActiveForm()->Text1; }
    QStringList customListNode() const
    {
        QStringList out;
        for (platform::TreeNode n = w->TreeView1->Nodes()(1); n; n = n.Next())
            if (n.Text() == QLatin1String("Custom List"))
                for (platform::TreeNode c = n.Child(); c; c = c.Next())
                    out << c.Text();
        return out;
    }
};

} // namespace

TEST(SettingsDialog, OpensWithTheMainWindowsLiveState)
{
    Session s;
    EXPECT_EQ(s.dlg->windowTitle(), "Settings");
    EXPECT_EQ(s.dlg->List1->count(), s.w->List4.size());
    EXPECT_EQ(s.dlg->lstDocuments->count(), s.w->getDocTypes().split('\t').size());
    EXPECT_EQ(s.dlg->Grid1->item(1, 1)->text(), "Custom1");
    EXPECT_EQ(s.dlg->Grid1->item(0, 2)->text(), "Text Inserted");
    EXPECT_EQ(s.dlg->txtRate->text(), "7");
    EXPECT_EQ(s.dlg->Combo1->currentText(), "8.5");
    EXPECT_TRUE(s.dlg->chkSmil->isChecked());
    EXPECT_FALSE(s.dlg->TreeChanged);
    // Only the first page shows until another tab is chosen.
    EXPECT_FALSE(s.dlg->picOption[3]->isHidden() == s.dlg->picOption[0]->isHidden());
    s.dlg->TabStrip1_Click(4);
    EXPECT_TRUE(s.dlg->picOption[0]->isHidden());
    EXPECT_FALSE(s.dlg->picOption[3]->isHidden());
}

TEST(SettingsDialog, OkPushesLiveValuesWithoutRebuildingAnUntouchedTree)
{
    Session s;
    // A rebuild would clear this mark.
    s.w->TreeView1->Nodes()(2).setBold(true);
    s.answers.colors = {quint32(0x0000FF)};
    s.dlg->cmdColor_Click(0);                 // tables
    s.dlg->Grid1_Click(3, 1);                 // caption of button 3
    s.dlg->Text3->setText("Mine");
    s.dlg->chkXMLQuotes->setChecked(true);
    s.dlg->txtRate->setText("12.5");
    s.dlg->Combo1->setCurrentText("12");
    s.dlg->Combo2->setCurrentText("Liberation Mono");
    s.dlg->Command2_Click();

    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(s.messages().isEmpty());
    EXPECT_EQ(s.w->Color1, 0x0000FFu);
    EXPECT_EQ(s.w->TabStrip2Captions[2], "Mine");
    EXPECT_EQ(s.w->TabStrip2Tabs[3]->text(), "Mine");  // custom button 3's tab, at once
    EXPECT_EQ(s.w->XMLQuotes, 1);
    EXPECT_EQ(s.w->RefreshRate, 12);
    EXPECT_EQ(s.w->Fonter, "12");
    EXPECT_EQ(s.w->FonterName, "Liberation Mono");
    EXPECT_EQ(settings::read(settings::prefs::RefreshRate), "12.5");
    EXPECT_TRUE(s.w->TreeView1->Nodes()(2).Bold());

    // The document took the font and was coloured again with the new colour.
    s.editor()->select(0, s.editor()->length());
    EXPECT_EQ(s.editor()->SelFontSize(), 12.0);
    EXPECT_EQ(s.editor()->SelFontName(), QStringLiteral("Liberation Mono"));
    s.editor()->select(1, 5);  // "table"
    EXPECT_EQ(s.editor()->SelColor(), 0x0000FFu);
}

TEST(SettingsDialog, CustomListEntryRebuildsTheTree)
{
    Session s;
    s.dlg->Text4->setText(" my snippet ");
    s.dlg->Command11_Click();
    EXPECT_TRUE(s.dlg->TreeChanged);
    EXPECT_EQ(s.dlg->Text4->text(), "");
    s.dlg->Command2_Click();
    EXPECT_EQ(s.customListNode(), QStringList{" my snippet "});

    // A document-type click alone rebuilds too: Strict has fewer elements.
    const int transitionalNodes = s.w->TreeView1->Nodes().Count();
    s.open();
    s.dlg->optXHTML[1]->click();
    EXPECT_TRUE(s.dlg->TreeChanged);
    s.dlg->Command2_Click();
    EXPECT_EQ(settings::read(settings::prefs::Xhtml), "1");
    EXPECT_LT(s.w->TreeView1->Nodes().Count(), transitionalNodes);
    EXPECT_EQ(s.customListNode(), QStringList{" my snippet "});
}

TEST(SettingsDialog, RefusalKeepsTheDialogOpenAndStoresNothing)
{
    const struct { const char* rate; const char* percent; const char* message; } cases[] = {
        {"31", "50", "Refresh Rate Needs to be between 1 and 30 seconds."},
        {"7", "101", "Percent of editing space must be between 0 and 100."},
    };
    for (const auto& c : cases) {
        Session s;
        s.dlg->txtRate->setText(c.rate);
        s.dlg->txtPercent->setText(c.percent);
        s.dlg->Command2_Click();
        EXPECT_EQ(s.messages(), QStringList{c.message});
        EXPECT_EQ(s.dlg->result(), 0);
        EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::SettingsSection,
                                                     QStringLiteral("RefreshRate")));
        EXPECT_EQ(s.dlg->txtRate->text(), c.rate);
        EXPECT_EQ(s.w->RefreshRate, 7);
    }
}

TEST(SettingsDialog, PurgeSkipsTheChecksAndChangesNoLiveValue)
{
    Session s;
    settings::write(settings::prefs::Tables, "255");
    settings::write(settings::state::Left, "900");
    s.editor()->select(0, s.editor()->length());
    s.editor()->setSelFontSize(14);
    s.dlg->txtRate->setText("abc");
    s.dlg->Grid1_Click(1, 1);
    s.dlg->Text3->setText("Ignored");
    s.dlg->Check1->setChecked(true);
    s.dlg->Command2_Click();

    EXPECT_EQ(s.messages(), QStringList{"Please Restart Program"});
    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::ColorsSection,
                                                 QStringLiteral("Tables")));
    EXPECT_EQ(settings::read(settings::state::Left), "900");
    EXPECT_EQ(s.w->TabStrip2Captions[0], "Custom1");
    s.editor()->select(0, s.editor()->length());
    EXPECT_EQ(s.editor()->SelFontSize(), 8.5);
}

TEST(SettingsDialog, GridEditorEditsTheCellItWasGiven)
{
    Session s;
    // Before any click the current cell is the last the load filled.
    s.dlg->Text3->setText("typed first");
    EXPECT_EQ(s.dlg->Grid1->item(6, 2)->text(), "typed first");
    // A heading is never edited.
    s.dlg->Grid1_Click(0, 1);
    s.dlg->Grid1_Click(2, 0);
    s.dlg->Text3->setText("still button 6");
    EXPECT_EQ(s.dlg->Grid1->item(0, 1)->text(), "Caption");
    EXPECT_EQ(s.dlg->Grid1->item(2, 0)->text(), "Button2");
    EXPECT_EQ(s.dlg->Grid1->item(6, 2)->text(), "still button 6");
    s.dlg->Grid1_Click(2, 2);
    EXPECT_EQ(s.dlg->Text3->text(), "");
    s.dlg->Text3->setText("<b>");
    s.dlg->Command2_Click();
    EXPECT_EQ(GetSetting(settings::PreferencesApp, settings::CustomSection, "11", ""), "<b>");
    EXPECT_EQ(GetSetting(settings::PreferencesApp, settings::CustomSection, "15", ""), "still button 6");
}

TEST(SettingsDialog, FileTypesAddAndRemove)
{
    Session s;
    s.dlg->lstDocuments->clear();
    const struct { const char* typed; int count; const char* boxAfter; } steps[] = {
        {"htm", 1, ""}, {"   ", 1, "   "}, {" .gif ", 2, ""},
    };
    for (const auto& step : steps) {
        s.dlg->txtDocuments->setText(step.typed);
        s.dlg->cmdAddDocument_Click();
        EXPECT_EQ(s.dlg->lstDocuments->count(), step.count) << step.typed;
        EXPECT_EQ(s.dlg->txtDocuments->text(), step.boxAfter) << step.typed;
    }
    EXPECT_EQ(s.dlg->lstDocuments->item(0)->text(), ".htm");
    EXPECT_EQ(s.dlg->lstDocuments->item(1)->text(), ".gif");

    const int images = s.dlg->List1->count();
    s.dlg->List1->clearSelection();
    s.dlg->Command10_Click();  // nothing selected
    EXPECT_EQ(s.dlg->List1->count(), images);

    s.dlg->lstDocuments->setCurrentRow(0);
    s.dlg->lstDocsRemove_Click();
    s.dlg->lstDocuments->setCurrentRow(0);
    s.dlg->lstDocsRemove_Click();
    s.dlg->Command2_Click();
    EXPECT_EQ(settings::read({settings::PreferencesApp, settings::DocTypesSection, QLatin1String("Count"),
                              QLatin1String("-1")}),
              "0");
    EXPECT_EQ(s.w->getDocTypes(), "");
}

TEST(SettingsDialog, DisablingColourCodingLeavesTheDocumentInOneColour)
{
    Session s;
    s.dlg->chkOnOff->setChecked(true);
    s.dlg->Command2_Click();
    const platform::ColorRuns runs = s.editor()->colorRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const platform::ColorRun& r : runs)
        EXPECT_EQ(r.color, 0u);
}

TEST(SettingsDialog, EmbeddedPreviewTimerTakesTheNewRate)
{
    Session s(/*useIE=*/true);
    auto* form = qobject_cast<Form16*>(s.w->ActiveForm());
    ASSERT_NE(form, nullptr);
    s.dlg->txtRate->setText("12");
    s.dlg->Command2_Click();
    EXPECT_EQ(form->Timer2->interval(), 12000);
}

TEST(SettingsDialog, BrowserPathAndColourDialogsCancelledChangeNothing)
{
    Session s;
    s.answers.colors = {std::nullopt};
    s.dlg->lblForeColor_Click();
    s.answers.openResults = {{"/opt/my browser/run"}};
    s.dlg->cmbBrowser_Click(1);
    s.dlg->cmbBrowser_Click(2);  // cancelled
    s.dlg->Command2_Click();
    EXPECT_EQ(settings::read(settings::prefs::ForeColor), "0");
    EXPECT_EQ(settings::read(settings::prefs::Browser2), "/opt/my browser/run");
    EXPECT_EQ(settings::read(settings::prefs::Browser3), "");
}

TEST(SettingsDialog, PreviewLabelsNameTheBuiltInBrowser)
{
    Session s;
    QStringList texts;
    for (const QLabel* label : s.dlg->findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : s.dlg->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QAbstractButton* button : s.dlg->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const char* caption : {"Preview Refresh Rate In Seconds (built-in browser)",
                                "Default Editor/Preview Split (built-in browser)",
                                "Default % of Window For Editing (built-in browser)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("(IE)") || text.contains("Internet Explorer")) << text.toStdString();
}
