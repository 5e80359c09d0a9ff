/*
 * Drives the style sheet editor dialog through a dialog session, opening it from a Tools entry,
 * the style palette or the launcher. The onShow callback fills property boxes and presses OK
 * (Command3_Click) or Cancel (Command2_Click), and the test then checks the text written into the
 * document. Values live in CSS::StyleTable(), which is shared across openings and holds one row
 * per listed element and one column per catalogue property. Output follows catalogue position, not
 * the order in which boxes were typed.
 */
#include "builders/CSS.h"
#include "builders/StyleCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/TreeView.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// These are catalogue positions used as indices into cboStyle; FontSize (1) comes before Color
// (17), which is why the full sheet writes font-size first.
constexpr int FontSize = 1;
constexpr int FontStyle = 2;
constexpr int BackgroundColor = 13;
constexpr int Color = 17;

// Every test starts from an empty kept table, as a fresh program would.
struct CssSession : Session {
    // The table outlives each dialog and each test, so it is cleared on both ends; otherwise a
    // value left by an earlier test would show in this test's boxes.
    CssSession() { CSS::StyleTable().clear(); }
    ~CssSession() { CSS::StyleTable().clear(); }

    // The Tools menu entry in either submenu.
    void tools(const char* caption) const
    {
        // ASSERT_NE in a void helper only returns from the helper, so a missing entry fails the
        // test without triggering anything.
        QAction* item = toolsItem(QString::fromUtf8(caption));
        ASSERT_NE(item, nullptr) << caption;
        item->trigger();
    }
};

// Sets the box's edit text directly; the value is kept under the selected element, and the box
// reads back empty when no element is selected.
void type(CSS& d, int property, const char* value) { d.cboStyle[property]->setEditText(QString::fromUtf8(value)); }

void add(CSS& d, const char* element)
{
    d.txtAdd->setText(QString::fromUtf8(element));
    d.Command1_Click();
}

QString box(const CSS& d, int property) { return d.cboStyle[property]->currentText(); }

// The visible mode panels, as names.
QStringList modePanels(const CSS& d)
{
    // isVisibleTo(&d) judges each panel as if the dialog were shown, so the answer holds whether
    // or not the dialog is on screen when the callback runs.
    QStringList shown;
    if (d.picFull->isVisibleTo(&d))
        shown << QStringLiteral("picFull");
    if (d.picInline->isVisibleTo(&d))
        shown << QStringLiteral("picInline");
    if (d.picInTag->isVisibleTo(&d))
        shown << QStringLiteral("picInTag");
    return shown;
}

} // namespace

TEST(CSS, EveryOpenerShowsExactlyItsModePanel)
{
    CssSession s;
    s.w->AddTags();
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* panel;
    };
    const Case cases[] = {
        {"Tools full", [&] { s.tools("Style Sheet..."); }, "picFull"},
        {"Tools inline", [&] { s.tools("Inline Style Sheet..."); }, "picInline"},
        {"Tools in-tag", [&] { s.tools("In-tag Style..."); }, "picInTag"},
        {"palette full", [&] { s.w->popStyleItem_Click(0); }, "picFull"},
        {"palette inline", [&] { s.w->popStyleItem_Click(1); }, "picInline"},
        {"palette in-tag after full", [&] { s.w->popStyleItem_Click(2); }, "picInTag"},
    };
    for (const Case& c : cases) {
        QStringList panels;
        s.onShow<CSS>([&](CSS& d) {
            panels = modePanels(d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Style Sheet Editor"));
            // Closing ends this opening; the check below then requires the window to be unloaded,
            // so the next opener builds it fresh.
            d.close();
        });
        c.open();
        EXPECT_TRUE(s.shown) << c.name;
        EXPECT_EQ(panels, QStringList{QString::fromUtf8(c.panel)}) << c.name;
        EXPECT_FALSE(CSS::loaded()) << c.name << ": the window is unloaded when it closes";
    }
}

TEST(CSS, FullSheetFromTheBoxesInCatalogueOrder)
{
    CssSession s;
    s.document(QStringLiteral("<head>\r\n\r\n</head>"), QString());
    // "<head>\r\n" is eight characters long, so caret 8 sits on the empty line inside head, which
    // is where the style block goes.
    s.editor().setSelStart(8);
    s.onShow<CSS>([](CSS& d) {
        EXPECT_EQ(d.List1->count(), 1);
        EXPECT_EQ(d.List1->currentItem()->text(), QStringLiteral("body"));
        EXPECT_TRUE(d.optWithStyle->isChecked());
        type(d, Color, "RED");
        d.cboStyle[FontSize]->setCurrentIndex(d.cboStyle[FontSize]->findText(QStringLiteral("12pt")));
        d.Command3_Click();
        EXPECT_FALSE(d.isVisible());
    });
    s.tools("Style Sheet...");
    // The rules sit inside an HTML comment and a CDATA marker, each followed by a blank line;
    // font-size (1) precedes color (17) even though color was set first.
    EXPECT_EQ(s.text(), QStringLiteral("<head>\r\n<style type=\"text/css\">\r\n<!--\r\n/* <![CDATA[ */\r\n\r\n"
                                       "body {\r\n font-size: 12pt;\r\n color: RED;\r\n}\r\n\r\n"
                                       "/* ]]> */\r\n-->\r\n</style>\r\n</head>"));
    // Saver is false once the sheet changes the text; after Cancel the later test sees it true,
    // because the text stays as it was.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
    EXPECT_EQ(CSS::StyleTable().row(0), QStringList(StyleCatalogue::PropertyCount)) << "OK empties the table";
}

TEST(CSS, ElementListEditing)
{
    CssSession s;
    s.document(QString());
    s.onShow<CSS>([](CSS& d) {
        type(d, Color, "RED");
        add(d, "p");
        add(d, "p");
        // The list now holds body and two p rows, because a repeated name gets its own row and an
        // empty name is skipped.
        add(d, "");  // nothing to add
        EXPECT_EQ(d.txtAdd->text(), QString());
        ASSERT_EQ(d.List1->count(), 3);

        // Each element keeps its own values; selecting one shows them.
        d.List1->setCurrentRow(1);
        EXPECT_EQ(box(d, Color), QString());
        type(d, FontStyle, "italic");
        d.List1->setCurrentRow(2);
        type(d, FontSize, "8pt");
        d.List1->setCurrentRow(0);
        EXPECT_EQ(box(d, Color), QStringLiteral("RED"));
        EXPECT_EQ(box(d, FontStyle), QString());

        // Removing the first p moves the second one's values up with it and
        // leaves nothing selected: typing then takes no value.
        d.List1->setCurrentRow(1);
        d.cmdRemoveStyle_Click();
        EXPECT_EQ(d.List1->count(), 2);
        EXPECT_EQ(d.List1->currentRow(), -1);
        for (int i = 0; i < StyleCatalogue::PropertyCount; ++i)
            EXPECT_EQ(box(d, i), QString()) << i;
        // No row is selected, so BLUE is not kept anywhere.
        type(d, Color, "BLUE");
        EXPECT_EQ(box(d, Color), QString());
        d.cmdRemoveStyle_Click();  // nothing selected: nothing happens
        EXPECT_EQ(d.List1->count(), 2);

        // Row 1 is now the second p, whose 8pt moved up when the row above it was removed.
        d.List1->setCurrentRow(1);
        EXPECT_EQ(box(d, FontSize), QStringLiteral("8pt"));
        d.Command3_Click();
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n/* <![CDATA[ */\r\n\r\n"
                                       "body {\r\n color: RED;\r\n}\r\n\r\np {\r\n font-size: 8pt;\r\n}\r\n\r\n"
                                       "/* ]]> */\r\n-->\r\n</style>"));
}

TEST(CSS, ValuesOutliveAClosedWindowUntilOkOrCancel)
{
    CssSession s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<CSS>([](CSS& d) {
        type(d, Color, "RED");
        d.close();  // neither OK nor Cancel
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("keep"));

    s.onShow<CSS>([](CSS& d) {
        EXPECT_EQ(box(d, Color), QStringLiteral("RED"));
        // The list restarts with only body, yet body's RED is still in the table, so the box shows
        // it again.
        EXPECT_EQ(d.List1->count(), 1) << "the list starts over";
        // Cancel writes nothing and empties the table, as the third opening shows.
        d.Command2_Click();
    });
    s.tools("Style Sheet...");
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);

    s.onShow<CSS>([](CSS& d) { EXPECT_EQ(box(d, Color), QString()) << "Cancel emptied the table"; });
    s.tools("Style Sheet...");
}

TEST(CSS, NewDocumentLauncherWritesABareSheet)
{
    CssSession s;
    s.document(QString());
    s.onShow<CSS>([](CSS& d) {
        // The launcher's second argument starts the dialog on the without-style option, so the
        // output is only the rule and its blank line, with no style element, comment or CDATA
        // wrapper.
        EXPECT_TRUE(d.optWithoutStyle->isChecked());
        type(d, FontSize, "12pt");
        type(d, Color, "RED");
        d.Command3_Click();
    });
    CSS::showStyleEditor(CSS::Mode::Full, true);
    EXPECT_EQ(s.text(), QStringLiteral("body {\r\n font-size: 12pt;\r\n color: RED;\r\n}\r\n\r\n"));
}

TEST(CSS, InlineWrapsTheSelectionOrClosesAnEmptyElement)
{
    CssSession s;
    s.w->AddTags();  // the XHTML document type is current
    struct Case {
        const char* element;
        const char* expect;
    };
    // Each case starts from "a b c" with "b" selected. br is closed in place and the selection
    // dropped; div, and BR in capitals, wrap the selection on its own line between opening and
    // closing tags.
    const Case cases[] = {
        {"br", "a <br style=\" color: RED;\" /> c"},
        {"div", "a <div style=\" color: RED;\">\r\nb\r\n</div> c"},
        {"BR", "a <BR style=\" color: RED;\">\r\nb\r\n</BR> c"},
    };
    for (const Case& c : cases) {
        s.document(QStringLiteral("a b c"), QStringLiteral("b"));
        s.onShow<CSS>([&](CSS& d) {
            EXPECT_EQ(d.txtInline->text(), QStringLiteral("div"));
            d.txtInline->setText(QString::fromUtf8(c.element));
            type(d, Color, "RED");
            d.Command3_Click();
        });
        s.tools("Inline Style Sheet...");
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.element;
        EXPECT_FALSE(s.w->ActiveForm()->Saver) << c.element;
    }
    // The boxes are read directly: the kept table has no part in it.
    EXPECT_EQ(CSS::StyleTable().value(0, Color), QString());
}

TEST(CSS, InTagWritesAtTheCaretAsOneUndoableChange)
{
    CssSession s;
    s.document(QStringLiteral("<p>x</p>"), QString());
    // Caret 2 falls right after "<p", so the attribute goes inside the opening tag.
    s.editor().setSelStart(2);
    s.onShow<CSS>([](CSS& d) { d.Command3_Click(); });
    s.tools("In-tag Style...");
    EXPECT_EQ(s.text(), QStringLiteral("<p style=\"\">x</p>"));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);

    // A single undo restores the text, so the insertion counts as one change.
    s.w->ActiveForm()->HandleUndo();
    EXPECT_EQ(s.text(), QStringLiteral("<p>x</p>"));

    s.document(QStringLiteral("<p class=\"a\">"), QStringLiteral(" class=\"a\""));
    s.onShow<CSS>([](CSS& d) {
        // Box 54 is written as position; it is typed before font-style (2) yet written after it,
        // following catalogue order.
        type(d, 54, "absolute");
        type(d, FontStyle, "italic");
        d.Command3_Click();
    });
    s.tools("In-tag Style...");
    EXPECT_EQ(s.text(), QStringLiteral("<p style=\" font-style: italic; position: absolute;\">"));
}

TEST(CSS, ColourButtonsFillTheirBoxFromTheLastColour)
{
    struct RecordingColours : platform::ScriptedDialogs {
        QList<quint32> initial;
        std::optional<quint32> chooseColor(quint32 start) override
        {
            initial << start;
            return ScriptedDialogs::chooseColor(start);
        }
    };
    CssSession s;
    s.document(QString());
    RecordingColours answers;
    answers.colors = {quint32(0x0080FF), std::nullopt, quint32(0x000001)};
    s.onShow<CSS>([](CSS& d) {
        d.Command9->click();  // background-color: orange
        // The chosen 0x0080FF shows as #FF8000, with the value's low byte first in the hex text;
        // in the same way, 0x000001 becomes #010000 below.
        EXPECT_EQ(box(d, BackgroundColor), QStringLiteral("#FF8000"));
        d.Command10->click();  // cancelled: the box stays as it was
        EXPECT_EQ(box(d, Color), QString());
        d.Command4->click();
        EXPECT_EQ(box(d, 18), QStringLiteral("#010000"));
        d.Command3_Click();
    });
    s.tools("Style Sheet...");
    // The first dialog starts at 0; the second and third start at 0x0080FF because the cancelled
    // dialog left the last colour unchanged.
    EXPECT_EQ(answers.initial, (QList<quint32>{0, 0x0080FF, 0x0080FF}));
    EXPECT_TRUE(s.text().contains(QStringLiteral(" background-color: #FF8000;\r\n border-bottom-color: #010000;")))
        << s.text().toStdString();
}

TEST(CSS, CategoryBoxShowsOnePanel)
{
    CssSession s;
    s.document(QString());
    s.onShow<CSS>([&s](CSS& d) {
        for (int chosen : {0, 4, 2}) {
            d.cboCategory->setCurrentIndex(chosen);
            for (int p = 0; p < StyleCatalogue::CategoryCount; ++p)
                EXPECT_EQ(d.picStyle[p]->isVisibleTo(&d), p == chosen) << chosen << " " << p;
        }
        // The loop ends on category 2, and box 61, labelled cursor, is visible, so it sits in that
        // category's panel.
        EXPECT_TRUE(d.cboStyle[61]->isVisibleTo(&d)) << "cursor is a layout property";
        EXPECT_EQ(d.lblStyle[61]->text(), QStringLiteral("cursor"));
        EXPECT_EQ(d.cboStyle[0]->count(), s.w->List6.size()) << "the screen fonts";
        d.close();
    });
    s.tools("Style Sheet...");
}
