#pragma once
// What changes the active document's text on behalf of a window: markup at
// the caret, the Edit menu's clipboard commands, and the colouring that
// follows a change.
#include "seams/ColorRange.h"
#include "seams/SingleInstance.h"

#include <QString>

class MarkupInsertion : public SingleInstance<MarkupInsertion> {
public:
    // Inserts markup at the active document's caret; returns it as inserted.
    virtual QString insertMarkup(const QString& Stringer) = 0;
    // Colours `range` of the active document; the whole document by default.
    virtual void recolour(ColorRange range = {}) = 0;
    // The Edit menu's clipboard commands on the active document.
    virtual void mnuCutItem_Click() = 0;
    virtual void mnuCopyItem_Click() = 0;
    virtual void mnuItemPaste_Click() = 0;

protected:
    MarkupInsertion() = default;
    virtual ~MarkupInsertion() = default;
};
