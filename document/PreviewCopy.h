#pragma once
// The preview copy: the editor's text written beside the document (in the
// website manager's folder for an untitled one) for the preview pane to show,
// with a script that scrolls the refreshed page back to where the previous
// one was. The browser previews and the visual editor write their copies
// under the same name, and every copy the program wrote is removed again.
#include "platform/ProgramFile.h"
#include "platform/TextFile.h"

#include <QString>

class QByteArray;
class QObject;

namespace PreviewCopy {

// What asked for the preview: tab 1 of the preview tab strip, or the
// automatic preview's timer. Each writes its own form of the scroll script.
enum class Trigger { Tab1, Timer };

// "caching" plus the document's extension, ".htm" when it has none. A
// document that is itself named so gets "caching1" plus the extension, so
// that a preview never overwrites the document it shows.
QString copyName(const QString& caption);

// True for a caption that names no file yet ("New 3").
bool isUntitled(const QString& caption);

// Where the copy goes: beside a titled document, in the website manager's
// folder for an untitled one.
QString copyPath(const QString& caption, const QString& websiteFolder);

// Where a copy is written: copyPath() unless a file of the user's own is
// there (a page he named so, or the document itself) or anything else holds
// the name, a link that points nowhere included; then "caching1",
// "caching2"... with the same extension in the same folder. Empty when no
// such name is free, so that the writer reports a failure rather than
// overwrite a file.
QString freeCopyPath(const QString& caption, const QString& websiteFolder);
// The same search for a copy named "caching" plus `extension` in `folder`.
QString firstFreeCopyPath(const QString& folder, const QString& extension,
                          const QString& documentPath = QString());

// Only pages of the ".htm" kind take the scroll script; a style sheet or a
// script file would show it as text.
bool takesScrollScript(const QString& copyName);

// The scroll-restore script for vertical offset `n`, each line ended by CR LF.
QString scrollScript(Trigger trigger, qint64 n);

// The offset a refresh restores: the shown page's vertical offset, except 0
// for the program's own manual.
qint64 restoreOffset(const QString& shownTitle, qint64 scrollY);

// The permission bits a copy gets: the document's own, so that a private
// page's unsaved text stays private; owner-only for an untitled document.
unsigned copyMode(const QString& caption);

struct Copy {
    QString path;
    QString content; // CR LF line ends
    unsigned mode = platform::kPrivateFileMode;
};

// The copy a preview writes: the editor's text, CR LF, and the trigger's
// scroll script when the copy's name takes one.
Copy make(const QString& caption, const QString& websiteFolder, const QString& editorText,
          Trigger trigger, qint64 n);

// Writes the copy atomically in the document's own encoding (`charset`
// names a TextEncoding::Charset), so that the browser reads it as it would
// read the document, and never through a link that holds its name; what that
// encoding cannot hold goes as a save would write it, as character references
// or as UTF-8 with the page's declaration saying so. False when it could not
// be written (an existing copy then stays whole). A written copy is
// remembered for `owner`, the document window it was written for (below).
bool write(const Copy& copy, platform::TextEncoding encoding = platform::TextEncoding::Utf8,
           const QObject* owner = nullptr, const QByteArray& charset = {});

// Preview and hand-over copies go again when their document closes and at
// quit, so that stale copies end up neither in uploads nor in multi-file
// replaces; but only while a copy still holds what the program wrote last,
// since a file the user has saved over since is his. `owner` is the document
// window a copy was written for; nullptr for one that only quitting removes.
// Several untitled documents share one copy: it belongs to the last writer.
void remember(const QString& path, const QByteArray& bytes, const QObject* owner);
// The same for a file that another part (the page editing engine) has just
// written for the program, as it now is on disk.
void rememberAsOnDisk(const QString& path, const QObject* owner);
// True when the program may write a copy at `path`: nothing is there, or
// what is there is still what the program wrote.
bool isFreeForCopy(const QString& path);
// Removes the copies last written for `owner` that are still as written.
void removeFor(const QObject* owner);
// Removes every copy still as written: at quit.
void removeAll();

} // namespace PreviewCopy
