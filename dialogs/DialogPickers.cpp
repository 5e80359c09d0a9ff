/*
 * Wraps the platform's standard file and colour dialogs into pickers that answer a value or
 * nothing, and builds clickable colour swatches and stacked tab pages. A swatch keeps its colour
 * in the Window role of its palette, so setSwatchColor writes it there and swatchColor reads it
 * back from there. Pages made by stackedPages are shown one at a time by showOnlyPage, and
 * shownPage finds that page again from the hidden flag each page carries.
 */
#include "dialogs/DialogPickers.h"

#include "platform/StandardDialogs.h"
#include "seams/WebsiteFolders.h"
#include "platform/Universal.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace dialogs {

QStringList colorNames()
{
    return {QStringLiteral("AQUA"),   QStringLiteral("BLACK"),  QStringLiteral("BLUE"),   QStringLiteral("FUCHSIA"),
            QStringLiteral("GRAY"),   QStringLiteral("GREEN"),  QStringLiteral("LIME"),   QStringLiteral("MAROON"),
            QStringLiteral("NAVY"),   QStringLiteral("OLIVE"),  QStringLiteral("PURPLE"), QStringLiteral("RED"),
            QStringLiteral("SILVER"), QStringLiteral("TEAL"),   QStringLiteral("WHITE"),  QStringLiteral("YELLOW")};
}

std::optional<QString> pickFile(const QString& filter)
{
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Open");
    options.filter = filter;
    // Without the folder service, the dialog keeps its own starting folder.
    if (WebsiteFolders* main = WebsiteFolders::instance())
        options.folder = main->managerFolder();
    const QStringList chosen = platform::StandardDialogs::current().openFiles(options);
    // Only the first chosen name counts; an empty list or an empty first entry is taken as a
    // cancel.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<QString> pickColor()
{
    const std::optional<quint32> value = platform::StandardDialogs::current().chooseColor(0);
    if (!value)
        return std::nullopt;
    return Universal::htmlColorText(*value);
}

std::optional<QString> pickColorFrom(quint32& lastColor)
{
    const std::optional<quint32> value = platform::StandardDialogs::current().chooseColor(lastColor);
    if (!value)
        return std::nullopt;
    // lastColor changes only when the value also converts to HTML text, so a choice that yields
    // nothing leaves the next dialog opening on the old colour.
    const std::optional<QString> html = Universal::htmlColorText(*value);
    if (html)
        lastColor = *value;
    return html;
}

QLabel* colorSwatch(quint32 value, QObject* clickFilter)
{
    auto* swatch = new QLabel;
    swatch->setFrameShape(QFrame::Box);
    // Without auto-fill the label would not paint its Window palette colour, and the swatch would
    // show nothing.
    swatch->setAutoFillBackground(true);
    swatch->setMinimumSize(60, 20);
    swatch->setCursor(Qt::PointingHandCursor);
    setSwatchColor(swatch, value);
    swatch->installEventFilter(clickFilter);
    return swatch;
}

quint32 swatchColor(const QLabel* swatch)
{
    return platform::colorToValue(swatch->palette().color(QPalette::Window));
}

void setSwatchColor(QLabel* swatch, quint32 value)
{
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, platform::valueToColor(value));
    swatch->setPalette(p);
}

void pickFileNameInto(QLineEdit* box, const QString& filter)
{
    if (const std::optional<QString> path = pickFile(filter))
        box->setText(QFileInfo(*path).fileName());
}

void pickColorInto(QComboBox* box)
{
    if (const std::optional<QString> color = pickColor())
        box->setEditText(*color);
}

QWidget* stackedPages(QWidget* parent, int count, QList<QWidget*>& pages, Qt::Alignment alignment)
{
    auto* area = new QWidget(parent);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto* page = new QWidget(area);
        // All pages share cell (0, 0), one over another; showOnlyPage decides which one shows.
        stack->addWidget(page, 0, 0, alignment);
        pages << page;
    }
    return area;
}

QList<QFormLayout*> formsOn(const QList<QWidget*>& pages)
{
    QList<QFormLayout*> forms;
    for (QWidget* page : pages)
        forms << new QFormLayout(page);
    return forms;
}

void showOnlyPage(const QList<QWidget*>& pages, int index)
{
    for (QWidget* page : pages)
        page->hide();
    if (index >= 0 && index < pages.size())
        pages[index]->show();
}

int shownPage(const QList<QWidget*>& pages)
{
    int shown = -1;
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i]->isVisibleTo(pages[i]->parentWidget()))
            shown = i;
    return shown;
}

} // namespace dialogs
