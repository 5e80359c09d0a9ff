/*
 * Lays out the editor window that has no preview pane: each resize asks DocumentLayout for the
 * editor's box in twips and converts that box to pixels.
 */
#include "document/PlainDocumentWindow.h"

#include "document/DocumentLayout.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"

#include <QMdiSubWindow>

using platform::twipsToPixels;

PlainDocumentWindow::PlainDocumentWindow(QWidget* parent) : EditorWindow(parent) {}

void PlainDocumentWindow::loadInitialState()
{
    EditorWindow::loadInitialState();
    strAtt.clear();
}

void PlainDocumentWindow::arrangePanes()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside an MDI area the minimized state belongs to the enclosing subwindow, not to this
    // widget.
    const bool minimized = sub ? sub->isMinimized() : isMinimized();
    const qsizetype caret = sourceEditor->SelStart();
    DocumentLayout::Box box;
    double margin = 0;
    // When the layout returns false, the editor keeps its old geometry and right margin.
    if (DocumentLayout::layoutPlainWindow(box, outerWidth(), outerHeight(), minimized, WordWrapper, margin)) {
        sourceEditor->setGeometry(twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width),
                                  twipsToPixels(box.height));
        applyRightMargin(margin);
    }
    // The caret read before the layout is put back whether or not the layout was applied.
    sourceEditor->setSelStart(caret);
}

void PlainDocumentWindow::resizeEvent(QResizeEvent* e)
{
    EditorWindow::resizeEvent(e);
    arrangePanes();
}
