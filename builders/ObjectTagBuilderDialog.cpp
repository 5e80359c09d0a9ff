/*
 * Runs the modeless control picker, one at a time, held by a guarded pointer that empties itself
 * when the dialog is deleted. showBuilder creates it, fills the list from a fresh registry scan
 * and shows it, or raises the one already open. Each row shows a control's name in case-blind
 * sorted order and carries its record number into the unsorted table. A double click or Copy
 * gathers the selected records, closes the builder through Unload and inserts the tags. Cancel,
 * Escape and the close box also end in Unload.
 */
#include "builders/ObjectTagBuilderDialog.h"

#include "builders/ObjectTag.h"
#include "builders/ObjectTagOptionsDialog.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/PopupMenu.h"
#include "platform/Registry.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<ObjectTagBuilderDialog>& shared()
{
    static QPointer<ObjectTagBuilderDialog> p;
    return p;
}

} // namespace

ObjectTagBuilderDialog::ObjectTagBuilderDialog(QWidget* parent) : QDialog(parent)
{
    auto* outer = new QVBoxLayout(this);
    controlsList = new QListWidget(this);
    controlsList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sits on the viewport because that is where the list's mouse presses arrive.
    controlsList->viewport()->installEventFilter(this);
    outer->addWidget(controlsList);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setAutoDefault(false);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    contextMenu = new QMenu(QStringLiteral("mnuSub"), this);
    contextMenuActions << contextMenu->addAction(QStringLiteral("Copy"));
    contextMenuActions << contextMenu->addSeparator();
    contextMenuActions << contextMenu->addAction(QStringLiteral("&Options..."));
    for (int i = 0; i < contextMenuActions.size(); ++i)
        connect(contextMenuActions[i], &QAction::triggered, this, [this, i] { onContextMenuTriggered(i); });

    connect(controlsList, &QListWidget::itemDoubleClicked, this, &ObjectTagBuilderDialog::onControlsListDoubleClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ObjectTagBuilderDialog::onCancelClicked);
    resize(360, 320);
}

void ObjectTagBuilderDialog::readRegisteredControls()
{
    setWindowTitle(QStringLiteral("Reading Registry, please wait..."));
    setCursor(Qt::BusyCursor);
    table_.clear();
    RegisteredControls::EnumRegisteredControls(platform::Registry::current(), table_);

    // Hidden while filling, so the list is not redrawn for each added item.
    controlsList->hide();
    controlsList->clear();
    for (int record : sortedListOrder(table_)) {
        auto* item = new QListWidgetItem(table_[record].Name, controlsList);
        // A row's position follows the sorted order, so the record number travels with the item
        // instead of being derived from the row.
        item->setData(Qt::UserRole, record);
    }
    controlsList->show();

    unsetCursor();
    setWindowTitle(QStringLiteral("Pick Your ActiveX Control"));
}

void ObjectTagBuilderDialog::showBuilder()
{
    if (ObjectTagBuilderDialog* open = loaded()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* builder = new ObjectTagBuilderDialog(DocumentsHost::ownerWidget());
    shared() = builder;
    builder->readRegisteredControls();
    builder->show();
}

ObjectTagBuilderDialog* ObjectTagBuilderDialog::loaded()
{
    return shared().data();
}

int ObjectTagBuilderDialog::selectedRecord() const
{
    const QList<QListWidgetItem*> selected = controlsList->selectedItems();
    // The list allows single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

QString ObjectTagBuilderDialog::BuildObjTag(int ctlIndex) const
{
    if (ctlIndex < 0 || ctlIndex >= table_.size())
        return QString();
    return generateObjectTag(table_[ctlIndex], ObjectTagOptionsDialog::Options());
}

bool ObjectTagBuilderDialog::CopyIt(bool fCopyCLSID)
{
    Q_UNUSED(fCopyCLSID);  // the options decide the class identifier form
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    // The builder outlives documents: with none open the tags would have
    // nowhere to go, so the builder stays for when one is.
    if (!host || !insertion || !host->activeDocumentWindow())
        return false;
    QList<RegisteredControls::ControlRecord> chosen;
    // Rows are walked in list order, and each record number is range-checked against the table.
    // With nothing selected, only the begin and end comments are inserted.
    for (int row = 0; row < controlsList->count(); ++row) {
        QListWidgetItem* item = controlsList->item(row);
        const int record = item->data(Qt::UserRole).toInt();
        if (item->isSelected() && record >= 0 && record < table_.size())
            chosen << table_[record];
    }
    const QString text = generateObjectTags(chosen, ObjectTagOptionsDialog::Options());
    // The builder is closed before the text goes in, so beforeUnload has already re-enabled the
    // main window and removed the options window when the insertion happens.
    Unload();
    insertion->insertMarkup(text);
    return true;
}

void ObjectTagBuilderDialog::onControlsListMouseDown(int button)
{
    // 2 is the right button, as eventFilter passes it.
    if (button == 2)
        platform::dropPopup(*contextMenu);
}

void ObjectTagBuilderDialog::onControlsListDoubleClicked()
{
    CopyIt();
}

void ObjectTagBuilderDialog::onContextMenuTriggered(int index)
{
    // Index 1 is the separator, which never triggers.
    if (index == 0)
        CopyIt(ObjectTagOptionsDialog::Options().TagClassID);
    else if (index == 2)
        ObjectTagOptionsDialog::showAt(pos());
}

void ObjectTagBuilderDialog::onCancelClicked()
{
    Unload();
}

void ObjectTagBuilderDialog::beforeUnload()
{
    ObjectTagOptionsDialog::unload();
    dialogs::enableMainWindow();
}

void ObjectTagBuilderDialog::Unload()
{
    // A repeated call returns at once, so beforeUnload runs only once.
    if (unloading_)
        return;
    unloading_ = true;
    beforeUnload();
    hide();
    // Cleared now rather than at deletion, so showBuilder makes a new builder even before this one
    // is gone.
    if (shared() == this)
        shared() = nullptr;
    // deleteLater because Unload is reached from this dialog's own slots and events; deleting at
    // once would destroy it while they still run.
    deleteLater();
}

void ObjectTagBuilderDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

void ObjectTagBuilderDialog::reject()
{
    Unload();
}

bool ObjectTagBuilderDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The right button drops the menu without moving the selection, so the
    // menu acts on the control already chosen.
    if (watched == controlsList->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        onControlsListMouseDown(2);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
