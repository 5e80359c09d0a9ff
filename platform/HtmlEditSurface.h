#pragma once
// A page edited as it is rendered: load a page from a file, run editing
// commands on the selection or caret, save the edited page to a file, and a
// signal when the user asks for a context menu. Commands are given by the
// numbers the visual editor's buttons carry (HtmlEditSurface::Bold …).
//
// Callers hold the interface; HtmlEditSurface::create() makes the real
// surface over the web engine (design mode on, the page's own scripts off),
// and tests of callers install a factory that makes FakeHtmlEditSurface.
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// How one editing command reaches the page.
struct EditCall {
    enum class Kind { Script, Cut, Copy, Paste };
    Kind kind = Kind::Script;
    QString command;  // the page's editing command name, for Kind::Script
    QString value;    // its value; "" for none
    bool hasValue = false;
};

// The command for an identifier, its execution option (0 default, 1 prompt,
// 2 never prompt) and argument. `ask` is called with a prompt and a proposal
// where the command needs a value that only the user can give (a link's or a
// picture's address); it returns "" when cancelled. nullopt: unknown identifier, a
// value that is missing and may not be asked for, or a cancelled prompt.
std::optional<EditCall> editCallFor(int id, int option, const QVariant& arg,
                                    const std::function<QString(const QString& prompt, const QString& proposal)>& ask);

// The script that runs a Script call in the page. Values are written as
// string literals with every character that could end them escaped.
QString editScript(const EditCall& call);

// `text` as a script string literal in double quotes.
QString scriptStringLiteral(const QString& text);

class HtmlEditSurface : public QWidget {
    Q_OBJECT
public:
    // Command identifiers.
    enum Command {
        Bold = 5000,
        Copy = 5002,
        Cut = 5003,
        Delete = 5004,
        Hyperlink = 5016,
        Image = 5017,
        Italic = 5023,
        JustifyCenter = 5024,
        JustifyLeft = 5025,
        JustifyRight = 5026,
        OrderedList = 5030,
        Paste = 5032,
        FontName = 5044,
        FontSize = 5045,
        ForeColor = 5046,
        Underline = 5048,
        UnorderedList = 5051,
    };
    // Execution options.
    enum { OptionDefault = 0, OptionPrompt = 1, OptionDontPrompt = 2 };

    using QWidget::QWidget;
    ~HtmlEditSurface() override = default;

    // Starts showing the page in the file for editing; documentComplete
    // follows. False, with nothing changed, when the file cannot be read.
    virtual bool loadDocument(const QString& path) = 0;
    // Writes the edited page as UTF-8 HTML to the file, atomically and never
    // through a link, and calls `done` with the outcome, now or later.
    // Without a loaded page it fails.
    virtual void saveDocument(const QString& path, std::function<void(bool ok)> done) = 0;
    // Runs a command on the selection or caret. False when the identifier is
    // unknown, a needed value is missing or was not given, or no page is
    // loaded; nothing is applied then.
    virtual bool execCommand(int id, int option, const QVariant& arg = QVariant()) = 0;
    // True from a successful documentComplete on.
    virtual bool isLoaded() const = 0;
    // Calls `done` with whether the page differs from the page as it was
    // loaded, now or later. Without a loaded page it reports false.
    virtual void checkEdited(std::function<void(bool edited)> done) = 0;

    using Factory = std::function<HtmlEditSurface*(QWidget* parent)>;
    static HtmlEditSurface* create(QWidget* parent = nullptr);
    // Installs a factory; an empty one restores the web engine.
    static void setFactory(Factory factory);

signals:
    // A load ended; `ok` is false when the page could not be shown.
    void documentComplete(bool ok);
    // The user asked for a context menu at `globalPos`.
    void showContextMenu(const QPoint& globalPos);
};

// The real surface over the web engine (its headers stay in the .cpp).
class WebHtmlEditSurface final : public HtmlEditSurface {
    Q_OBJECT
public:
    explicit WebHtmlEditSurface(QWidget* parent = nullptr);
    ~WebHtmlEditSurface() override;

    bool loadDocument(const QString& path) override;
    void saveDocument(const QString& path, std::function<void(bool ok)> done) override;
    bool execCommand(int id, int option, const QVariant& arg = QVariant()) override;
    bool isLoaded() const override;
    void checkEdited(std::function<void(bool edited)> done) override;

    // Runs a script beside the page (never as the page's own) and hands its
    // result to `done`: a seam for tests that need to select text.
    void runScript(const QString& script, std::function<void(const QVariant&)> done = {});

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

// A surface that shows nothing and records what it was asked; tests finish
// its loads, set the markup a save writes and ask for its context menu.
class FakeHtmlEditSurface final : public HtmlEditSurface {
    Q_OBJECT
public:
    using HtmlEditSurface::HtmlEditSurface;

    struct Exec {
        int id;
        int option;
        QVariant arg;
    };
    QStringList loads;
    QList<Exec> commands;
    QStringList saves;
    QString markup = QStringLiteral("<html><body></body></html>");
    // The markup when the last load completed: the page counts as edited
    // once `markup` differs from it.
    QString loadedMarkup;
    bool loaded = false;
    bool failLoads = false;  // loadDocument returns false, as for an unreadable file
    bool failSaves = false;

    bool loadDocument(const QString& path) override;
    void saveDocument(const QString& path, std::function<void(bool ok)> done) override;
    bool execCommand(int id, int option, const QVariant& arg = QVariant()) override;
    bool isLoaded() const override { return loaded; }
    void checkEdited(std::function<void(bool edited)> done) override;

    // Emits documentComplete for the last load, as a shown page would.
    void completeLoad(bool ok = true);
};

} // namespace platform
