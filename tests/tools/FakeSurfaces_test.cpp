// Windows made by these tests get an editing surface and browsers that
// record what they were asked instead of starting the web engine.
#include "platform/BrowserView.h"
#include "platform/HtmlEditSurface.h"

namespace {
const bool fakesInstalled = [] {
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    platform::HtmlEditSurface::setFactory(
        [](QWidget* parent) { return new platform::FakeHtmlEditSurface(parent); });
    return true;
}();
} // namespace
