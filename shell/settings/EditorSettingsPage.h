#pragma once
// "Editor Settings": the editor's font, colours, word wrap, AutoTab and the
// popup list.
#include "shell/settings/SettingsPage.h"

class ColorSwatch;
class QCheckBox;
class QComboBox;

class EditorSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit EditorSettingsPage(QWidget* parent = nullptr);

    // The font names offered: the screen fonts.
    void setFontNames(const QStringList& names);
    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QComboBox* fontSizeCombo = nullptr;      // font size, free entry
    QComboBox* fontNameCombo = nullptr;      // font name, screen fonts only
    ColorSwatch* foreColorButton = nullptr;
    ColorSwatch* backColorButton = nullptr;
    QCheckBox* wordWrapCheck = nullptr;
    QCheckBox* autoTabCheck = nullptr;
    QCheckBox* popupListCheck = nullptr;
};
