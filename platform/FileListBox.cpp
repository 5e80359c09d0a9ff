/*
 * A list widget of the files in folder_ that fit pattern_, built from folderFiles and
 * namesMatching. Every live list is kept in a static registry, so that showWritten can refresh all
 * lists showing the folder of a file the program wrote. Reading the same folder again keeps the
 * selected name when it is still listed; switching to another folder drops the selection.
 */
#include "platform/FileListBox.h"

#include "platform/FileSystemLists.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QList<FileListBox*>& liveLists()
{
    static QList<FileListBox*> lists;
    return lists;
}

// Resolves links and "..", so that different spellings of one folder compare equal; a missing
// folder gives an empty string.
QString canonicalFolder(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

} // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    liveLists().append(this);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { emit DblClick(item->text()); });
}

FileListBox::~FileListBox() { liveLists().removeOne(this); }

void FileListBox::showWritten(const QString& path)
{
    const QString folder = canonicalFolder(QFileInfo(path).absolutePath());
    // The written file's folder does not exist, so no list can be showing it. A list whose own
    // folder is missing also yields "", which never matches a non-empty folder.
    if (folder.isEmpty())
        return;
    for (FileListBox* list : liveLists())
        if (canonicalFolder(list->folder_) == folder)
            list->Refresh();
}

void FileListBox::showFolder(const QString& folder)
{
    // A name chosen in one folder is no choice of the same name in another:
    // Multi-File Replace changed such a file the user never picked.
    const bool sameFolder = QDir::cleanPath(folder) == QDir::cleanPath(folder_);
    folder_ = folder;
    fill(sameFolder);
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh() { fill(true); }

void FileListBox::fill(bool keepSelection)
{
    const QString selected = keepSelection ? FileName() : QString();
    clear();
    addItems(namesMatching(folderFiles(folder_), pattern_));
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
