// The text conversions on any text: letter case inside tags keeps the length
// (positions stay valid), plain and rich text become XHTML.
#include "document/TextImport.h"
#include "platform/rtf/RtfReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    const QString language = in.flag() ? QStringLiteral("PHP") : QStringLiteral("ASP");
    const bool upper = in.flag();
    const QByteArray bytes = in.rest();
    const QString text = fuzzsupport::Input::text(bytes);
    if (TextImport::changeTagCase(text, upper, language).size() != text.size())
        fuzzsupport::fail("changeTagCase changed the length of the text");
    TextImport::textToXhtml(text);
    TextImport::RichTextToXHTML(platform::readRtf(bytes));
    return 0;
}
