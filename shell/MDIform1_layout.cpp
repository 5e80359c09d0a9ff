// The main window's layout: colour bar and website manager panel.
#include "shell/MDIform1.h"

void MDIform1::ColorBarSetup() {}
void MDIform1::Picture11_Resize() {}
