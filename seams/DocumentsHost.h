#pragma once
// The main window as the host of the document windows: which one is active,
// opening, activating, counting and closing them, and what a written file
// leaves behind (the recent-files list, the colour cache).
#include "seams/SingleInstance.h"

#include <QString>

class DocumentWindow;
class QWidget;

class DocumentsHost : public SingleInstance<DocumentsHost> {
public:
    // The host as the owner of a new window (nullptr when there is none).
    static QWidget* ownerWidget()
    {
        DocumentsHost* host = instance();
        return host ? host->mainWidget() : nullptr;
    }

    // The host as a widget: the owner of tool windows, and what a modal
    // wizard disables while it runs.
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

protected:
    DocumentsHost() = default;
    virtual ~DocumentsHost() = default;
};
