/*
 * Builds the colour-coding page: six rows, each a swatch beside its button, followed by two check
 * boxes that span both columns. Clicking a button calls chooseColor on its own swatch, so a picked
 * colour lives only in the swatch until store runs. load and store walk
 * settingsdialog::ColorSwatches, a table of pointers to members of v.colors. Row i therefore maps
 * to the same colour member in both directions.
 */
#include "shell/settings/TagColorsPage.h"

#include "shell/settings/ColorSwatch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

TagColorsPage::TagColorsPage(QWidget* parent) : SettingsPage(parent)
{
    auto* grid = new QGridLayout(this);
    // The caption order must match settingsdialog::ColorSwatches, because row i's swatch loads and
    // stores through entry i of that table.
    const char* names[] = {"Tables", "Frames", "Links", "Comments", "ASP / JSP / PHP", "Other Tags"};
    for (int i = 0; i < 6; ++i) {
        colorSwatches << new ColorSwatch;
        colorButtons << new QPushButton(QString::fromUtf8(names[i]));
        grid->addWidget(colorSwatches[i], i, 0);
        grid->addWidget(colorButtons[i], i, 1);
        // The click goes straight to the swatch in the same row, with no handler of this page in
        // between.
        connect(colorButtons[i], &QPushButton::clicked, colorSwatches[i], &ColorSwatch::chooseColor);
    }
    boldServerTagsCheck = new QCheckBox(QStringLiteral("Bolderize ASP/JSP/PHP Tags"));
    disableColorCodingCheck = new QCheckBox(QStringLiteral("Disable Color Coding"));
    grid->addWidget(boldServerTagsCheck, 6, 0, 1, 2);
    grid->addWidget(disableColorCodingCheck, 7, 0, 1, 2);
}

void TagColorsPage::load(const settingsdialog::SettingsValues& v)
{
    for (int i = 0; i < 6; ++i)
        colorSwatches[i]->setColor(v.colors.*settingsdialog::ColorSwatches[i]);
    boldServerTagsCheck->setChecked(v.aspBold);
    disableColorCodingCheck->setChecked(v.colorCodingOff);
}

void TagColorsPage::store(settingsdialog::SettingsValues& v) const
{
    for (int i = 0; i < 6; ++i)
        v.colors.*settingsdialog::ColorSwatches[i] = colorSwatches[i]->color();
    v.aspBold = boldServerTagsCheck->isChecked();
    v.colorCodingOff = disableColorCodingCheck->isChecked();
}
