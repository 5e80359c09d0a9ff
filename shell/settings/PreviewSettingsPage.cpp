/*
 * Builds the preview settings page as a grid: three rows of browser path edits, each with a Choose
 * button, then a refresh-rate edit, a group box with the vertical and horizontal split radios, and
 * an editing-percentage edit. load copies the dialog's values into these controls, and store
 * writes them back. Every edit is kept as text, and only the split choice becomes a bool. Each
 * Choose button calls onChooseBrowserClicked with its row index. That method opens the platform
 * file dialog and puts the first chosen file into that row's edit.
 */
#include "shell/settings/PreviewSettingsPage.h"

#include "platform/StandardDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PreviewSettingsPage::PreviewSettingsPage(QWidget* parent) : SettingsPage(parent)
{
    auto* grid = new QGridLayout(this);
    // The loop fills browserEdits and browserButtons in step. Index i therefore names the same row
    // in both lists, in the grid, and in the browsers entries that load and store index.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("External Browser %1:").arg(i + 1)), i, 0);
        browserEdits << new QLineEdit;
        browserButtons << new QPushButton(QStringLiteral("Choose"));
        grid->addWidget(browserEdits[i], i, 1);
        grid->addWidget(browserButtons[i], i, 2);
        // The lambda captures i by value, so each button reports its own row: the third button
        // calls onChooseBrowserClicked(2).
        connect(browserButtons[i], &QPushButton::clicked, this, [this, i] { onChooseBrowserClicked(i); });
    }
    grid->addWidget(new QLabel(QStringLiteral("Preview Refresh Rate In Seconds (built-in browser)")), 3, 0);
    refreshRateEdit = new QLineEdit;
    grid->addWidget(refreshRateEdit, 3, 1);
    // Both radios sit in this one group box, and Qt makes radio buttons with the same parent
    // auto-exclusive, so only one can be checked.
    auto* split = new QGroupBox(QStringLiteral("Default Editor/Preview Split (built-in browser)"));
    auto* sv = new QHBoxLayout(split);
    verticalSplitRadio = new QRadioButton(QStringLiteral("Vertical"));
    horizontalSplitRadio = new QRadioButton(QStringLiteral("Horizontal"));
    sv->addWidget(verticalSplitRadio);
    sv->addWidget(horizontalSplitRadio);
    // The box spans row 4 across all three columns, under the label, edit and button columns of
    // the browser rows.
    grid->addWidget(split, 4, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Default % of Window For Editing (built-in browser)")), 5, 0);
    editingPercentEdit = new QLineEdit;
    grid->addWidget(editingPercentEdit, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("%")), 5, 2);
}

void PreviewSettingsPage::load(const settingsdialog::SettingsValues& v)
{
    // Row i is filled from v.browsers entry i, with the index cast to size_t for that container.
    for (int i = 0; i < 3; ++i)
        browserEdits[i]->setText(v.browsers[size_t(i)]);
    // The refresh rate and the percentage pass through as text; this page parses neither as a
    // number.
    refreshRateEdit->setText(v.refreshRate);
    (v.vertical ? verticalSplitRadio : horizontalSplitRadio)->setChecked(true);
    editingPercentEdit->setText(v.editPercent);
}

void PreviewSettingsPage::store(settingsdialog::SettingsValues& v) const
{
    for (int i = 0; i < 3; ++i)
        v.browsers[size_t(i)] = browserEdits[i]->text();
    v.refreshRate = refreshRateEdit->text();
    v.vertical = verticalSplitRadio->isChecked();
    v.editPercent = editingPercentEdit->text();
}

void PreviewSettingsPage::onChooseBrowserClicked(int index)
{
    // The index is checked against browserEdits, so a call with -1 or 3 does nothing rather than
    // index past the three rows.
    if (index < 0 || index >= browserEdits.size())
        return;
    platform::FileDialogOptions options;
    // Programs here carry no ".EXE": any file may be the browser.
    options.filter = QStringLiteral("Executable Files|*");
    const QStringList chosen = platform::StandardDialogs::current().openFiles(options);
    // An empty list, as when the dialog is cancelled, leaves the edit unchanged; if several files
    // come back, only the first is used.
    if (!chosen.isEmpty())
        browserEdits[index]->setText(chosen.first());
}
