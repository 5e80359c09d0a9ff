#pragma once
// What both document window classes share: the editor with its key and mouse
// events, the completion popup's controls, the status texts and the close
// prompt. PreviewDocumentWindow adds the preview pane, PlainDocumentWindow is the editor alone.
#include "document/DocumentWindow.h"

#include <QPointer>

#include <memory>

class QCloseEvent;
class DocumentsHost;
class QMdiSubWindow;
namespace platform { class KeyAdapter; }

class EditorWindow : public DocumentWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    QString caption() const override;
    void setCaption(const QString& caption) override;

    void placeCompletionPopup() override;
    void onAttributesListDoubleClicked() override;
    void onTagsListDoubleClicked() override;

    // Runs when openDocumentWindow creates the window, before the file is loaded.
    virtual void loadInitialState();
    void onActivated();

    // The window's outer size in twips: its sub-window's frame when it has one.
    double outerWidth() const;
    double outerHeight() const;

    // The children are placed by hand, so the widget has no size of its own
    // to offer; cascading and the restore button size the window by this.
    QSize sizeHint() const override;

    // Event handlers, public so the main window and tests can drive them.
    void onEditorChanged();
    void onEditorSelectionChanged();
    void onEditorMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void onEditorMouseUp(Qt::MouseButton button);
    // False when the key stops here.
    bool onEditorKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void onEditorKeyPress(int& typedChar);
    void onEditorKeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void onAttributesListKeyUp(Qt::Key key);
    void onTagsListKeyUp(Qt::Key key);
    // The close prompt; false keeps the window open.
    bool beforeUnload();

    // openDocumentWindow counted this window in the open-document counter; closing it,
    // or destroying it any other way, takes it off again (once).
    void setCounted(DocumentsHost* main);

protected:
    // PreviewDocumentWindow switches its automatic-preview timer on.
    virtual void textChanged() {}
    // Editor and popup geometry: completionPopup left at 2000 twips.
    void applyRightMargin(double twips);

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool saveAndClose(const QString& path);
    void lowerCounter();

    std::unique_ptr<platform::KeyAdapter> keys_;
    DocumentsHost* countedBy_ = nullptr;
    QPointer<QWidget> countedByWidget_;  // the same main window, watched for its end
};
