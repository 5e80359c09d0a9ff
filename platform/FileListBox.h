#pragma once
// The website manager's file list: the files of one folder. Double-click or
// Enter on a file reports its name (without folder).
#include <QListWidget>

namespace platform {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    QString folder() const { return folder_; }
    void showFolder(const QString& folder);
    // Masks such as "*.htm;*.txt" that a listed file must fit; "" lists all.
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the shown folder again, keeping the selected name when it is still there.
    void Refresh();
    // After the program wrote `path`: every list showing its folder reads
    // the folder again, so that a new file shows at once.
    static void showWritten(const QString& path);

    // The selected file's name, "" when none; ListIndex -1 when none.
    QString FileName() const;
    int ListIndex() const { return currentRow(); }

signals:
    void DblClick(const QString& name);

private:
    void fill(bool keepSelection);

    QString folder_;
    QString pattern_;
};

} // namespace platform
