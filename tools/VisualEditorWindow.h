#pragma once
// The visual editor: the active document edited as a rendered page. The page
// travels through a hand-over file named as the document's preview copy
// ("caching" plus its extension, never the document's own file): the opener
// writes the document's text there, the editor loads it, and on Yes at
// closing saves the page back there and reloads the document it was opened
// on from it.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "document/DocumentWindow.h"
class QAction;
class QComboBox;
class QMenu;
class QTimer;
class QToolButton;
namespace platform { class HtmlEditSurface; }

namespace visualedit {

// Why the document cannot be edited visually, or nullopt when it can: a
// frameset (the editor shows one page, never frames), or server-script
// blocks, which a rendered page would turn into text and lose on saving.
std::optional<QString> refusal(const QString& text);

// True when the text holds a server block: "<%", or "<?" opening anything
// but an XML declaration or processing instruction ("<?xml …").
bool hasServerScript(QStringView text);

// The editing surface's size in twips for a window of the given outer size,
// or nullopt when it would not be positive (the sizes then stay).
struct SurfaceSize {
    double width;
    double height;
};
std::optional<SurfaceSize> surfaceSize(double windowWidth, double windowHeight);

} // namespace visualedit

class VisualEditorWindow : public QDialog {
    Q_OBJECT
public:
    enum class Opener {
        ToolsMenu,   // modeless, without an owner
        PreviewTab,  // modal; the document window remembers the file in MyPath
    };

    // The checks, the hand-over file and the window, for the document window
    // `form`. False when the document was refused or the file could not be
    // written (the user has been told); the editor is not shown then.
    static bool openOn(DocumentWindow* form, Opener opener);

    // The shared window while it is open, else nullptr.
    static VisualEditorWindow* instance();

    ~VisualEditorWindow() override;

    // The document window the editor was opened on (nullptr once closed).
    DocumentWindow* target() const { return target_; }

    QComboBox* fontNameCombo = nullptr;
    QComboBox* fontSizeCombo = nullptr;
    QList<QToolButton*> formatButtons;       // 0 to 9
    QToolButton* hyperlinkButton = nullptr;
    platform::HtmlEditSurface* editSurface = nullptr;
    QMenu* popupMenu = nullptr;              // "PopMenu"
    QList<QAction*> popupActions;            // 0 to 3
    QTimer* loadTimer = nullptr;             // loads the page once
    QTimer* fontBoxClearTimer = nullptr;     // clears the font boxes' selection

    void fillFontNames();
    void fitSurfaceToWindow();
    // The question at closing and what the answer does; the window then goes.
    // With `mayCancel` (quitting) the question offers Cancel too, and false
    // means the user cancelled: the window stays.
    bool askAndClose(bool mayCancel = false);
    void onLoadTimeout();
    void onFontBoxClearTimeout();
    void onFormatButtonClicked(int index);
    void onPopupActionTriggered(int index);
    void onHyperlinkClicked();
    void onFontNameComboActivated();
    void onFontSizeComboActivated();
    void onEditSurfaceContextMenu(const QPoint& globalPos);

    // Closes the open editor as quitting does, asking about its page with
    // Yes, No and Cancel; Yes has taken the page back when this returns.
    // False when the user cancelled (the quit then stops); true when no
    // editor is open.
    static bool closeForQuit();

public slots:
    // Every way of closing (close box, Escape, close()) comes through here.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    VisualEditorWindow(DocumentWindow* target, const QString& handOver, const QString& page);
    void surfaceLoaded(bool ok);
    void keepPage();
    void takeBackPage();

    QPointer<DocumentWindow> target_;
    QString handOver_;
    QString page_;  // the document's text as it was handed over
    bool unloaded_ = false;
    bool asking_ = false;
};
