/*
 * Writes the per-user desktop entry that offers the program for web pages, and settles the
 * preview-pane choice. Each outcome is recorded in the settings store, so it is not repeated. The
 * entry's Exec line quotes and escapes the executable path, which is first checked for control
 * characters; the entry is then written through QSaveFile.
 */
#include "shell/FirstRun.h"

#include "platform/StandardDialogs.h"
#include "seams/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace firstrun {
namespace {

// An argument of an Exec line: quoted, with the characters the desktop entry
// rules reserve inside quotes escaped, then "%" doubled so it is no field code.
QString execArgument(const QString& arg)
{
    QString quoted;
    for (QChar c : arg) {
        // Exec quoting first: for the path /a b/$x this gives /a b/\$x.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Now "/a b/\$x"; after the % and backslash doubling below, the written value is "/a b/\\$x".
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    // The value itself is a desktop entry string, where "\" is escaped again.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return quoted;
}

bool hasControlCharacters(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

} // namespace

QString desktopEntryPath()
{
    // GenericDataLocation's writable folder is the user's data home.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/applications/lorvane.desktop");
}

QString desktopEntryText(const QString& executable)
{
    // %f hands over a single file; NoDisplay keeps the entry out of menus while it is still
    // offered for the listed MIME types.
    return QLatin1String("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=Lorvane XI\n"
                         "GenericName=Web Page Editor\n"
                         "Comment=Edit with Lorvane XI\n"
                         "Exec=")
        + execArgument(executable)
        + QLatin1String(" %f\n"
                        "MimeType=text/html;application/xhtml+xml;\n"
                        "Terminal=false\n"
                        "NoDisplay=true\n");
}

bool writeDesktopEntry(const QString& path, const QString& executable)
{
    if (executable.isEmpty() || hasControlCharacters(executable))
        return false;
    // The parent folder is made first, since QSaveFile cannot open a file in a missing folder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(desktopEntryText(executable).toUtf8());
    // Nothing replaces the old file until commit succeeds, so a failed write leaves it as it was.
    return file.commit();
}

bool RegisterShellEdit(const QString& executable)
{
    if (settings::read(settings::state::RegAdded) != QLatin1String("False"))
        return false;
    if (!writeDesktopEntry(desktopEntryPath(), executable))
        return false;
    // Recorded only after the file is in place.
    settings::write(settings::state::RegAdded, QStringLiteral("True"));
    return true;
}

std::optional<bool> storedPreviewChoice()
{
    const QString v = settings::read(settings::state::PreviewPane);
    if (v == QLatin1String("Yes"))
        return true;
    if (v == QLatin1String("No"))
        return false;
    return std::nullopt;
}

bool settlePreviewChoice()
{
    if (const auto stored = storedPreviewChoice())
        return *stored;
    const platform::Answer answer =
        platform::StandardDialogs::current().yesNo(previewQuestion(), QStringLiteral("Important"));
    if (answer == platform::Answer::Yes) {
        settings::write(settings::state::PreviewPane, QStringLiteral("Yes"));
        return true;
    }
    // Any other answer stores nothing and returns false.
    if (answer == platform::Answer::No)
        settings::write(settings::state::PreviewPane, QStringLiteral("No"));
    return false;
}

} // namespace firstrun
