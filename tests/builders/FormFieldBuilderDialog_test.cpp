/*
 * Tests the form field builder dialog, reached through FormFieldBuilderDialog::instance() and
 * deleted after use so the next call builds a fresh one. Clicking a type radio shows that type's
 * panel and hides the rest. The option grid gains and loses rows through the add and remove
 * buttons and edits cells through a single editor. OK turns the chosen type and its fields into
 * markup in the document, and both OK and Cancel enable the main window again.
 */
#include "builders/FormFieldBuilderDialog.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <vector>

using dialogtest::Session;

namespace {

// The panels and rows a person sees, by name.
QStringList showing(const FormFieldBuilderDialog& d)
{
    // The text panel's max-length and value rows are listed as well, because file search hides
    // those rows while keeping the panel itself.
    const std::pair<QWidget*, const char*> parts[] = {
        {d.checkboxPanel, "checkboxPanel"}, {d.hiddenPanel, "hiddenPanel"}, {d.imagePanel, "imagePanel"},
        {d.listboxPanel, "listboxPanel"}, {d.radioPanel, "radioPanel"}, {d.buttonPanel, "buttonPanel"},
        {d.textPanel, "textPanel"}, {d.textboxPanel, "textboxPanel"}, {d.maxLengthEdit, "maxLengthEdit"},
        {d.textValueEdit, "textValueEdit"},
    };
    QStringList names;
    // isVisibleTo(&d) judges each widget as if the dialog were shown, so the list holds whether or
    // not the dialog is on screen.
    for (const auto& [w, name] : parts)
        if (w->isVisibleTo(&d))
            names << QLatin1String(name);
    return names;
}

} // namespace

TEST(FormFieldBuilderDialog, OneTypePanelShowsAtATime)
{
    struct Case {
        const char* name;
        // These are pointers to radio members, applied in order to the current instance, so one
        // case can click several types in a row.
        std::vector<QRadioButton* FormFieldBuilderDialog::*> clicks;
        QStringList expect;
    };
    const Case cases[] = {
        {"opening: Button", {}, {"buttonPanel"}},
        {"textbox then listbox",
         {&FormFieldBuilderDialog::textboxTypeRadio, &FormFieldBuilderDialog::listboxTypeRadio},
         {"listboxPanel"}},
        {"file search keeps the size row only", {&FormFieldBuilderDialog::fileSearchTypeRadio}, {"textPanel"}},
        {"file search then text brings the rows back",
         {&FormFieldBuilderDialog::fileSearchTypeRadio, &FormFieldBuilderDialog::textTypeRadio},
         {"textPanel", "maxLengthEdit", "textValueEdit"}},
        {"password", {&FormFieldBuilderDialog::passwordTypeRadio}, {"textPanel", "maxLengthEdit", "textValueEdit"}},
        {"checkbox", {&FormFieldBuilderDialog::checkboxTypeRadio}, {"checkboxPanel"}},
        {"hidden", {&FormFieldBuilderDialog::hiddenTypeRadio}, {"hiddenPanel"}},
        {"image", {&FormFieldBuilderDialog::imageTypeRadio}, {"imagePanel"}},
        {"radio", {&FormFieldBuilderDialog::radioTypeRadio}, {"radioPanel"}},
        {"reset", {&FormFieldBuilderDialog::resetTypeRadio}, {"buttonPanel"}},
        {"submit", {&FormFieldBuilderDialog::submitTypeRadio}, {"buttonPanel"}},
        {"textbox", {&FormFieldBuilderDialog::textboxTypeRadio}, {"textboxPanel"}},
    };
    for (const Case& c : cases) {
        // Every case gets a new instance and deletes it at the end, so each one opens on the
        // Button type and its panel.
        FormFieldBuilderDialog& d = FormFieldBuilderDialog::instance();
        EXPECT_TRUE(d.buttonTypeRadio->isChecked()) << c.name;
        for (auto button : c.clicks)
            (d.*button)->click();
        EXPECT_EQ(showing(d), c.expect) << c.name;
        delete &d;
    }
}

TEST(FormFieldBuilderDialog, AccessKeyKeepsOneCharacter)
{
    FormFieldBuilderDialog& d = FormFieldBuilderDialog::instance();
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("ab"), QStringLiteral("a")},
        {QStringLiteral("xyz"), QStringLiteral("x")},
        {QString::fromUtf8("\xF0\x9F\x94\x91z"), QString::fromUtf8("\xF0\x9F\x94\x91")},  // not half a character
    };
    for (const auto& c : cases) {
        d.accessKeyEdit->clear();
        d.accessKeyEdit->insert(c.typed);
        EXPECT_EQ(d.accessKeyEdit->text(), c.kept) << c.typed.toStdString();
        // kept.size() counts UTF-16 units, so in the last case the cursor must land after the
        // whole character, not inside it.
        EXPECT_EQ(d.accessKeyEdit->cursorPosition(), c.kept.size());
    }
    delete &d;
}

TEST(FormFieldBuilderDialog, OptionGridRowsAndCellEditor)
{
    FormFieldBuilderDialog& d = FormFieldBuilderDialog::instance();
    platform::FlexGrid& g = *d.optionsGrid;
    // A new grid has one editable row of two columns, with no fixed rows or columns.
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.ColWidth(0), 2500);
    EXPECT_EQ(g.ColWidth(1), 1270);

    // Remove leaves the last row in place, so the grid never drops to zero rows.
    d.removeOptionButton->click();  // the last row stays
    EXPECT_EQ(g.Rows(), 1);
    d.addOptionButton->click();
    d.addOptionButton->click();
    // One row plus two adds gives three; the remove below brings it back to two.
    EXPECT_EQ(g.Rows(), 3);
    d.removeOptionButton->click();
    EXPECT_EQ(g.Rows(), 2);

    const auto type = [&](int row, int col, const QString& text) {
        g.setRow(row);
        g.setCol(col);
        // Clicking a cell puts the editor on that cell with its current text selected.
        d.onOptionsGridClicked();
        d.optionCellEdit->insert(text);  // replaces the selected copy
    };
    type(0, 0, QStringLiteral("Red"));
    type(0, 1, QStringLiteral("r"));
    type(1, 0, QStringLiteral("Blue"));
    // Retyping cell 0,0 replaces Red with Rose rather than appending, because the old text was
    // selected.
    type(0, 0, QStringLiteral("Rose"));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Rose"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Blue"));

    g.setRow(0);
    g.setCol(1);
    d.onOptionsGridClicked();
    EXPECT_EQ(d.optionCellEdit->text(), QStringLiteral("r"));
    // Going back to cell 0,1 shows the stored r, fully selected.
    EXPECT_EQ(d.optionCellEdit->selectedText(), QStringLiteral("r"));
    delete &d;
}

TEST(FormFieldBuilderDialog, OkInsertsTheChosenElement)
{
    struct Case {
        const char* name;
        std::function<void(FormFieldBuilderDialog&)> fill;
        const char* expect;
    };
    const Case cases[] = {
        {"defaults: an empty button", [](FormFieldBuilderDialog&) {}, "<button></button>"},
        {"empty list of one row",
         [](FormFieldBuilderDialog& d) { d.listboxTypeRadio->click(); },
         "<select size=\"1\">\r\n<option value=\"\"></option>\r\n</select>"},
        {"list with two options",
         [](FormFieldBuilderDialog& d) {
             d.listboxTypeRadio->click();
             d.listSizeCombo->setCurrentText(QStringLiteral("2"));
             d.multipleCheck->setChecked(true);
             // Only the first row gets a value, so the second option is written with an empty
             // value attribute.
             d.addOptionButton->click();
             d.optionsGrid->setTextMatrix(0, 0, QStringLiteral("One"));
             d.optionsGrid->setTextMatrix(0, 1, QStringLiteral("1"));
             d.optionsGrid->setTextMatrix(1, 0, QStringLiteral("Two"));
         },
         "<select size=\"2\" multiple=\"multiple\">\r\n<option value=\"1\">One</option>\r\n"
         "<option value=\"\">Two</option>\r\n</select>"},
        {"radio text follows directly",
         [](FormFieldBuilderDialog& d) {
             d.radioTypeRadio->click();
             d.nameEdit->setText(QStringLiteral("ok"));
             d.radioTextEdit->setText(QStringLiteral("Yes"));
             d.radioValueEdit->setText(QStringLiteral("1"));
             // The button label belongs to another panel, so it does not reach the radio markup.
             d.buttonLabelEdit->setText(QStringLiteral("ignored"));
         },
         R"(<input type="radio" name="ok" value="1" />Yes)"},
        {"file search ignores the hidden rows",
         [](FormFieldBuilderDialog& d) {
             d.fileSearchTypeRadio->click();
             d.textWidthEdit->setText(QStringLiteral("30"));
             d.maxLengthEdit->setText(QStringLiteral("99"));
             // Max length and value sit in the rows that file search hides, so neither is written.
             d.textValueEdit->setText(QStringLiteral("v"));
         },
         R"(<input type="file" size="30" />)"},
        {"textarea keeps its lines",
         [](FormFieldBuilderDialog& d) {
             d.textboxTypeRadio->click();
             d.disabledCheck->setChecked(true);
             d.textboxWidthEdit->setText(QStringLiteral("40"));
             // The newline is written as CRLF inside the textarea.
             d.textboxValueEdit->setPlainText(QStringLiteral("a\nb"));
         },
         "<textarea disabled=\"disabled\" cols=\"40\">a\r\nb</textarea>"},
    };
    // Each case gets its own session and document, so nothing carries from one case into the next.
    for (const Case& c : cases) {
        Session s;
        s.document(QString());
        // The main window is disabled here, so the check below shows that OK enables it again.
        s.w->setEnabled(false);
        s.onShow<FormFieldBuilderDialog>([&](FormFieldBuilderDialog& d) {
            c.fill(d);
            d.onOkClicked();
        });
        s.toolsItem(QStringLiteral("Form Input..."))->trigger();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(FormFieldBuilderDialog, CancelInsertsNothingAndPaletteOpensIt)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<FormFieldBuilderDialog>([](FormFieldBuilderDialog& d) {
        d.buttonLabelEdit->setText(QStringLiteral("x"));
        d.onCancelClicked();
    });
    // Forms menu item 2 opens this dialog.
    s.w->onFormsMenuItemTriggered(2);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_TRUE(s.w->isEnabled());
}
