#include "platform/FileListBox.h"

#include "platform/FileSystemLists.h"

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { emit DblClick(item->text()); });
}

void FileListBox::showFolder(const QString& folder)
{
    folder_ = folder;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh()
{
    const QString selected = FileName();
    clear();
    for (const QString& name : folderFiles(folder_))
        if (matchesPattern(name, pattern_))
            addItem(name);
    if (!selected.isEmpty()) {
        const auto found = findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty())
            setCurrentItem(found.first());
    }
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

} // namespace platform
