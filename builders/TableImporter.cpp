/*
 * Builds the delimited-text importer form and, on OK (Command2), loads a text file into the shared
 * table builder. The file named in lblFilename is read, split into cells at the separator chosen
 * in cboDelimiter and written into the builder's grid, and then the builder is shown. Cancel
 * (Command1) rejects and leaves the builder alone. Form_Load picks Tab as the starting separator.
 */
#include "builders/TableImporter.h"

#include "builders/DelimitedTable.h"
#include "builders/TableBuilderDialog.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TableImporter::TableImporter(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delimited Text Table Importer"));
    Label3 = new QLabel(QStringLiteral("Filename"), this);
    lblFilename = new QLabel(this);
    lblFilename->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1 = new QLabel(QStringLiteral("Cell Separator"), this);
    cboDelimiter = new QComboBox(this);
    // A fixed list, so separatorFor only receives these four strings.
    cboDelimiter->setEditable(false);
    cboDelimiter->addItems({QStringLiteral("Tab"), QStringLiteral("Semicolon"),
                            QStringLiteral("Comma"), QStringLiteral("Space")});
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    // Enter presses OK.
    Command2->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(lblFilename, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(cboDelimiter, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // Command2 carries OK and Command1 carries Cancel.
    connect(Command2, &QPushButton::clicked, this, &TableImporter::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &TableImporter::Command1_Click);
    Form_Load();
}

void TableImporter::Form_Load()
{
    cboDelimiter->setCurrentIndex(0);
}

void TableImporter::Command1_Click()
{
    reject();
}

void TableImporter::Command2_Click()
{
    const QString path = lblFilename->text();
    const QChar separator = separatorFor(cboDelimiter->currentText());
    // The file is read while the importer is still open; accept() then closes it, and the rest
    // uses only locals.
    const platform::TextFileContent file = platform::TextFile::read(path);
    accept();
    // A file deleted or locked since it was chosen leaves the builder as it was.
    if (!file.ok) {
        MsgBox(QStringLiteral("Cannot open ") + path);
        return;
    }
    const DelimitedTable table = splitDelimited(file.text, separator);
    TableBuilderDialog& builder = TableBuilderDialog::instance();
    fillGrid(*builder.cellsGrid, table);
    // Must follow fillGrid: it sizes CellImageNames to the grid's new data cells, all "", and
    // refreshes the counters.
    builder.CheckArrays();
    builder.cellsGrid->setRow(1);
    // Cell (1, 1) is the first data cell; it becomes the current cell.
    builder.cellsGrid->setCol(1);
    // The builder's counters stop at 32767; say what was left out rather
    // than lose it unseen.
    if (table.truncated)
        MsgBox(QStringLiteral("Only the first %1 lines and %2 cells of each line were imported.")
                   .arg(MaxImportedLines)
                   .arg(MaxImportedFields));
    // Shows the builder modally, holding what fillGrid put in.
    TableBuilderDialog::showTableBuilder();
}

QChar TableImporter::separatorFor(const QString& item)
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
    return QChar();
}
