#pragma once
// "Customizations": the captions and texts of the six custom buttons, and the
// custom list of the reference tree.
#include "shell/settings/SettingsPage.h"

class QLineEdit;
class QListWidget;
class QTableWidget;

class CustomizationsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit CustomizationsPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QTableWidget* customButtonsGrid = nullptr;  // row 0 and column 0 are the headings
    QLineEdit* customCellEdit = nullptr;        // edits the grid's current cell
    QListWidget* customItemsList = nullptr;     // custom list
    QLineEdit* customItemEdit = nullptr;

    void onAddCustomItemClicked();
    void onDeleteCustomItemClicked();
    void onCustomButtonsGridClicked(int row, int col);
    void onCustomCellEditChanged();

signals:
    // The custom list was changed by hand: the reference tree shows it.
    void customListChanged();
};
