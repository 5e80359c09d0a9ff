#include "document/DocumentRouting.h"

namespace DocumentRouting {

namespace {
bool containsAny(const QString& name, const QStringList& entries)
{
    for (const QString& e : entries)
        if (!e.isEmpty() && name.contains(e, Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

bool isDocument(const QString& name, const QStringList& docTypes) { return containsAny(name, docTypes); }

Route websiteFile(const QString& name, qint64 openDocuments, const QStringList& imageExtensions,
                  const QStringList& docTypes)
{
    if (openDocuments > 0) {
        // An empty image extension would claim every file for the image
        // dialog; like the document list, only non-empty entries count.
        if (containsAny(name, imageExtensions))
            return Route::Image;
        if (containsAny(name, {QStringLiteral(".AU"), QStringLiteral(".WAV"), QStringLiteral(".MID"),
                               QStringLiteral(".RMI")}))
            return Route::Sound;
    }
    if (name.contains(QLatin1String("caching."), Qt::CaseInsensitive))
        return Route::CachingRefused;
    if (isDocument(name, docTypes))
        return Route::Document;
    return Route::Nothing;
}

bool measuresImage(const QString& name)
{
    const QString tail = name.right(3).toUpper();
    return tail.size() == 3 && QStringLiteral("GIF,JPG,BMP").contains(tail);
}

QString openFilter(const QStringList& docTypes)
{
    // With no entries at all the first pair would have no pattern and shift
    // every later pair; it gets "*" as a list of one empty entry does.
    const QStringList entries = docTypes.isEmpty() ? QStringList{QString()} : docTypes;
    QString filter = QStringLiteral("All Web Documents |");
    for (const QString& e : entries)
        filter += QLatin1Char('*') + e + QLatin1Char(';');
    filter.chop(1);
    filter += QLatin1Char('|');
    filter += QStringLiteral(
        "HTML Documents (*.htm;*.html)|*.htm;*.html|HTML Applications (*.hta)|*.hta|Active Server Files "
        "(*.asp)|*.asp|Hypertext Preprocessor Files (*.php)|*.php|Synchronized Multimedia Integration Language "
        "Files (*.smil)|*.smil|Style Sheet Files (*.css)|*.css|Extensible Markup Language Files (*.xml)|*.xml|"
        "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    return filter;
}

} // namespace DocumentRouting
