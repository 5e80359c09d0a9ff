#pragma once
// The columns-first frame editor: groups are columns, a column's frames are
// the rows of its grid.
#include "wizards/FrameWizard.h"

class ColumnsFirstFrameWizard : public FrameWizard {
    Q_OBJECT
public:
    ColumnsFirstFrameWizard() : FrameWizard(false) {}
};
