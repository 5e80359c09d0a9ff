#pragma once
// The settings dialog: eight pages under a tab strip, loaded afresh from the
// store and the main window's live state each time it opens. What it
// computes lives in SettingsDialogLogic and each page keeps its own controls
// and commands; this class holds the pages and carries OK's changes into the
// main window and the active document.
#include "shell/SettingsDialogLogic.h"

#include <QDialog>
#include <QList>

class CustomizationsPage;
class DocumentTypesPage;
class EditorSettingsPage;
class FileTypesPage;
class FtpPage;
class MainWindow;
class PreviewSettingsPage;
class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SettingsPage;
class TagColorsPage;
class XmlHelpersPage;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Fills every page from the store and the main window (MainWindow::instance()).
    void loadInitialState();

    // The values the pages hold now.
    settingsdialog::SettingsValues values() const;

    // ---- the tab strip and its pages, in the strip's order
    QTabBar* pageTabBar = nullptr;
    QStackedWidget* pageStack = nullptr;
    EditorSettingsPage* editorPage = nullptr;
    TagColorsPage* tagColorsPage = nullptr;
    FileTypesPage* fileTypesPage = nullptr;
    CustomizationsPage* customizationsPage = nullptr;
    FtpPage* ftpPage = nullptr;
    XmlHelpersPage* xmlHelpersPage = nullptr;
    DocumentTypesPage* documentTypesPage = nullptr;
    PreviewSettingsPage* previewPage = nullptr;
    QList<SettingsPage*> optionPages;        // pages 0 to 7

    QCheckBox* purgeSettingsCheck = nullptr;  // "Purge Settings"
    QPushButton* okButton = nullptr;         // OK
    QPushButton* cancelButton = nullptr;     // Cancel

    // True once a document-type choice or the custom list was touched.
    bool TreeChanged = false;

    // ---- handlers
    void onPageTabClicked(int index);        // 1-based tab index
    void onOkClicked();                      // OK
    void onCancelClicked();                  // Cancel

private:
    void buildPages();
    void showPage(int index);
    void showValues(const settingsdialog::SettingsValues& v);
    void purge(MainWindow* main);
    void apply(MainWindow* main, const settingsdialog::SettingsValues& v);
    void leave();
};
