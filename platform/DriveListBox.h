#pragma once
// The website manager's drive list: the mounted volumes, "/" first.
#include <QComboBox>

namespace platform {

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    QString Drive() const;
    // Chooses the listed drive that holds `path` and reports the change.
    void setDrive(const QString& path);
    // Reads the volumes again, keeping the chosen drive when it is still there.
    void Refresh();

signals:
    void Change();
};

} // namespace platform
