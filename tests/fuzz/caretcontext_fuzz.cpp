// The caret context on any text and position: a context of the documented form.
#include "document/CaretContext.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    const QString language = in.flag() ? QStringLiteral("PHP") : QStringLiteral("ASP");
    // below(70000) gives 0..69999, so positions run from -10 to 69989 and cover negatives and
    // positions past the text.
    const int position = in.below(70000) - 10;
    const int start = in.below(100) - 1;
    const QString text = in.restText();
    using CaretContext::Kind;
    const CaretContext::Context context = CaretContext::caretContextAt(text, position, language);
    const int kind = int(context.kind);
    if (kind < int(Kind::Text) || kind > int(Kind::ServerBlock))
        fuzzsupport::fail("caretContextAt gave a kind outside the known ones");
    // A Text context must have start -1; any other kind must start at 1 or later.
    if (context.kind == Kind::Text ? context.start != -1 : context.start < 1)
        fuzzsupport::fail("caretContextAt gave a start that opens nothing");
    if (context.kind != Kind::Tag && context.windowStart != 0)
        fuzzsupport::fail("caretContextAt gave a window outside a tag");
    // Only has to return without crashing; its result is not checked.
    CaretContext::isInServer(text, position, CaretContext::serverSymbol(language), start);
    return 0;
}
