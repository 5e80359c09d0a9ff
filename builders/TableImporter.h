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

class TableImporter : public QDialog, public dialogs::SharedDialog<TableImporter> {
    Q_OBJECT
    friend class dialogs::SharedDialog<TableImporter>;
public:
    // The character a separator item of cboDelimiter splits cells at; a
    // null QChar for an unknown item.
    static QChar separatorFor(const QString& item);

    QLabel* Label3 = nullptr;
    QLabel* lblFilename = nullptr;     // the file to import
    QLabel* Label1 = nullptr;
    QComboBox* cboDelimiter = nullptr; // "Tab", "Semicolon", "Comma", "Space"
    QPushButton* Command2 = nullptr;   // "&OK"
    QPushButton* Command1 = nullptr;   // "&Cancel"

    void Form_Load();
    void Command1_Click();
    // Reads the file, closes the importer, fills the table builder's grid
    // and shows the builder.
    void Command2_Click();

private:
    explicit TableImporter(QWidget* parent = nullptr);
};
