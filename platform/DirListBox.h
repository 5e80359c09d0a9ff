#pragma once
// The website manager's folder list: the open folders from the root to the
// current one, then its subfolders. Double-click or Enter opens a folder.
#include <QListWidget>

namespace platform {

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // Shows the folder; reports a change when it differs from the one shown.
    void setPath(const QString& path);
    void Refresh();

signals:
    void Change();

private:
    QString path_;
};

} // namespace platform
