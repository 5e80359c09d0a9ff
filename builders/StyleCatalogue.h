#pragma once
// The style sheet editor's catalogue: 62 CSS properties in a fixed order (the
// order they are written in), the six categories they are shown under, and
// the values each property's box offers.
#include <QList>
#include <QString>
#include <QStringList>

namespace StyleCatalogue {

constexpr int PropertyCount = 62;
constexpr int CategoryCount = 6;

// The property names, numbered 0 to 61.
const QStringList& propertyNames();

// The category captions, in the order of the category box.
const QStringList& categoryNames();

// The category (0 to 5) a property is shown under.
int categoryOf(int property);

// The values a property's box offers, in order. Property 0 ("font-family")
// offers the screen fonts, which the window adds itself: here it has none.
QStringList valuesOffered(int property);

// The properties with a colour button beside their box, in the buttons' order:
// border-bottom-color, border-color, border-left-color, border-right-color,
// border-top-color, background-color, color.
const QList<int>& colorButtonProperties();

} // namespace StyleCatalogue
