/*
 * Helpers shared by the settings pages: itemsOf returns a list widget's item texts in row order,
 * and addCheck appends a check box with a UTF-8 caption to a layout.
 */
#include "shell/settings/SettingsPage.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

QStringList SettingsPage::itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QCheckBox* SettingsPage::addCheck(QVBoxLayout* layout, const char* caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    layout->addWidget(box);
    return box;
}
