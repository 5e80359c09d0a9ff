#pragma once
// Copying one file into the website folder, apart from the retriever's window.
#include <QString>
#include <functional>

namespace retriever {

enum class CopyOutcome {
    Copied,
    Declined,   // the name was taken and the user kept the file that was there
    Failed,     // nothing chosen, the same file, unreadable source, unwritable target
};

// Asked with the destination path when a file of that name already exists;
// true replaces it.
using ConfirmReplace = std::function<bool(const QString& destination)>;

// Copies `name` from `sourceFolder` into `targetFolder` under the same name.
// The destination is written whole or not at all, and a file is never copied
// onto itself (the same folder, or a link to it): that would empty it.
CopyOutcome copyIntoFolder(const QString& sourceFolder, const QString& name, const QString& targetFolder,
                           const ConfirmReplace& confirmReplace);

// The question asked before an existing file is replaced.
QString replaceQuestion(const QString& name);

// A folder the folder list can show: it exists and can be read.
bool folderReady(const QString& folder);

} // namespace retriever
