// The link, image and sound dialogs' markup, one table per element.
#include "dialogs/AnchorMarkup.h"
#include "dialogs/GraphicsMarkup.h"
#include "dialogs/SoundMarkup.h"

#include "tests/support/MarkupRows.h"

#include <gtest/gtest.h>
#include <functional>

using testsupport::Row;
using testsupport::runRows;

// Each row names a case, gives a lambda that fills an AnchorFields and gives the markup expected
// from generateAnchor, the function handed to runRows.
TEST(AnchorMarkup, Pages)
{
    using P = AnchorFields::Page;
    // With every field empty, href is still written, empty. Values go in as typed, so & and markup
    // are not escaped.
    const Row<AnchorFields> rows[] = {
        {"link with caption", [](auto& f) { f.url = "index.htm"; f.linkCaption = "Home"; },
         R"(<a href="index.htm">Home</a>)"},
        {"every box empty keeps href", [](auto&) {}, R"(<a href=""></a>)"},
        {"target, title, WebTV in this order",
         [](auto& f) {
             // The expected attribute order is href, then target, title and selected.
             f.url = "x.htm"; f.linkCaption = "Go"; f.toolTip = "Start"; f.target = "_blank"; f.webTvSelected = true;
         },
         R"(<a href="x.htm" target="_blank" title="Start" selected="selected">Go</a>)"},
        {"named reference, empty text", [](auto& f) { f.page = P::NamedReference; f.referenceText = "top"; },
         R"(<a name="top"></a>)"},
        {"named reference, empty name kept", [](auto& f) { f.page = P::NamedReference; f.textDisplayed = "T"; },
         R"(<a name="">T</a>)"},
        {"e-mail", [](auto& f) { f.page = P::Email; f.emailAddress = "someone"; f.emailCaption = "Write"; },
         R"(<a href="mailto:someone">Write</a>)"},
        {"newsgroup", [](auto& f) { f.page = P::Newsgroups; f.newsAddress = "comp.lang"; f.newsCaption = "News"; },
         R"(<a href="news:comp.lang">News</a>)"},
        {"other pages' boxes are ignored",
         [](auto& f) {
             // Only the current page's fields are read; the link, reference and news fields set
             // here leave no trace.
             f.page = P::Email; f.url = "x.htm"; f.linkCaption = "L"; f.referenceText = "r"; f.newsAddress = "n";
             f.emailAddress = "a@b"; f.emailCaption = "M";
         },
         R"(<a href="mailto:a@b">M</a>)"},
        {"values as typed", [](auto& f) { f.url = "a.htm?x=1&y=2"; f.linkCaption = "<b>bold</b>"; },
         R"(<a href="a.htm?x=1&y=2"><b>bold</b></a>)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateAnchor);
}

TEST(GraphicsMarkup, Attributes)
{
    // src is written even when empty, and a media type replaces its name, as dynsrc does. usemap
    // follows the tick alone: the tick with an empty name gives usemap="", and a name without the
    // tick gives nothing.
    const Row<GraphicsFields> rows[] = {
        {"nothing filled", [](auto&) {}, R"(<img src="" />)"},
        {"height before width",
         [](auto& f) { f.url = "a.gif"; f.width = "100"; f.height = "50"; f.border = "0"; },
         R"(<img src="a.gif" height="50" width="100" border="0" />)"},
        {"media type names the source", [](auto& f) { f.mediaType = "dynsrc"; f.url = "clip.avi"; },
         R"(<img dynsrc="clip.avi" />)"},
        {"every optional attribute in order",
         [](auto& f) {
             // The expected order is src, height, width, hspace, vspace, border, align, alt,
             // transparency, usemap, style. alt comes from description, and style comes from the
             // filter type and strength.
             f.url = "u"; f.description = "alt"; f.width = "w"; f.height = "h"; f.hspace = "hs"; f.vspace = "vs";
             f.border = "b"; f.alignment = "ABSMIDDLE"; f.transparency = "50"; f.imageMap = true; f.mapName = "m";
             f.filterType = "Alpha Filter"; f.strength = "50";
         },
         R"(<img src="u" height="h" width="w" hspace="hs" vspace="vs" border="b" align="ABSMIDDLE" alt="alt" )"
         R"~(transparency="50" usemap="m" style="filter:Alpha(Opacity=50)" />)~"},
        {"image map with empty name", [](auto& f) { f.imageMap = true; }, R"(<img src="" usemap="" />)"},
        {"map name without the tick", [](auto& f) { f.mapName = "m"; }, R"(<img src="" />)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateGraphics);
}

// Each filter type maps to one style. Strength 7 fills Alpha's Opacity and Blur's strength, the
// colour fills Mask, and Wave's parameters are fixed.
TEST(GraphicsMarkup, EveryFilterType)
{
    struct Case {
        const char* type;
        const char* style;
    };
    const Case cases[] = {
        {"Flip Horizontal", "filter:FlipH()"},
        {"Flip Vertical", "filter:FlipV()"},
        {"Invert Filter", "filter:Invert()"},
        {"Grayscale Filter", "filter:Gray()"},
        {"XRay Filter", "filter:Xray()"},
        {"Wave Filter", "filter:Wave(Add=0, freq=3, light=50, phase=0, strength=25)"},
        {"Alpha Filter", "filter:Alpha(Opacity=7)"},
        {"Blur Filter", "filter:Blur(add=0, direction=90, strength=7)"},
        {"Mask Filter", "filter:Mask(color=#FF0000)"},
    };
    // Each round starts from default fields, so only the filter fields set below differ.
    for (const Case& c : cases) {
        GraphicsFields f;
        f.filterType = QString::fromUtf8(c.type);
        f.strength = "7";
        f.filterColor = "#FF0000";
        EXPECT_EQ(generateGraphics(f), QStringLiteral("<img src=\"\" style=\"%1\" />").arg(QString::fromUtf8(c.style)))
            << c.type;
    }
    // Ties the table to graphicsFilterTypes(): a type added there without a case here makes the
    // two counts differ (nine now).
    EXPECT_EQ(graphicsFilterTypes().size(), qsizetype(std::size(cases)));

    // Empty parameters stay empty rather than inventing a value.
    GraphicsFields f;
    f.filterType = "Alpha Filter";
    EXPECT_EQ(generateGraphics(f), R"~(<img src="" style="filter:Alpha(Opacity=)" />)~");
    f.filterType = "Mask Filter";
    EXPECT_EQ(generateGraphics(f), R"~(<img src="" style="filter:Mask(color=)" />)~");
}

// The page picks the element. Default fields give a bgsound whose loop is INFINITE, and clearing
// loop drops that attribute.
TEST(SoundMarkup, Pages)
{
    using P = SoundFields::Page;
    // Embed writes autostart and hidden as "true" or "false" from its two ticks, even with an
    // empty source; audioscope writes only the attributes that are set.
    const Row<SoundFields> rows[] = {
        {"bgsound at once", [](auto&) {}, R"(<bgsound src="" loop="INFINITE">)"},
        {"bgsound without loop", [](auto& f) { f.loop.clear(); }, R"(<bgsound src="">)"},
        {"bgsound file", [](auto& f) { f.source = "song.mid"; }, R"(<bgsound src="song.mid" loop="INFINITE">)"},
        {"embed nothing ticked", [](auto& f) { f.page = P::Embed; f.embedSource = "x.wav"; },
         R"(<embed src="x.wav" autostart="false" hidden="false">)"},
        {"embed both ticked",
         [](auto& f) { f.page = P::Embed; f.embedSource = "x.wav"; f.startOnLoad = true; f.controlsHidden = true; },
         R"(<embed src="x.wav" autostart="true" hidden="true">)"},
        {"embed empty source", [](auto& f) { f.page = P::Embed; f.startOnLoad = true; },
         R"(<embed src="" autostart="true" hidden="false">)"},
        {"audioscope empty", [](auto& f) { f.page = P::AudioScope; }, "<audioscope></audioscope>"},
        {"audioscope height alone", [](auto& f) { f.page = P::AudioScope; f.height = "40"; },
         R"(<audioscope height="40"></audioscope>)"},
        {"audioscope width alone", [](auto& f) { f.page = P::AudioScope; f.width = "80"; },
         R"(<audioscope width="80"></audioscope>)"},
        {"audioscope all in order",
         [](auto& f) {
             // The expected order is align, border, width, height, leftcolor, rightcolor; colour
             // values such as RED pass through as typed.
             f.page = P::AudioScope; f.align = "left"; f.border = "2"; f.width = "80"; f.height = "40";
             f.leftColor = "#00FF00"; f.rightColor = "RED";
         },
         R"(<audioscope align="left" border="2" width="80" height="40" leftcolor="#00FF00" rightcolor="RED"></audioscope>)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateSound);
}
