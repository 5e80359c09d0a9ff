#pragma once
// The document window without a preview pane: the editor fills the window.
#include "document/EditorWindow.h"

class PlainDocumentWindow : public EditorWindow {
    Q_OBJECT
public:
    explicit PlainDocumentWindow(QWidget* parent = nullptr);

    bool hasPreviewPane() const override { return false; }
    void Form_Load() override;
    void ResizeMe() override { Form_Resize(); }
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* e) override;
};
