#include "document/DocumentWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "shell/MainWindow.h"
#include "platform/SettingsKeys.h"
#include "shell/SettingsDialog.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/ShownMessages.h"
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
struct Session : testsupport::MainWindowSession {
    std::unique_ptr<SettingsDialog> dlg;
    platform::ScriptedDialogs answers;

    explicit Session(bool useIE = false) : MainWindowSession(useIE)
    {
        w->screenFontList = {"DejaVu Sans Mono", "Liberation Mono"};
        w->AddTags();
        EXPECT_TRUE(w->openDocumentWindow());
        editor()->setText(QStringLiteral("<table><tr><td>cell</td></tr></table>\r\n<p>text</p>"));
        w->Smartcolor();
        open();
    }
    void open()
    {
        dlg = std::make_unique<SettingsDialog>(w.get());
        dlg->loadInitialState();
    }
    // The OK-only messages, without the colour and file dialogs.
    QStringList messages() const { return testsupport::messagesShown(answers); }
    platform::RichEditor* editor() const { return w->activeDocumentWindow()->sourceEditor; }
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
    EXPECT_EQ(s.dlg->imageTypesList->count(), s.w->imageFileTypes.size());
    EXPECT_EQ(s.dlg->documentTypesList->count(), s.w->getDocTypes().split('\t').size());
    EXPECT_EQ(s.dlg->customButtonsGrid->item(1, 1)->text(), "Custom1");
    EXPECT_EQ(s.dlg->customButtonsGrid->item(0, 2)->text(), "Text Inserted");
    EXPECT_EQ(s.dlg->refreshRateEdit->text(), "7");
    EXPECT_EQ(s.dlg->fontSizeCombo->currentText(), "8.5");
    EXPECT_TRUE(s.dlg->smilCheck->isChecked());
    EXPECT_FALSE(s.dlg->TreeChanged);
    // Only the first page shows until another tab is chosen.
    EXPECT_FALSE(s.dlg->optionPages[3]->isHidden() == s.dlg->optionPages[0]->isHidden());
    s.dlg->onPageTabClicked(4);
    EXPECT_TRUE(s.dlg->optionPages[0]->isHidden());
    EXPECT_FALSE(s.dlg->optionPages[3]->isHidden());
}

TEST(SettingsDialog, OkPushesLiveValuesWithoutRebuildingAnUntouchedTree)
{
    Session s;
    // A rebuild would clear this mark.
    s.w->TreeView1->Nodes()(2).setBold(true);
    s.answers.colors = {quint32(0x0000FF)};
    s.dlg->onColorButtonClicked(0);                 // tables
    s.dlg->onCustomButtonsGridClicked(3, 1);                 // caption of button 3
    s.dlg->customCellEdit->setText("Mine");
    s.dlg->xmlQuotesCheck->setChecked(true);
    s.dlg->refreshRateEdit->setText("12.5");
    s.dlg->fontSizeCombo->setCurrentText("12");
    s.dlg->fontNameCombo->setCurrentText("Liberation Mono");
    s.dlg->onOkClicked();

    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(s.messages().isEmpty());
    EXPECT_EQ(s.w->Color1, 0x0000FFu);
    EXPECT_EQ(s.w->customTabCaptions[2], "Mine");
    EXPECT_EQ(s.w->customBarTabs[3]->text(), "Mine");  // custom button 3's tab, at once
    EXPECT_EQ(s.w->XMLQuotes, 1);
    EXPECT_EQ(s.w->RefreshRate, 12);
    EXPECT_EQ(s.w->fontSizeText, "12");
    EXPECT_EQ(s.w->fontNameText, "Liberation Mono");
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
    s.dlg->customItemEdit->setText(" my snippet ");
    s.dlg->onAddCustomItemClicked();
    EXPECT_TRUE(s.dlg->TreeChanged);
    EXPECT_EQ(s.dlg->customItemEdit->text(), "");
    s.dlg->onOkClicked();
    EXPECT_EQ(s.customListNode(), QStringList{" my snippet "});

    // A document-type click alone rebuilds too: Strict has fewer elements.
    const int transitionalNodes = s.w->TreeView1->Nodes().Count();
    s.open();
    s.dlg->xhtmlRadios[1]->click();
    EXPECT_TRUE(s.dlg->TreeChanged);
    s.dlg->onOkClicked();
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
        s.dlg->refreshRateEdit->setText(c.rate);
        s.dlg->editingPercentEdit->setText(c.percent);
        s.dlg->onOkClicked();
        EXPECT_EQ(s.messages(), QStringList{c.message});
        EXPECT_EQ(s.dlg->result(), 0);
        EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::SettingsSection,
                                                     QStringLiteral("RefreshRate")));
        EXPECT_EQ(s.dlg->refreshRateEdit->text(), c.rate);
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
    s.dlg->refreshRateEdit->setText("abc");
    s.dlg->onCustomButtonsGridClicked(1, 1);
    s.dlg->customCellEdit->setText("Ignored");
    s.dlg->purgeSettingsCheck->setChecked(true);
    s.dlg->onOkClicked();

    EXPECT_EQ(s.messages(), QStringList{"Please Restart Program"});
    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::ColorsSection,
                                                 QStringLiteral("Tables")));
    EXPECT_EQ(settings::read(settings::state::Left), "900");
    EXPECT_EQ(s.w->customTabCaptions[0], "Custom1");
    s.editor()->select(0, s.editor()->length());
    EXPECT_EQ(s.editor()->SelFontSize(), 8.5);
}

TEST(SettingsDialog, GridEditorEditsTheCellItWasGiven)
{
    Session s;
    // Before any click the current cell is the last the load filled.
    s.dlg->customCellEdit->setText("typed first");
    EXPECT_EQ(s.dlg->customButtonsGrid->item(6, 2)->text(), "typed first");
    // A heading is never edited.
    s.dlg->onCustomButtonsGridClicked(0, 1);
    s.dlg->onCustomButtonsGridClicked(2, 0);
    s.dlg->customCellEdit->setText("still button 6");
    EXPECT_EQ(s.dlg->customButtonsGrid->item(0, 1)->text(), "Caption");
    EXPECT_EQ(s.dlg->customButtonsGrid->item(2, 0)->text(), "Button2");
    EXPECT_EQ(s.dlg->customButtonsGrid->item(6, 2)->text(), "still button 6");
    s.dlg->onCustomButtonsGridClicked(2, 2);
    EXPECT_EQ(s.dlg->customCellEdit->text(), "");
    s.dlg->customCellEdit->setText("<b>");
    s.dlg->onOkClicked();
    EXPECT_EQ(readSetting(settings::PreferencesApp, settings::CustomSection, "11", ""), "<b>");
    EXPECT_EQ(readSetting(settings::PreferencesApp, settings::CustomSection, "15", ""), "still button 6");
}

TEST(SettingsDialog, FileTypesAddAndRemove)
{
    Session s;
    s.dlg->documentTypesList->clear();
    const struct { const char* typed; int count; const char* boxAfter; } steps[] = {
        {"htm", 1, ""}, {"   ", 1, "   "}, {" .gif ", 2, ""},
    };
    for (const auto& step : steps) {
        s.dlg->documentTypeEdit->setText(step.typed);
        s.dlg->onAddDocumentTypeClicked();
        EXPECT_EQ(s.dlg->documentTypesList->count(), step.count) << step.typed;
        EXPECT_EQ(s.dlg->documentTypeEdit->text(), step.boxAfter) << step.typed;
    }
    EXPECT_EQ(s.dlg->documentTypesList->item(0)->text(), ".htm");
    EXPECT_EQ(s.dlg->documentTypesList->item(1)->text(), ".gif");

    const int images = s.dlg->imageTypesList->count();
    s.dlg->imageTypesList->clearSelection();
    s.dlg->onRemoveImageTypeClicked();  // nothing selected
    EXPECT_EQ(s.dlg->imageTypesList->count(), images);

    s.dlg->documentTypesList->setCurrentRow(0);
    s.dlg->onRemoveDocumentTypeClicked();
    s.dlg->documentTypesList->setCurrentRow(0);
    s.dlg->onRemoveDocumentTypeClicked();
    s.dlg->onOkClicked();
    EXPECT_EQ(settings::read({settings::PreferencesApp, settings::DocTypesSection, QLatin1String("Count"),
                              QLatin1String("-1")}),
              "0");
    EXPECT_EQ(s.w->getDocTypes(), "");
}

TEST(SettingsDialog, DisablingColourCodingLeavesTheDocumentInOneColour)
{
    Session s;
    s.dlg->disableColorCodingCheck->setChecked(true);
    s.dlg->onOkClicked();
    const platform::ColorRuns runs = s.editor()->colorRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const platform::ColorRun& r : runs)
        EXPECT_EQ(r.color, 0u);
}

TEST(SettingsDialog, EmbeddedPreviewTimerTakesTheNewRate)
{
    Session s(/*useIE=*/true);
    auto* form = qobject_cast<PreviewDocumentWindow*>(s.w->activeDocumentWindow());
    ASSERT_NE(form, nullptr);
    s.dlg->refreshRateEdit->setText("12");
    s.dlg->onOkClicked();
    EXPECT_EQ(form->previewDelayTimer->interval(), 12000);
}

TEST(SettingsDialog, BrowserPathAndColourDialogsCancelledChangeNothing)
{
    Session s;
    s.answers.colors = {std::nullopt};
    s.dlg->onForeColorClicked();
    s.answers.openResults = {{"/opt/my browser/run"}};
    s.dlg->onChooseBrowserClicked(1);
    s.dlg->onChooseBrowserClicked(2);  // cancelled
    s.dlg->onOkClicked();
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
