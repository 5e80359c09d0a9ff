#pragma once
// The one message a run shows when its settings cannot be read or kept (a
// file it may not read, a folder or a FIFO in the file's place, a folder it
// may not write, a full disk): the program goes on as on a first start, and
// the user knows why nothing is remembered.
#include <QString>

namespace settingswarning {

// The message, naming the folder the settings live in.
QString message(const QString& folder);

// Whether the applications the main window reads at start and writes at
// quit can be read and kept.
bool startupSettingsUsable();

// Shows the message unless `told` says it was shown already; sets `told`.
void tellOnce(bool& told);

} // namespace settingswarning
