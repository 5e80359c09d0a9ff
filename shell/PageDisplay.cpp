#include "shell/PageDisplay.h"

#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/ProgramFile.h"
#include "platform/DesktopLauncher.h"

#include <QFileInfo>

namespace PageDisplay {
namespace {

bool hasWhitespace(QStringView text)
{
    for (QChar c : text)
        if (c.isSpace())
            return true;
    return false;
}

bool hasLineBreak(QStringView text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool writeHandOverFile(const QString& path, const QString& pageText)
{
    const QByteArray bytes = (pageText + QLatin1String("\r\n")).toUtf8();
    // No document stands behind the page text: readable by its owner only.
    if (!platform::writeProgramFile(path, bytes, platform::kPrivateFileMode))
        return false;
    // Belongs to no document: quitting removes it.
    PreviewCopy::remember(path, bytes, nullptr);
    return true;
}

} // namespace

QString handOverFilePath(const QString& websiteFolder)
{
    // Past the free names the write fails and says so rather than overwrite a file.
    return PreviewCopy::firstFreeCopyPath(websiteFolder, QStringLiteral(".htm"));
}

bool isAddress(const QString& controller, const QString& programFolder)
{
    const QStringView text = QStringView(controller).trimmed();
    if (text.isEmpty())
        return false;
    const qsizetype scheme = platform::urlSchemeLength(text);
    if (scheme > 0) {
        // "scheme://" is an address even with a blank in it; a scheme without
        // slashes ("mailto:", "about:") only when nothing else follows, so a
        // one-line page text such as "Note: ..." stays text.
        if (text.mid(scheme).startsWith(QLatin1String("://")) ? !hasLineBreak(text) : !hasWhitespace(text))
            return true;
    }
    // Page text has lines and markup; only a single line can be a path. A
    // long text is no path either, and asking the file system about it costs.
    if (hasLineBreak(text) || text.size() > 4096 || !text.startsWith(QLatin1Char('/')))
        return false;
    const QString documentation = platform::joinPath(programFolder, QStringLiteral("documentation/"));
    if (!programFolder.isEmpty() && text.startsWith(documentation))
        return true;
    return QFileInfo(text.toString()).isFile();
}

Plan plan(const Request& request)
{
    Plan result;
    if (isAddress(request.controller, request.programFolder)) {
        result.page = request.controller.trimmed();
    } else {
        result.page = handOverFilePath(request.websiteFolder);
        if (result.page.isEmpty() || !writeHandOverFile(result.page, request.controller)) {
            result.page.clear();
            result.error = QStringLiteral("Unable to cache web page.");
            return result;
        }
    }
    if (request.withPreviewPane) {
        result.where = Plan::Where::EmbeddedPreview;
    } else if (request.browser1 == QLatin1String("None") || request.browser1.isEmpty()) {
        result.where = Plan::Where::DefaultHandler;
    } else {
        result.where = Plan::Where::ExternalBrowser;
        result.program = request.browser1;
    }
    return result;
}

bool showOutside(const Plan& plan)
{
    switch (plan.where) {
    case Plan::Where::Nothing:
        if (!plan.error.isEmpty())
            platform::StandardDialogs::current().message(plan.error);
        return true;
    case Plan::Where::EmbeddedPreview:
        return false;
    case Plan::Where::DefaultHandler:
        // A failure of the desktop's handler is not reported.
        platform::Launcher::current().open(plan.page);
        return true;
    case Plan::Where::ExternalBrowser:
        if (!platform::Launcher::current().start(plan.program, {plan.page}))
            platform::StandardDialogs::current().message(QStringLiteral("Unable to load browser specified in Settings."));
        return true;
    }
    return true;
}

} // namespace PageDisplay
