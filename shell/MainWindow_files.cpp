// File > Save, Save As and Print on the active document window.
#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "shell/DocumentFile.h"
#include "platform/DocumentRouting.h"
#include "platform/Universal.h"

#include <QAction>
#include <QGuiApplication>
#include <QSessionManager>
#include <QPrinter>

namespace {

bool isUntitled(const QString& caption) { return caption.left(3) == QLatin1String("New"); }

// The encoding the document goes out in: its file's own, unless that one
// lacks a character of the text and the user agrees to UTF-8 instead.
std::optional<platform::TextEncoding> encodingFor(const DocumentWindow& doc)
{
    const QString text = doc.sourceEditor->Text();
    if (platform::TextFile::canEncode(text, doc.FileEncoding))
        return doc.FileEncoding;
    if (platform::Dialogs::current().yesNo(DocumentFile::encodingQuestion()) != platform::Answer::Yes)
        return std::nullopt;
    return platform::TextEncoding::Utf8;
}

} // namespace

void MainWindow::connectFileCommands()
{
    connect(saveAction, &QAction::triggered, this, [this] { onSaveTriggered(); });
    connect(saveAsAction, &QAction::triggered, this, [this] { onSaveAsTriggered(); });
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrintTriggered);
    connect(closeAction, &QAction::triggered, this, &MainWindow::onCloseTriggered);
    connect(closeAllAction, &QAction::triggered, this, [this] { onCloseAllTriggered(); });
    // The end of the desktop session asks about unsaved documents as Quit does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!SessionEnding(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });
    routeApplicationQuit();
}

bool MainWindow::writeActiveDocument(const QString& path)
{
    DocumentWindow* doc = ActiveForm();
    if (!doc || !doc->sourceEditor)
        return false;
    const std::optional<platform::TextEncoding> encoding = encodingFor(*doc);
    if (!encoding)
        return false;
    if (!DocumentFile::write(path, doc->sourceEditor->Text(), *encoding, doc->FileLineEnds)) {
        // The old file is whole and the document keeps counting as unsaved.
        MsgBox(QString::fromLatin1(DocumentFile::CannotSave));
        return false;
    }
    doc->FileEncoding = *encoding;
    return true;
}

bool MainWindow::onSaveTriggered()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return false;
    const QString path = doc->caption();
    if (isUntitled(path))
        return onSaveAsTriggered();
    if (!writeActiveDocument(path))
        return false;
    // The colour cache is best effort: it never fails a save.
    PushColorCache(path);
    AddRecentFile(path);
    doc->Saver = true;
    return true;
}

bool MainWindow::onSaveAsTriggered()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return false;
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Save As");
    options.filter = DocumentRouting::openFilter(DocTypeList);
    options.folder = fileList.Path;
    const QString path = platform::chooseSaveFile(options, doc->caption());
    if (path.isEmpty())
        return false;
    if (!writeActiveDocument(path))
        return false;
    platform::FileListBox::showWritten(path);
    PushColorCache(path);
    doc->setCaption(path);
    doc->Saver = true;
    AddRecentFile(path);
    return true;
}

void MainWindow::onPrintTriggered()
{
    DocumentWindow* doc = ActiveForm();
    if (!doc || !doc->sourceEditor)
        return;
    std::unique_ptr<QPrinter> printer = Universal::DefaultPrinter();
    if (!printer) {
        MsgBox(QStringLiteral("No printer is set up.  Add a printer and make it the default to print."));
        return;
    }
    Universal::PrintRichText(*doc->sourceEditor, 1440, 1440, 1440, 1440, *printer);
}
