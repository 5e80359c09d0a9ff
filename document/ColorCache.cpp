// The per-file colour cache.
#include "shell/MDIform1.h"

void MDIform1::PushColorCache(const QString&) {}
void MDIform1::PopColorCache(const QString&) {}
void MDIform1::RefreshColorCache() {}
