// The insertion service every dialog writes through.
#include "shell/MDIform1.h"

void MDIform1::PortableColor(const QString&) {}
void MDIform1::Addstuff(const QString&, const QString&) {}
