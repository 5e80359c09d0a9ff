/*
 * Tests that typed text placed in script string literals neither ends a page's script element
 * early nor breaks the script's syntax. `scriptElements` imitates the browser's HTML tokenizer,
 * including the states after "<!--" and "<!-- <script", to cut a page into script elements. When
 * node is on the PATH, each JavaScript body is checked with `node --check`, and literals are
 * evaluated and compared with the text that was typed. Most tests take every generator in
 * `generators()` with every text in `awkwardTexts()`. VBScript literals and `scriptIdentifier`
 * names are compared with fixed expected text, and the identifiers are checked in every place a
 * page uses them.
 */
#include "tests/support/TestSupport.h"
#include "wizards/ImageScripts.h"
#include "wizards/LinkBoxScript.h"
#include "wizards/PageEffectScripts.h"
#include "wizards/RandomScripts.h"
#include "wizards/ScriptSnippets.h"
#include "wizards/ScriptStringLiteral.h"
#include "wizards/SlideShowMarkup.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <functional>

namespace {

// What people type into a message or address box that the script must carry
// as text: quotes, a backslash, the end tag of the script element, markup
// that would change how the browser finds that end tag, and line breaks.
const QStringList& awkwardTexts()
{
    // Built once and reused; `JavaScriptReadsTheTextBackAsTyped` relies on this order, because it
    // maps each pair of literals back to a text by index.
    static const QStringList texts = {
        QStringLiteral(R"(say "hi" it's fine)"),
        QStringLiteral(R"(C:\new\table and a trailing \)"),
        QStringLiteral("see </script> and </SCRIPT >"),
        QStringLiteral("<!-- <script> a hidden one"),
        QStringLiteral("two\r\nlines\nand\rmore"),
        QStringLiteral("\"'\\"),
    };
    return texts;
}

// One script element as `scriptElements` cuts it: the body is everything between the start tag's
// '>' and the "</" of the end tag, or the rest of the page.
struct ScriptElement {
    QString language;  // the language attribute, "" when there is none
    QString body;
    bool closed = false;  // false when nothing in the page ends the element
};

// Case-insensitive match at index i; near the end of the text `mid` gives a shorter view, which
// never equals `what`, so a partial match returns false.
bool startsWithAt(const QString& text, qsizetype i, QLatin1StringView what)
{
    return QStringView(text).mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// "script" followed by what ends a tag name.
bool scriptNameAt(const QString& text, qsizetype i)
{
    // A character must follow "script", so "script" as the last six characters of the text is not
    // a tag name; "<scripts" fails on 's', while "<script>" passes on '>'.
    if (!startsWithAt(text, i, QLatin1StringView("script")) || i + 6 >= text.size())
        return false;
    const QChar next = text[i + 6];
    return next == QLatin1Char(' ') || next == QLatin1Char('\t') || next == QLatin1Char('\n') ||
           next == QLatin1Char('\r') || next == QLatin1Char('\f') || next == QLatin1Char('/') ||
           next == QLatin1Char('>');
}

// The script elements of a page as a browser's HTML tokenizer finds them: a
// script's text ends at the first "</script" outside a "<!-- <script" run,
// whatever the script language would make of it.
QList<ScriptElement> scriptElements(const QString& page)
{
    // Only double-quoted values are captured; a single-quoted or unquoted language attribute, or
    // none at all, gives "".
    static const QRegularExpression language(QStringLiteral(R"(language\s*=\s*"([^"]*)\")"),
                                             QRegularExpression::CaseInsensitiveOption);
    QList<ScriptElement> elements;
    qsizetype i = 0;
    // Skips ahead one character at a time until a '<' that starts a script tag name.
    while (i < page.size()) {
        if (!(page[i] == QLatin1Char('<') && scriptNameAt(page, i + 1))) {
            ++i;
            continue;
        }
        // The start tag ends at the first '>', with no regard for quoted attribute values; a start
        // tag with no '>' ends the scan.
        const qsizetype tagEnd = page.indexOf(QLatin1Char('>'), i);
        if (tagEnd < 0)
            break;
        ScriptElement element;
        // The pattern is applied to the start tag only, so a "language=" further down the page is
        // never taken.
        element.language = language.match(page.mid(i, tagEnd - i)).captured(1);
        // `dashes` counts consecutive '-' so that "-->" (two or more dashes, then '>') can return
        // either escaped state to Data.
        enum class State { Data, Escaped, DoubleEscaped } state = State::Data;
        int dashes = 0;
        qsizetype j = tagEnd + 1;
        for (; j < page.size(); ++j) {
            const QChar c = page[j];
            if (state == State::Data) {
                // Setting `dashes` to 2 and stepping to the last '-' lets "<!-->" end the escape
                // at once: the next character '>' sees two dashes.
                if (startsWithAt(page, j, QLatin1StringView("<!--"))) {
                    state = State::Escaped;
                    dashes = 2;
                    j += 3;
                } else if (startsWithAt(page, j, QLatin1StringView("</")) && scriptNameAt(page, j + 2)) {
                    element.closed = true;
                    break;
                }
                continue;
            }
            // `continue` keeps the count growing across a run of dashes; any other character falls
            // through to the reset below.
            if (c == QLatin1Char('-')) {
                ++dashes;
                continue;
            }
            // "<script" inside an escaped run enters DoubleEscaped, where "</script" only steps
            // back to Escaped instead of ending the element.
            if (c == QLatin1Char('>') && dashes >= 2)
                state = State::Data;
            else if (state == State::Escaped && startsWithAt(page, j, QLatin1StringView("</")) &&
                     scriptNameAt(page, j + 2)) {
                element.closed = true;
                break;
            } else if (state == State::Escaped && c == QLatin1Char('<') && scriptNameAt(page, j + 1))
                state = State::DoubleEscaped;
            else if (state == State::DoubleEscaped && startsWithAt(page, j, QLatin1StringView("</")) &&
                     scriptNameAt(page, j + 2))
                state = State::Escaped;
            // Only dashes directly before the '>' count, so "- ->" does not end an escaped run.
            dashes = 0;
        }
        // For an unclosed element j equals the page size, so the body runs to the end of the page.
        element.body = page.mid(tagEnd + 1, j - tagEnd - 1);
        elements << element;
        // Resumes after the end tag's '>'. After an unclosed element indexOf from the page end
        // returns -1 and the scan stops.
        i = page.indexOf(QLatin1Char('>'), j);
        if (i < 0)
            break;
    }
    return elements;
}

// Empty when no node executable is on the PATH; the tests that need node skip on that.
QString nodeProgram() { return QStandardPaths::findExecutable(QStringLiteral("node")); }

// "" when node parses the script; else what node says.
QString nodeSyntaxErrors(const QString& script)
{
    // One temporary folder for the whole run, and a serial number that gives each script its own
    // file.
    static const QString folder = testsupport::makeTempFolder();
    static int serial = 0;
    const QString path = QDir(folder).filePath(QStringLiteral("script%1.js").arg(++serial));
    testsupport::writeFile(path, script.toUtf8());
    QProcess node;
    node.start(nodeProgram(), {QStringLiteral("--check"), path});
    // A timeout returns a non-empty message, so a hung node fails the test instead of passing it.
    if (!node.waitForFinished(30000))
        return QStringLiteral("node did not finish");
    // Only a normal exit with code 0 counts as parsed; anything else returns node's standard
    // error.
    if (node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0)
        return QString();
    return QString::fromUtf8(node.readAllStandardError());
}

// What node makes of a script that prints one JSON value.
QJsonDocument nodeOutput(const QString& script)
{
    // The exit is not checked: if node fails or prints no JSON, `fromJson` returns a null
    // document, which the caller's `isArray` assertion rejects.
    QProcess node;
    node.start(nodeProgram(), {QStringLiteral("-e"), script});
    node.waitForFinished(30000);
    return QJsonDocument::fromJson(node.readAllStandardOutput());
}

// A label and a function that turns typed text into a whole generated page.
struct Generator {
    const char* name;
    std::function<QString(const QString& typed)> page;
};

// Each generator with the typed text in every box whose text lands in a
// script string literal; the other boxes hold ordinary text.
const QList<Generator>& generators()
{
    // Lambdas that build the same page for every text are still listed; they exercise only the
    // element-closing checks.
    static const QList<Generator> list = {
        {"scrolling status message", [](const QString& t) { return generateScrollingMessage({t}); }},
        {"link box",
         [](const QString& t) {
             // Only the first row's address carries the typed text; the caption and the second row
             // stay fixed.
             LinkBoxFields f;
             f.caption = QStringLiteral("Choose");
             f.rows = {{QStringLiteral("Home"), t}, {QStringLiteral("News"), QStringLiteral("news.htm")}};
             return generateLinkBox(f);
         }},
        {"image rollover",
         [](const QString& t) {
             // The first picture also goes into the image tag as typed.
             return generateImageRollover({QStringLiteral("imgroll7"), QStringLiteral("off.gif"), t,
                                           QStringLiteral("a.htm")});
         }},
        {"popup image",
         [](const QString&) {
             // The typed text is ignored, so the same popup page is checked for each text.
             PopupImageFields f;
             f.image = QStringLiteral("logo.gif");
             f.endWidth = QStringLiteral("100");
             return generatePopupImage(f);
         }},
        {"slide show",
         [](const QString& t) {
             // The first entry also goes into the page's markup as typed.
             return generateSlideShow({{{QStringLiteral("a.gif"), QStringLiteral("A")}, {t, t}}});
         }},
        {"changing background", [](const QString&) { return generateChangingBackground({}); }},
    };
    return list;
}

} // namespace

// Builds (label, page) pairs from every generator with every awkward text, plus every JavaScript
// snippet, then checks each script element's body with node. A language attribute that does not
// start with "javascript", including none at all, skips node but still has to close.
TEST(ScriptStringLiteral, GeneratedJavaScriptParsesWithWhateverWasTyped)
{
    // Skipped rather than failed, so the test suite still runs where node is absent.
    if (nodeProgram().isEmpty())
        GTEST_SKIP() << "node is not installed (Debian package nodejs); the generated scripts were not parsed";
    QList<std::pair<std::string, QString>> pages;
    for (const Generator& g : generators())
        for (const QString& typed : awkwardTexts())
            pages.append({std::string(g.name) + " with " + typed.toStdString(), g.page(typed)});
    for (const QString& item : javaScriptSnippetNames())
        pages.append({"snippet " + item.toStdString(),
                      generateScriptSnippet({ScriptSnippetFields::List::JavaScript, item})});
    for (const auto& [name, page] : pages) {
        for (const ScriptElement& element : scriptElements(page)) {
            // ASSERT ends the whole test at the first element that runs to the end of its page.
            ASSERT_TRUE(element.closed) << name << ": the script element runs to the end of the page";
            if (!element.language.startsWith(QLatin1String("javascript"), Qt::CaseInsensitive))
                continue;
            // The body alone goes to node, without the surrounding markup; an empty string means
            // it parsed.
            const QString errors = nodeSyntaxErrors(element.body);
            EXPECT_EQ(errors, QString()) << name << "\n" << element.body.toStdString();
        }
    }
}

// Needs no node: it checks only where the tokenizer imitation ends each script element.
TEST(ScriptStringLiteral, EveryScriptElementEndsWhereTheGeneratorEndsIt)
{
    // Independent of node: the browser's HTML tokenizer alone cut the
    // scripts short or ran them into the rest of the page.
    for (const Generator& g : generators()) {
        for (const QString& typed : awkwardTexts()) {
            const QList<ScriptElement> elements = scriptElements(g.page(typed));
            // Each generator must produce at least one script element, or the checks below would
            // pass vacuously.
            ASSERT_FALSE(elements.isEmpty()) << g.name;
            for (const ScriptElement& element : elements) {
                EXPECT_TRUE(element.closed) << g.name << " with " << typed.toStdString();
                // The body must end with the generator's own "// -->" line, so nothing typed ended
                // the element earlier or made it continue past that point.
                EXPECT_TRUE(element.body.endsWith(QStringLiteral("// -->\r\n")))
                    << g.name << " with " << typed.toStdString() << "\n" << element.body.toStdString();
            }
        }
    }
    // Random text and random background take all the awkward texts at once, as one list.
    const QStringList texts = awkwardTexts();
    for (const QString& page : {generateRandomText({texts}), generateRandomBackground({texts})}) {
        const QList<ScriptElement> elements = scriptElements(page);
        // Exactly one script element each; the body check below expects "-->" without the "//"
        // prefix.
        ASSERT_EQ(elements.size(), 1);
        EXPECT_TRUE(elements[0].closed);
        EXPECT_TRUE(elements[0].body.endsWith(QStringLiteral("-->\r\n"))) << elements[0].body.toStdString();
    }
}

// Wraps each awkward text in both quote styles, evaluates all the literals in a single node run,
// and compares every value with the text as typed.
TEST(ScriptStringLiteral, JavaScriptReadsTheTextBackAsTyped)
{
    if (nodeProgram().isEmpty())
        GTEST_SKIP() << "node is not installed (Debian package nodejs); the literals were not evaluated";
    QStringList literals;
    for (const QString& typed : awkwardTexts()) {
        // Two literals per text, double-quoted first; so literal i comes from text i / 2. For
        // example, i = 5 is the third text in single quotes.
        for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')})
            literals << quote + scriptStringBody(typed, ScriptLanguage::JavaScript, quote) + quote;
    }
    // A single program prints a JSON array of every literal's value, so one node process checks
    // them all.
    const QJsonDocument out =
        nodeOutput(QStringLiteral("process.stdout.write(JSON.stringify([") + literals.join(QLatin1Char(',')) +
                   QStringLiteral("]))"));
    ASSERT_TRUE(out.isArray()) << literals.join(QLatin1Char(',')).toStdString();
    const QJsonArray values = out.array();
    // A different count means some literal broke apart or ran into its neighbour.
    ASSERT_EQ(values.size(), literals.size());
    for (qsizetype i = 0; i < literals.size(); ++i)
        EXPECT_EQ(values[i].toString(), awkwardTexts()[i / 2]) << literals[i].toStdString();
}

// Checks VBScript literal bodies against fixed text: quotes are doubled and backslashes stay as
// typed. "</" and "<!" are split by closing the literal and joining with &, and each line break
// becomes vbCrLf, vbCr or vbLf.
TEST(ScriptStringLiteral, VBScriptDoublesQuotesAndJoinsWhatALiteralCannotHold)
{
    const struct {
        const char* typed;
        const char* body;  // between the quotes of the VBScript literal
    } cases[] = {
        {R"(Say "hi")", R"(Say ""hi"")"},
        {R"(")", R"("")"},
        {R"("")", R"("""")"},
        {R"(C:\new\ it's)", R"(C:\new\ it's)"},  // no escapes in VBScript
        {"a </script> b", R"(a <" & "/script> b)"},
        {"<!-- <Script>", R"(<" & "!-- <" & "Script>)"},
        {"<b>bold</b>", R"(<b>bold<" & "/b>)"},
        {"two\r\nlines", R"(two" & vbCrLf & "lines)"},
        {"cr\ronly\nlf", R"(cr" & vbCr & "only" & vbLf & "lf)"},
        {"plain", "plain"},
        {"", ""},
    };
    // No quote character is passed for VBScript here.
    for (const auto& c : cases)
        EXPECT_EQ(scriptStringBody(QString::fromUtf8(c.typed), ScriptLanguage::VBScript), QString::fromUtf8(c.body))
            << c.typed;

    // The same rules, seen in a generated random-text page.
    const QString page = generateRandomText({{QStringLiteral(R"(Say "hi")"), QStringLiteral("a </script> b")}});
    EXPECT_TRUE(page.contains(QStringLiteral(R"~(window.document.write("Say ""hi""")~"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(R"~(window.document.write("a <" & "/script> b")~"))) << page.toStdString();
}

TEST(ScriptStringLiteral, WhatThePagesHoldForTypedText)
{
    // Contains a quote, a backslash and an end tag, so every escape shows up in one line.
    const QString typed = QStringLiteral(R"(say "hi" \ </script>)");
    // The JavaScript form of `typed`: a quote becomes \", a backslash becomes \\, and "</" becomes
    // "<\/".
    const QString js = QStringLiteral(R"(say \"hi\" \\ <\/script>)");
    // Each case pairs a page with one whole line it must contain.
    const struct {
        const char* name;
        QString page;
        QString line;
    } cases[] = {
        {"scrolling message", generateScrollingMessage({typed}), QStringLiteral("TheMessage = \"") + js + QStringLiteral("      \"")},
        {"link box address", generateLinkBox({QStringLiteral("L"), QString(), {{QStringLiteral("x"), typed}}}),
         QStringLiteral("if(form.L.selectedIndex==1) location.href=\"") + js + QLatin1Char('"')},
        {"rollover pictures", generateImageRollover({QStringLiteral("r"), typed, typed, QString()}),
         QStringLiteral("ra.src = \"") + js + QLatin1Char('"')},
        {"random background", generateRandomBackground({{QStringLiteral("#FF\"00")}}),
         QStringLiteral(R"(window.document.bgColor = "#FF""00")")},
    };
    // Pages are split on CRLF and compared line by line, so an expected line must match exactly,
    // including the scrolling message's six trailing spaces inside its literal.
    for (const auto& c : cases)
        EXPECT_TRUE(c.page.split(QStringLiteral("\r\n")).contains(c.line)) << c.name << "\n" << c.page.toStdString();

    // Outside string literals the text stays as typed: the link box's
    // caption and options are the person's markup.
    const QString box = generateLinkBox({QStringLiteral("L"), typed, {{typed, QStringLiteral("a.htm")}}});
    // Both the caption and the row's label appear unchanged as option text.
    EXPECT_EQ(box.count(QStringLiteral("<option>") + typed + QStringLiteral("</option>")), 2);
    // The popup's name is also code: it becomes a name a script can hold.
    PopupImageFields f;
    // The apostrophe would end the single-quoted `setTimeout` argument, so it becomes '_' to give
    // "Pop_1".
    f.id = QStringLiteral("Pop'1");
    f.image = QStringLiteral("a.gif");
    f.endWidth = QStringLiteral("9");
    EXPECT_TRUE(generatePopupImage(f).contains(QStringLiteral(R"(setTimeout('Pop_1Script()',50))")));
}

// Characters a name cannot hold become '_'. A leading digit or a reserved word such as "if" gets a
// '_' prefix, while letters outside ASCII and '$' are kept. For example, "say \"hi\" </script>"
// gives "say__hi____script_": the space, quote, quote, space, '<', '/' and '>' each become one
// '_'.
TEST(ScriptIdentifier, TypedNamesBecomeNamesAScriptCanHold)
{
    const struct {
        const char* typed;
        const char* identifier;
    } cases[] = {
        {"LinkBox", "LinkBox"},
        {"my box", "my_box"},
        {"2nd", "_2nd"},
        {"a-b.c", "a_b_c"},
        {"$_ok9", "$_ok9"},
        {"caf\u00E9 \u0436", "caf\u00E9_\u0436"},
        {"say \"hi\" </script>", "say__hi____script_"},
        {"if", "_if"},
        {"", ""},
    };
    // An empty name stays empty rather than gaining a prefix.
    for (const auto& c : cases)
        EXPECT_EQ(scriptIdentifier(QString::fromUtf8(c.typed)), QString::fromUtf8(c.identifier)) << c.typed;

    // Every use of the name in a page agrees: the link box's form, list and
    // function, the popup's image id and its script.
    LinkBoxFields box;
    // "my box" becomes my_box, and each use of the name adds its own suffix, such as "Form" or
    // "Script".
    box.name = QStringLiteral("my box");
    box.rows = {{QStringLiteral("Home"), QStringLiteral("index.htm")}};
    // The row's address must still land in the first option's branch, index 1.
    const QString boxPage = generateLinkBox(box);
    for (const char* line : {"<form name=\"my_boxForm\">",
                             "<select name=\"my_box\" size=\"1\" onchange=\"my_boxScript(my_boxForm)\">",
                             "function my_boxScript(form)", "if(form.my_box.selectedIndex==1) location.href=\"index.htm\""})
        EXPECT_TRUE(boxPage.split(QStringLiteral("\r\n")).contains(QString::fromUtf8(line))) << line << "\n"
                                                                                            << boxPage.toStdString();
    PopupImageFields popup;
    // A leading digit and a space: the id and the function name must both become "_1_pop".
    popup.id = QStringLiteral("1 pop");
    popup.image = QStringLiteral("a.gif");
    popup.endWidth = QStringLiteral("9");
    const QString popupPage = generatePopupImage(popup);
    EXPECT_TRUE(popupPage.contains(QStringLiteral("id=\"_1_pop\"")));
    EXPECT_TRUE(popupPage.contains(QStringLiteral("function _1_popScript() {")));
}

// Checks with node that the scripts built around each name still parse, including the select's
// onchange attribute, which is script outside any script element.
TEST(ScriptIdentifier, GeneratedScriptsParseWithAwkwardNames)
{
    if (nodeProgram().isEmpty())
        GTEST_SKIP() << "node is not installed (Debian package nodejs); the generated scripts were not parsed";
    // Takes the first onchange attribute in the page, which is the link box's select.
    static const QRegularExpression handler(QStringLiteral(R"~(onchange="([^"]*)")~"));
    // The awkward texts, plus names that need a prefix or replaced characters, plus the empty
    // name.
    for (const QString& name : awkwardTexts() + QStringList{QStringLiteral("my box"), QStringLiteral("2nd"),
                                                            QStringLiteral("if"), QString()}) {
        LinkBoxFields box;
        box.name = name;
        box.rows = {{QStringLiteral("Home"), QStringLiteral("index.htm")}};
        PopupImageFields popup;
        popup.id = name;
        popup.image = QStringLiteral("a.gif");
        popup.endWidth = QStringLiteral("9");
        const QString boxPage = generateLinkBox(box);
        // The handler is checked as a script of its own.
        QStringList scripts{handler.match(boxPage).captured(1)};
        QStringList pages{boxPage};
        if (popup.complete())  // the popup page refuses an empty id
            pages << generatePopupImage(popup);
        for (const QString& page : pages)
            for (const ScriptElement& element : scriptElements(page))
                scripts << element.body;
        // Each script is passed to node separately, so an error points to one script.
        for (const QString& script : scripts)
            EXPECT_EQ(nodeSyntaxErrors(script), QString()) << name.toStdString() << "\n" << script.toStdString();
    }
}
