#pragma once
// The reference tree of the main window: document types, character sets,
// server and script references, stamps, emoticons and the user's own list,
// built anew from the settings and the program folder's data files.
#include <QString>
#include <QStringList>

namespace platform {
class TreeView;
}

namespace reference {

// What the build reads from the settings store (application Lorvane11).
struct ReferenceSettings {
    QString xhtml = QStringLiteral("0");    // DTD\XHTML
    QString smil = QStringLiteral("1");     // DTD\Smil
    QString svg = QStringLiteral("0");      // DTD\Svg
    QString open = QStringLiteral("1");     // DTD\Open
    QString wml = QStringLiteral("0");      // DTD\WML
    QString x3d = QStringLiteral("0");      // DTD\X3D
    QString schema = QStringLiteral("0");   // DTD\Schema
    QString serverLanguage = QStringLiteral("ASP");   // Server\Language
    QString customCount = QStringLiteral("-1");       // CustomTags\Count
    QStringList customTags;                           // CustomTags\0 .. Count-1

    static ReferenceSettings read();
};

// Clears `tree` and builds the whole reference tree. `programFolder` holds
// Dtd/ and Server/. `serverLanguage` becomes "ASP" or "PHP" when the stored
// language is exactly one of them and is left alone otherwise.
void buildReferenceTree(platform::TreeView& tree, const ReferenceSettings& settings,
                        const QString& programFolder, QString& serverLanguage);

// The server branches on their own (each adds its top-level root; the list
// file may be missing). Return the root's index.
int AddASP(platform::TreeView& tree, const QString& strFile, const QString& storedLanguage,
           QString& serverLanguage);
int AddPHP(platform::TreeView& tree, const QString& strFile, const QString& storedLanguage,
           QString& serverLanguage);

} // namespace reference
