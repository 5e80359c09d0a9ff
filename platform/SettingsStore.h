#pragma once
// The per-user settings store: text values addressed by application, section
// and key, names compared without regard to case. One file per application in
// the user's config folder ($XDG_CONFIG_HOME/lorvane, or LORVANE_CONFIG_DIR),
// rewritten atomically on every change (once per Batch) and readable by the
// user alone (it holds the FTP password). A file is read once and again only
// when it changed on disk; only regular files are read (a FIFO or a folder in
// its place counts as unreadable).
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class SettingsStore {
public:
    // The folder the store's files live in.
    static QString folder();

    static QString get(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString());
    // False when the store could not be written; the old file stays whole.
    // Inside a Batch the write waits for the batch, whose commit says.
    static bool save(const QString& app, const QString& section, const QString& key,
                     const QString& value);
    // Many values of one application in one atomic write: either all of them
    // reach the file or none does (false). A window that stores hundreds of
    // values on closing would otherwise rewrite the file once per value.
    struct Write {
        QString section;
        QString key;
        QString value;
    };
    static bool saveAll(const QString& app, const QList<Write>& writes);
    // Removing what is not there returns false (an error to the caller).
    static bool deleteApp(const QString& app);
    static bool deleteSection(const QString& app, const QString& section);
    static bool deleteKey(const QString& app, const QString& section, const QString& key);

    static bool hasKey(const QString& app, const QString& section, const QString& key);

    // The settings of one command (quit, the settings dialog's OK, a list
    // read or written whole): while a Batch lives, each file is checked on
    // disk at most once and changes wait in memory; when the outermost one
    // ends (or commits) every changed file is written once, atomically.
    // Inner scopes only join the outer one.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Writes the waiting changes now. False when a file could not be
        // written: its old contents stay whole and are read again. An inner
        // scope writes nothing yet and gives true.
        bool commit();

    private:
        bool outermost_;
    };

    // Whether an application's values can be read and kept: its file is
    // absent or a regular file the user may read and write, and its folder
    // can be written (or made).
    static bool usable(const QString& app);

    // Called after a store operation found a file it could not read (once
    // per change of the file on disk) or could not write one. Without a
    // handler the store stays silent (tools and tests).
    static void setTroubleHandler(std::function<void()> handler);

    // Forgets what was read, so the next read goes to the files (tests that
    // change LORVANE_CONFIG_DIR call it).
    static void reset();
};

// A list kept in one section as "Count" plus keys "0" .. Count-1. An absent
// Count (read as "-1") means the list was never saved: the caller keeps its
// built-in list, so std::nullopt-like behaviour is given by `saved`.
struct SettingList {
    bool saved = false;     // Count was present (Count "0" is a saved empty list)
    QStringList entries;    // entries whose keys are missing read as "-1"

    static SettingList read(const QString& app, const QString& section);
    static bool write(const QString& app, const QString& section, const QStringList& entries);
};

} // namespace platform

// The names the program's code uses, as the settings functions of its
// original platform were called.
inline QString readSetting(const QString& app, const QString& section, const QString& key,
                          const QString& defaultValue = QString())
{
    return platform::SettingsStore::get(app, section, key, defaultValue);
}
inline bool writeSetting(const QString& app, const QString& section, const QString& key,
                        const QString& value)
{
    return platform::SettingsStore::save(app, section, key, value);
}
inline bool deleteSetting(const QString& app) { return platform::SettingsStore::deleteApp(app); }
inline bool deleteSetting(const QString& app, const QString& section)
{
    return platform::SettingsStore::deleteSection(app, section);
}
inline bool deleteSetting(const QString& app, const QString& section, const QString& key)
{
    return platform::SettingsStore::deleteKey(app, section, key);
}
