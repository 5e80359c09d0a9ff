#pragma once
// Showing a page that is not a document being edited (the manual, the
// lessons, online references, the contact page): given an address or a whole
// page text, decide what to show and where. Page text goes through the
// preview hand-over file "caching.htm" in the website manager's folder.
#include <QString>
#include <QStringList>

namespace PageDisplay {

// "caching.htm" in the website manager's folder, through which page text
// reaches a browser. (Documents go through their own preview copies.) A
// "caching.htm" of the user's own there is never overwritten: the file is
// then "caching1.htm", "caching2.htm" ..., the first name that is free or
// still holds what the program wrote.
QString handOverFilePath(const QString& websiteFolder);

// True when `controller` is shown as an address rather than as page text:
// an address with a URL scheme (any scheme, any case), an existing file, or
// a path into the documentation folder under `programFolder`.
bool isAddress(const QString& controller, const QString& programFolder);

struct Request {
    QString controller;     // an address or a page text
    QString websiteFolder;  // the website manager's current folder
    bool withPreviewPane = true;      // the embedded preview is in use
    QString browser1;       // the external browser setting; "None" or "" = the default handler
    QString programFolder;
};

struct Plan {
    enum class Where {
        Nothing,          // `error` says why; nothing is shown
        EmbeddedPreview,  // the active document's preview pane, or a new untitled document when none is open
        DefaultHandler,   // the desktop's handler for `page`
        ExternalBrowser,  // `program` started with `page` as its one argument
    };
    Where where = Where::Nothing;
    QString page;     // the address, or the hand-over file's path
    QString program;  // for ExternalBrowser
    QString error;    // the message for Nothing
};

// The whole decision, writing the hand-over file when given page text.
Plan plan(const Request& request);

// Carries out a plan that is not for the embedded preview: shows its error,
// or opens the page through platform::Launcher. Returns false only for an
// embedded-preview plan, which the caller shows in its document windows.
bool showOutside(const Plan& plan);

} // namespace PageDisplay
