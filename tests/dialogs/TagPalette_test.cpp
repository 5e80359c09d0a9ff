// The palette's categories and the windows its items open.
#include "dialogs/TagPalette.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using TagPalette::Action;
using TagPalette::Window;

// Checks each tab in index order from 0 to TabCount - 1: the tab caption, the caption and object
// name of its popup menu, and how many items it holds. A menu caption can differ from its tab
// caption, as with Scripts and Scripting.
TEST(TagPaletteTable, TabsAndTheirPopupsInOrder)
{
    struct Case { const char* tab; const char* menu; const char* name; int items; };
    const Case cases[] = {
        {"Non-Coding Tools", "Non Coding Tools", "popNonCodingTools", 9},
        {"Fonts", "Fonts", "popFont", 10},
        {"Forms", "Forms", "popForms", 6},
        {"Frames", "Frames", "popFrames", 6},
        {"Graphics and Sound", "Graphics and Sound", "popGraphicsSound", 7},
        {"Lists", "Lists", "popLists", 8},
        {"Tables", "Tables", "popTables", 8},
        {"Scripts", "Scripting", "popScripting", 7},
        {"Style Sheets", "Style Sheets", "popStyle", 3},
    };
    const auto& categories = TagPalette::categories();
    // The loop reads categories by index t up to TabCount, so the sizes must agree before it runs.
    // The cases array holds nine rows.
    ASSERT_EQ(categories.size(), TagPalette::TabCount);
    for (int t = 0; t < TagPalette::TabCount; ++t) {
        SCOPED_TRACE(cases[t].tab);
        EXPECT_EQ(categories[t].tabCaption, QString::fromUtf8(cases[t].tab));
        EXPECT_EQ(categories[t].menuCaption, QString::fromUtf8(cases[t].menu));
        EXPECT_EQ(categories[t].menuName, QString::fromUtf8(cases[t].name));
        EXPECT_EQ(categories[t].items.size(), cases[t].items);
    }
}

// Lists every item whose action is Dialog, by tab and item index, with its caption and the window
// it opens. Here the tab argument of TagPalette::item starts at 1, so tab 1 is Non-Coding Tools,
// while item indexes start at 0.
TEST(TagPaletteTable, DialogItemsOpenTheirWindows)
{
    struct Case { int tab; int index; const char* caption; Window window; };
    const Case cases[] = {
        {1, 0, "Quickstart", Window::NewPageWizard},
        {1, 1, "Anchor", Window::LinkDialog},
        {1, 2, "Frame Builder", Window::FrameBuilder},
        {1, 3, "Image", Window::ImageDialog},
        {1, 4, "List Builder", Window::ListBuilder},
        {1, 5, "Marquee", Window::MarqueeDialog},
        {1, 6, "Paragraph Builder", Window::ParagraphBuilder},
        {1, 7, "Special Effects", Window::SpecialEffects},
        {1, 8, "Table Builder", Window::TableBuilder},
        {2, 0, "Paragraph Builder", Window::ParagraphBuilder},
        {2, 1, "Font", Window::FontDialog},
        {3, 0, "Form Wizard", Window::FormBuilder},
        {3, 1, "AutoForm", Window::AutomaticFormBuilder},
        {3, 2, "Form Input", Window::FormFieldBuilder},
        {3, 3, "Search Engines", Window::SearchBoxes},
        {4, 0, "Frame Builder", Window::FrameBuilder},
        {4, 1, "Floating Frame", Window::FloatingFrameDialog},
        {5, 0, "Image", Window::ImageDialog},
        {5, 1, "Marquee", Window::MarqueeDialog},
        {5, 2, "Sound", Window::SoundDialog},
        {5, 3, "Special Effects", Window::SpecialEffects},
        {5, 4, "Image Map Builder", Window::ImageMapBuilder},
        {5, 5, "VRML Zoredar", Window::VrmlSiteMap},
        {6, 0, "List Builder", Window::ListBuilder},
        {7, 0, "Table Builder", Window::TableBuilder},
        {8, 0, "Script Tags", Window::ScriptElementDialog},
        {8, 1, "In-tag Scripts", Window::InTagEventScript},
        {8, 2, "Scripting Tools", Window::ScriptWizard},
        {8, 3, "Object Tags", Window::ObjectTagBuilder},
        {8, 4, "Java Applet", Window::AppletDialog},
        {8, 5, "Parameter Tags", Window::ParameterDialog},
        {8, 6, "ASP", Window::ServerScriptSnippets},
        {9, 0, "Style Sheet", Window::StyleSheetFull},
        {9, 1, "In-line Style Sheet", Window::StyleSheetInline},
        {9, 2, "In-tag Style", Window::StyleSheetInTag},
    };
    // Counts Dialog items over the whole table. Each case below asserts Dialog at a different
    // place, so equal counts mean no Dialog item is missing from cases.
    int dialogItems = 0;
    for (const auto& category : TagPalette::categories())
        for (const auto& item : category.items)
            dialogItems += item.action == Action::Dialog;
    EXPECT_EQ(dialogItems, int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // ASSERT_NE ends the case before a null item could be dereferenced.
        const TagPalette::Item* item = TagPalette::item(c.tab, c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(item->action, Action::Dialog);
        EXPECT_EQ(item->window, c.window);
    }
}

// Positions outside the table give nullptr. Tabs 0, 10 and -1 fall outside tabs 1 to 9. Each other
// pair sits just outside its tab, for example {1, 9} against Non-Coding Tools' nine items at 0 to
// 8, and {9, 3} against Style Sheets' three.
TEST(TagPaletteTable, PlacesOutsideTheTableHaveNoItem)
{
    const std::pair<int, int> outside[] = {{0, 0}, {10, 0}, {-1, 0}, {1, -1}, {1, 9}, {2, 10}, {9, 3}, {6, 8}};
    for (const auto& [tab, index] : outside)
        EXPECT_EQ(TagPalette::item(tab, index), nullptr) << tab << "," << index;
    // The last item of the last tab is still found, so the nulls above do not come from an item()
    // that always fails.
    EXPECT_NE(TagPalette::item(9, 2), nullptr);
}
