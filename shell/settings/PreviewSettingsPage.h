#pragma once
// "Preview Settings": the external browsers, and the built-in preview's
// refresh rate, split and share of the window.
#include "shell/settings/SettingsPage.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QRadioButton;

class PreviewSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit PreviewSettingsPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QList<QLineEdit*> browserEdits;          // 0..2
    QList<QPushButton*> browserButtons;      // 0..2
    QLineEdit* refreshRateEdit = nullptr;
    QRadioButton* verticalSplitRadio = nullptr;
    QRadioButton* horizontalSplitRadio = nullptr;
    QLineEdit* editingPercentEdit = nullptr;

    void onChooseBrowserClicked(int index);
};
