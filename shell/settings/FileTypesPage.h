/*
 * Declares the File Types page: two list and entry pairs that load and store copy to and from
 * SettingsValues, and four handlers the constructor connects to the add and remove buttons'
 * clicks.
 */
#pragma once
// "File Types": the extensions counted as images and as documents.
#include "shell/settings/SettingsPage.h"

class QLineEdit;
class QListWidget;

class FileTypesPage : public SettingsPage {
    Q_OBJECT
public:
    explicit FileTypesPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QListWidget* imageTypesList = nullptr;   // image types
    QLineEdit* imageTypeEdit = nullptr;
    QListWidget* documentTypesList = nullptr;
    QLineEdit* documentTypeEdit = nullptr;

    void onAddImageTypeClicked();
    void onRemoveImageTypeClicked();
    void onAddDocumentTypeClicked();
    void onRemoveDocumentTypeClicked();
};
