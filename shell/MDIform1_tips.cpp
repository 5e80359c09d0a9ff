// The tips at start-up.
#include "shell/MDIform1.h"

void MDIform1::startup() {}
