// The reference tree of the main window.
#include "shell/MDIform1.h"

void MDIform1::AddTags() {}
