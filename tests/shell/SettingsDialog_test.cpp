/*
 * Drives the settings dialog over a live main window and checks what OK carries back. It covers
 * colours, custom captions, XML and preview options, fonts, file types and the reference tree,
 * both in the stored settings and in the main window's fields. Each test builds a Session, which
 * opens a document holding a table and a paragraph, colours it and loads the dialog. The test then
 * sets page widgets or calls their click handlers directly, and finally calls onOkClicked. The
 * colour and file pickers take answers queued on platform::ScriptedDialogs in order, so answers
 * are queued before the click that opens a picker.
 */
#include "document/DocumentWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/SettingsDialog.h"
#include "shell/settings/ColorSwatch.h"
#include "shell/settings/CustomizationsPage.h"
#include "shell/settings/DocumentTypesPage.h"
#include "shell/settings/EditorSettingsPage.h"
#include "shell/settings/FileTypesPage.h"
#include "shell/settings/PreviewSettingsPage.h"
#include "shell/settings/TagColorsPage.h"
#include "shell/settings/XmlHelpersPage.h"
#include "tests/support/ColorRuns.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QPushButton>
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
    // Replaced by each open(); the previous dialog is destroyed once the new one is assigned.
    std::unique_ptr<SettingsDialog> dlg;
    // Holds the queued picker answers and records the messages shown for as long as the Session
    // lives; messages() reads them back from here.
    platform::ScriptedDialogs answers;

    // withPreviewPane goes straight to MainWindowSession; EmbeddedPreviewTimerTakesTheNewRate
    // passes true to get a PreviewDocumentWindow.
    explicit Session(bool withPreviewPane = false) : MainWindowSession(withPreviewPane)
    {
        // The names the editor page's font combo can offer; one test later picks the second of
        // them.
        w->screenFontList = {"DejaVu Sans Mono", "Liberation Mono"};
        // Fills the reference tree, so the dialog has a tree to rebuild and customListNode has
        // nodes to walk.
        w->AddTags();
        EXPECT_TRUE(w->openDocumentWindow());
        // A table tag and a paragraph tag, so the colour tests can probe a table colour
        // (characters 1 to 5 are "table") and the other-tags colour.
        editor()->setText(QStringLiteral("<table><tr><td>cell</td></tr></table>\r\n<p>text</p>"));
        // Colours the text with the current settings before the dialog loads, so later checks see
        // only what OK changed.
        w->recolour();
        open();
    }
    // Loads a fresh dialog from the main window's current state; a test calls it again to start a
    // second round after an earlier OK.
    void open()
    {
        dlg = std::make_unique<SettingsDialog>(w.get());
        dlg->loadInitialState();
    }
    // The OK-only messages, without the colour and file dialogs.
    QStringList messages() const { return testsupport::messagesShown(answers); }
    // Looked up on each call, so it always follows whichever document window is active.
    platform::RichEditor* editor() const { return w->activeDocumentWindow()->sourceEditor; }
    // Collects the child texts of every top-level node named "Custom List"; the result is empty
    // when there is no such node.
    QStringList customListNode() const
    {
        QStringList out;
        // Starts at Nodes()(1) and walks Next() siblings until the node is empty.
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
    // The image list has one row per imageFileTypes entry, and the document list one row per
    // tab-separated field of getDocTypes().
    EXPECT_EQ(s.dlg->fileTypesPage->imageTypesList->count(), s.w->imageFileTypes.size());
    EXPECT_EQ(s.dlg->fileTypesPage->documentTypesList->count(), s.w->getDocTypes().split('\t').size());
    // Row 1, column 1 holds button 1's default caption, while row 0 is the heading row: its column
    // 2 reads "Text Inserted".
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(1, 1)->text(), "Custom1");
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(0, 2)->text(), "Text Inserted");
    // Both 7 and 8.5 match the defaults in the key table.
    EXPECT_EQ(s.dlg->previewPage->refreshRateEdit->text(), "7");
    EXPECT_EQ(s.dlg->editorPage->fontSizeCombo->currentText(), "8.5");
    EXPECT_TRUE(s.dlg->documentTypesPage->smilCheck->isChecked());
    // Loading alone must leave TreeChanged false, or OK would rebuild the tree.
    EXPECT_FALSE(s.dlg->TreeChanged);
    // Only the first page shows until another tab is chosen.
    EXPECT_FALSE(s.dlg->optionPages[3]->isHidden() == s.dlg->optionPages[0]->isHidden());
    // Here tab 4 brings optionPages[3] forward.
    s.dlg->onPageTabClicked(4);
    EXPECT_TRUE(s.dlg->optionPages[0]->isHidden());
    EXPECT_FALSE(s.dlg->optionPages[3]->isHidden());
}

TEST(SettingsDialog, EachSwatchColoursItsOwnTagGroup)
{
    // The swatches run tables, frames, links, comments, server scripts, other
    // tags: not the order the colours are kept in.
    struct Row {
        const char* group;
        // A pointer to member, so one loop can read any of the six colours out of typing.colors.
        quint32 TagColors::*colour;
        settings::Key stored;
    };
    const Row rows[] = {
        {"tables", &TagColors::tableTags, settings::prefs::Tables},
        {"frames", &TagColors::frameTags, settings::prefs::Frames},
        {"links", &TagColors::linkTags, settings::prefs::Links},
        {"comments", &TagColors::commentsAndScripts, settings::prefs::Comments},
        {"server scripts", &TagColors::serverScripts, settings::prefs::Asp},
        {"other tags", &TagColors::otherTags, settings::prefs::Other},
    };
    Session s;
    // Queues 0x010101, 0x020202 and so on up to 0x060606. Each swatch gets a distinct value, so
    // two swapped swatches show up as wrong values.
    for (int swatch = 0; swatch < 6; ++swatch)
        s.answers.colors << quint32(0x010101 * (swatch + 1));
    for (int swatch = 0; swatch < 6; ++swatch)
        s.dlg->tagColorsPage->colorButtons[swatch]->click();
    s.dlg->onOkClicked();
    ASSERT_EQ(s.dlg->result(), QDialog::Accepted);
    for (int swatch = 0; swatch < 6; ++swatch) {
        const Row& row = rows[swatch];
        SCOPED_TRACE(row.group);
        // Recomputed in the same way as it was queued: swatch 2 (links) must hold 0x030303.
        const quint32 chosen = 0x010101 * (swatch + 1);
        EXPECT_EQ(s.w->typing.colors.*row.colour, chosen);
        // The setting holds the colour as decimal text; 0x030303, for example, is stored as
        // "197379".
        EXPECT_EQ(settings::read(row.stored), QString::number(chosen));
    }
    // What the page shows: the table tags and the other tags in theirs.
    const QString text = s.editor()->Text();
    // The "<table>" tag takes swatch 0's value and "<p>" takes swatch 5's, which shows that OK
    // recoloured the open document.
    EXPECT_EQ(testsupport::colorAt(*s.editor(), text.indexOf(QLatin1String("<table>"))), 0x010101u);
    EXPECT_EQ(testsupport::colorAt(*s.editor(), text.indexOf(QLatin1String("<p>"))), 0x060606u);
}

TEST(SettingsDialog, OkPushesLiveValuesWithoutRebuildingAnUntouchedTree)
{
    Session s;
    // A rebuild would clear this mark.
    s.w->TreeView1->Nodes()(2).setBold(true);
    s.answers.colors = {quint32(0x0000FF)};
    s.dlg->tagColorsPage->colorButtons[0]->click();  // tables
    // The click binds customCellEdit to this cell, so the setText below writes into it.
    s.dlg->customizationsPage->onCustomButtonsGridClicked(3, 1);  // caption of button 3
    s.dlg->customizationsPage->customCellEdit->setText("Mine");
    s.dlg->xmlHelpersPage->xmlQuotesCheck->setChecked(true);
    // A fractional rate, which is stored exactly as typed while the live value is cut to a whole
    // number.
    s.dlg->previewPage->refreshRateEdit->setText("12.5");
    s.dlg->editorPage->fontSizeCombo->setCurrentText("12");
    s.dlg->editorPage->fontNameCombo->setCurrentText("Liberation Mono");
    s.dlg->onOkClicked();

    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(s.messages().isEmpty());
    EXPECT_EQ(s.w->typing.colors.tableTags, 0x0000FFu);
    // Button 3's caption lands at index 2 of customTabCaptions but on customBarTabs[3]; the two
    // lists are indexed differently.
    EXPECT_EQ(s.w->customTabCaptions[2], "Mine");
    EXPECT_EQ(s.w->customBarTabs[3]->text(), "Mine");  // custom button 3's tab, at once
    EXPECT_EQ(s.w->typing.xml.quoteAttributes, 1);
    // The typed "12.5" gives 12 as the live value, while the stored text stays "12.5".
    EXPECT_EQ(s.w->RefreshRate, 12);
    EXPECT_EQ(s.w->fontSizeText, "12");
    EXPECT_EQ(s.w->fontNameText, "Liberation Mono");
    EXPECT_EQ(settings::read(settings::prefs::RefreshRate), "12.5");
    // Still bold, because TreeChanged was false and OK pushed the values without rebuilding the
    // tree.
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
    // The spaces around the entry are kept; the tree node later reads " my snippet " unchanged.
    s.dlg->customizationsPage->customItemEdit->setText(" my snippet ");
    s.dlg->customizationsPage->onAddCustomItemClicked();
    EXPECT_TRUE(s.dlg->TreeChanged);
    EXPECT_EQ(s.dlg->customizationsPage->customItemEdit->text(), "");
    // OK with TreeChanged set rebuilds the tree, so the Custom List node now holds the new entry.
    s.dlg->onOkClicked();
    EXPECT_EQ(s.customListNode(), QStringList{" my snippet "});

    // A document-type click alone rebuilds too: Strict has fewer elements.
    const int transitionalNodes = s.w->TreeView1->Nodes().Count();
    // In a fresh dialog TreeChanged starts false again, so only the radio click below can set it.
    s.open();
    // Radio 1 is stored as Xhtml "1".
    s.dlg->documentTypesPage->xhtmlRadios[1]->click();
    EXPECT_TRUE(s.dlg->TreeChanged);
    s.dlg->onOkClicked();
    EXPECT_EQ(settings::read(settings::prefs::Xhtml), "1");
    EXPECT_LT(s.w->TreeView1->Nodes().Count(), transitionalNodes);
    // The custom entry is still there after the document-type rebuild.
    EXPECT_EQ(s.customListNode(), QStringList{" my snippet "});
}

TEST(SettingsDialog, RefusalKeepsTheDialogOpenAndStoresNothing)
{
    // Each case breaks one field and keeps the other in range: 31 is outside the 1 to 30 rate
    // range, and 101 is outside the 0 to 100 percent range.
    const struct { const char* rate; const char* percent; const char* message; } cases[] = {
        {"31", "50", "Refresh Rate Needs to be between 1 and 30 seconds."},
        {"7", "101", "Percent of editing space must be between 0 and 100."},
    };
    for (const auto& c : cases) {
        // A new Session per case, so each case has its own dialog, main window and scripted
        // answers.
        Session s;
        s.dlg->previewPage->refreshRateEdit->setText(c.rate);
        s.dlg->previewPage->editingPercentEdit->setText(c.percent);
        s.dlg->onOkClicked();
        // Only the message for the out-of-range field is shown, and it is shown once.
        EXPECT_EQ(s.messages(), QStringList{c.message});
        // 0 is QDialog::Rejected, the result the dialog has before any accept.
        EXPECT_EQ(s.dlg->result(), 0);
        // No RefreshRate key exists afterwards, so the refusal came before anything was written,
        // including the valid field.
        EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::SettingsSection,
                                                     QStringLiteral("RefreshRate")));
        // The typed value stays in the box for the user to correct.
        EXPECT_EQ(s.dlg->previewPage->refreshRateEdit->text(), c.rate);
        EXPECT_EQ(s.w->RefreshRate, 7);
    }
}

TEST(SettingsDialog, PurgeSkipsTheChecksAndChangesNoLiveValue)
{
    Session s;
    // Written before OK: the purge must remove this colour key from the preferences but keep the
    // window-state key below.
    settings::write(settings::prefs::Tables, "255");
    settings::write(settings::state::Left, "900");
    s.editor()->select(0, s.editor()->length());
    s.editor()->setSelFontSize(14);
    // Text that a normal OK would refuse; with purge checked it raises no message.
    s.dlg->previewPage->refreshRateEdit->setText("abc");
    s.dlg->customizationsPage->onCustomButtonsGridClicked(1, 1);
    s.dlg->customizationsPage->customCellEdit->setText("Ignored");
    // With purge checked, OK shows only the restart message and accepts without applying any of
    // the edits above.
    s.dlg->purgeSettingsCheck->setChecked(true);
    s.dlg->onOkClicked();

    EXPECT_EQ(s.messages(), QStringList{"Please Restart Program"});
    EXPECT_EQ(s.dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::ColorsSection,
                                                 QStringLiteral("Tables")));
    // The state key lives in the other application's store, which the purge leaves alone.
    EXPECT_EQ(settings::read(settings::state::Left), "900");
    // The caption typed as "Ignored" never reaches the live captions.
    EXPECT_EQ(s.w->customTabCaptions[0], "Custom1");
    s.editor()->select(0, s.editor()->length());
    EXPECT_EQ(s.editor()->SelFontSize(), 8.5);
}

TEST(SettingsDialog, GridEditorEditsTheCellItWasGiven)
{
    Session s;
    // Before any click the current cell is the last the load filled.
    s.dlg->customizationsPage->customCellEdit->setText("typed first");
    // Text typed before any click lands in button 6's inserted text, at row 6, column 2.
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(6, 2)->text(), "typed first");
    // A heading is never edited.
    s.dlg->customizationsPage->onCustomButtonsGridClicked(0, 1);
    s.dlg->customizationsPage->onCustomButtonsGridClicked(2, 0);
    s.dlg->customizationsPage->customCellEdit->setText("still button 6");
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(0, 1)->text(), "Caption");
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(2, 0)->text(), "Button2");
    EXPECT_EQ(s.dlg->customizationsPage->customButtonsGrid->item(6, 2)->text(), "still button 6");
    // Binding to a real cell loads that cell's text into the edit box; the text is empty here.
    s.dlg->customizationsPage->onCustomButtonsGridClicked(2, 2);
    EXPECT_EQ(s.dlg->customizationsPage->customCellEdit->text(), "");
    s.dlg->customizationsPage->customCellEdit->setText("<b>");
    s.dlg->onOkClicked();
    // Row 2's text is stored under "11" and row 6's under "15": the second digit is one below the
    // row number.
    EXPECT_EQ(readSetting(settings::PreferencesApp, settings::CustomSection, "11", ""), "<b>");
    EXPECT_EQ(readSetting(settings::PreferencesApp, settings::CustomSection, "15", ""), "still button 6");
}

TEST(SettingsDialog, FileTypesAddAndRemove)
{
    Session s;
    // Starts from an empty list, so the counts below are exact.
    s.dlg->fileTypesPage->documentTypesList->clear();
    // For each step: the text typed, the list size after Add, and what the edit box holds
    // afterwards.
    const struct { const char* typed; int count; const char* boxAfter; } steps[] = {
        {"htm", 1, ""}, {"   ", 1, "   "}, {" .gif ", 2, ""},
    };
    for (const auto& step : steps) {
        s.dlg->fileTypesPage->documentTypeEdit->setText(step.typed);
        s.dlg->fileTypesPage->onAddDocumentTypeClicked();
        EXPECT_EQ(s.dlg->fileTypesPage->documentTypesList->count(), step.count) << step.typed;
        EXPECT_EQ(s.dlg->fileTypesPage->documentTypeEdit->text(), step.boxAfter) << step.typed;
    }
    EXPECT_EQ(s.dlg->fileTypesPage->documentTypesList->item(0)->text(), ".htm");
    EXPECT_EQ(s.dlg->fileTypesPage->documentTypesList->item(1)->text(), ".gif");

    const int images = s.dlg->fileTypesPage->imageTypesList->count();
    s.dlg->fileTypesPage->imageTypesList->clearSelection();
    // Remove with nothing selected leaves the image list as it was.
    s.dlg->fileTypesPage->onRemoveImageTypeClicked();  // nothing selected
    EXPECT_EQ(s.dlg->fileTypesPage->imageTypesList->count(), images);

    // Removing row 0 twice empties the two-entry list.
    s.dlg->fileTypesPage->documentTypesList->setCurrentRow(0);
    s.dlg->fileTypesPage->onRemoveDocumentTypeClicked();
    s.dlg->fileTypesPage->documentTypesList->setCurrentRow(0);
    s.dlg->fileTypesPage->onRemoveDocumentTypeClicked();
    s.dlg->onOkClicked();
    // The count reads "0" rather than the "-1" default, so OK wrote the empty list instead of
    // skipping it.
    EXPECT_EQ(settings::read({settings::PreferencesApp, settings::DocTypesSection, QLatin1String("Count"),
                              QLatin1String("-1")}),
              "0");
    EXPECT_EQ(s.w->getDocTypes(), "");
}

TEST(SettingsDialog, DisablingColourCodingLeavesTheDocumentInOneColour)
{
    Session s;
    s.dlg->tagColorsPage->disableColorCodingCheck->setChecked(true);
    s.dlg->onOkClicked();
    const platform::ColorRuns runs = s.editor()->colorRuns();
    // The list must not be empty, or the loop below would pass without checking anything.
    ASSERT_FALSE(runs.isEmpty());
    for (const platform::ColorRun& r : runs)
        EXPECT_EQ(r.color, 0u);
}

TEST(SettingsDialog, EmbeddedPreviewTimerTakesTheNewRate)
{
    // Only a session with the preview pane has a PreviewDocumentWindow.
    Session s(/*withPreviewPane=*/true);
    auto* form = qobject_cast<PreviewDocumentWindow*>(s.w->activeDocumentWindow());
    ASSERT_NE(form, nullptr);
    s.dlg->previewPage->refreshRateEdit->setText("12");
    s.dlg->onOkClicked();
    // The rate is given in seconds and the interval is in milliseconds: 12 gives 12000.
    EXPECT_EQ(form->previewDelayTimer->interval(), 12000);
}

TEST(SettingsDialog, BrowserPathAndColourDialogsCancelledChangeNothing)
{
    Session s;
    // A null answer means the colour picker was closed without a choice.
    s.answers.colors = {std::nullopt};
    s.dlg->editorPage->foreColorButton->click();
    // Only one path is queued; the first browser click takes it and the second has no answer left.
    s.answers.openResults = {{"/opt/my browser/run"}};
    // Index 1 fills Browser2 and index 2 fills Browser3.
    s.dlg->previewPage->onChooseBrowserClicked(1);
    s.dlg->previewPage->onChooseBrowserClicked(2);  // cancelled
    s.dlg->onOkClicked();
    // ForeColor still reads its default "0".
    EXPECT_EQ(settings::read(settings::prefs::ForeColor), "0");
    // The path is stored whole, space included.
    EXPECT_EQ(settings::read(settings::prefs::Browser2), "/opt/my browser/run");
    EXPECT_EQ(settings::read(settings::prefs::Browser3), "");
}

TEST(SettingsDialog, PreviewLabelsNameTheBuiltInBrowser)
{
    Session s;
    // Collects the text of every label, every group-box title and every button caption under the
    // dialog.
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
    // None of the collected texts may carry either of the browser names checked here.
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("(IE)") || text.contains("Internet Explorer")) << text.toStdString();
}
