#pragma once
// The settings dialog: eight pages under a tab strip, loaded afresh from the
// store and the main window's live state each time it opens. What it
// computes lives in SettingsDialogLogic; this class shows the values, keeps
// the pages' own commands and carries OK's changes into the main window and
// the active document.
#include "shell/SettingsDialogLogic.h"

#include <QDialog>
#include <QList>

#include <array>

class MainWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QToolButton;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Fills every page from the store and the main window (MainWindow::instance()).
    void loadInitialState();

    // The values the pages hold now.
    settingsdialog::SettingsValues values() const;

    // ---- controls, named as the pages call them
    QTabBar* pageTabBar = nullptr;           // tabs 1 to 8 at 0 to 7
    QList<QWidget*> optionPages;             // pages 0 to 7
    QCheckBox* purgeSettingsCheck = nullptr;  // "Purge Settings"
    QPushButton* okButton = nullptr;         // OK
    QPushButton* cancelButton = nullptr;     // Cancel

    QComboBox* fontSizeCombo = nullptr;      // font size, free entry
    QComboBox* fontNameCombo = nullptr;      // font name, screen fonts only
    QToolButton* foreColorButton = nullptr;
    QToolButton* backColorButton = nullptr;
    QCheckBox* wordWrapCheck = nullptr;
    QCheckBox* autoTabCheck = nullptr;
    QCheckBox* popupListCheck = nullptr;

    QList<QToolButton*> colorSwatches;       // 0..5
    QList<QPushButton*> colorButtons;        // 0..5
    QCheckBox* boldServerTagsCheck = nullptr;
    QCheckBox* disableColorCodingCheck = nullptr;

    QListWidget* imageTypesList = nullptr;   // image types
    QLineEdit* imageTypeEdit = nullptr;
    QListWidget* documentTypesList = nullptr;
    QLineEdit* documentTypeEdit = nullptr;

    QTableWidget* customButtonsGrid = nullptr;  // row 0 and column 0 are the headings
    QLineEdit* customCellEdit = nullptr;        // edits the grid's current cell
    QListWidget* customItemsList = nullptr;     // custom list
    QLineEdit* customItemEdit = nullptr;

    QLineEdit* uploadUrlEdit = nullptr;      // FTP address
    QLineEdit* ftpUserNameEdit = nullptr;    // user name
    QLineEdit* ftpPasswordEdit = nullptr;    // password

    QCheckBox* xmlSlashCheck = nullptr;
    QCheckBox* xmlQuotesCheck = nullptr;
    QCheckBox* xmlLowercaseCheck = nullptr;
    QCheckBox* xmlEndTagCheck = nullptr;
    QCheckBox* xmlEndTagHighlightCheck = nullptr;
    QCheckBox* xmlEndTagWhiteSpaceCheck = nullptr;

    QList<QRadioButton*> xhtmlRadios;        // 0..2
    QCheckBox* smilCheck = nullptr;
    QCheckBox* svgCheck = nullptr;
    QCheckBox* openEbookCheck = nullptr;
    QCheckBox* wmlCheck = nullptr;
    QCheckBox* x3dCheck = nullptr;
    QCheckBox* xmlSchemaCheck = nullptr;

    QList<QLineEdit*> browserEdits;          // 0..2
    QList<QPushButton*> browserButtons;      // 0..2
    QLineEdit* refreshRateEdit = nullptr;
    QRadioButton* verticalSplitRadio = nullptr;
    QRadioButton* horizontalSplitRadio = nullptr;
    QLineEdit* editingPercentEdit = nullptr;

    // True once a document-type choice or the custom list was touched.
    bool TreeChanged = false;

    // ---- handlers
    void onPageTabClicked(int index);        // 1-based tab index
    void onAddImageTypeClicked();
    void onRemoveImageTypeClicked();
    void onAddDocumentTypeClicked();
    void onRemoveDocumentTypeClicked();
    void onAddCustomItemClicked();
    void onDeleteCustomItemClicked();
    void onCustomButtonsGridClicked(int row, int col);
    void onCustomCellEditChanged();
    void onColorButtonClicked(int index);
    void onForeColorClicked();
    void onBackColorClicked();
    void onChooseBrowserClicked(int index);
    void onOkClicked();                      // OK
    void onCancelClicked();                  // Cancel

private:
    void buildPages();
    void setSwatch(QToolButton* swatch, quint32 color);
    void chooseSwatchColor(QToolButton* swatch);
    void showValues(const settingsdialog::SettingsValues& v);
    void purge(MainWindow* main);
    void apply(MainWindow* main, const settingsdialog::SettingsValues& v);
    void leave();
};
