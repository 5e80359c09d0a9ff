// The RTF writer on what the reader makes of any bytes, and on coloured text
// of any characters: what it writes reads back as the same text.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/RtfChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    if (in.flag()) {
        const platform::RichDocument doc = platform::readRtf(in.rest());
        const platform::RichDocument again = platform::readRtf(platform::writeRtf(doc));
        if (!rtfchecks::keepsInvariants(again))
            fuzzsupport::fail("a written document read back breaks the invariants");
        if (again.text != doc.text)
            fuzzsupport::fail("a written document reads back with another text");
        return 0;
    }
    // Coloured text: runs of input-chosen lengths, colours and weights.
    const int runCount = in.below(8);
    QList<QPair<int, quint32>> runs;
    for (int i = 0; i < runCount; ++i)
        runs.append({in.below(64) + 1, quint32(in.byte()) << (8 * in.below(3))});
    QString text = in.restText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', QStringLiteral("\r\n"));
    platform::ColorRuns colorRuns;
    qsizetype at = 0;
    for (const auto& [length, color] : std::as_const(runs)) {
        if (at >= text.size())
            break;
        const qsizetype n = std::min<qsizetype>(length, text.size() - at);
        colorRuns.append({at, n, color, (color & 1) != 0});
        at += n;
    }
    const QByteArray rtf = platform::writeColorRtf(text, colorRuns, QStringLiteral("Courier New"), 10);
    const platform::ColorDocument back = platform::readColorRtf(rtf);
    if (back.text != text)
        fuzzsupport::fail("coloured text reads back as another text");
    return 0;
}
