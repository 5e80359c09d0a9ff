// The per-file colour cache.
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "shell/MDIform1.h"

void MDIform1::PushColorCache(const QString&) {}

// Until the cache is in place every document loads from its file.
bool MDIform1::PopColorCache(const QString& strFile)
{
    DocumentWindow* form = ActiveForm();
    if (!form)
        return false;
    const platform::TextFileContent content = platform::TextFile::read(strFile);
    if (!content.ok)
        return false;
    form->FileEncoding = content.encoding;
    form->FileLineEnds = content.lineEnds;
    form->Text1->setText(content.text);
    return true;
}

void MDIform1::RefreshColorCache() {}
