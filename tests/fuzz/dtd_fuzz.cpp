// The DTD scanner and the entity-set reader on any text: each returns, within
// the parse's bounds, and every node's parent is a node before it.
#include "reference/DtdParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    const QString text = fuzzsupport::Input::text(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const reference::DtdResult r = reference::parseDtd(text);
    for (qsizetype i = 0; i < r.nodes.size(); ++i)
        if (r.nodes[i].parent < 0 || r.nodes[i].parent > i)
            fuzzsupport::fail("a DTD node's parent does not come before it");
    reference::parseEntitySet(text);
    return 0;
}
