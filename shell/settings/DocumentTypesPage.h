#pragma once
// "Document Type Definitions": which XHTML flavour and which other document
// types the reference tree offers.
#include "shell/settings/SettingsPage.h"

#include <QList>

class QCheckBox;
class QRadioButton;

class DocumentTypesPage : public SettingsPage {
    Q_OBJECT
public:
    explicit DocumentTypesPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QList<QRadioButton*> xhtmlRadios;        // 0..2
    QCheckBox* smilCheck = nullptr;
    QCheckBox* svgCheck = nullptr;
    QCheckBox* openEbookCheck = nullptr;
    QCheckBox* wmlCheck = nullptr;
    QCheckBox* x3dCheck = nullptr;
    QCheckBox* xmlSchemaCheck = nullptr;

signals:
    // A choice was clicked: the reference tree is built again on OK.
    void choiceClicked();
};
