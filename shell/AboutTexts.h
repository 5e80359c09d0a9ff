#pragma once
// The fixed texts of the about box.
#include <QString>

namespace about {

QString productName();       // "Lorvane"
QString edition();           // "Version XI"
QString trademarkNotice();
// The maker's home page, opened by a click on its label.
QString homePage();

// The credits for the document type definitions the program reads: a
// three-line heading, an empty line, then one block per definition (title,
// 33 dashes, credit lines), the blocks separated by two empty lines. Lines
// end with CR LF.
QString dtdCredits();

// The warranty disclaimer, in capitals: one paragraph ended by CR LF.
QString warrantyDisclaimer();

} // namespace about
