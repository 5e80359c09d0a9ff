// Document creation and opening.
#include "shell/MDIform1.h"

void MDIform1::NewForm(const QString&, const QString&) {}
