/*
 * Builds the warning text, checks both settings applications at start, and shows the warning at
 * most once for each flag the caller keeps.
 */
#include "shell/SettingsWarning.h"

#include "platform/StandardDialogs.h"
#include "platform/SettingsStore.h"
#include "seams/SettingsKeys.h"

#include <QDir>

namespace settingswarning {

QString message(const QString& folder)
{
    // Native separators show the folder the way the platform writes paths, with backslashes on
    // Windows.
    return QStringLiteral("The settings in \"%1\" cannot be read or saved. "
                          "Lorvane goes on, but settings will not be kept.")
        .arg(QDir::toNativeSeparators(folder));
}

bool startupSettingsUsable()
{
    return platform::SettingsStore::usable(settings::PreferencesApp)
        && platform::SettingsStore::usable(settings::StateApp);
}

void tellOnce(bool& told)
{
    if (told)
        return;
    told = true;
    platform::StandardDialogs::current().message(message(platform::SettingsStore::folder()));
}

} // namespace settingswarning
