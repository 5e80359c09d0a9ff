/*
 * Holds the fixed list of tips, maps a random number to a tip index, and converts the stored
 * show-at-startup flag to and from the dialog's check box.
 */
#include "shell/Tips.h"

#include <cmath>

namespace tips {

const QStringList& allTips()
{
    // The function-local static is built once, on first call, and lives for the rest of the
    // program. That is why the returned reference stays valid.
    static const QStringList list{
        QStringLiteral("The Table Builder supports WYSIWYG cell sizing."),
        QStringLiteral("Several pre-made Javascripts and VBScripts are available to help enhance your website."),
        QStringLiteral("HTML generated graphics are available through \"Special Effects\""),
        QStringLiteral("You can use the Image Map Editor to create context sensitive images."),
        QStringLiteral("Lorvane XI supports external, header, and inline style sheets."),
        QStringLiteral("Lorvane XI can convert both text files and table files to XHTML."),
        QStringLiteral("The Frame Builder allows you to draw out your own frames."),
        QStringLiteral("VRML Site maps can be generated with the VRML Builder."),
        QStringLiteral("Microsoft Visual Filters are supported through the Image tool."),
        // The preview runs on the built-in browser here, not on a browser
        // only one platform has.
        QStringLiteral("The built-in browser is used as the main preview window."),
        QStringLiteral("Lorvane XI constructs its XHTML tree references straight from the XML DTDs."),
        QStringLiteral("Lorvane XI has a new and improved color coding engine."),
        QStringLiteral("Tree References included with Lorvane X++ include all three DTDs for XHTML as well as Open "
                       "eBook, SVG 1.0, and SMIL 1.0."),
        QStringLiteral("The editing and preview panes can be divided horizontally or vertically, and both are "
                       "resizable.  (built-in browser)"),
        QStringLiteral("You can select transitional, strict, or frameset references for XHTML 1.0 from the Settings "
                       "box."),
        QStringLiteral("Right-clicking on an XML-based language in the tree reference will activate the popup "
                       "tag/attribute box for that language."),
    };
    return list;
}

int tipIndex(double r, int n)
{
    if (n <= 0)
        return -1;
    // Zero, negatives and NaN all land here, since every comparison with NaN is false.
    if (!(r > 0))   // also NaN
        return 0;
    // For r 0.99 and n 16, floor(15.84) is 15. An r of 1 or more, including infinity, gives at
    // least n and is capped to n-1.
    const double i = std::floor(r * n);
    return i >= n ? n - 1 : int(i);
}

// The comparisons are exact and case-sensitive. A flag such as "No" or "YES" ticks the check box
// but does not show the dialog at startup.
bool showsAtStartup(const QString& storedFlag) { return storedFlag == QLatin1String("yes"); }
bool checkBoxTicked(const QString& storedFlag) { return storedFlag != QLatin1String("no"); }
QString flagFor(bool ticked) { return ticked ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace tips
