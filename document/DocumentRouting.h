#pragma once
// Which road a file name takes into the program: a document, the image or
// sound dialog, or nowhere. Plain functions of the names and the extension
// lists, shared by the website manager's file list, drops and Open.
#include <QString>
#include <QStringList>

namespace DocumentRouting {

// True when one non-empty entry of the document-extension list occurs
// anywhere in the name, without regard to case.
bool isDocument(const QString& name, const QStringList& docTypes);

enum class Route {
    Image,           // the image dialog
    Sound,           // the sound dialog
    CachingRefused,  // a preview copy or the preview hand-over file
    Document,        // opened as a document
    Nothing,
};

// A double click on `name` in the website manager with `openDocuments`
// document windows open.
Route websiteFile(const QString& name, qint64 openDocuments, const QStringList& imageExtensions,
                  const QStringList& docTypes);

// Whether the image dialog gets the picture's width and height as well.
bool measuresImage(const QString& name);

// The Open dialog's filter, "Description|patterns|..." pairs.
QString openFilter(const QStringList& docTypes);

} // namespace DocumentRouting
