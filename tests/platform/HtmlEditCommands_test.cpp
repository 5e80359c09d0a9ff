// How the visual editor's numbered commands become editing commands of the
// page, and how their values are kept from breaking out of the script.
#include "platform/HtmlEditSurface.h"

#include <gtest/gtest.h>

namespace {

using platform::EditCall;
using platform::HtmlEditSurface;

// An ask that records its prompts and answers from a list.
struct Asker {
    // Answers are handed out front first, one per call; once the list is empty the ask returns a
    // null QString, which these tests treat as a cancelled prompt.
    QStringList answers;
    QStringList prompts;
    QStringList proposals;
    // The returned function captures this, so it must not outlive the Asker; each call records the
    // prompt and the proposed value before answering, which lets a test check both whether it
    // asked and what it offered.
    std::function<QString(const QString&, const QString&)> fn()
    {
        return [this](const QString& prompt, const QString& proposal) {
            prompts << prompt;
            proposals << proposal;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

TEST(HtmlEditCommands, EachIdentifierReachesItsCommand)
{
    struct Case {
        int id;
        QVariant arg;
        EditCall::Kind kind;
        const char* command;
        // A null value means the call must have hasValue false; otherwise both hasValue and the
        // exact value text are checked.
        const char* value;  // nullptr: none
    };
    // Font sizes 1 and 7 are the accepted bounds; the size arrives as a qint32 and comes back as
    // decimal text. Cut, Copy and Paste are not scripted: each comes back as its own kind with an
    // empty command.
    const Case cases[] = {
        {HtmlEditSurface::Bold, {}, EditCall::Kind::Script, "bold", nullptr},
        {HtmlEditSurface::Italic, {}, EditCall::Kind::Script, "italic", nullptr},
        {HtmlEditSurface::Underline, {}, EditCall::Kind::Script, "underline", nullptr},
        {HtmlEditSurface::JustifyLeft, {}, EditCall::Kind::Script, "justifyLeft", nullptr},
        {HtmlEditSurface::JustifyCenter, {}, EditCall::Kind::Script, "justifyCenter", nullptr},
        {HtmlEditSurface::JustifyRight, {}, EditCall::Kind::Script, "justifyRight", nullptr},
        {HtmlEditSurface::OrderedList, {}, EditCall::Kind::Script, "insertOrderedList", nullptr},
        {HtmlEditSurface::UnorderedList, {}, EditCall::Kind::Script, "insertUnorderedList", nullptr},
        {HtmlEditSurface::Delete, {}, EditCall::Kind::Script, "delete", nullptr},
        {HtmlEditSurface::ForeColor, QStringLiteral("#FF0000"), EditCall::Kind::Script, "foreColor", "#FF0000"},
        {HtmlEditSurface::FontName, QStringLiteral("Arial"), EditCall::Kind::Script, "fontName", "Arial"},
        {HtmlEditSurface::FontSize, qint32(1), EditCall::Kind::Script, "fontSize", "1"},
        {HtmlEditSurface::FontSize, qint32(7), EditCall::Kind::Script, "fontSize", "7"},
        {HtmlEditSurface::Hyperlink, QStringLiteral("a.htm"), EditCall::Kind::Script, "createLink", "a.htm"},
        {HtmlEditSurface::Image, QStringLiteral("p.gif"), EditCall::Kind::Script, "insertImage", "p.gif"},
        {HtmlEditSurface::Cut, {}, EditCall::Kind::Cut, "", nullptr},
        {HtmlEditSurface::Copy, {}, EditCall::Kind::Copy, "", nullptr},
        {HtmlEditSurface::Paste, {}, EditCall::Kind::Paste, "", nullptr},
    };
    for (const Case& c : cases) {
        Asker asker;
        // OptionDontPrompt is passed for every case, so Hyperlink and Image, which are given their
        // address here, must reach their command without calling the ask, as the last check
        // confirms.
        const auto call = platform::editCallFor(c.id, HtmlEditSurface::OptionDontPrompt, c.arg, asker.fn());
        // ASSERT ends this test on an empty result, so the dereferences after it never run on a
        // call that was not made.
        ASSERT_TRUE(call) << c.id;
        EXPECT_EQ(call->kind, c.kind) << c.id;
        EXPECT_EQ(call->command, QString::fromLatin1(c.command)) << c.id;
        EXPECT_EQ(call->hasValue, c.value != nullptr) << c.id;
        if (c.value) {
            EXPECT_EQ(call->value, QString::fromLatin1(c.value)) << c.id;
        }
        EXPECT_TRUE(asker.prompts.isEmpty()) << c.id;
    }
}

TEST(HtmlEditCommands, ValuesThatCannotBeUsedApplyNothing)
{
    struct Case {
        const char* name;
        int id;
        int option;
        QVariant arg;
    };
    // An empty result means nothing is applied: an id outside the known set, a size outside 1 to 7
    // or not a number, a colour or font name left out, and a link or picture whose prompt is not
    // allowed or gets no answer.
    const Case cases[] = {
        {"unknown identifier", 4999, HtmlEditSurface::OptionDontPrompt, {}},
        {"size below 1", HtmlEditSurface::FontSize, HtmlEditSurface::OptionDontPrompt, qint32(0)},
        {"size above 7", HtmlEditSurface::FontSize, HtmlEditSurface::OptionDontPrompt, qint32(8)},
        {"size not a number", HtmlEditSurface::FontSize, HtmlEditSurface::OptionDontPrompt, QStringLiteral("big")},
        {"colour left out, no prompt", HtmlEditSurface::ForeColor, HtmlEditSurface::OptionDontPrompt, {}},
        {"font name left out by default", HtmlEditSurface::FontName, HtmlEditSurface::OptionDefault, {}},
        {"link without address, no prompt", HtmlEditSurface::Hyperlink, HtmlEditSurface::OptionDontPrompt, {}},
        {"link prompt cancelled", HtmlEditSurface::Hyperlink, HtmlEditSurface::OptionDefault, {}},
        {"picture prompt cancelled", HtmlEditSurface::Image, HtmlEditSurface::OptionPrompt, {}},
    };
    for (const Case& c : cases) {
        Asker asker;  // answers nothing: a cancelled prompt
        EXPECT_FALSE(platform::editCallFor(c.id, c.option, c.arg, asker.fn())) << c.name;
    }
}

TEST(HtmlEditCommands, LinksAndPicturesAskUnlessToldNotTo)
{
    Asker asker;
    // The two answers are used in order: the link's prompt gets the first, the picture's prompt
    // the second.
    asker.answers = {QStringLiteral("page.htm"), QStringLiteral("pic.gif")};
    // With OptionDefault and no address given, Hyperlink asks, and its proposal is a null QString,
    // the first entry in proposals.
    const auto link = platform::editCallFor(HtmlEditSurface::Hyperlink, HtmlEditSurface::OptionDefault, {}, asker.fn());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->value, "page.htm");
    // A given address is the proposal the user may change.
    const auto picture = platform::editCallFor(HtmlEditSurface::Image, HtmlEditSurface::OptionPrompt,
                                               QStringLiteral("old.gif"), asker.fn());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->value, "pic.gif");
    // Proposals hold what was offered: nothing for the link, and the given "old.gif" for the
    // picture, whose answer "pic.gif" replaces it.
    EXPECT_EQ(asker.proposals, (QStringList{QString(), QStringLiteral("old.gif")}));
    EXPECT_EQ(asker.prompts.size(), 2);
}

TEST(HtmlEditCommands, ValuesStayInsideTheirScriptString)
{
    EditCall call;
    call.command = QStringLiteral("fontName");
    // The value holds a double quote, a backslash, a closing script tag, a newline and U+2028,
    // each of which could end the string literal or the script around it.
    call.value = QStringLiteral("A\" ); alert(1); (\"\\</script>\n\u2028");
    call.hasValue = true;
    const QString script = platform::editScript(call);
    EXPECT_EQ(script, "document.execCommand(\"fontName\", false, "
                      "\"A\\u0022 ); alert(1); (\\u0022\\u005c\\u003c/script>\\u000a\\u2028\")");

    call.command = QStringLiteral("bold");
    call.hasValue = false;
    // Without a value the third argument is the literal null, and the value text, which still
    // holds the old string here, is not used.
    EXPECT_EQ(platform::editScript(call), "document.execCommand(\"bold\", false, null)");
}

} // namespace
