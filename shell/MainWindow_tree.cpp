// The main window's reference tree: made and filled on start-up, and its
// double-click, expand, hint and right-click handlers.
#include "document/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "platform/TreeView.h"
#include "reference/ReferenceTree.h"
#include "reference/ReferenceTreeCommands.h"
#include "shell/MainWindow.h"

#include <QLayout>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>

namespace {

// Connects the tree's events to the main window's handlers, once however often
// it is called.
void connectTreeCommands(MainWindow& main)
{
    platform::TreeView* tree = main.TreeView1;
    if (!tree)
        return;
    QObject::connect(tree, &platform::TreeView::DblClick, &main, &MainWindow::TreeView1_DblClick,
                     Qt::UniqueConnection);
    QObject::connect(tree, &platform::TreeView::Expand, &main, &MainWindow::TreeView1_Expand,
                     Qt::UniqueConnection);
    QObject::connect(tree, &platform::TreeView::MouseMove, &main, &MainWindow::TreeView1_MouseMove,
                     Qt::UniqueConnection);
    QObject::connect(tree, &platform::TreeView::MouseUp, &main, &MainWindow::TreeView1_MouseUp,
                     Qt::UniqueConnection);
}

} // namespace

void MainWindow::AddTags()
{
    if (!TreeView1) {
        TreeView1 = new platform::TreeView(this);
        // The tree is shown in the website manager panel under the file lists.
        if (TreeArea && TreeArea->layout())
            TreeArea->layout()->addWidget(TreeView1->view(TreeArea));
    }
    connectTreeCommands(*this);
    reference::buildReferenceTree(*TreeView1, reference::ReferenceSettings::read(),
                                  platform::programFolder(), typing.serverLanguage);
}

void MainWindow::TreeView1_DblClick()
{
    if (!TreeView1 || m_openDocumentCount == 0)
        return;
    platform::TreeNode node = TreeView1->SelectedItem();
    const reference::DblClickPlan plan = reference::planDblClick(*TreeView1, node.Index());
    if (plan.expand)
        node.setExpanded(true);

    using Kind = reference::DblClickPlan::Kind;
    DocumentWindow* form = activeDocumentWindow();
    if (plan.kind == Kind::Nothing || !form || !form->sourceEditor)
        return;
    platform::RichEditor* editor = form->sourceEditor;
    switch (plan.kind) {
    case Kind::Nothing:
        return;
    case Kind::Insert:
        insertMarkup(plan.text);
        break;
    case Kind::Enclose:
        insertMarkup(plan.text + editor->SelText() + plan.closing);
        break;
    case Kind::Attribute:
        form->usingKeys = false;
        insertAttribute(plan.text);
        break;
    }
    if (plan.caretBack)
        editor->setSelStart(std::max<qsizetype>(0, editor->SelStart() + editor->SelLength() - 1));
    if (plan.focusEditor)
        editor->setFocus();
}

void MainWindow::TreeView1_Expand(const platform::TreeNode& Node)
{
    if (Node.Text() != QLatin1String("Date/Time") || !TreeView1)
        return;
    const QStringList stamps = reference::dateTimeStamps(reference::clockNow(), QLocale());
    for (int i = 0; i < stamps.size(); ++i) {
        // The stamps are the nodes right after their branch; a node past the
        // end of a shorter branch belongs to someone else and keeps its text.
        platform::TreeNode stamp = TreeView1->Nodes()(Node.Index() + 1 + i);
        if (stamp.Parent().Index() == Node.Index())
            stamp.setText(stamps[i]);
    }
}

void MainWindow::TreeView1_MouseMove(int Button, int Shift, int x, int y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (mainStatusBar)
        mainStatusBar->setPanelText(4, QStringLiteral("Allows access to XHTML language and other references."));
}

void MainWindow::TreeView1_MouseUp(int Button, int Shift, int x, int y)
{
    Q_UNUSED(Shift);
    if (Button != 2 || !TreeView1)
        return;
    // The node under the pointer, not the selected one: whenever the selection
    // lies elsewhere, acting on it would switch a language or document type
    // the user never pointed at.
    const platform::TreeNode node = TreeView1->HitTest(x, y);
    if (!node)
        return;
    const reference::RightClickPlan plan = reference::planRightClick(*TreeView1, node.Index());
    using Kind = reference::RightClickPlan::Kind;
    switch (plan.kind) {
    case Kind::Nothing:
        break;
    case Kind::ServerLanguage:
        reference::markServerRoot(*TreeView1, node.Index());
        typing.serverLanguage = plan.language;
        settings::write(settings::prefs::ServerLanguage, plan.language);
        break;
    case Kind::ManualPage:
        LoadPage(plan.address);
        break;
    case Kind::DocumentType:
        reference::markDocumentType(*TreeView1, node.Index());
        break;
    }
}
