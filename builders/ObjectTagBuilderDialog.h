#pragma once
// The object tag builder ("Pick Your ActiveX Control"): the ActiveX controls
// registered in the Wine registry, by name; Copy (from the right-click menu)
// or a double click inserts an object tag for the chosen one. Modeless and
// owned by the main window: it stays open beside the documents and inserts
// into whichever document is active at that moment. The registry is read
// again at every opening.
#include "builders/RegisteredControls.h"

#include <QDialog>
#include <QList>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

class ObjectTagBuilderDialog : public QDialog {
    Q_OBJECT
public:
    // Tools > "&Object Tags..." and the palette's "Object Tags": opens the
    // builder, or brings an open one to the front.
    static void showBuilder();
    // The open builder, nullptr when none is.
    static ObjectTagBuilderDialog* loaded();

    QListWidget* controlsList = nullptr;  // item text: name; Qt::UserRole: record number
    QPushButton* cancelButton = nullptr;  // "&Cancel"
    QMenu* contextMenu = nullptr;
    QList<QAction*> contextMenuActions;   // 0 "Copy", 1 separator, 2 "&Options..."

    const RegisteredControls::ControlTable& table() const { return table_; }
    // The selected item's record number, -1 when none is selected.
    int selectedRecord() const;

    void onControlsListMouseDown(int button);
    void onControlsListDoubleClicked();
    void onContextMenuTriggered(int index);
    void onCancelClicked();

    // Inserts the tags of the selected items into the active document and
    // closes the builder. With no document open nothing is inserted and the
    // builder stays open; false then.
    bool CopyIt(bool fCopyCLSID = false);
    QString BuildObjTag(int ctlIndex) const;

    // Closes the builder and its options window.
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ObjectTagBuilderDialog(QWidget* parent);
    void readRegisteredControls();
    void beforeUnload();

    RegisteredControls::ControlTable table_;
    bool unloading_ = false;
};
