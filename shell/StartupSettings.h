#pragma once
// The stored values the main window's start-up turns into its variables and
// layout. The store may hold anything (a hand-edited file, an older version's
// values): a text that is not a usable value of its key gives the key's
// default, so a damaged store never stops the program from starting.
#include "seams/SettingsKeys.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace startup {

// A 24-bit colour (0 .. 16777215); anything else gives the key's default.
quint32 colorSetting(const settings::Key& key);

// A 16-bit number such as the typing option flags; a text that is not a
// number gives the key's default.
int16_t int16Setting(const settings::Key& key);

// The preview refresh delay in seconds, kept within 1 .. 30 (a 0 would make
// the preview timer fire without pause).
int16_t refreshRateSetting();

// The editor font size as stored ("8.5"), or the default when the text is not
// a size in points the editor can use.
QString fontSizeSetting();

// The main window's state: 0 normal or 2 maximized. A stored 1 (minimized)
// starts maximized; anything else gives the default 2.
int windowStateSetting();

// A position or size in twips; a text that is not a number of plausible size
// gives the key's default.
double twipsSetting(const settings::Key& key);
double twipsSetting(const QString& app, const QString& section, const QString& key, double fallback);

// A window's frame as stored, fitted into the screen area it is shown on: no
// larger than the area and wholly inside it (a window stored on a larger
// screen put its title bar and status bar out of reach). A frame that fits
// stays as it is.
QRect fitIntoArea(const QRect& frame, const QRect& area);

// The image extension list: the stored "Graphics" list, or the built-in one
// when none was saved.
QStringList imageExtensions();
QStringList builtInImageExtensions();

// The document-extension list: the stored "DocTypes" list, the built-in list
// when none was saved, and one empty entry for a saved empty list.
QStringList documentExtensions();
QStringList builtInDocumentExtensions();

// One entry of the Online References menu.
struct OnlineReference {
    QString caption;
    QString address;
    friend bool operator==(const OnlineReference&, const OnlineReference&) = default;
};

// The online-references list file: lines of caption, Tab, address. Lines
// without a Tab, or with an empty caption or address, are skipped; any line
// end (CR LF, LF) separates lines. UTF-8 when valid, else Latin-1.
QList<OnlineReference> parseSitesList(const QByteArray& bytes);

} // namespace startup
