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
    void Form_Load() override;
    void ResizeMe() override { Form_Resize(); }
    void Form_Resize();

    float Percentage = 0;  // the editor's share of the window

    platform::BrowserView* WebBrowser1 = nullptr;
    QWidget* TabStrip1 = nullptr;
    QList<QToolButton*> TabStrip1Tabs;  // tabs 1 to 4 at 0 to 3
    QCheckBox* Check1 = nullptr;        // AutoPreview
    QTimer* Timer1 = nullptr;           // the pane's first page, once
    QTimer* Timer2 = nullptr;           // automatic preview delay
    platform::RichBuffer* RichTextBox2 = nullptr;
    QWidget* picSlider = nullptr;

    // The controls' geometry as the layout sees it, in twips.
    DocumentLayout::Panes panes() const;

    // Splitter events; x and y in twips within the splitter.
    void picSlider_MouseDown(double x, double y);
    void picSlider_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void picSlider_MouseUp(Qt::MouseButton button);
    // The mouse over the window's own surface (x, y in twips).
    void Form_MouseMove(double x, double y);

public slots:
    void TabStrip1_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void WebBrowser1_NavigateComplete2(const QString& location, bool ok);
    void WebBrowser1_NewWindow2();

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
