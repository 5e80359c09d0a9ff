/*
 * Puts every message box, question, text prompt, file picker and color picker behind a replaceable
 * Dialogs object. Dialogs::current() yields the installed one or a static QtDialogs.
 * ScriptedDialogs installs itself while alive, logs each dialog it is asked for in shown, and
 * returns queued answers in order, falling back to No, Cancel or empty results when a queue runs
 * out. QtDialogs parents its windows on the widget set with setParentWindow, else on the active
 * window.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

namespace platform {
namespace {

Dialogs* g_current = nullptr;
// Guarded pointer: it turns null when the widget is deleted, so parentWidget falls back to the
// active window instead of a dead one.
QPointer<QWidget> g_parent;

QtDialogs& realDialogs()
{
    static QtDialogs d;
    return d;
}

QWidget* parentWidget()
{
    if (g_parent)
        return g_parent;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton ask(const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parentWidget());
    return QMessageBox::StandardButton(box.exec());
}

// "*.htm" -> "*.[hH][tT][mM]": Qt matches name filters case-sensitively here.
QString caseless(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        // Only letters with distinct cases get a bracket class; digits, wildcards and caseless
        // letters pass unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QFileDialog* makeFileDialog(const FileDialogOptions& o, QFileDialog::AcceptMode mode)
{
    // The caller owns the returned dialog; both callers hold it in a unique_ptr.
    auto* dlg = new QFileDialog(parentWidget(), o.title, o.folder);
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setAcceptMode(mode);
    const QStringList filters = convertFilter(o.filter);
    if (!filters.isEmpty()) {
        dlg->setNameFilters(filters);
        // filterIndex counts from 1. A value of 0 or less picks the first filter and one past the
        // end picks the last, so 5 with 3 filters picks the third.
        const int idx = qBound(1, o.filterIndex, int(filters.size())) - 1;
        dlg->selectNameFilter(filters[idx]);
    }
    if (!o.fileName.isEmpty())
        dlg->selectFile(o.fileName);
    return dlg;
}

} // namespace

Dialogs& Dialogs::current() { return g_current ? *g_current : realDialogs(); }
void Dialogs::setCurrent(Dialogs* dialogs) { g_current = dialogs; }
void Dialogs::setParentWindow(QWidget* parent) { g_parent = parent; }

QString chooseSaveFile(const FileDialogOptions& options, const QString& current)
{
    Dialogs& dialogs = Dialogs::current();
    const QString path = dialogs.saveFile(options);
    if (path.isEmpty())
        return {};
    // Replacing another file unasked would lose it.
    if (path != current && QFileInfo::exists(path) && dialogs.yesNo(replaceQuestion(path)) != Answer::Yes)
        return {};
    return path;
}

QString replaceQuestion(const QString& path)
{
    return path + QStringLiteral(" already exists.\nDo you want to replace it?");
}

QStringList convertFilter(const QString& filter)
{
    QStringList out;
    // Parts alternate description and patterns: "Web pages (*.htm)|*.htm;*.html" gives "Web pages
    // [*.htm] (*.[hH][tT][mM] *.[hH][tT][mM][lL])". A trailing description without patterns is
    // dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << caseless(p.trimmed());
        QString desc = parts[i];
        // A description that already lists its patterns in brackets would
        // confuse Qt's parser, which reads the last bracket pair.
        desc.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        out << desc + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

void QtDialogs::message(const QString& text, const QString& title)
{
    ask(text, title, QMessageBox::Ok);
}

Answer QtDialogs::yesNo(const QString& text, const QString& title)
{
    return ask(text, title, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer QtDialogs::yesNoCancel(const QString& text, const QString& title)
{
    switch (ask(text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel, and any other way of closing the box, counts as Cancel.
    default: return Answer::Cancel;
    }
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parentWidget(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled prompt returns an empty string, the same as confirming empty text.
    return ok ? text : QString();
}

QStringList QtDialogs::openFiles(const FileDialogOptions& options)
{
    std::unique_ptr<QFileDialog> dlg(makeFileDialog(options, QFileDialog::AcceptOpen));
    dlg->setFileMode(options.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dlg->exec() != QDialog::Accepted)
        return {};
    return dlg->selectedFiles();
}

QString QtDialogs::saveFile(const FileDialogOptions& options)
{
    std::unique_ptr<QFileDialog> dlg(makeFileDialog(options, QFileDialog::AcceptSave));
    dlg->setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question where it needs one.
    dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty())
        return {};
    return dlg->selectedFiles().first();
}

std::optional<quint32> QtDialogs::chooseColor(quint32 initial)
{
    const QColor c = QColorDialog::getColor(valueToColor(initial), parentWidget(), QString(),
                                            QColorDialog::DontUseNativeDialog);
    // The color dialog returns an invalid color when cancelled; a chosen color goes through
    // colorToValue.
    if (!c.isValid())
        return std::nullopt;
    return colorToValue(c);
}

ScriptedDialogs::ScriptedDialogs() : previous_(g_current) { g_current = this; }
ScriptedDialogs::~ScriptedDialogs() { g_current = previous_; }

// Collects the texts of every dialog shown, of any kind and in order: prompts count, and file
// pickers contribute their title.
QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

void ScriptedDialogs::message(const QString& text, const QString& title)
{
    shown.push_back({QStringLiteral("message"), text, title});
}

Answer ScriptedDialogs::yesNo(const QString& text, const QString& title)
{
    shown.push_back({QStringLiteral("yesNo"), text, title});
    // Answers are consumed first in, first out, and the queue is shared by yesNo and yesNoCancel;
    // an empty queue means No here and Cancel in yesNoCancel.
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

Answer ScriptedDialogs::yesNoCancel(const QString& text, const QString& title)
{
    shown.push_back({QStringLiteral("yesNoCancel"), text, title});
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title, const QString&)
{
    shown.push_back({QStringLiteral("input"), prompt, title});
    // The default text is ignored; an empty queue returns an empty string, as a cancelled prompt
    // does.
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}

QStringList ScriptedDialogs::openFiles(const FileDialogOptions& options)
{
    // The title is logged as both text and title, and the options are kept in fileRequests for
    // inspection.
    shown.push_back({QStringLiteral("open"), options.title, options.title});
    fileRequests.push_back(options);
    return openResults.isEmpty() ? QStringList() : openResults.takeFirst();
}

QString ScriptedDialogs::saveFile(const FileDialogOptions& options)
{
    shown.push_back({QStringLiteral("save"), options.title, options.title});
    fileRequests.push_back(options);
    return saveResults.isEmpty() ? QString() : saveResults.takeFirst();
}

std::optional<quint32> ScriptedDialogs::chooseColor(quint32 initial)
{
    // The starting value is logged separately in colorStarts; an empty colors queue acts as a
    // cancelled picker.
    colorStarts.push_back(initial);
    shown.push_back({QStringLiteral("color"), QString(), QString()});
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

} // namespace platform
