/*
 * Lays out the editor options as a form: an editable size combo, a font-name combo filled through
 * setFontNames, two colour swatches and three check boxes. Each swatch's click opens its own
 * colour dialog. load and store copy between the widgets and SettingsValues; setFontNames has to
 * come before load, since it clears the combo and with it any name load inserted and selected.
 */
#include "shell/settings/EditorSettingsPage.h"

#include "shell/settings/ColorSwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

EditorSettingsPage::EditorSettingsPage(QWidget* parent) : SettingsPage(parent)
{
    auto* form = new QFormLayout(this);
    fontSizeCombo = new QComboBox;
    // Editable, so any size can be typed; the six items are only suggestions and store keeps the
    // text as typed.
    fontSizeCombo->setEditable(true);
    fontSizeCombo->addItems({"6", "8", "10", "12", "14", "16"});
    form->addRow(QStringLiteral("Editor Font Size"), fontSizeCombo);
    fontNameCombo = new QComboBox;
    form->addRow(QStringLiteral("Editor Font Name"), fontNameCombo);
    foreColorButton = new ColorSwatch;
    form->addRow(QStringLiteral("Editor Forecolor"), foreColorButton);
    backColorButton = new ColorSwatch;
    form->addRow(QStringLiteral("Editor Backcolor"), backColorButton);
    wordWrapCheck = new QCheckBox(QStringLiteral("Word Wrap By Default"));
    autoTabCheck = new QCheckBox(QStringLiteral("AutoTab"));
    popupListCheck = new QCheckBox(QStringLiteral("Popup Tag/Attribute List"));
    form->addRow(wordWrapCheck);
    form->addRow(autoTabCheck);
    form->addRow(popupListCheck);
    connect(foreColorButton, &QToolButton::clicked, foreColorButton, &ColorSwatch::chooseColor);
    connect(backColorButton, &QToolButton::clicked, backColorButton, &ColorSwatch::chooseColor);
}

void EditorSettingsPage::setFontNames(const QStringList& names)
{
    fontNameCombo->clear();
    fontNameCombo->addItems(names);
}

void EditorSettingsPage::load(const settingsdialog::SettingsValues& v)
{
    // On an editable combo this puts the text in the edit field even when it is not among the
    // items.
    fontSizeCombo->setCurrentText(v.fontSize);
    // The list holds only screen fonts; a name the system lacks (the default
    // "Courier New" on many hosts) is kept rather than silently replaced.
    if (fontNameCombo->findText(v.fontName) < 0)
        fontNameCombo->insertItem(0, v.fontName);
    // Found in every case now, at index 0 when the name was just inserted.
    fontNameCombo->setCurrentIndex(fontNameCombo->findText(v.fontName));
    foreColorButton->setColor(v.foreColor);
    backColorButton->setColor(v.backColor);
    wordWrapCheck->setChecked(v.wordWrap);
    autoTabCheck->setChecked(v.autoTab);
    popupListCheck->setChecked(v.popupTag);
}

void EditorSettingsPage::store(settingsdialog::SettingsValues& v) const
{
    v.fontSize = fontSizeCombo->currentText();
    v.fontName = fontNameCombo->currentText();
    v.foreColor = foreColorButton->color();
    v.backColor = backColorButton->color();
    v.wordWrap = wordWrapCheck->isChecked();
    v.autoTab = autoTabCheck->isChecked();
    v.popupTag = popupListCheck->isChecked();
}
