/*
 * Holds the toolbar's fixed button table and the lists of desktop programs that stand in for
 * system tools and file search. The table is built once, on first call, and returned by reference.
 * Every function returns fixed data and keeps no state.
 */
#include "shell/Toolbar.h"

namespace toolbar {

const std::array<Button, 16>& buttons()
{
    // Position i holds the button with index i + 1. Slot 8 is the separator, with empty texts and
    // needsDocument false. Only save, save as, close, print, colour coding and the three previews
    // need an open document.
    static const std::array<Button, 16> table = {{
        {1, QLatin1String("Create a new document"), QLatin1String("N"), false},
        {2, QLatin1String("Open an existing document"), QLatin1String("O"), false},
        {3, QLatin1String("Save the document"), QLatin1String("S"), true},
        {4, QLatin1String("Save the document with a new filename"), QLatin1String("SA"), true},
        {5, QLatin1String("Close the document"), QLatin1String("X"), true},
        {6, QLatin1String("Print the document"), QLatin1String("P"), true},
        {7, QLatin1String("Color code the document"), QLatin1String("C"), true},
        {SeparatorIndex, QLatin1String(""), QLatin1String(""), false},
        {9, QLatin1String("Retrieve files from other directories"), QLatin1String("R"), false},
        {10, QLatin1String("Transfer files to a server (FTP)"), QLatin1String("FTP"), false},
        {11, QLatin1String("Manage your appointments and contacts"), QLatin1String("PIM"), false},
        {12, QLatin1String("View all the fonts installed on the system"), QLatin1String("F"), false},
        {13, QLatin1String("Open the thumbnail browser"), QLatin1String("T"), false},
        {14, QLatin1String("Preview your document in external browser 1"), QLatin1String("B1"), true},
        {15, QLatin1String("Preview your document in external browser 2"), QLatin1String("B2"), true},
        {16, QLatin1String("Preview your document in external browser 3"), QLatin1String("B3"), true},
    }};
    return table;
}

// Maps 14 to 1, 15 to 2 and 16 to 3; any other index, such as 13 or 17, gives 0.
int browserNumber(int index) { return index >= 14 && index <= 16 ? index - 13 : 0; }

QStringList systemToolPrograms(int index)
{
    // Index 0 stands for the calculator, 1 for the character map and 2 for the clipboard viewer.
    // Each list names candidates in the order given, and any other index gives an empty list.
    switch (index) {
    case 0:
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
                QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
    case 1:
        return {QStringLiteral("gnome-characters"), QStringLiteral("gucharmap"), QStringLiteral("kcharselect")};
    case 2:
        return {QStringLiteral("copyq"), QStringLiteral("klipper"), QStringLiteral("xclipboard")};
    default:
        return {};
    }
}

QStringList fileSearchPrograms()
{
    // Candidate programs in a fixed order; nothing here checks which are installed.
    return {QStringLiteral("catfish"), QStringLiteral("kfind"), QStringLiteral("gnome-search-tool"),
            QStringLiteral("searchmonkey")};
}

} // namespace toolbar
