// Colour coding and caret context of the active document.
#include "document/CaretContext.h"
#include "shell/MDIform1.h"

void MDIform1::Smartcolor() {}
QString MDIform1::GetPosInfo(const QString& Mainstring, qsizetype intPosition)
{
    return CaretContext::GetPosInfo(Mainstring, intPosition, ServerLanguage);
}
bool MDIform1::isScript() { return false; }
