/*
 * Builds, as plain Write records, the keys the main window stores when it closes: the panel layout
 * first, then toolbars, window geometry, folder keys and recent files. Most of these go to the
 * previous section of the state application, with booleans as "True" or "False" and lengths passed
 * through twipsText; the folder keys go to the preferences application. runEach carries out a list
 * of steps and counts failures without stopping.
 */
#include "shell/ShutdownState.h"

#include "seams/SettingsKeys.h"

#include <algorithm>
#include <cmath>

namespace Shutdown {

namespace {

QString flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

Write previous(const QString& key, const QString& value)
{
    return {settings::StateApp, settings::PreviousSection, key, value};
}

Write previous(const settings::Key& key, const QString& value) { return previous(QString(key.key), value); }

} // namespace

QString twipsText(double twips)
{
    // Infinity or NaN is stored as "0".
    if (!std::isfinite(twips))
        return QStringLiteral("0");
    // The window system reports single-precision twips.
    const double v = double(float(twips));
    // Whole values below 1e15 print as integers, so 1440 gives "1440" with no fraction.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    // For example, 1234.5678 becomes float 1234.5677…, which has four whole digits, so three
    // decimals give "1234.568"; 0.5 counts no whole digits, prints as "0.5000000" and is trimmed
    // to "0.5".
    const int wholeDigits = std::fabs(v) < 1 ? 0 : int(QString::number(qint64(std::fabs(v))).size());
    QString text = QString::number(v, 'f', std::max(0, 7 - wholeDigits));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QList<Write> panelWrites(const State& s)
{
    using namespace settings::state;
    return {
        previous(Picture11, flag(s.panelVisible)),
        previous(Pic11Align, QString::number(s.panelAlign)),
        previous(Pic11Height, twipsText(s.panelHeight)),
        previous(Pic11Width, twipsText(s.panelWidth)),
        previous(DirHeight, twipsText(s.dirHeight)),
        previous(DirWidth, twipsText(s.dirWidth)),
        previous(FileHeight, twipsText(s.fileHeight)),
        previous(FileWidth, twipsText(s.fileWidth)),
    };
}

QList<Write> remainingWrites(const State& s)
{
    using namespace settings;
    QList<Write> out;
    for (int i = 0; i < int(s.toolbars.size()); ++i) {
        out << previous(state::toolbarKey(i, "Vis"), flag(s.toolbars[i].visible));
        out << previous(state::toolbarKey(i, "Left"), twipsText(s.toolbars[i].left));
        out << previous(state::toolbarKey(i, "Top"), twipsText(s.toolbars[i].top));
    }
    out << previous(state::Top, twipsText(s.top)) << previous(state::Left, twipsText(s.left))
        << previous(state::Width, twipsText(s.width)) << previous(state::Height, twipsText(s.height))
        << previous(state::WindowState, QString::number(s.windowState));
    out << Write{PreferencesApp, DirectSection, prefs::DriveKey, s.drive}
        << Write{PreferencesApp, DirectSection, prefs::DirectorKey, s.director}
        << Write{PreferencesApp, DirectSection, prefs::FilePathKey, s.filePath};
    for (int i = 0; i < state::RecentFileCount; ++i)
        out << Write{StateApp, RecentFilesSection, state::recentFileKey(i), s.recentFiles.value(i)};
    return out;
}

int runEach(const QList<std::function<bool()>>& steps)
{
    int failed = 0;
    for (const auto& step : steps) {
        bool ok = false;
        try {
            // A null step counts as failed instead of being called.
            ok = step && step();
        } catch (...) {
            ok = false;
        }
        if (!ok)
            ++failed;
    }
    return failed;
}

} // namespace Shutdown
