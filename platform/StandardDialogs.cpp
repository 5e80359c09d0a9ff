#include "platform/StandardDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

StandardDialogs* g_current = nullptr;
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

// The width a box needs for its title: the window manager writes it in
// its own bar, in bold, beside the bar's icon and buttons, and cuts it short
// ("Lo… ne") in a box sized for a short text alone.
int titleWidth(const QWidget& box)
{
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
}

// The widest line of `text`.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Never wider than the screen the box comes up on.
int onScreen(const QWidget& box, int width)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(width, screen->availableGeometry().width() - 40) : width;
}

QMessageBox::StandardButton ask(const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parentWidget());
    // The box sizes itself to its layout when shown; a spacer across the
    // layout's whole width makes room for the title too.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(onScreen(box, titleWidth(box)), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return QMessageBox::StandardButton(box.exec());
}

struct NameFilter {
    QString shown;         // as the dialog's filter list shows it
    QStringList patterns;  // as the program wrote them
};

// "Desc|*.a;*.b|Other (*.c)|*.c" -> "Desc (*.a;*.b)", "Other (*.c)": the
// patterns as the program writes them, and a description that already
// names its patterns in brackets as it stands.
QList<NameFilter> parseFilter(const QString& filter)
{
    QList<NameFilter> out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        NameFilter f;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            f.patterns << p.trimmed();
        const QString desc = parts[i].trimmed();
        f.shown = desc.endsWith(QLatin1Char(')')) && desc.contains(QLatin1Char('('))
            ? desc
            : (desc + QLatin1String(" (") + f.patterns.join(QLatin1Char(';')) + QLatin1Char(')')).trimmed();
        out << f;
    }
    return out;
}

// Qt takes a filter's patterns from its brackets split at blanks only, and
// would read "*.htm;*.html" as one pattern. Its own name filtering is
// therefore turned off (files it rejects stay in the model, greyed), and this
// proxy lists the folders and the files that fit the chosen filter's
// patterns, without regard to case.
class FilterProxy : public QSortFilterProxyModel {
public:
    void setPatterns(const QStringList& patterns)
    {
        masks_.clear();
        for (const QString& p : patterns)
            masks_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                         QRegularExpression::CaseInsensitiveOption);
        invalidateFilter();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
        return index.isValid() ? f | Qt::ItemIsEnabled | Qt::ItemIsSelectable : f;
    }

    // The file model's own order: folders first, names as people sort them.
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        if (masks_.isEmpty() || files->isDir(index))
            return true;
        const QString name = files->fileName(index);
        for (const QRegularExpression& mask : masks_)
            if (mask.match(name).hasMatch())
                return true;
        return false;
    }

private:
    QList<QRegularExpression> masks_;
};

// On a change of filter a save dialog gives the typed name the suffix of
// the filter's first pattern, read from the brackets split at blanks only:
// "*.htm;*.html" made "page.htm" "page.html". It gets the first pattern's
// own suffix instead.
void mendTypedSuffix(QFileDialog& dlg, const NameFilter& f)
{
    auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const qsizetype open = f.shown.lastIndexOf(QLatin1Char('('));
    if (!edit || open < 0 || f.patterns.isEmpty())
        return;
    const QString qtSuffix = QFileInfo(f.shown.mid(open + 1).chopped(1)).suffix();
    const QString first = f.patterns.first();
    const QString suffix = first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString();
    if (qtSuffix.isEmpty() || suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return;
    QString text = edit->text();
    if (!text.endsWith(QLatin1Char('.') + qtSuffix))
        return;
    text.chop(qtSuffix.size());
    edit->setText(text + suffix);
}

QFileDialog* makeFileDialog(const FileDialogOptions& o, QFileDialog::AcceptMode mode)
{
    auto* dlg = new QFileDialog(parentWidget(), o.title, o.folder);
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setAcceptMode(mode);
    auto* proxy = new FilterProxy;
    dlg->setProxyModel(proxy);
    if (auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel()))
        files->setNameFilterDisables(true);
    const QList<NameFilter> filters = parseFilter(o.filter);
    if (!filters.isEmpty()) {
        QStringList shown;
        for (const NameFilter& f : filters)
            shown << f.shown;
        dlg->setNameFilters(shown);
        const NameFilter& chosen = filters[qBound(1, o.filterIndex, int(filters.size())) - 1];
        dlg->selectNameFilter(chosen.shown);
        proxy->setPatterns(chosen.patterns);
        QObject::connect(dlg, &QFileDialog::filterSelected, proxy, [dlg, proxy, filters](const QString& name) {
            for (const NameFilter& f : filters) {
                if (f.shown == name) {
                    proxy->setPatterns(f.patterns);
                    if (dlg->acceptMode() == QFileDialog::AcceptSave)
                        mendTypedSuffix(*dlg, f);
                    return;
                }
            }
        });
    }
    if (!o.fileName.isEmpty())
        dlg->selectFile(o.fileName);
    return dlg;
}

} // namespace

StandardDialogs& StandardDialogs::current() { return g_current ? *g_current : realDialogs(); }
void StandardDialogs::setCurrent(StandardDialogs* dialogs) { g_current = dialogs; }
void StandardDialogs::setParentWindow(QWidget* parent) { g_parent = parent; }

QString chooseSaveFile(const FileDialogOptions& options, const QString& current)
{
    StandardDialogs& dialogs = StandardDialogs::current();
    FileDialogOptions asked = options;
    for (;;) {
        const QString path = dialogs.saveFile(asked);
        if (path.isEmpty())
            return {};
        // Replacing another file unasked would lose it. No is not a cancel:
        // the user goes back to the dialog, at the name just refused, to
        // pick another.
        if (path == current || !QFileInfo::exists(path) || dialogs.yesNo(replaceQuestion(path)) == Answer::Yes)
            return path;
        const QFileInfo refused(path);
        asked.folder = refused.absolutePath();
        asked.fileName = refused.fileName();
    }
}

QString replaceQuestion(const QString& path)
{
    return path + QStringLiteral(" already exists.\nDo you want to replace it?");
}

QStringList convertFilter(const QString& filter)
{
    QStringList out;
    for (const NameFilter& f : parseFilter(filter))
        out << f.shown;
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
    default: return Answer::Cancel;
    }
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(parentWidget());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    // Room for the title, the prompt, and the proposed text with some to
    // spare for typing: a file name to rename must show whole.
    // The dialog's layout fixes its size to what its children need, so the
    // room is asked of the text field.
    const QFontMetrics metrics(box.font());
    const int typed = metrics.horizontalAdvance(defaultText) + 12 * metrics.averageCharWidth();
    if (auto* field = box.findChild<QLineEdit*>())
        field->setMinimumWidth(onScreen(box, std::max({titleWidth(box), textWidth(metrics, prompt), typed})));
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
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
    if (!c.isValid())
        return std::nullopt;
    return colorToValue(c);
}

ScriptedDialogs::ScriptedDialogs() : previous_(g_current) { g_current = this; }
ScriptedDialogs::~ScriptedDialogs() { g_current = previous_; }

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
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}

QStringList ScriptedDialogs::openFiles(const FileDialogOptions& options)
{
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
    colorStarts.push_back(initial);
    shown.push_back({QStringLiteral("color"), QString(), QString()});
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

} // namespace platform
