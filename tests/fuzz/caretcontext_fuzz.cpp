// The caret context on any text and position: a code of the documented form.
#include "document/CaretContext.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    const QString language = in.flag() ? QStringLiteral("PHP") : QStringLiteral("ASP");
    const int position = in.below(70000) - 10;
    const int start = in.below(100) - 1;
    const QString text = in.restText();
    const QString code = CaretContext::caretContextAt(text, position, language);
    if (code.isEmpty() || code.at(0) < u'0' || code.at(0) > u'4' || (code.size() > 1 && code.at(1) != u'\t'))
        fuzzsupport::fail("caretContextAt gave a code outside 0..4");
    CaretContext::isInServer(text, position, CaretContext::serverSymbol(language), start);
    return 0;
}
