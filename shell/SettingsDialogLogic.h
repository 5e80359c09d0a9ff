#pragma once
// What the settings dialog computes, apart from its window: the values its
// pages show, loaded from the store and the main window's live state; the two
// checks OK makes; storing every preference in its stored form; the live
// values OK hands to the main window; and the purge.
#include "seams/TagColors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace settingsdialog {

// The SmartColor page's swatches, in the order they are shown.
inline constexpr quint32 TagColors::*ColorSwatches[6] = {
    &TagColors::tableTags,          &TagColors::frameTags,     &TagColors::linkTags,
    &TagColors::commentsAndScripts, &TagColors::serverScripts, &TagColors::otherTags,
};

// The dialog's values, one member per control, grouped by page.
struct SettingsValues {
    // Editor Settings
    QString fontSize;               // fontSizeCombo: text as shown or typed
    QString fontName;               // fontNameCombo
    quint32 foreColor = 0;          // foreColorButton
    quint32 backColor = 16777215;   // backColorButton
    bool wordWrap = false;          // wordWrapCheck
    bool autoTab = true;            // autoTabCheck
    bool popupTag = true;           // popupListCheck

    // SmartColor: colorSwatches, in the order of ColorSwatches.
    TagColors colors;
    bool aspBold = true;            // boldServerTagsCheck
    bool colorCodingOff = false;    // disableColorCodingCheck

    // File Types
    QStringList imageTypes;         // imageTypesList
    QStringList documentTypes;      // documentTypesList

    // Customizations: row r is custom button r + 1.
    std::array<QString, 6> captions;
    std::array<QString, 6> texts;
    QStringList customList;         // customItemsList

    // FTP
    QString ftpUrl, ftpUserName, ftpPassword;

    // XML Helpers
    bool xmlQuotes = false, xmlSlash = true, xmlCase = true;
    bool xmlEndTag = true, xmlEndTagHighlight = true, xmlEndTagWhiteSpace = true;

    // Document Type Definitions
    int xhtml = 0;                  // xhtmlRadios: 0 Transitional, 1 Strict, 2 Frameset
    bool smil = true, svg = false, openBook = true, wml = false, x3d = false, schema = false;

    // Preview Settings
    std::array<QString, 3> browsers;
    QString refreshRate;            // refreshRateEdit, as typed
    bool vertical = false;          // verticalSplitRadio, else horizontalSplitRadio
    QString editPercent;            // editingPercentEdit, as typed

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// What the main window holds live: loaded into the dialog, replaced by OK.
struct LivePreferences {
    TagColors colors;
    int16_t xmlQuotes = 0, xmlEmptySlash = 1, xmlCase = 1;
    int16_t xmlEndTags = 1, xmlEndTagsHighlight = 1, xmlEndTagsWhiteSpace = 1;
    int16_t refreshRate = 7;
    QString fontSizeText = QStringLiteral("8.5");
    QString fontNameText = QStringLiteral("Courier New");
    QStringList imageTypes;         // imageFileTypes
    QString docTypes;               // getDocTypes: joined with a tab
    std::array<QString, 6> captions; // custom bar tabs 2 to 7

    friend bool operator==(const LivePreferences&, const LivePreferences&) = default;
};

// The live state the dialog shows next to the stored preferences.
struct LiveState {
    LivePreferences live;
    QStringList screenFonts;                  // screenFontList
    std::optional<double> selectionFontSize;  // the active document's selection
    std::optional<QString> selectionFontName;
};

// The dialog's values as a fresh opening shows them: the stored preferences,
// and the lists, captions, refresh rate and font from the live state. A
// selection that mixes sizes or fonts shows the editor font the main window
// holds.
SettingsValues loadSettings(const LiveState& state);

// An extension typed on the File Types page as it is listed: blanks trimmed,
// a "." put in front when missing; "" when nothing is left to add.
QString listedExtension(const QString& typed);

// The message that refuses OK, or nothing when both checked fields are good:
// the refresh rate a number from 1 to 30, the edit percent from 0 to 100.
std::optional<QString> refusal(const SettingsValues& v);

// A font size the editor can use: a number of points from 1 to 1638.
std::optional<double> usableFontSize(const QString& text);

// Stores every preference of the dialog in its stored form. A font size the
// editor cannot use is not stored (the size in force stays). False when the
// store could not be written.
bool storeSettings(const SettingsValues& v);

// The main window's live values after OK, from `current`: the font size stays
// when the typed one is not usable.
LivePreferences appliedLivePreferences(const SettingsValues& v, const LivePreferences& current);

// Deletes the preferences application as a whole; Q11 is untouched. Nothing
// stored is not an error.
void purgeSettings();

} // namespace settingsdialog
