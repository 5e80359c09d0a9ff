#pragma once
// The document window without a preview pane: the editor fills the window.
#include "document/EditorWindow.h"

class PlainDocumentWindow : public EditorWindow {
    Q_OBJECT
public:
    explicit PlainDocumentWindow(QWidget* parent = nullptr);

    bool hasPreviewPane() const override { return false; }
    void loadInitialState() override;
    void fitPanes() override { arrangePanes(); }
    void arrangePanes();

protected:
    void resizeEvent(QResizeEvent* e) override;
};
