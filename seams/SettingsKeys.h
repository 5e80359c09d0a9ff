#pragma once
// Every settings key the shell, the document windows and the reference tree
// use, with the default each reader passes: one table, so that the start-up,
// the settings dialog and the shut-down cannot drift apart on a name or a
// default. Names compare without regard to case in the store, so
// "AutoEndTagHighlight" (as the settings dialog writes it) and
// "AutoEndTagHighLight" (as the start-up reads it) are one key.
#include "platform/SettingsStore.h"

#include <QLatin1String>
#include <QString>

namespace settings {

struct Key {
    QLatin1String app;
    QLatin1String section;
    QLatin1String key;
    QLatin1String defaultValue;
};

inline QString read(const Key& k) { return readSetting(k.app, k.section, k.key, k.defaultValue); }
inline bool write(const Key& k, const QString& value) { return writeSetting(k.app, k.section, k.key, value); }

// ---- applications
inline constexpr QLatin1String PreferencesApp("Lorvane11");
inline constexpr QLatin1String StateApp("Q11");
inline constexpr QLatin1String OrganizerApp("Tesk Organizer");

// ---- sections
inline constexpr QLatin1String SettingsSection("Settings");
inline constexpr QLatin1String ColorsSection("Colors");
inline constexpr QLatin1String DtdSection("DTD");
inline constexpr QLatin1String XmlSection("XML");
inline constexpr QLatin1String GraphicsSection("Graphics");      // settings list
inline constexpr QLatin1String DocTypesSection("DocTypes");      // settings list
inline constexpr QLatin1String CustomSection("Custom");
inline constexpr QLatin1String CustomTagsSection("CustomTags");  // settings list
inline constexpr QLatin1String DirectSection("Direct");
inline constexpr QLatin1String ServerSection("Server");
inline constexpr QLatin1String StartupSection("Startup");
inline constexpr QLatin1String PreviousSection("Previous");
inline constexpr QLatin1String RecentFilesSection("RecentFiles");
inline constexpr QLatin1String ExtrasSection("Extras");

// ---- Lorvane11: the user's preferences
namespace prefs {
// The page display passes "None" instead of "" for Browser1.
inline constexpr Key Browser1{PreferencesApp, SettingsSection, QLatin1String("Browser1"), QLatin1String("")};
inline constexpr QLatin1String Browser1PageDisplayDefault("None");
inline constexpr Key Browser2{PreferencesApp, SettingsSection, QLatin1String("Browser2"), QLatin1String("")};
inline constexpr Key Browser3{PreferencesApp, SettingsSection, QLatin1String("Browser3"), QLatin1String("")};
inline constexpr Key RefreshRate{PreferencesApp, SettingsSection, QLatin1String("RefreshRate"), QLatin1String("7")};
inline constexpr Key EditPercent{PreferencesApp, SettingsSection, QLatin1String("EditPercent"), QLatin1String("50")};
inline constexpr Key VerticalMain{PreferencesApp, SettingsSection, QLatin1String("VerticalMain"), QLatin1String("False")};
inline constexpr Key WordWrap{PreferencesApp, SettingsSection, QLatin1String("WordWrap"), QLatin1String("0")};
inline constexpr Key AutoTab{PreferencesApp, SettingsSection, QLatin1String("AutoTab"), QLatin1String("1")};
inline constexpr Key PopupTag{PreferencesApp, SettingsSection, QLatin1String("PopupTag"), QLatin1String("1")};
inline constexpr Key Fontsize{PreferencesApp, SettingsSection, QLatin1String("Fontsize"), QLatin1String("8.5")};
inline constexpr Key Fontname{PreferencesApp, SettingsSection, QLatin1String("Fontname"), QLatin1String("Courier New")};

inline constexpr Key Tables{PreferencesApp, ColorsSection, QLatin1String("Tables"), QLatin1String("8388736")};
inline constexpr Key Frames{PreferencesApp, ColorsSection, QLatin1String("Frames"), QLatin1String("192")};
inline constexpr Key Links{PreferencesApp, ColorsSection, QLatin1String("Links"), QLatin1String("8388608")};
inline constexpr Key Comments{PreferencesApp, ColorsSection, QLatin1String("Comments"), QLatin1String("8421504")};
inline constexpr Key Other{PreferencesApp, ColorsSection, QLatin1String("Other"), QLatin1String("32768")};
inline constexpr Key Asp{PreferencesApp, ColorsSection, QLatin1String("ASP"), QLatin1String("6776628")};
inline constexpr Key ForeColor{PreferencesApp, ColorsSection, QLatin1String("ForeColor"), QLatin1String("0")};
inline constexpr Key BackColor{PreferencesApp, ColorsSection, QLatin1String("BackColor"), QLatin1String("16777215")};
inline constexpr Key AspBold{PreferencesApp, ColorsSection, QLatin1String("ASP-Bold"), QLatin1String("1")};
// "1" means colour coding is off; read as a truth value, default false.
inline constexpr Key OnOff{PreferencesApp, ColorsSection, QLatin1String("OnOff"), QLatin1String("False")};

inline constexpr Key Xhtml{PreferencesApp, DtdSection, QLatin1String("XHTML"), QLatin1String("0")};
inline constexpr Key Smil{PreferencesApp, DtdSection, QLatin1String("Smil"), QLatin1String("1")};
inline constexpr Key Svg{PreferencesApp, DtdSection, QLatin1String("Svg"), QLatin1String("0")};
inline constexpr Key OpenEbook{PreferencesApp, DtdSection, QLatin1String("Open"), QLatin1String("1")};
inline constexpr Key Wml{PreferencesApp, DtdSection, QLatin1String("WML"), QLatin1String("0")};
inline constexpr Key X3d{PreferencesApp, DtdSection, QLatin1String("X3D"), QLatin1String("0")};
inline constexpr Key Schema{PreferencesApp, DtdSection, QLatin1String("Schema"), QLatin1String("0")};
inline constexpr Key Math{PreferencesApp, DtdSection, QLatin1String("Math"), QLatin1String("0")}; // written, never read

inline constexpr Key AutoQuote{PreferencesApp, XmlSection, QLatin1String("AutoQuote"), QLatin1String("0")};
inline constexpr Key AutoEmptySlash{PreferencesApp, XmlSection, QLatin1String("AutoEmptySlash"), QLatin1String("1")};
inline constexpr Key AutoCase{PreferencesApp, XmlSection, QLatin1String("AutoCase"), QLatin1String("1")};
inline constexpr Key AutoEndTag{PreferencesApp, XmlSection, QLatin1String("AutoEndTag"), QLatin1String("1")};
inline constexpr Key AutoEndTagHighlight{PreferencesApp, XmlSection, QLatin1String("AutoEndTagHighlight"), QLatin1String("1")};
inline constexpr Key AutoEndTagWhiteSpace{PreferencesApp, XmlSection, QLatin1String("AutoEndTagWhiteSpace"), QLatin1String("1")};

inline constexpr Key FtpUrl{PreferencesApp, DirectSection, QLatin1String("FTPURL"), QLatin1String("")};
inline constexpr Key FtpUserName{PreferencesApp, DirectSection, QLatin1String("FTPUserName"), QLatin1String("")};
inline constexpr Key FtpPassword{PreferencesApp, DirectSection, QLatin1String("FTPPassword"), QLatin1String("")};
// The folder keys default to the user's home (the installed program folder is
// read-only, and the preview hand-over file is written into this folder),
// known only at run time: readers pass platform::homeFolder() themselves.
inline constexpr QLatin1String FilePathKey("FilePath");
inline constexpr QLatin1String DriveKey("Drive");
inline constexpr QLatin1String DirectorKey("Director");

inline constexpr Key ServerLanguage{PreferencesApp, ServerSection, QLatin1String("Language"), QLatin1String("ASP")};
inline constexpr Key ShowStart{PreferencesApp, StartupSection, QLatin1String("ShowStart"), QLatin1String("yes")};

// Custom snippet bar, rows 0 to 5: caption key "0r" (default "Custom" r+1),
// text key "1r" (default "").
inline QString customCaptionKey(int row) { return QLatin1Char('0') + QString::number(row); }
inline QString customCaptionDefault(int row) { return QLatin1String("Custom") + QString::number(row + 1); }
inline QString customTextKey(int row) { return QLatin1Char('1') + QString::number(row); }
} // namespace prefs

// ---- Q11: window and panel layout, recent files, first-run flags
namespace state {
inline constexpr Key WindowState{StateApp, PreviousSection, QLatin1String("WindowState"), QLatin1String("2")};
inline constexpr Key Top{StateApp, PreviousSection, QLatin1String("Top"), QLatin1String("50")};
inline constexpr Key Left{StateApp, PreviousSection, QLatin1String("Left"), QLatin1String("50")};
inline constexpr Key Width{StateApp, PreviousSection, QLatin1String("Width"), QLatin1String("600")};
inline constexpr Key Height{StateApp, PreviousSection, QLatin1String("Height"), QLatin1String("400")};
inline constexpr Key Pic11Align{StateApp, PreviousSection, QLatin1String("Pic11Align"), QLatin1String("4")};
inline constexpr Key Pic11Height{StateApp, PreviousSection, QLatin1String("Pic11Height"), QLatin1String("2600")};
inline constexpr Key Pic11Width{StateApp, PreviousSection, QLatin1String("Pic11Width"), QLatin1String("4000")};
inline constexpr Key DirWidth{StateApp, PreviousSection, QLatin1String("DirWidth"), QLatin1String("2700")};
inline constexpr Key FileWidth{StateApp, PreviousSection, QLatin1String("FileWidth"), QLatin1String("2300")};
inline constexpr Key DirHeight{StateApp, PreviousSection, QLatin1String("DirHeight"), QLatin1String("1500")};
inline constexpr Key FileHeight{StateApp, PreviousSection, QLatin1String("FileHeight"), QLatin1String("2300")};
inline constexpr Key Picture11{StateApp, PreviousSection, QLatin1String("Picture11"), QLatin1String("True")};
inline constexpr Key RegAdded{StateApp, ExtrasSection, QLatin1String("RegAdded"), QLatin1String("False")};
inline constexpr Key PreviewPane{StateApp, ExtrasSection, QLatin1String("UseIE"), QLatin1String("")};

// Floating toolbar i (0 to 3): "Toolbar" i "Vis" / "Left" / "Top".
inline QString toolbarKey(int i, const char* what) { return QLatin1String("Toolbar") + QString::number(i) + QLatin1String(what); }
inline QString toolbarVisDefault() { return QStringLiteral("True"); }
inline QString toolbarLeftDefault() { return QStringLiteral("0"); }
inline QString toolbarTopDefault(int i) { return QString::number(30 + 375 * i); }

// Recent files: keys "0" to "3", newest first, "" for an empty slot.
inline constexpr int RecentFileCount = 4;
inline QString recentFileKey(int i) { return QString::number(i); }
} // namespace state

} // namespace settings
