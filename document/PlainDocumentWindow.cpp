#include "document/PlainDocumentWindow.h"

#include "document/DocumentLayout.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"

#include <QMdiSubWindow>

using platform::twipsToPixels;

PlainDocumentWindow::PlainDocumentWindow(QWidget* parent) : EditorWindow(parent) {}

void PlainDocumentWindow::Form_Load()
{
    EditorWindow::Form_Load();
    strAtt.clear();
}

void PlainDocumentWindow::Form_Resize()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool minimized = sub ? sub->isMinimized() : isMinimized();
    const qsizetype caret = Text1->SelStart();
    DocumentLayout::Box box;
    double margin = 0;
    if (DocumentLayout::layoutPlainWindow(box, outerWidth(), outerHeight(), minimized, WordWrapper, margin)) {
        Text1->setGeometry(twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width),
                           twipsToPixels(box.height));
        applyRightMargin(margin);
    }
    Text1->setSelStart(caret);
}

void PlainDocumentWindow::resizeEvent(QResizeEvent* e)
{
    EditorWindow::resizeEvent(e);
    Form_Resize();
}
