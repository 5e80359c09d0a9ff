// The main window's side of the tag and attribute completion popup: it
// finds the active document's popup and hands the plain decisions to it.
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "reference/CompletionPopup.h"
#include "shell/MainWindow.h"

#include <QListWidget>

#include <algorithm>

using namespace CompletionPopup;

namespace {

bool hasPopup(const DocumentWindow* form)
{
    return form && form->sourceEditor && form->completionPopup && form->tagsList && form->attributesList;
}

} // namespace

QString MainWindow::attributeWordAt(qsizetype tagStart)
{
    const DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return {};
    // The word lies between the tag's "<" and the caret: only that stretch
    // is read.
    const platform::RichEditor& ed = *form->sourceEditor;
    const qsizetype caret = ed.SelStart();
    const qsizetype from = std::max<qsizetype>(tagStart, 1) - 1;
    return partialWord(ed.textRange(from, std::min(caret, ed.length()) - from), caret - from, tagStart - from);
}

void MainWindow::showAttributeList(qsizetype tagStart)
{
    DocumentWindow* form = activeDocumentWindow();
    if (!hasPopup(form) || !TreeView1)
        return;
    const Decision d = decideAt(*form->sourceEditor, tagStart);
    switch (d.action) {
    case Action::NoChange:
        return;
    case Action::Hide:
        hideAttributeList();
        return;
    case Action::TagList: {
        const int docType = currentDocType(*TreeView1);
        if (docType == 0)
            return;
        const QString key = TreeView1->Nodes()(docType).Text();
        if (listTag(form->tagsList) != key) {
            form->tagsList->clear();
            form->tagsList->addItems(tagList(*TreeView1, docType));
        }
        form->placeCompletionPopup();
        form->attributesList->hide();
        form->tagsList->setCurrentRow(-1);
        form->tagsList->clearSelection();
        form->tagsList->scrollToTop();
        setListTag(form->tagsList, key);
        // The list first, while the popup is hidden: showing the popup then
        // shows both at once instead of the list a second time.
        form->tagsList->show();
        form->completionPopup->show();
        form->completionPopup->raise();
        return;
    }
    case Action::AttributeList: {
        const int docType = currentDocType(*TreeView1);
        if (docType == 0)
            return;
        const platform::TreeNode root = TreeView1->Nodes()(docType);
        if (root.Children() == 0)
            return;
        const int element = findElement(*TreeView1, docType, d.searchKey);
        if (element == 0) {
            hideAttributeList();
            return;
        }
        const QString key = attributeListKey(root.Text(), TreeView1->Nodes()(element).Text());
        if (listTag(form->attributesList) != key) {
            form->attributesList->clear();
            form->attributesList->addItems(attributeList(*TreeView1, element));
            setListTag(form->attributesList, key);
        }
        if (form->attributesList->count() >= 1) {
            form->placeCompletionPopup();
            form->attributesList->show();
            form->tagsList->hide();
            form->completionPopup->show();
            form->completionPopup->raise();
        }
        return;
    }
    }
}

void MainWindow::insertAttribute(const QString& attrText)
{
    DocumentWindow* form = activeDocumentWindow();
    if (!hasPopup(form))
        return;
    platform::RichEditor* editor = form->sourceEditor;
    // The tag list is in use only while the popup shows it: after an element
    // was inserted the list keeps its own flag, and an attribute double-clicked
    // in the reference tree must not be taken for a tag-list entry then.
    const bool tagListInUse = shown(form->completionPopup) && shown(form->tagsList);
    const Insertion plan = planInsertion(editor->textView(0, editor->length()), editor->SelStart(), editor->SelLength(), form->strAtt,
                                         shown(form->completionPopup), tagListInUse, attrText);
    editor->select(plan.start, plan.length);
    if (plan.throughInsertionService) {
        insertMarkup(plan.text);
        if (plan.caretBack > 0)
            editor->setSelStart(std::max<qsizetype>(0, editor->SelStart() - plan.caretBack));
    } else {
        editor->setSelText(plan.text);
        editor->setSelStart(plan.start + plan.text.size() - plan.caretBack);
    }
    form->completionPopup->hide();
}

void MainWindow::hideAttributeList()
{
    if (DocumentWindow* form = activeDocumentWindow())
        form->hideCompletionPopup();
}
