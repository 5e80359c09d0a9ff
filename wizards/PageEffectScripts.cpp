/*
 * Builds two inline scripts as text with CR LF line ends: one that rotates a message through
 * window.status every 100 milliseconds, and one that sets document.bgColor through a run of
 * colours between two values and then restores the page's own colour. changingBackgroundSteps is
 * the one check on the Steps text, used by the generator and available to callers that must refuse
 * bad input first.
 */
#include "wizards/PageEffectScripts.h"

#include "platform/NumberText.h"
#include "wizards/ScriptSnippets.h"
#include "wizards/ScriptStringLiteral.h"

#include <algorithm>
#include <cmath>

QString generateScrollingMessage(const ScrollingMessageFields& f)
{
    QString t = QStringLiteral("\r\n");
    t += scriptHeader();
    // The blanks keep the message's end apart from its start as it rotates.
    t += QStringLiteral("TheMessage = \"") + scriptStringBody(f.message, ScriptLanguage::JavaScript) +
         QStringLiteral("      \"\r\n");
    // placer runs from 0 up to the message length inclusive; each tick shows the text from placer
    // on followed by the part before it, so at 0 and at the length the whole message shows
    // unrotated.
    t += QStringLiteral("placer = 0\r\n"
                        "Scrollbar()\r\n"
                        "function Scrollbar() {\r\n"
                        "fronter = TheMessage.substring(placer,TheMessage.length)\r\n"
                        "backer = TheMessage.substring(0,placer)\r\n"
                        "window.status = fronter + backer\r\n"
                        "if (placer < TheMessage.length) {\r\n"
                        "placer++\r\n"
                        "}\r\n"
                        "else {\r\n"
                        "placer = 0\r\n"
                        "}\r\n"
                        "setTimeout(\"Scrollbar()\",100)\r\n"
                        "}\r\n");
    t += scriptFooter();
    return t;
}

std::optional<double> changingBackgroundSteps(const QString& text)
{
    if (!numbertext::isNumber(text))
        return std::nullopt;
    const double steps = numbertext::doubleFromText(text);
    // Written as !(steps >= 1) so a NaN, should the conversion give one, is refused along with
    // anything below 1: 0.5 is refused, 1 is accepted.
    if (!(steps >= 1))
        return std::nullopt;
    return steps;
}

QString changingBackgroundStepsMessage()
{
    return QStringLiteral("The Steps box must be filled with a numberic value above 0.");
}

QString generateChangingBackground(const ChangingBackgroundFields& f)
{
    const std::optional<double> steps = changingBackgroundSteps(f.steps);
    if (!steps)
        return QString();

    // Byte 0 is red, byte 1 green, byte 2 blue; they are written out in that order, so 0x0080FF
    // gives from = {255, 128, 0} and "#FF8000".
    const int from[3] = {int(f.color1 & 0xFF), int((f.color1 >> 8) & 0xFF), int((f.color1 >> 16) & 0xFF)};
    const int to[3] = {int(f.color2 & 0xFF), int((f.color2 >> 8) & 0xFF), int((f.color2 >> 16) & 0xFF)};
    // Rounded half to even, then a division that truncates toward zero, so a
    // falling channel steps down; i never reaches the rounded count, so every
    // channel stays between its two ends.
    const qint64 divisor = numbertext::roundToInt32(*steps);
    qint64 step[3];
    for (int c = 0; c < 3; ++c)
        step[c] = (to[c] - from[c]) / divisor;

    // A typed count of millions would freeze the editor on the insertion.
    const auto lines =
        static_cast<qint64>(std::min(std::floor(*steps - 1) + 1, double(MaxChangingBackgroundLines)));

    QString t = QStringLiteral("<!-- Place this script right after the BODY tag -->\r\n");
    t += scriptHeader();
    t += QStringLiteral("var oldcolor = document.bgColor\r\n");
    for (qint64 i = 0; i < lines; ++i) {
        t += QStringLiteral("document.bgColor=\"#");
        for (int c = 0; c < 3; ++c)
            t += QString::number(from[c] + i * step[c], 16).toUpper().rightJustified(2, QLatin1Char('0'));
        t += QStringLiteral("\"\r\n");
    }
    t += QStringLiteral("document.bgColor=oldcolor\r\n");
    t += scriptFooter();
    return t;
}
