// Linked into the test programs whose windows get an editing surface that
// records what it was asked instead of starting the web engine.
#include "platform/HtmlEditSurface.h"

namespace {
const bool fakeSurfaceInstalled = [] {
    platform::HtmlEditSurface::setFactory(
        [](QWidget* parent) { return new platform::FakeHtmlEditSurface(parent); });
    return true;
}();
} // namespace
