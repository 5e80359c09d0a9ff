#pragma once
// Opening files and addresses with the desktop's default handler, and starting
// programs with arguments (never through a shell command line, so blanks and
// quotes in paths are safe). Tests install a RecordingLauncher.
#include <QString>
#include <QStringList>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // A file path or an address, opened by its default handler.
    virtual bool open(const QString& pathOrAddress) = 0;
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    // The full path of a program found on the PATH, or "".
    virtual QString findProgram(const QString& name);

    static Launcher& current();
    static void setCurrent(Launcher* launcher); // not owned; nullptr restores the real one
};

class DesktopLauncher : public Launcher {
public:
    bool open(const QString& pathOrAddress) override;
    bool start(const QString& program, const QStringList& arguments) override;
};

class RecordingLauncher : public Launcher {
public:
    RecordingLauncher();
    ~RecordingLauncher() override;
    struct Call {
        QString program; // "" for open()
        QStringList arguments;
    };
    QList<Call> calls;
    bool succeed = true;
    QStringList programsOnPath; // what findProgram finds

    bool open(const QString& pathOrAddress) override;
    bool start(const QString& program, const QStringList& arguments) override;
    QString findProgram(const QString& name) override;

private:
    Launcher* previous_;
};

} // namespace platform
