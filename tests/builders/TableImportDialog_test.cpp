/*
 * Tests the delimited-text splitter on its own, then the import dialog that fills the builder from
 * a file. The splitter cases check how lines and cells are split, that the column count comes from
 * the widest line, and that the line, field and cell limits set truncated. The Importer fixture
 * opens a main window with a document and hooks dialog showing to count builder shows. Each import
 * creates a fresh importer, sets its file label and separator, presses OK and deletes it.
 */
#include "builders/DelimitedTable.h"
#include "builders/TableBuilderDialog.h"
#include "builders/TableImportDialog.h"
#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Lines = QList<QStringList>;

TEST(DelimitedTable, SplitsLinesAndCells)
{
    struct Case {
        const char* name;
        QString text;
        QChar separator;
        Lines lines;
        int columns;
    };
    // Each case gives the text, the separator, the lines expected and the column count, which is
    // the field count of the longest line.
    const Case cases[] = {
        {"CR LF after each line keeps an empty last row", "a,b\r\nc,d\r\n", u',',
         {{"a", "b"}, {"c", "d"}, {""}}, 2},
        {"no final line end", "a,b\r\nc,d", u',', {{"a", "b"}, {"c", "d"}}, 2},
        {"one line", "a,b,c", u',', {{"a", "b", "c"}}, 3},
        {"two blanks leave an empty cell", "a  b", u' ', {{"a", "", "b"}}, 3},
        {"semicolon splits at the semicolon only", "x:y;z", u';', {{"x:y", "z"}}, 2},
        {"ragged rows take the widest", "a\tb\tc\nd\n\te", u'\t', {{"a", "b", "c"}, {"d"}, {"", "e"}}, 3},
        {"empty lines stay rows", "a\n\nb", u',', {{"a"}, {""}, {"b"}}, 1},
        {"quotes are ordinary characters", "\"a,b\",c", u',', {{"\"a", "b\"", "c"}}, 3},
        {"stray carriage returns vanish", "a\rb,c\r", u',', {{"ab", "c"}}, 2},
        {"empty text is one empty cell", "", u',', {{""}}, 1},
        {"trailing separator opens a cell", "a,", u',', {{"a", ""}}, 2},
    };
    for (const Case& c : cases) {
        // None of these cases reach a limit, so truncated stays false.
        const DelimitedTable t = splitDelimited(c.text, c.separator);
        EXPECT_EQ(t.lines, c.lines) << c.name;
        EXPECT_EQ(t.columns, c.columns) << c.name;
        EXPECT_FALSE(t.truncated) << c.name;
    }
}

// The builder's counters are 16-bit: past them the import keeps what fits
// and says so instead of failing or wrapping round.
TEST(DelimitedTable, StopsAtTheCounterLimits)
{
    // Each repeat is one line, so the five lines past the limit are dropped.
    const QString manyLines = QString(QStringLiteral("x\n")).repeated(MaxImportedLines + 5);
    const DelimitedTable tall = splitDelimited(manyLines, u',');
    EXPECT_EQ(tall.rows(), MaxImportedLines);
    EXPECT_TRUE(tall.truncated);

    // The first line holds MaxImportedFields plus three fields, the last one empty after the
    // trailing separator. The fields past the limit are dropped, so the last kept field is a plain
    // v, and the next line is read as usual.
    const QString wideLine = QString(QStringLiteral("v,")).repeated(MaxImportedFields + 2) + QStringLiteral("\nlast");
    const DelimitedTable wide = splitDelimited(wideLine, u',');
    EXPECT_EQ(wide.columns, MaxImportedFields);
    EXPECT_EQ(wide.lines[0].last(), QStringLiteral("v")) << "text past the last field is dropped, not piled up";
    EXPECT_EQ(wide.lines[1], QStringList{QStringLiteral("last")});
    EXPECT_TRUE(wide.truncated);
}

// Within both counter limits, one very wide line among many short ones still
// made a grid of every line times the widest line's fields: a 1 MB file of
// 32767 lines, one of them with 32767 fields, asked for a billion cells, tens
// of gigabytes. The columns are cut so the cells fit, and it is said.
TEST(DelimitedTable, OneVeryWideLineAmongManyIsCutToFit)
{
    // The wide line has 3000 fields and each of the other 3999 lines has two. Columns become
    // MaxImportedCells divided by 4000, rounded down, so rows times columns stays within the cell
    // limit.
    const int lines = 4000;
    const int wideFields = 3000;
    QString text = QStringLiteral("head") + QStringLiteral(",v").repeated(wideFields - 1);
    text += QStringLiteral("\nshort,line").repeated(lines - 1);
    const DelimitedTable t = splitDelimited(text, u',');
    ASSERT_EQ(t.rows(), lines);
    EXPECT_TRUE(t.truncated);
    EXPECT_LE(qint64(t.rows()) * t.columns, MaxImportedCells);
    EXPECT_EQ(t.columns, int(MaxImportedCells / lines));
    // fieldLimit reports the per-line cap that was applied, which equals the columns kept; the
    // short last line is unaffected.
    EXPECT_EQ(t.fieldLimit, t.columns);
    EXPECT_EQ(t.lines[0].size(), t.columns);
    EXPECT_EQ(t.lines[0].first(), QStringLiteral("head"));
    EXPECT_EQ(t.lines[lines - 1], (QStringList{"short", "line"}));
}

// A main window with a document; the importer is driven through its own
// controls and the builder's show is intercepted.
class Importer : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = testsupport::showMainWindow(true, testsupport::makeTempFolder());
        ASSERT_TRUE(main->openDocumentWindow());
        // Only builder shows are counted; other dialogs pass through the hook and are ignored.
        dialogs::setShowHook([this](QDialog& d) {
            if (qobject_cast<TableBuilderDialog*>(&d))
                ++builderShown;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is replaced before the fixture goes away.
        dialogs::setShowHook([](QDialog&) {});
        if (TableBuilderDialog::loaded())
            delete &TableBuilderDialog::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
    }

    // Opens the importer on `file`, picks `separator` and presses OK.
    void import(const QString& file, const QString& separator)
    {
        TableImportDialog& importer = TableImportDialog::instance();
        // A fresh importer starts on Tab; this holds because each import deletes its instance.
        EXPECT_EQ(importer.delimiterCombo->currentText(), QStringLiteral("Tab"));
        importer.lblFilename->setText(file);
        importer.delimiterCombo->setCurrentText(separator);
        importer.onOkClicked();
        EXPECT_FALSE(importer.isVisible());
        // Deleting the importer makes TableImportDialog::instance() build a new one next time.
        delete &importer;
    }
    platform::FlexGrid& grid() { return *TableBuilderDialog::instance().cellsGrid; }
    QStringList row(int r)
    {
        QStringList out;
        // Column 0 is the fixed column, so data runs from column 1 to Cols minus 1.
        for (int c = 1; c < grid().Cols(); ++c)
            out << grid().TextMatrix(r, c);
        return out;
    }

    std::unique_ptr<MainWindow> main;
    platform::ScriptedDialogs answers;
    int builderShown = 0;
};

TEST_F(Importer, TabFileFillsTheBuilderAndShowsIt)
{
    import(testsupport::dataPath(QStringLiteral("delimited/four-by-five.txt")), QStringLiteral("Tab"));
    EXPECT_EQ(builderShown, 1);
    TableBuilderDialog& b = TableBuilderDialog::instance();
    EXPECT_EQ(b.rowCountLabel->text(), QStringLiteral("4"));
    EXPECT_EQ(b.columnCountLabel->text(), QStringLiteral("5"));
    EXPECT_EQ(row(1), (QStringList{"name", "size", "colour", "shape", "note"}));
    // Quotes are kept as ordinary text, and short lines are padded with empty cells up to the
    // widest line's five.
    EXPECT_EQ(row(3), (QStringList{"fig", "", "", "round", "\"a, b\""}));
    EXPECT_EQ(row(4), (QStringList{"lime", "1", "", "", ""}));
    EXPECT_EQ(grid().cellAlignmentAt(1, 1), Qt::AlignLeft | Qt::AlignTop);
    // There is one image-name row per grid row, fixed row included, so 4 data rows give 5.
    EXPECT_EQ(b.CellImageNames.size(), 5);
    EXPECT_TRUE(answers.messages().isEmpty());
    EXPECT_TRUE(main->activeDocumentWindow()->sourceEditor->Text().isEmpty()) << "only the builder's OK inserts";
}

TEST_F(Importer, RetainedBuilderKeepsItsSettingsButNotItsCells)
{
    TableBuilderDialog& b = TableBuilderDialog::instance();
    b.titleEdit->setText(QStringLiteral("Kept"));
    // The import must clear these earlier cells and image names even though the title setting
    // stays.
    b.CellImageNames[1][1] = QStringLiteral("old.gif");
    grid().setTextMatrix(2, 2, QStringLiteral("old"));
    import(testsupport::dataPath(QStringLiteral("delimited/colon-and-semicolon.txt")), QStringLiteral("Semicolon"));
    ASSERT_EQ(&TableBuilderDialog::instance(), &b);
    EXPECT_EQ(b.titleEdit->text(), QStringLiteral("Kept"));
    // The fixed row plus two lines gives 3.
    EXPECT_EQ(grid().Rows(), 3) << "the line feed at the end leaves an empty row";
    EXPECT_EQ(row(1), (QStringList{"x:y", "z"}));
    EXPECT_EQ(row(2), (QStringList{"", ""}));
    EXPECT_EQ(b.CellImageNames[1][1], QString());
}

TEST_F(Importer, EmptyAndWindows1252Files)
{
    import(testsupport::dataPath(QStringLiteral("delimited/empty.txt")), QStringLiteral("Comma"));
    // An empty file is one empty cell, so the grid holds that cell plus its fixed row and column.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().Cols(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 1), QString());

    import(testsupport::dataPath(QStringLiteral("delimited/windows-1252.txt")), QStringLiteral("Semicolon"));
    // The file's bytes are read as Windows-1252, so the accented letters arrive as é and è.
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("cr\u00e8me")}));
}

TEST_F(Importer, VanishedFileLeavesTheBuilderAlone)
{
    TableBuilderDialog& b = TableBuilderDialog::instance();
    grid().setTextMatrix(1, 1, QStringLiteral("keep"));
    const QString gone = main->fileList.Path + QStringLiteral("/gone.txt");
    import(gone, QStringLiteral("Tab"));
    EXPECT_EQ(builderShown, 0);
    EXPECT_EQ(b.cellsGrid->TextMatrix(1, 1), QStringLiteral("keep"));
    // Opening fails before the builder is touched, and exactly one message names the path.
    EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Cannot open ") + gone});
}

TEST_F(Importer, CancelImportsNothing)
{
    TableImportDialog& importer = TableImportDialog::instance();
    importer.lblFilename->setText(testsupport::dataPath(QStringLiteral("delimited/four-by-five.txt")));
    importer.onCancelClicked();
    EXPECT_FALSE(importer.isVisible());
    delete &importer;
    EXPECT_EQ(builderShown, 0);
    // Cancel never creates the builder singleton.
    EXPECT_FALSE(TableBuilderDialog::loaded());
}

} // namespace
