#pragma once
// The decisions the start screen takes once per user: the desktop's
// "Edit with" entry for web pages, and whether documents get the built-in
// preview pane. Plain functions on the settings store, so tests drive them
// without the start screen.
#include <QString>
#include <optional>

namespace firstrun {

// Where the per-user desktop entry goes:
// $XDG_DATA_HOME/applications/lorvane.desktop.
QString desktopEntryPath();

// The desktop entry that offers Lorvane for HTML and XHTML files. The file
// reaches the program as one argument; the start-up takes the whole command
// line as one file name.
QString desktopEntryText(const QString& executable);

// Writes the entry atomically; false when the folder or file cannot be
// written, or when the executable's path cannot be expressed in an entry.
bool writeDesktopEntry(const QString& path, const QString& executable);

// Adds the entry unless "RegAdded" records that this was done (only the exact
// text "False" registers). "RegAdded" becomes "True" only once the entry is
// written, so a failed attempt is retried at the next start. Returns true
// when the entry was written now.
bool RegisterShellEdit(const QString& executable);

// The stored preview choice: "Yes" true, "No" false; any other text (also
// "", or "yes" in another case) is no choice.
std::optional<bool> storedPreviewChoice();

inline QString previewQuestion()
{
    return QStringLiteral("Do you wish to use the built-in browser for internal previewing?");
}

// The stored choice, or the user's answer to the preview question, which is
// stored. A closed box (neither Yes nor No) gives no preview pane for this
// run and asks again at the next start.
bool settlePreviewChoice();

} // namespace firstrun
