// The colour bar's palette and the click on it.
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/ColorBar.h"
#include "shell/CommandLine.h"
#include "shell/MainWindow.h"
#include "platform/Universal.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The colour of swatch k as the bar inserts it into the text.
QString html(int k) { return *Universal::htmlColorText(ColorBar::swatchColor(k)); }

// Builds a fresh window from cleared settings and an empty command line. The code relies on
// loadInitialState leaving an active document window. The text is marked saved so that any later
// write shows up in hasUnsavedChanges.
std::unique_ptr<MainWindow> mainWindowWithText(const QString& text)
{
    testsupport::clearSettings();
    shell::setCommandLine(QString());
    auto w = std::make_unique<MainWindow>();
    w->loadInitialState();
    DocumentWindow* form = w->activeDocumentWindow();
    form->sourceEditor->setText(text);
    form->markSaved();
    return w;
}

} // namespace

TEST(ColorBar, SwatchColoursAsInserted)
{
    struct Case { int swatch; const char* inserted; };
    const Case cases[] = {
        {0, "#2D0000"},  {4, "#E10000"},  {5, "#FF2D2D"},  {9, "#FFE1E1"},  {10, "#002D00"},
        {19, "#E1FFE1"}, {20, "#00002D"}, {29, "#E1E1FF"}, {34, "#E1E100"}, {35, "#FFFF2D"},
        // Halves go to the even neighbour: 22.5 -> 22, 67.5 -> 68, 147.5 -> 148.
        {40, "#2D1600"}, {41, "#5A2D00"}, {42, "#874400"}, {44, "#E17000"}, {45, "#FF942D"},
        {47, "#FFC087"}, {49, "#FFEEE1"}, {50, "#2D002D"}, {59, "#FFE1FF"}, {60, "#002D2D"},
        {69, "#E1FFFF"}, {70, "#000000"}, {75, "#E1E1E1"}, {76, "#FFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(html(c.swatch), QString::fromLatin1(c.inserted)) << c.swatch;
}

// Coordinates are in twips. Swatch boxes are 105 wide from x = 210 and span y = 30 to 240
// inclusive, so the swatch is (x − 210) / 105: 4410 gives 4200 / 105 = 40, and 8190 gives 76.
// Swatch 76 ends at 8295, so 8296 is off the bar, as are x = 100 and y = 29 or 241.
TEST(ColorBar, PointToSwatch)
{
    struct Case { double x, y; int swatch; };  // -1: no swatch
    const Case cases[] = {
        {209, 100, -1}, {210, 100, 0},  {314, 100, 0},  {315, 100, 1},   {4410, 100, 40},
        {8190, 100, 76}, {8295, 100, 76}, {8296, 100, -1}, {8370, 100, -1}, {250, 29, -1},
        {250, 30, 0},   {250, 240, 0},  {250, 241, -1}, {100, 100, -1},  {250, 0, -1},
    };
    for (const Case& c : cases) {
        const auto k = ColorBar::swatchAt(c.x, c.y);
        EXPECT_EQ(k.value_or(-1), c.swatch) << c.x << "," << c.y;
    }
    EXPECT_EQ(ColorBar::swatchBox(0), (shell::Box{210, 30, 105, 210}));
    EXPECT_EQ(ColorBar::swatchBox(76).right(), 8295);
}

// The selection 3..6 covers "red", and toolbar 1 at (250, 100) falls on swatch 0.
TEST(ColorBar, SwatchClickReplacesTheSelectionWithAnUndoStep)
{
    auto w = mainWindowWithText(QStringLiteral("<p>red</p>"));
    DocumentWindow* form = w->activeDocumentWindow();
    form->sourceEditor->setSelStart(3);
    form->sourceEditor->setSelLength(3);
    w->picTools_MouseDown(1, 1, 0, 250, 100);
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("<p>#2D0000</p>"));
    // The direct write counts as a change and can be undone.
    EXPECT_TRUE(form->hasUnsavedChanges());
    EXPECT_FALSE(form->usingKeys);
    form->undoStep();
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("<p>red</p>"));
}

// Each case gets a new window, so one case's write cannot hide another's. Toolbar 3 has no
// swatches even at a swatch's coordinates.
TEST(ColorBar, ClicksOffASwatchDoNothing)
{
    struct Case { const char* name; int toolbar; int button; double x, y; };
    const Case cases[] = {
        {"beside the swatches", 1, 1, 8350, 100},
        {"above the swatches", 1, 1, 250, 10},
        {"on the grip", 1, 1, 60, 100},
        {"another toolbar at a swatch's place", 3, 1, 250, 100},
        {"right button beside the swatches", 1, 2, 8350, 100},
    };
    for (const Case& c : cases) {
        auto w = mainWindowWithText(QStringLiteral("abc"));
        DocumentWindow* form = w->activeDocumentWindow();
        form->sourceEditor->setSelStart(1);
        w->picTools_MouseDown(c.toolbar, c.button, 0, c.x, c.y);
        EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("abc")) << c.name;
        EXPECT_FALSE(form->hasUnsavedChanges()) << c.name;
    }
}

// Real press and release events on the colour bar's widget, with twip positions turned into
// pixels. The window is shown so the widget receives them. x = 4420 gives 4210 / 105 = 40.1,
// swatch 40, and 8280 gives 76.9, swatch 76. The one-character selection "|" is what gets
// replaced.
TEST(ColorBar, EveryMouseButtonPicksTheSwatchUnderIt)
{
    struct Case { const char* name; Qt::MouseButton button; double x; const char* inserted; };
    const Case cases[] = {
        {"left", Qt::LeftButton, 250, "#2D0000"},
        {"right", Qt::RightButton, 250, "#2D0000"},
        {"middle", Qt::MiddleButton, 4420, "#2D1600"},
        {"back", Qt::BackButton, 8280, "#FFFFFF"},
    };
    for (const Case& c : cases) {
        auto w = mainWindowWithText(QStringLiteral("a|b"));
        w->show();
        DocumentWindow* form = w->activeDocumentWindow();
        form->sourceEditor->select(1, 1);
        const QPoint at(platform::twipsToPixels(c.x), platform::twipsToPixels(100));
        QTest::mousePress(w->picTools[1], c.button, {}, at);
        QTest::mouseRelease(w->picTools[1], c.button, {}, at);
        EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("a%1b").arg(QLatin1String(c.inserted))) << c.name;
        EXPECT_TRUE(form->hasUnsavedChanges()) << c.name;
    }
}

// The document window still exists, but with the open count set to zero a click on swatch 0 writes
// nothing.
TEST(ColorBar, NoDocumentCountedNoInsertion)
{
    auto w = mainWindowWithText(QStringLiteral("abc"));
    w->setOpenDocumentCount(0);
    w->picTools_MouseDown(1, 1, 0, 250, 100);
    EXPECT_EQ(w->activeDocumentWindow()->sourceEditor->Text(), QStringLiteral("abc"));
}
