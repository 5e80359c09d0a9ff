#pragma once
// "SmartColor": the six tag colours of the colour coding, bold server tags,
// and colour coding switched off.
#include "shell/settings/SettingsPage.h"

#include <QList>

class ColorSwatch;
class QCheckBox;
class QPushButton;

class TagColorsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit TagColorsPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QList<ColorSwatch*> colorSwatches;       // 0..5
    QList<QPushButton*> colorButtons;        // 0..5
    QCheckBox* boldServerTagsCheck = nullptr;
    QCheckBox* disableColorCodingCheck = nullptr;
};
