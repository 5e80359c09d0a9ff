// Colour coding and caret context of the active document.
#include "shell/MDIform1.h"

void MDIform1::Smartcolor() {}
QString MDIform1::GetPosInfo(const QString&, qsizetype) { return QStringLiteral("0\t-1"); }
bool MDIform1::isScript() { return false; }
