#pragma once
// The delimited-text importer ("Delimited Text Table Importer"). One shared
// instance, made on first use and destroyed when it closes; the caller writes
// the file's full path into lblFilename before showing it.
#include "dialogs/SharedDialog.h"

#include <QChar>
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

class TableImportDialog : public QDialog, public dialogs::SharedDialog<TableImportDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<TableImportDialog>;
public:
    // The character a separator item of delimiterCombo splits cells at; a
    // null QChar for an unknown item.
    static QChar separatorFor(const QString& item);

    QLabel* fileNameCaptionLabel = nullptr;
    QLabel* lblFilename = nullptr;        // the file to import
    QLabel* separatorCaptionLabel = nullptr;
    QComboBox* delimiterCombo = nullptr;  // "Tab", "Semicolon", "Comma", "Space"
    QPushButton* okButton = nullptr;      // "&OK"
    QPushButton* cancelButton = nullptr;  // "&Cancel"

    void loadInitialState();
    void onCancelClicked();
    // Reads the file, closes the importer, fills the table builder's grid
    // and shows the builder.
    void onOkClicked();

private:
    explicit TableImportDialog(QWidget* parent = nullptr);
};
