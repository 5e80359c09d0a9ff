/*
 * Checks the one-line command expander. collapseBlanks squeezes runs of spaces. expand turns an
 * exact lowercase command into CRLF-separated markup, or into an empty string when the line is not
 * a command. Typed counts are capped by CommandLanguage::MaxGeneratedLines. RunCommandLine is then
 * driven on a dialogtest::Session document: it rewrites its argument to the collapsed form,
 * replaces the selection with the expansion and marks the document changed. The tools-menu prompt
 * is found by its caption and run against platform::ScriptedDialogs, where an empty input queue
 * stands for a cancelled box and queued inputs answer later prompts in turn.
 */
#include "dialogs/CommandLanguage.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"

#include <gtest/gtest.h>

namespace {

// Joins the parts with CRLF and adds none after the last one, so a final "" part is what gives a
// trailing CRLF; the row templates below use that to end each row with a line break.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList out;
    for (const char* p : parts)
        out << QString::fromUtf8(p);
    return out.join(QStringLiteral("\r\n"));
}

// Expected expansions of "script j" and "script v": the same eight lines with the comment markers
// written in each language's syntax, and the two empty parts are the blank lines left for the
// script body.
const QString kJava = lines({"<script language=\"javascript\">", "<!--", "// <![CDATA[", "", "", "// ]]>", "// -->",
                             "</script>"});
const QString kVb = lines({"<script language=\"vbscript\">", "<!--", "' <![CDATA[", "", "", "' ]]>", "' -->",
                           "</script>"});

} // namespace

// Only spaces collapse. Tabs survive, and leading or trailing runs shrink to one blank instead of
// vanishing, so a line of five spaces becomes a single space.
TEST(CommandLanguage, CollapsesRunsOfBlanksOnly)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"ol   3", "ol 3"}, {"  ol 3  ", " ol 3 "}, {"ol\t\t3", "ol\t\t3"}, {"", ""}, {"     ", " "},
        {"table  2   3", "table 2 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLanguage::collapseBlanks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(CommandLanguage, ExpandsEachCommand)
{
    // One row for three columns: a tab-indented <tr>, three doubly indented cells, a blank line
    // and </tr>, with the final "" ending the row in CRLF so that rows concatenate directly.
    const QString row23 = lines({"\t<tr>", "\t\t<td></td>", "\t\t<td></td>", "\t\t<td></td>", "", "\t</tr>", ""});
    const QString bareRow = lines({"\t<tr>", "", "\t</tr>", ""});
    const QString item = QStringLiteral("\t<li></li>\r\n");
    const QString pair = QStringLiteral("\t<dt></dt>\r\n\t\t<dd></dd>\r\n");
    // A zero or non-numeric column count still gives bare rows, 2.5 rows yield two rows, and an
    // invalid row count or a missing argument yields nothing. &H2 counts as 2. A capital letter,
    // an extra blank, an extra argument or an unknown keyword rejects the whole line.
    const struct { const char* line; QString expect; } cases[] = {
        {"table 2 3", QStringLiteral("<table>\r\n") + row23 + row23 + QStringLiteral("</table>")},
        {"table 2 0", QStringLiteral("<table>\r\n") + bareRow + bareRow + QStringLiteral("</table>")},
        {"table 2 x", QStringLiteral("<table>\r\n") + bareRow + bareRow + QStringLiteral("</table>")},
        {"table 2.5 1",
         QStringLiteral("<table>\r\n") + lines({"\t<tr>", "\t\t<td></td>", "", "\t</tr>", ""}).repeated(2)
             + QStringLiteral("</table>")},
        {"table 0 3", QString()},
        {"table x 3", QString()},
        {"table -2 3", QString()},
        {"table 2", QString()},
        {"ol 3", QStringLiteral("<ol>\r\n") + item.repeated(3) + QStringLiteral("</ol>")},
        {"ul 1", QStringLiteral("<ul>\r\n") + item + QStringLiteral("</ul>")},
        {"ol 0", QStringLiteral("<ol>\r\n</ol>")},
        {"ol x", QStringLiteral("<ol>\r\n</ol>")},
        {"dir 1", QStringLiteral("<dir>\r\n") + item + QStringLiteral("</dir>")},
        {"menu 2", QStringLiteral("<menu>\r\n") + item.repeated(2) + QStringLiteral("</menu>")},
        {"ol &H2", QStringLiteral("<ol>\r\n") + item.repeated(2) + QStringLiteral("</ol>")},
        {"dl 2", QStringLiteral("<dl>\r\n") + pair.repeated(2) + QStringLiteral("</dl>")},
        {"dl 0", QStringLiteral("<dl>\r\n</dl>")},
        {"script j", kJava},
        {"script v", kVb},
        {"script J", QString()},
        {"script js", QString()},
        {"script", QString()},
        {"Table 2 2", QString()},
        {"OL 3", QString()},
        {"ol 3 ", QString()},
        {" ol 3", QString()},
        {"ol 3 4", QString()},
        {"p 3", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLanguage::expand(QString::fromUtf8(c.line)), c.expect) << c.line;
}

// Huge typed counts must stop at the line limit; each case gives how many item lines remain after
// the cap.
TEST(CommandLanguage, TypedCountsStopAtTheLineLimit)
{
    // For dl each item takes two lines, so only half the limit becomes <dt> entries. A
    // seven-column row takes ten lines (<tr>, seven cells, a blank, </tr>), so limit/10 rows of
    // seven cells fit; for a limit of 1000 that is 100 rows and 700 cells. A single row of 1e9
    // columns keeps all but its three other lines for cells.
    const struct { const char* line; qsizetype itemLines; const char* item; } cases[] = {
        {"ol 1e300", CommandLanguage::MaxGeneratedLines, "<li></li>"},
        {"ul 999999999", CommandLanguage::MaxGeneratedLines, "<li></li>"},
        {"dl 1e9", CommandLanguage::MaxGeneratedLines / 2, "<dt></dt>"},
        {"table 1e9 1e9", CommandLanguage::MaxGeneratedLines - 3, "<td></td>"},
        {"table 1e9 7", CommandLanguage::MaxGeneratedLines / 10 * 7, "<td></td>"},
    };
    for (const auto& c : cases) {
        const QString text = CommandLanguage::expand(QString::fromUtf8(c.line));
        // The allowance of two covers the line breaks around the enclosing tags outside the capped
        // body.
        EXPECT_LE(text.count(QStringLiteral("\r\n")), CommandLanguage::MaxGeneratedLines + 2) << c.line;
        EXPECT_EQ(text.count(QString::fromUtf8(c.item)), c.itemLines) << c.line;
    }
}

TEST(CommandLanguage, RunInsertsAtTheCaretOfTheActiveDocument)
{
    dialogtest::Session s;
    // The second argument selects that substring, so once it is replaced the insertion lands
    // between a and b.
    s.document(QStringLiteral("a[sel]b"), QStringLiteral("[sel]"));
    QString line = QStringLiteral("ol    2");
    CommandLanguage::RunCommandLine(line);
    // The caller's string is rewritten in place to its collapsed form.
    EXPECT_EQ(line, QStringLiteral("ol 2"));
    EXPECT_EQ(s.text(), QStringLiteral("a<ol>\r\n\t<li></li>\r\n\t<li></li>\r\n</ol>b"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

// A capitalised keyword expands to nothing, yet the selection is still deleted, and one undo
// restores it.
TEST(CommandLanguage, ANonCommandStillRemovesTheSelectionAsOneUndoStep)
{
    dialogtest::Session s;
    s.document(QStringLiteral("keep this"), QStringLiteral(" this"));
    QString line = QStringLiteral("Table 2 2");
    CommandLanguage::RunCommandLine(line);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    s.w->onUndoTriggered();
    EXPECT_EQ(s.text(), QStringLiteral("keep this"));
}

TEST(CommandLanguage, PromptAsksAndACancelChangesNothing)
{
    dialogtest::Session s;
    platform::ScriptedDialogs script;
    s.document(QStringLiteral("keep this"), QStringLiteral(" this"));
    // No scripted answer: the box is cancelled and reads "".
    QAction* prompt = nullptr;
    // The prompt is matched by its exact menu caption, trailing blanks included.
    for (QAction* a : s.w->toolsMenu->actions())
        if (a->text() == QLatin1String("QVSL...  "))
            prompt = a;
    ASSERT_NE(prompt, nullptr);
    prompt->trigger();
    // Exactly one input box was shown, and its empty reply leaves both the text and the modified
    // flag untouched.
    ASSERT_EQ(script.shown.size(), 1);
    EXPECT_EQ(script.shown[0].kind, QStringLiteral("input"));
    EXPECT_EQ(script.shown[0].text, QStringLiteral("Enter an QVSL Command"));
    EXPECT_EQ(script.shown[0].title, QStringLiteral("Lorvane Scripting Language"));
    EXPECT_EQ(s.text(), QStringLiteral("keep this"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());

    // A queued answer is returned by the next prompt, here opened through the menu slot directly,
    // and the selected " this" is replaced by the VB script block.
    script.inputs << QStringLiteral("script v");
    s.w->mnuQVSL_Click();
    EXPECT_EQ(s.text(), QStringLiteral("keep") + kVb);
}
