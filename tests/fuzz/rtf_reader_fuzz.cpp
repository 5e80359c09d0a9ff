// The RTF reader on any bytes: it returns, and the document keeps the
// invariants its callers index by (runs cover the text in order, one
// paragraph per line).
#include "platform/rtf/RtfReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/RtfChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!rtfchecks::keepsInvariants(platform::readRtf(rtf)))
        fuzzsupport::fail("the RTF reader broke its document invariants");
    platform::readColorRtf(rtf);
    return 0;
}
