#pragma once
// Printing one day's agenda: its heading, an empty line and the agenda text,
// wrapped at the page's width and carried over to further pages.
#include <QString>

class QPrinter;

namespace organizer {

// False when the printer would not start or a page could not be added.
bool printAgenda(QPrinter& printer, const QString& heading, const QString& text);

} // namespace organizer
