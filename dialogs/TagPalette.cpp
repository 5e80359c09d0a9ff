/*
 * Builds the palette's table once, on first use: nine categories in tab order, each holding an
 * item list made by three small factories. wrap makes an item whose text goes around the
 * selection, block makes a multi-line element written as one piece, and opens makes an item that
 * only names a window. categories() hands out the one shared table, and item() looks up a tab
 * counted from 1 and an item counted from 0 in it, so a caller can go straight from a menu
 * position to its entry.
 */
#include "dialogs/TagPalette.h"

namespace TagPalette {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// closing defaults to empty, which is how one-tag items such as "<input />" and the empty-pair
// frame items are made.
Item wrap(const char* caption, const char* opening, const char* closing = "")
{
    return {QString::fromUtf8(caption), Action::Wrap, QString::fromUtf8(opening), QString::fromUtf8(closing),
            Window::None};
}

// An opening line, `emptyLines` empty lines and a closing line.
Item block(const char* caption, const char* opening, int emptyLines, const char* closing)
{
    // The loop runs emptyLines + 1 times: one line end finishes the opening line, and one more
    // follows each empty line. block("<form>", "<form>", 2, "</form>") gives "<form>", two empty
    // lines, then "</form>". With 0, the two lines touch, as "<dt></dt>" then "<dd></dd>".
    QString text = QString::fromUtf8(opening);
    for (int i = 0; i <= emptyLines; ++i)
        text += CrLf;
    text += QString::fromUtf8(closing);
    return {QString::fromUtf8(caption), Action::Block, text, QString(), Window::None};
}

Item opens(const char* caption, Window window)
{
    // Dialog items leave opening and closing empty; only the window is read.
    return {QString::fromUtf8(caption), Action::Dialog, QString(), QString(), window};
}

QList<Category> build()
{
    using W = Window;
    // The order of the appends is the tab order. "Non-Coding Tools" is tab 1 and "Style Sheets"
    // tab 9, matching TabCount.
    QList<Category> c;
    c.append({QStringLiteral("Non-Coding Tools"), QStringLiteral("Non Coding Tools"),
              QStringLiteral("popNonCodingTools"),
              {opens("Quickstart", W::NewPageWizard), opens("Anchor", W::LinkDialog),
               opens("Frame Builder", W::FrameBuilder), opens("Image", W::ImageDialog),
               opens("List Builder", W::ListBuilder), opens("Marquee", W::MarqueeDialog),
               opens("Paragraph Builder", W::ParagraphBuilder), opens("Special Effects", W::SpecialEffects),
               opens("Table Builder", W::TableBuilder)}});
    c.append({QStringLiteral("Fonts"), QStringLiteral("Fonts"), QStringLiteral("popFont"),
              {opens("Paragraph Builder", W::ParagraphBuilder), opens("Font", W::FontDialog),
               wrap("<b>", "<b>", "</b>"), wrap("<i>", "<i>", "</i>"), wrap("<u>", "<u>", "</u>"),
               wrap("<big>", "<big>", "</big>"), wrap("<small>", "<small>", "</small>"),
               wrap("<h1>", "<h1>", "</h1>"), wrap("<h2>", "<h2>", "</h2>"), wrap("<h3>", "<h3>", "</h3>")}});
    c.append({QStringLiteral("Forms"), QStringLiteral("Forms"), QStringLiteral("popForms"),
              {opens("Form Wizard", W::FormBuilder), opens("AutoForm", W::AutomaticFormBuilder),
               opens("Form Input", W::FormFieldBuilder), opens("Search Engines", W::SearchBoxes),
               block("<form>", "<form>", 2, "</form>"), wrap("<input />", "<input />")}});
    // "<frameset>" and "<iframe>" write empty pairs in place of the selection;
    // "<noframe>" writes the element by its real name.
    c.append({QStringLiteral("Frames"), QStringLiteral("Frames"), QStringLiteral("popFrames"),
              {opens("Frame Builder", W::FrameBuilder), opens("Floating Frame", W::FloatingFrameDialog),
               wrap("<frameset>", "<frameset></frameset>"), wrap("<frame />", "<frame />"),
               wrap("<noframe>", "<noframes>", "</noframes>"), wrap("<iframe>", "<iframe></iframe>")}});
    c.append({QStringLiteral("Graphics and Sound"), QStringLiteral("Graphics and Sound"),
              QStringLiteral("popGraphicsSound"),
              {opens("Image", W::ImageDialog), opens("Marquee", W::MarqueeDialog), opens("Sound", W::SoundDialog),
               opens("Special Effects", W::SpecialEffects), opens("Image Map Builder", W::ImageMapBuilder),
               opens("VRML Zoredar", W::VrmlSiteMap), block("<map>", "<map name=\"\">", 1, "</map>")}});
    c.append({QStringLiteral("Lists"), QStringLiteral("Lists"), QStringLiteral("popLists"),
              {opens("List Builder", W::ListBuilder), block("<dir>", "<dir>", 1, "</dir>"),
               block("<dl>", "<dl>", 1, "</dl>"), block("<menu>", "<menu>", 1, "</menu>"),
               block("<ol>", "<ol>", 1, "</ol>"), block("<ul>", "<ul>", 1, "</ul>"), wrap("<li>", "<li>", "</li>"),
               block("<dt> && <dd>", "<dt></dt>", 0, "<dd></dd>")}});
    c.append({QStringLiteral("Tables"), QStringLiteral("Tables"), QStringLiteral("popTables"),
              {opens("Table Builder", W::TableBuilder), block("<table>", "<table>", 1, "</table>"),
               block("<tr>", "<tr>", 1, "</tr>"), wrap("<td>", "<td>", "</td>"), wrap("<th>", "<th>", "</th>"),
               block("<thead>", "<thead>", 1, "</thead>"), block("<tfoot>", "<tfoot>", 1, "</tfoot>"),
               block("<tbody>", "<tbody>", 1, "</tbody>")}});
    // Tab and popup captions need not match: this tab reads "Scripts" while its popup is
    // "Scripting".
    c.append({QStringLiteral("Scripts"), QStringLiteral("Scripting"), QStringLiteral("popScripting"),
              {opens("Script Tags", W::ScriptElementDialog), opens("In-tag Scripts", W::InTagEventScript),
               opens("Scripting Tools", W::ScriptWizard), opens("Object Tags", W::ObjectTagBuilder),
               opens("Java Applet", W::AppletDialog), opens("Parameter Tags", W::ParameterDialog),
               opens("ASP", W::ServerScriptSnippets)}});
    c.append({QStringLiteral("Style Sheets"), QStringLiteral("Style Sheets"), QStringLiteral("popStyle"),
              {opens("Style Sheet", W::StyleSheetFull), opens("In-line Style Sheet", W::StyleSheetInline),
               opens("In-tag Style", W::StyleSheetInTag)}});
    return c;
}

} // namespace

const QList<Category>& categories()
{
    // A function-local static is built on the first call, only once even if threads call together,
    // and lives until the program ends. The reference returned here and the pointers item() gives
    // out therefore stay valid.
    static const QList<Category> all = build();
    return all;
}

const Item* item(int tab, int index)
{
    const QList<Category>& all = categories();
    // tab is counted from 1, so both 0 and 10 give nullptr. item(2, 2) is the Fonts tab's "<b>"
    // wrap, after Paragraph Builder and Font.
    if (tab < 1 || tab > all.size())
        return nullptr;
    const QList<Item>& items = all[tab - 1].items;
    if (index < 0 || index >= items.size())
        return nullptr;
    return &items[index];
}

} // namespace TagPalette
