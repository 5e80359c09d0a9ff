/*
 * Lays out the delimited-text importer and, on OK, carries a file into the table builder. The
 * named file is read, split at the chosen separator and written into the builder's grid, and then
 * the builder is shown. Cancel closes without touching the builder. The caller fills the filename
 * label; nothing here sets it.
 */
#include "builders/TableImportDialog.h"

#include "builders/DelimitedTable.h"
#include "builders/TableBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TableImportDialog::TableImportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delimited Text Table Importer"));
    fileNameCaptionLabel = new QLabel(QStringLiteral("Filename"), this);
    lblFilename = new QLabel(this);
    // Selectable by mouse only, so the path can be copied but not edited.
    lblFilename->setTextInteractionFlags(Qt::TextSelectableByMouse);
    separatorCaptionLabel = new QLabel(QStringLiteral("Cell Separator"), this);
    delimiterCombo = new QComboBox(this);
    // Not editable, so separatorFor only ever receives one of the four listed items.
    delimiterCombo->setEditable(false);
    delimiterCombo->addItems({QStringLiteral("Tab"), QStringLiteral("Semicolon"),
                              QStringLiteral("Comma"), QStringLiteral("Space")});
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    okButton->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fileNameCaptionLabel, 0, 0);
    grid->addWidget(lblFilename, 0, 1);
    grid->addWidget(separatorCaptionLabel, 1, 0);
    grid->addWidget(delimiterCombo, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(okButton, &QPushButton::clicked, this, &TableImportDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TableImportDialog::onCancelClicked);
    loadInitialState();
}

void TableImportDialog::loadInitialState()
{
    // Index 0 is "Tab", the starting separator.
    delimiterCombo->setCurrentIndex(0);
}

void TableImportDialog::onCancelClicked()
{
    reject();
}

void TableImportDialog::onOkClicked()
{
    // The path and separator are taken before accept(); everything after it works from these
    // locals rather than from the importer's controls.
    const QString path = lblFilename->text();
    const QChar separator = separatorFor(delimiterCombo->currentText());
    const platform::TextFileContent file = platform::TextFile::read(path);
    accept();
    // A file deleted or locked since it was chosen leaves the builder as it was.
    if (!file.ok) {
        showMessage(QStringLiteral("Cannot open ") + path);
        return;
    }
    const DelimitedTable table = splitDelimited(file.text, separator);
    TableBuilderDialog& builder = TableBuilderDialog::instance();
    fillGrid(*builder.cellsGrid, table);
    // Must follow fillGrid: it sizes the image names to the new grid's data cells, all "", and
    // updates the row and column counters.
    builder.CheckArrays();
    // Row 1 and column 1 are the first data cell, so the builder opens with that cell current.
    builder.cellsGrid->setRow(1);
    builder.cellsGrid->setCol(1);
    // The builder's counters stop at 32767; say what was left out rather
    // than lose it unseen.
    if (table.truncated)
        showMessage(QStringLiteral("Only the first %1 lines and %2 cells of each line were imported.")
                   .arg(MaxImportedLines)
                   .arg(table.fieldLimit));
    TableBuilderDialog::showTableBuilder();
}

QChar TableImportDialog::separatorFor(const QString& item)
{
    if (item == QLatin1String("Tab"))
        return QChar(u'\t');
    // "Semicolon" splits at the semicolon the list names, not at a colon.
    if (item == QLatin1String("Semicolon"))
        return QChar(u';');
    if (item == QLatin1String("Comma"))
        return QChar(u',');
    if (item == QLatin1String("Space"))
        return QChar(u' ');
    // Reached only for an item outside the four listed, for example an empty current text.
    return QChar();
}
