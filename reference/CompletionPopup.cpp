// The tag and attribute completion popup.
#include "shell/MDIform1.h"

QString MDIform1::GetStrAtt(qsizetype) { return {}; }
void MDIform1::ShowAttr(qsizetype) {}
void MDIform1::InsertAttr(const QString&) {}
void MDIform1::HideAttr() {}
