/*
 * Generates the markup for the script wizard's image pages. Each generator appends lines to one
 * string and places its script between scriptHeader() and scriptFooter(). The popup page grows the
 * image with a function that reschedules itself through setTimeout. The rollover preloads both
 * pictures into Image objects and swaps src in the anchor's mouse handlers.
 */
#include "wizards/ImageScripts.h"

#include "wizards/ScriptSnippets.h"
#include "wizards/ScriptStringLiteral.h"

#include <QRandomGenerator>

#include <cmath>

bool PopupImageFields::complete() const
{
    return !id.isEmpty() && !image.isEmpty() && !beginWidth.isEmpty() && !endWidth.isEmpty();
}

QString popupImageIncompleteMessage() { return QStringLiteral("Please make sure all text boxes have a value."); }

QString generatePopupImage(const PopupImageFields& f)
{
    const QString crlf = QStringLiteral("\r\n");
    // The script reaches the image by its id as a plain name.
    const QString id = scriptIdentifier(f.id);
    QString t;
    t += QStringLiteral("<img width=\"") + f.beginWidth + QStringLiteral("\" id=\"") + id +
         QStringLiteral("\" src=\"") + f.image + QStringLiteral("\" />") + crlf;
    t += scriptHeader();
    t += QStringLiteral("function ") + id + QStringLiteral("Script() {") + crlf;
    // Example: with begin width 2 and end width 200, each round adds 10 (2, 12, … 192, 202). The
    // rounds stop once the width is no longer below 200, so the last width here is 202.
    t += QStringLiteral("if(") + id + QStringLiteral(".width < ") + f.endWidth + QStringLiteral(")") + crlf;
    t += QStringLiteral("{") + crlf;
    t += id + QStringLiteral(".width = ") + id + QStringLiteral(".width+10") + crlf;
    // The id sits inside the single-quoted string that setTimeout receives, so it goes through
    // scriptStringBody with a single quote as the delimiter.
    t += QStringLiteral("setTimeout('") + scriptStringBody(id, ScriptLanguage::JavaScript, QLatin1Char('\'')) +
         QStringLiteral("Script()',50)") + crlf;
    t += QStringLiteral("}") + crlf + QStringLiteral("}") + crlf;
    t += id + QStringLiteral("Script()") + crlf;
    t += scriptFooter();
    return t;
}

QString randomRolloverName()
{
    QRandomGenerator* random = QRandomGenerator::global();
    const double r1 = random->generateDouble();
    const double r2 = random->generateDouble();
    // generateDouble gives values in [0, 1), so the product stays below 100000. For example, r1
    // 0.5 and r2 0.25 give 0.25 × 1000 × 50 = 12500, which becomes imgroll12500.
    const auto number = static_cast<qint64>(std::nearbyint(r2 * 1000 * (r1 * 100)));
    return QStringLiteral("imgroll") + QString::number(number);
}

QString generateImageRollover(const ImageRolloverFields& f)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString& name = f.name;
    QString t = scriptHeader();
    t += name + QStringLiteral("a = new Image") + crlf;
    t += name + QStringLiteral("b = new Image") + crlf;
    // Both picture paths pass through scriptStringBody because they sit in double-quoted script
    // strings. The anchor and img below take url and mainImage as typed.
    t += name + QStringLiteral("a.src = \"") + scriptStringBody(f.mainImage, ScriptLanguage::JavaScript) +
         QStringLiteral("\"") + crlf;
    t += name + QStringLiteral("b.src = \"") + scriptStringBody(f.rollImage, ScriptLanguage::JavaScript) +
         QStringLiteral("\"") + crlf;
    t += scriptFooter();
    t += QStringLiteral("<a href=\"") + f.url + QStringLiteral("\" onmouseover=\"") + name + QStringLiteral(".src=") +
         name + QStringLiteral("b.src\" onmouseout=\"") + name + QStringLiteral(".src=") + name +
         QStringLiteral("a.src\">") + crlf;
    t += QStringLiteral("<img border=\"0\" name=\"") + name + QStringLiteral("\" src=\"") + f.mainImage +
         QStringLiteral("\" /></a>");
    return t;
}
