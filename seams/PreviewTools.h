#pragma once
// The preview's settings and the tools on it that live above the documents:
// the multi-resolution preview and the visual editor.
#include "seams/SingleInstance.h"

#include <QString>

class DocumentWindow;

class PreviewTools : public SingleInstance<PreviewTools> {
public:
    // The seconds between automatic preview refreshes, and the page a
    // preview starts on ("" for none).
    virtual int refreshRate() const = 0;
    virtual QString startPage() const = 0;
    // Both on `form`.
    virtual void showMultiResolutionPreview(DocumentWindow* form) = 0;
    virtual void openVisualEditorFromPreview(DocumentWindow* form) = 0;

protected:
    PreviewTools() = default;
    virtual ~PreviewTools() = default;
};
