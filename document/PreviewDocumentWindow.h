#pragma once
// The document window with the preview pane: editor and browser side by side
// or stacked, the tab strip of preview commands, the AutoPreview box and the
// splitter between the panes.
#include "document/DocumentLayout.h"
#include "document/EditorWindow.h"

#include <QList>

class QCheckBox;
class QTimer;
class QToolButton;
namespace platform {
class BrowserView;
class RichBuffer;
}

class PreviewDocumentWindow : public EditorWindow {
    Q_OBJECT
public:
    explicit PreviewDocumentWindow(QWidget* parent = nullptr);
    ~PreviewDocumentWindow() override;

    bool hasPreviewPane() const override { return true; }
    void loadInitialState() override;
    void fitPanes() override { arrangePanes(); }
    void arrangePanes();

    float Percentage = 0;  // the editor's share of the window

    platform::BrowserView* previewBrowser = nullptr;
    QWidget* previewTabStrip = nullptr;
    QList<QToolButton*> previewTabs;        // tabs 1 to 4 at 0 to 3
    QCheckBox* autoPreviewCheck = nullptr;  // AutoPreview
    QTimer* firstPageTimer = nullptr;       // the pane's first page, once
    QTimer* previewDelayTimer = nullptr;    // automatic preview delay
    platform::RichBuffer* previewCopyBuffer = nullptr;
    QWidget* splitterBar = nullptr;

    // The controls' geometry as the layout sees it, in twips.
    DocumentLayout::Panes panes() const;

    // Splitter events; x and y in twips within the splitter.
    void onSplitterMouseDown(double x, double y);
    void onSplitterMouseMove(Qt::MouseButtons buttons, double x, double y);
    void onSplitterMouseUp(Qt::MouseButton button);
    // The mouse over the window's own surface (x, y in twips).
    void onWindowMouseMove(double x, double y);

public slots:
    void onPreviewTabClicked(int index);
    void onFirstPageTimeout();
    void onPreviewDelayTimeout();
    void onPreviewNavigateComplete(const QString& location, bool ok);
    void onPreviewNewWindow();

protected:
    void textChanged() override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Tab 1: the preview copy written and shown now.
    void previewNow();
    // The offset the refreshed page is scrolled back to.
    qint64 previewOffset() const;
    QString websiteFolder() const;
    void focusEditor();
    void apply(const DocumentLayout::Panes& p);
    bool minimized() const;
    void arrangeTabs(bool column);
};
