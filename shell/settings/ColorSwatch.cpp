/*
 * Holds a colour value and shows it as the button's background through a style sheet; chooseColor
 * replaces it only when the dialog returns a colour.
 */
#include "shell/settings/ColorSwatch.h"

#include "platform/StandardDialogs.h"

ColorSwatch::ColorSwatch(QWidget* parent) : QToolButton(parent)
{
    setFixedSize(48, 20);
}

void ColorSwatch::setColor(quint32 color)
{
    color_ = color;
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                      .arg(platform::valueToColor(color).name()));
}

void ColorSwatch::chooseColor()
{
    if (const auto chosen = platform::StandardDialogs::current().chooseColor(color_))
        setColor(*chosen);
}
