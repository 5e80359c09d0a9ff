// The command language on any line: an expansion within the cap on generated
// lines.
#include "dialogs/CommandLanguage.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    const QString line = CommandLanguage::collapseBlanks(
        fuzzsupport::Input::text(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    const QString markup = CommandLanguage::expand(line);
    // A command expands into a few lines per generated item.
    if (markup.count(u'\n') > 8 * 100000 + 100)
        fuzzsupport::fail("an expansion went past the cap on generated lines");
    return 0;
}
