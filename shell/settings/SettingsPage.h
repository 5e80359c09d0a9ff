#pragma once
// One page of the settings dialog: its controls, filled from the dialog's
// values and read back into them.
#include "shell/SettingsDialogLogic.h"

#include <QWidget>

class QCheckBox;
class QListWidget;
class QVBoxLayout;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const settingsdialog::SettingsValues& v) = 0;
    // Writes this page's members of `v`; the others are left alone.
    virtual void store(settingsdialog::SettingsValues& v) const = 0;

protected:
    static QStringList itemsOf(const QListWidget* list);
    // A check box with `caption`, added below the others.
    static QCheckBox* addCheck(QVBoxLayout* layout, const char* caption);
};
