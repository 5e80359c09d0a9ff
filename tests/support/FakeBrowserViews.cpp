// Linked into the test programs whose document windows get a preview pane
// that records its navigations instead of starting the web engine.
#include "platform/BrowserView.h"

namespace {
const bool fakePreviewInstalled = [] {
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    return true;
}();
} // namespace
