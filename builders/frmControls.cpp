/*
 * Lists the controls found in the registry and turns the chosen one into object tag text for the
 * active document. Form_Load fills table_ through modRegUtils::EnumRegisteredControls and shows
 * the records by name in sorted order, each list item holding its record index, so a selection
 * maps back to table_ whatever the display order. Copying builds tags from the selection with the
 * current frmOptions settings, unloads the builder and hands the text to the main window. One
 * builder is kept in a static QPointer; showBuilder brings that one forward rather than making a
 * second.
 */
#include "builders/frmControls.h"

#include "builders/ObjectTag.h"
#include "builders/frmOptions.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/PopupMenu.h"
#include "platform/Registry.h"
#include "shell/MDIform1.h"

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

// A QPointer turns null once the builder is deleted, so loaded() cannot hand back a destroyed
// window.
QPointer<frmControls>& shared()
{
    static QPointer<frmControls> p;
    return p;
}

} // namespace

frmControls::frmControls(QWidget* parent) : QDialog(parent)
{
    auto* outer = new QVBoxLayout(this);
    lstControls = new QListWidget(this);
    lstControls->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse presses reach the list's viewport rather than the list itself, so the filter goes
    // there.
    lstControls->viewport()->installEventFilter(this);
    outer->addWidget(lstControls);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setAutoDefault(false);
    buttons->addWidget(Command1);
    outer->addLayout(buttons);

    mnuSub = new QMenu(QStringLiteral("mnuSub"), this);
    // The action indices are fixed by this order: mnuCopy_Click treats 0 as Copy and 2 as Options,
    // with the separator at 1.
    mnuCopy << mnuSub->addAction(QStringLiteral("Copy"));
    mnuCopy << mnuSub->addSeparator();
    mnuCopy << mnuSub->addAction(QStringLiteral("&Options..."));
    for (int i = 0; i < mnuCopy.size(); ++i)
        connect(mnuCopy[i], &QAction::triggered, this, [this, i] { mnuCopy_Click(i); });

    connect(lstControls, &QListWidget::itemDoubleClicked, this, &frmControls::lstControls_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frmControls::Command1_Click);
    resize(360, 320);
}

void frmControls::Form_Load()
{
    setWindowTitle(QStringLiteral("Reading Registry, please wait..."));
    setCursor(Qt::BusyCursor);
    table_.clear();
    modRegUtils::EnumRegisteredControls(platform::Registry::current(), table_);

    // The list stays hidden while it is refilled, and the busy cursor and title stay up until the
    // registry has been read.
    lstControls->hide();
    lstControls->clear();
    for (int record : sortedListOrder(table_)) {
        auto* item = new QListWidgetItem(table_[record].Name, lstControls);
        item->setData(Qt::UserRole, record);
    }
    lstControls->show();

    unsetCursor();
    setWindowTitle(QStringLiteral("Pick Your ActiveX Control"));
}

void frmControls::showBuilder()
{
    if (frmControls* open = loaded()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* builder = new frmControls(MDIform1::instance());
    // The pointer is set before Form_Load so loaded() already finds this builder while it fills.
    shared() = builder;
    builder->Form_Load();
    builder->show();
}

frmControls* frmControls::loaded()
{
    return shared().data();
}

int frmControls::selectedRecord() const
{
    const QList<QListWidgetItem*> selected = lstControls->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

QString frmControls::BuildObjTag(int ctlIndex) const
{
    if (ctlIndex < 0 || ctlIndex >= table_.size())
        return QString();
    return generateObjectTag(table_[ctlIndex], frmOptions::Options());
}

bool frmControls::CopyIt(bool fCopyCLSID)
{
    Q_UNUSED(fCopyCLSID);  // the options decide the class identifier form
    MDIform1* main = MDIform1::instance();
    // The builder outlives documents: with none open the tags would have
    // nowhere to go, so the builder stays for when one is.
    if (!main || !main->ActiveForm())
        return false;
    QList<modRegUtils::ControlRecord> chosen;
    for (int row = 0; row < lstControls->count(); ++row) {
        QListWidgetItem* item = lstControls->item(row);
        const int record = item->data(Qt::UserRole).toInt();
        // Items whose stored index falls outside table_ are skipped. With single selection this
        // collects at most one record.
        if (item->isSelected() && record >= 0 && record < table_.size())
            chosen << table_[record];
    }
    const QString text = generateObjectTags(chosen, frmOptions::Options());
    // Unload runs before the text is handed over, and its Form_QueryUnload re-enables the main
    // window first.
    Unload();
    main->PortableColor(text);
    return true;
}

void frmControls::lstControls_MouseDown(int Button)
{
    if (Button == 2)
        platform::dropPopup(*mnuSub);
}

void frmControls::lstControls_DblClick()
{
    CopyIt();
}

void frmControls::mnuCopy_Click(int Index)
{
    if (Index == 0)
        CopyIt(frmOptions::Options().TagClassID);
    else if (Index == 2)
        frmOptions::showAt(pos());
}

void frmControls::Command1_Click()
{
    Unload();
}

void frmControls::Form_QueryUnload()
{
    frmOptions::unload();
    dialogs::enableMainWindow();
}

void frmControls::Unload()
{
    // closeEvent and reject both end here, so the guard keeps the teardown and deleteLater from
    // running twice.
    if (unloading_)
        return;
    unloading_ = true;
    Form_QueryUnload();
    hide();
    // Only this builder's own entry is cleared, leaving any newer shared builder in place.
    if (shared() == this)
        shared() = nullptr;
    deleteLater();
}

void frmControls::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

void frmControls::reject()
{
    Unload();
}

bool frmControls::eventFilter(QObject* watched, QEvent* event)
{
    // The right button drops the menu without moving the selection, so the
    // menu acts on the control already chosen.
    if (watched == lstControls->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        lstControls_MouseDown(2);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
