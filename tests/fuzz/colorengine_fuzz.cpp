// The colour engine on any page, in whole and partial mode, with either
// server language: it returns runs in order that stay inside the text, and in
// whole mode cover it without a gap.
#include "document/ColorEngine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    ColorEngine::ColorSettings s;
    s.colors.tableTags = 0x0000FF;
    s.colors.frameTags = 0x00FF00;
    s.colors.linkTags = 0xFF0000;
    s.colors.commentsAndScripts = 0x808080;
    s.colors.otherTags = 0x800000;
    s.colors.serverScripts = 0x008080;
    s.ServerLanguage = in.flag() ? QStringLiteral("PHP") : QStringLiteral("ASP");
    s.aspBold = in.flag();
    const bool partial = in.flag();
    const int start = in.below(4096);
    const int length = in.below(4096);
    const QString text = in.restText();
    if (partial) {
        s.range.start = start;
        s.range.length = length;
    }
    const ColorEngine::ColorResult r = ColorEngine::computeColors(text, s);
    qsizetype pos = partial ? -1 : 0;
    for (const platform::ColorRun& run : r.runs) {
        if (run.length <= 0 || run.start < 0 || run.start + run.length > text.size())
            fuzzsupport::fail("a colour run lies outside the text");
        if (pos >= 0 && run.start != pos && !partial)
            fuzzsupport::fail("whole-mode colour runs leave a gap");
        if (run.start < pos)
            fuzzsupport::fail("colour runs out of order");
        pos = run.start + run.length;
    }
    if (!partial && pos != text.size() && !(text.isEmpty() && r.runs.isEmpty()))
        fuzzsupport::fail("whole-mode colour runs do not reach the end of the text");
    return 0;
}
