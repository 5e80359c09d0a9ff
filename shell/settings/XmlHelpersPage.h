/*
 * Declares the XML Helpers page. Its six public check-box pointers stay null until the constructor
 * builds them, and load and store map each box to one settings flag.
 */
#pragma once
// "XML Helpers": how typing writes tags (quotes, slashes, case, end tags).
#include "shell/settings/SettingsPage.h"

class QCheckBox;

class XmlHelpersPage : public SettingsPage {
    Q_OBJECT
public:
    explicit XmlHelpersPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QCheckBox* xmlSlashCheck = nullptr;
    QCheckBox* xmlQuotesCheck = nullptr;
    QCheckBox* xmlLowercaseCheck = nullptr;
    QCheckBox* xmlEndTagCheck = nullptr;
    QCheckBox* xmlEndTagHighlightCheck = nullptr;
    QCheckBox* xmlEndTagWhiteSpaceCheck = nullptr;
};
