#pragma once
// Puts the scanner's nodes for one DTD or entity set into the reference tree.
#include <QString>

namespace platform {
class TreeView;
}

namespace reference {

// Adds a top-level DTD root `strTitle` (Tag "DTD", sorted) with the nodes of
// the DTD file `strFile`; external entity files are looked for beside it. A
// file that cannot be read, or whose entities expand past the parse's bounds,
// leaves the root without children. Returns the root's index.
int AddDtD(platform::TreeView& tree, const QString& strFile, const QString& strTitle);

// Adds the entity-set node `strTitle` under node `intParent` with one node per
// character of `strFile`. Returns the set node's index; `ok` is false when the
// file could not be read (the set node stays, without children).
int AddEnt(platform::TreeView& tree, const QString& strFile, int intParent, const QString& strTitle,
           bool* ok = nullptr);

} // namespace reference
