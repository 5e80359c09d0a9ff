#pragma once
// What the windows below the main window ask of it: the active document, the
// insertion, colouring and completion services, the live preferences, the
// status bar, the website manager's folder, the screen fonts and the
// open-document count. Declared here, below every window that needs it, and
// implemented by the main window, so that no lower folder has to include the
// shell. One instance per run: MainWindowServices::instance().
#include "document/CaretContext.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class DocumentWindow;
class QWidget;
class StatusBar;
namespace platform {
class TreeView;
}

class MainWindowServices {
public:
    // ---- state the windows read and set as they work; the editor reads the
    // preferences on every keystroke, so they are plain members.
    // The live preferences (loaded at start-up, replaced by the settings dialog):
    quint32 Color1 = 8388736;   // table tags
    quint32 Color2 = 192;       // frame tags
    quint32 Color3 = 8388608;   // link tags
    quint32 Color4 = 8421504;   // comments, script and style bodies
    quint32 Color5 = 32768;     // all other tags
    quint32 Color6 = 6776628;   // server-script blocks
    int16_t XMLQuotes = 0;
    int16_t XMLEmptySlash = 1;
    int16_t XMLCase = 1;
    int16_t XMLEndTags = 1;
    int16_t XMLEndTags_Highlight = 1;
    int16_t XMLEndTags_WhiteSpace = 1;
    QString ServerLanguage = QStringLiteral("ASP");
    // The range the next colouring covers: (start from 0, length); length 0
    // is the whole document.
    qsizetype TextStart = 0;
    qsizetype TextLength = 0;
    // The reference tree (made by AddTags when the panel has not made it).
    platform::TreeView* TreeView1 = nullptr;
    // The status bar: panels 1..6, 2 size, 4 hints, 6 line.
    StatusBar* mainStatusBar = nullptr;

    // The main window of the run (nullptr before it is made and after it is gone).
    static MainWindowServices* instance();
    // The main window as the owner of a new window (nullptr when there is none).
    static QWidget* ownerWidget();

    // The main window as a widget: the owner of tool windows, and what a
    // modal wizard disables while it runs.
    virtual QWidget* mainWidget() = 0;

    // The active document window (nullptr when none is open).
    virtual DocumentWindow* activeDocumentWindow() const = 0;
    // Opens a document window; false when the file could not be loaded.
    virtual bool openDocumentWindow(const QString& strPath = QStringLiteral("New"),
                         const QString& strPage = QStringLiteral("Manual")) = 0;
    // Makes `form` the active document window.
    virtual void activateDocument(DocumentWindow* form) = 0;
    // The number of document windows open, and one fewer when a counted
    // window goes.
    virtual qint64 openDocumentCount() const = 0;
    virtual void lowerDocumentCount() = 0;
    // A document kept open on close (a failed or cancelled save) stops a
    // close of all documents or of the program.
    virtual void cancelClosing() = 0;
    // Files written: the recent-files list and the colour cache.
    virtual void AddRecentFile(const QString& TheFile) = 0;
    virtual void PushColorCache(const QString& strFile) = 0;
    // The document-extension list, "Description|patterns|..." as stored.
    virtual QString getDocTypes() const = 0;

    // Inserts markup at the active document's caret; returns it as inserted.
    virtual QString insertMarkup(const QString& Stringer) = 0;
    // Colours the active document, TextStart and TextLength of it.
    virtual void Smartcolor() = 0;
    // The Edit menu's clipboard commands on the active document.
    virtual void mnuCutItem_Click() = 0;
    virtual void mnuCopyItem_Click() = 0;
    virtual void mnuItemPaste_Click() = 0;

    // The editor's caret services: the caret context,
    // whether the caret is in a script, and the attribute completion popup:
    // the tag's attribute text, showing and hiding it, and an attribute
    // inserted from it.
    virtual CaretContext::Context caretContextAt(const QString& text, qsizetype position) = 0;
    virtual bool isScript() = 0;
    virtual QString attributeWordAt(qsizetype TagStart) = 0;
    virtual void showAttributeList(qsizetype TagStart) = 0;
    virtual void hideAttributeList() = 0;
    virtual void insertAttribute(const QString& attrText) = 0;
    // The editor's font: size in points as text ("8.5") and name.
    virtual QString editorFontSize() const = 0;
    virtual QString editorFontName() const = 0;
    // The editor's context menu at a global position, and the Word Wrap
    // item's check mark.
    virtual void showEditorMenu(const QPoint& globalPos) = 0;
    virtual void setWordWrapChecked(bool checked) = 0;

    // The screen fonts, as the font lists offer them.
    virtual QStringList screenFonts() const = 0;
    // The seconds between automatic preview refreshes, and the page a
    // preview starts on ("" for none).
    virtual int refreshRate() const = 0;
    virtual QString startPage() const = 0;
    // Where a divider drag took hold (in twips), shared by the main window's
    // panels and the documents' sliders.
    virtual QPointF dragGrab() const = 0;
    virtual void setDragGrab(const QPointF& grab) = 0;

    // The preview tab's tools, which live above the documents: the
    // multi-resolution preview and the visual editor, both on `form`.
    virtual void showMultiResolutionPreview(DocumentWindow* form) = 0;
    virtual void openVisualEditorFromPreview(DocumentWindow* form) = 0;

    // The website manager: its folder (where every file picker starts), the
    // drive and folder its lists stand on ("" when unset), the file selected
    // in its file list (nullopt when there is no file list), and a fresh look
    // at its files.
    virtual QString managerFolder() const = 0;
    virtual QString managerDrive() const = 0;
    virtual QString managerListFolder() const = 0;
    virtual std::optional<QString> managerSelectedFile() const = 0;
    virtual void refreshManagerFiles() = 0;

protected:
    MainWindowServices();
    virtual ~MainWindowServices();
    MainWindowServices(const MainWindowServices&) = delete;
    MainWindowServices& operator=(const MainWindowServices&) = delete;
};
