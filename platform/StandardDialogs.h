#pragma once
// Message boxes, questions, the input box and the file and colour pickers,
// behind one interface: the program asks StandardDialogs::current(), tests install a
// ScriptedDialogs that answers from a script and records what was shown.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

enum class Answer { Yes, No, Cancel };

struct FileDialogOptions {
    QString title;
    QString filter;          // "Description|*.a;*.b|Other|*.c", as the program writes filters
    int filterIndex = 1;     // 1-based, as the filter strings count
    QString folder;          // start folder
    QString fileName;        // proposed file name
    bool multiSelect = false;
};

class StandardDialogs {
public:
    virtual ~StandardDialogs() = default;

    // The application's title, used when a caller gives none.
    static QString appTitle() { return QStringLiteral("Lorvane"); }

    // An OK-only message box without an icon.
    virtual void message(const QString& text, const QString& title = appTitle()) = 0;
    virtual Answer yesNo(const QString& text, const QString& title = appTitle()) = 0;
    virtual Answer yesNoCancel(const QString& text, const QString& title = appTitle()) = 0;
    // The input box: the typed text, or "" when cancelled (as callers expect).
    virtual QString input(const QString& prompt, const QString& title = appTitle(),
                          const QString& defaultText = QString()) = 0;
    // Chosen paths; empty when cancelled.
    virtual QStringList openFiles(const FileDialogOptions& options) = 0;
    // The chosen path; empty when cancelled.
    virtual QString saveFile(const FileDialogOptions& options) = 0;
    // A 24-bit colour value (red in the low byte); nullopt when cancelled.
    virtual std::optional<quint32> chooseColor(quint32 initial = 0) = 0;

    static StandardDialogs& current();
    // Installs `dialogs` (not owned); nullptr restores the real dialogs.
    static void setCurrent(StandardDialogs* dialogs);
    // The window dialogs are centred on.
    static void setParentWindow(QWidget* parent);
};

// The real dialogs on Qt widgets.
class QtDialogs : public StandardDialogs {
public:
    void message(const QString& text, const QString& title = appTitle()) override;
    Answer yesNo(const QString& text, const QString& title = appTitle()) override;
    Answer yesNoCancel(const QString& text, const QString& title = appTitle()) override;
    QString input(const QString& prompt, const QString& title = appTitle(),
                  const QString& defaultText = QString()) override;
    QStringList openFiles(const FileDialogOptions& options) override;
    QString saveFile(const FileDialogOptions& options) override;
    std::optional<quint32> chooseColor(quint32 initial = 0) override;
};

// The save dialog for a file the user picks, then, when the chosen file
// exists, the question whether to replace it; No shows the dialog again. The
// chosen path, or "" when the dialog was cancelled. `current`, the file a
// document already is, is written over without asking.
QString chooseSaveFile(const FileDialogOptions& options, const QString& current = QString());
// The question asked before a chosen file replaces an existing one.
QString replaceQuestion(const QString& path);

// "Desc|*.a;*.b|Other (*.c)|*.c" as the file dialogs list the filters:
// "Desc (*.a;*.b)", "Other (*.c)". The dialogs match the patterns without
// regard to case ("*.htm" lists "PAGE.HTM").
QStringList convertFilter(const QString& filter);

// Colour values as the program stores them (0x00BBGGRR) and as Qt holds them.
inline quint32 colorToValue(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }
inline QColor valueToColor(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

// Installs itself as the current dialogs for its lifetime; answers from
// queues (a missing answer is Cancel / "" / nothing chosen) and records every
// text shown, so tests run without a person.
class ScriptedDialogs : public StandardDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    struct Shown {
        QString kind;   // "message", "yesNo", "yesNoCancel", "input", "open", "save", "color"
        QString text;   // message, prompt or dialog title
        QString title;
    };

    QList<Answer> answers;
    QStringList inputs;
    QList<QStringList> openResults;
    QStringList saveResults;
    QList<std::optional<quint32>> colors;
    QList<Shown> shown;
    QList<FileDialogOptions> fileRequests;
    QList<quint32> colorStarts;  // the colour each colour dialog started on

    QStringList messages() const;

    void message(const QString& text, const QString& title = appTitle()) override;
    Answer yesNo(const QString& text, const QString& title = appTitle()) override;
    Answer yesNoCancel(const QString& text, const QString& title = appTitle()) override;
    QString input(const QString& prompt, const QString& title = appTitle(),
                  const QString& defaultText = QString()) override;
    QStringList openFiles(const FileDialogOptions& options) override;
    QString saveFile(const FileDialogOptions& options) override;
    std::optional<quint32> chooseColor(quint32 initial = 0) override;

private:
    StandardDialogs* previous_;
};

} // namespace platform

// The names the program's code uses.
inline void showMessage(const QString& text, const QString& title = platform::StandardDialogs::appTitle())
{
    platform::StandardDialogs::current().message(text, title);
}
