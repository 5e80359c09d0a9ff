/*
 * Supplies the style builder's fixed catalogue of CSS properties: the property names, the category
 * headings, each property's category and the values offered for each. Every query is keyed by a
 * property's index in propertyNames. The index ranges marked there, the ranges in categoryOf and
 * the cases in valuesOffered must therefore change together when a property is added or moved.
 * Value lists are built fresh on each call from small helpers, and the colour names come from the
 * shared picker list.
 */
#include "builders/StyleCatalogue.h"

#include "dialogs/DialogPickers.h"

namespace StyleCatalogue {

namespace {

QStringList steps(int from, int to, int step, const char* unit, QStringList head = {})
{
    // Inclusive of `to`, appended after `head`. Example: steps(8, 24, 2, "pt") gives 8pt, 10pt and
    // so on up to 24pt, nine values.
    for (int v = from; v <= to; v += step)
        head << QString::number(v) + QLatin1String(unit);
    return head;
}

QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromLatin1(s);
    return out;
}

QStringList borderStyles()
{
    return list({"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"});
}
QStringList borderWidths() { return list({"medium", "thin", "thick"}); }
// 2pt to 24pt in steps of 2, after any head such as "normal".
QStringList pointSteps(QStringList head = {}) { return steps(2, 24, 2, "pt", std::move(head)); }
// The pixel steps skip 6px.
QStringList pixelSteps(QStringList head = {})
{
    return head + list({"2px", "4px", "8px", "10px", "12px", "14px", "16px", "18px", "20px", "22px", "24px"});
}
QStringList pageBreaks() { return list({"auto", "always", "left", "right"}); }

} // namespace

const QStringList& propertyNames()
{
    // Positions in this list are the property numbers used by categoryOf, valuesOffered and
    // colorButtonProperties.
    static const QStringList names = list({
        "font-family", "font-size", "font-style", "font-variant", "font-weight", "line-height",
        "letter-spacing", "text-align", "text-decoration", "text-indent", "text-transform",
        "vertical-align",                                                            // 0-11
        "background-attachment", "background-color", "background-image", "background-position",
        "background-repeat", "color",                                                // 12-17
        "border-bottom-color", "border-bottom-style", "border-bottom-width", "border-collapse",
        "border-color", "border-left-color", "border-left-style", "border-left-width",
        "border-right-color", "border-right-style", "border-right-width", "border-style",
        "border-top-color", "border-top-style", "border-top-width", "border-width", "clear",
        "direction", "float", "margin-bottom", "margin-left", "margin-right", "margin-top",
        "padding-bottom", "padding-left", "padding-right", "padding-top", "table-layout",  // 18-45
        "display", "list-style-image", "list-style-position", "list-style-type",     // 46-49
        "clip", "height", "left", "overflow", "position", "top", "visibility", "width",
        "z-index",                                                                   // 50-58
        "page-break-after", "page-break-before",                                     // 59-60
        "cursor",                                                                    // 61
    });
    return names;
}

const QStringList& categoryNames()
{
    // Indexed by categoryOf's result, 0 to 5.
    static const QStringList names = list({"Font and Text Properties", "Color and Background Properties",
                                           "Layout Properties", "Classification Properties",
                                           "Positioning Properties", "Printing Properties"});
    return names;
}

int categoryOf(int property)
{
    if (property <= 11)
        return 0;
    if (property <= 17)
        return 1;
    // cursor is last in the name list but is filed under Layout. Any number below 0 falls in the
    // first category, and any number above 61 falls in Printing.
    if (property <= 45 || property == 61)
        return 2;
    if (property <= 49)
        return 3;
    if (property <= 58)
        return 4;
    return 5;
}

QStringList valuesOffered(int property)
{
    // Fetched for every property, though only the colour cases use it.
    const QStringList colours = dialogs::colorNames();
    switch (property) {
    // font-size offers point sizes first, then the size keywords.
    case 1: return steps(8, 24, 2, "pt") + list({"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"});
    case 2: return list({"normal", "italic", "oblique"});
    case 3: return list({"normal", "small-caps"});
    // The keywords come first, then 100 to 900 with no unit.
    case 4: return steps(100, 900, 100, "", list({"normal", "bold", "bolder", "lighter"}));
    case 5:
    case 6: return pointSteps(list({"normal"}));
    case 7: return list({"left", "right", "center", "justify"});
    case 8: return list({"none", "underline", "overline", "line-through", "blink"});
    case 9: return pointSteps();
    case 10: return list({"none", "capitalize", "uppercase", "lowercase"});
    case 11: return list({"baseline", "sub", "super", "top", "middle", "bottom", "text-top", "text-bottom"});
    case 12: return list({"scroll", "fixed"});
    // background-color puts transparent ahead of the colour names.
    case 13: return list({"transparent"}) + colours;
    case 14: return list({"none"});
    case 15:
        return list({"top left", "top center", "top right", "center left", "center center", "center right",
                     "bottom left", "bottom center", "bottom right"});
    case 16: return list({"repeat", "no-repeat", "repeat-x", "repeat-y"});
    case 17:
    case 18:
    case 22:
    case 23:
    case 26:
    case 30: return colours;
    case 19:
    case 24:
    case 27:
    case 29:
    case 31: return borderStyles();
    case 20:
    case 25:
    case 28:
    case 32:
    case 33: return borderWidths();
    case 21: return list({"separate", "collapse"});
    case 34: return list({"none", "left", "right", "both"});
    case 35: return list({"ltr", "rtl", "inherit"});
    case 36: return list({"none", "left", "right"});
    case 37:
    case 38:
    case 39:
    // The margins offer auto before the pixel steps; the paddings below offer the steps alone.
    case 40: return pixelSteps(list({"auto"}));
    case 41:
    case 42:
    case 43:
    case 44: return pixelSteps();
    case 45: return list({"auto", "fixed"});
    case 46: return list({"block", "none", "inline", "list-item"});
    case 47: return list({"none"});
    case 48: return list({"outside", "inside"});
    case 49:
        return list({"disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha",
                     "upper-alpha", "none"});
    case 50: return list({"auto", "rect(top right bottom left)"});
    case 51:
    // height and width offer auto, then 50px to 500px by 50; left and top below offer auto, then
    // 10px to 50px by 10.
    case 57: return steps(50, 500, 50, "px", list({"auto"}));
    case 52:
    case 55: return steps(10, 50, 10, "px", list({"auto"}));
    case 53: return list({"visible", "scroll", "hidden", "auto"});
    case 54: return list({"static", "absolute", "relative"});
    case 56: return list({"inherit", "visible", "hidden"});
    case 58: return list({"auto"});
    case 59:
    case 60: return pageBreaks();
    case 61:
        return list({"auto", "crosshair", "default", "hand", "move", "e-resize", "ne-resize", "nw-resize",
                     "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize", "text", "wait", "help"});
    // font-family (0) and any number outside 1 to 61 offer no values.
    default: return {};
    }
}

const QList<int>& colorButtonProperties()
{
    // The properties whose offered values are the colour names: the four border side colours,
    // border-color, background-color and color.
    static const QList<int> properties{18, 22, 23, 26, 30, 13, 17};
    return properties;
}

} // namespace StyleCatalogue
