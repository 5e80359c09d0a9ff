#pragma once
// The rows-first frame editor: groups are rows, a row's frames are the
// columns of its grid.
#include "wizards/FrameWizard.h"

class RowsFirstFrameWizard : public FrameWizard {
    Q_OBJECT
public:
    RowsFirstFrameWizard() : FrameWizard(true) {}
};
