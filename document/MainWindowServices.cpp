/*
 * The newest constructed services object becomes the current instance; a destructor clears it only
 * while it is still current, and ownerWidget returns nullptr when none exists.
 */
#include "document/MainWindowServices.h"

namespace {
MainWindowServices* s_current = nullptr;
}

MainWindowServices::MainWindowServices() { s_current = this; }

MainWindowServices::~MainWindowServices()
{
    if (s_current == this)
        s_current = nullptr;
}

MainWindowServices* MainWindowServices::instance() { return s_current; }

QWidget* MainWindowServices::ownerWidget() { return s_current ? s_current->mainWidget() : nullptr; }
