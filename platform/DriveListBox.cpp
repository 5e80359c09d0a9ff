/*
 * A combo box of listedDrives over the mounted volumes. Only a user's choice (activated) or
 * setDrive emits Change.
 */
#include "platform/DriveListBox.h"

#include "platform/FileSystemLists.h"

namespace platform {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    Refresh();
    connect(this, &QComboBox::activated, this, &DriveListBox::Change);
}

QString DriveListBox::Drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& path)
{
    QStringList drives;
    for (int i = 0; i < count(); ++i)
        drives << itemText(i);
    // driveOf falls back to "/", which listedDrives always puts first. Change is emitted even when
    // that drive was already chosen.
    const int index = findText(driveOf(path, drives));
    if (index < 0)
        return;
    setCurrentIndex(index);
    emit Change();
}

void DriveListBox::Refresh()
{
    const QString chosen = currentText();
    // Blocked so that rebuilding the items emits no index-change signals.
    const QSignalBlocker quiet(this);
    clear();
    addItems(listedDrives(mountedVolumes()));
    const int index = findText(chosen);
    setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace platform
