/*
 * A list widget that shows folderEntries for the current path, with open or closed folder icons
 * and two spaces of indent per depth. Activating a line moves to the folder stored in its item
 * data, which reads the list again.
 */
#include "platform/DirListBox.h"

#include "platform/FileSystemLists.h"

#include <QDir>
#include <QStyle>

namespace platform {

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

void DirListBox::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    // Compared after cleaning, so "/srv/www/" and "/srv/www" count as the same folder; the list is
    // read again in either case.
    const bool changed = clean != path_;
    path_ = clean;
    Refresh();
    if (changed)
        emit Change();
}

void DirListBox::Refresh()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const FolderEntry& e : folderEntries(path_)) {
        auto* item = new QListWidgetItem(e.open ? openIcon : closedIcon, QString(e.depth * 2, u' ') + e.name, this);
        item->setData(Qt::UserRole, e.path);
        if (e.open && e.path == path_)
            setCurrentItem(item);
    }
}

} // namespace platform
