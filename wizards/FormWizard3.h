#pragma once
// The rows-first frame editor: groups are rows, a row's frames are the
// columns of its grid.
#include "wizards/FrameEditor.h"

class FormWizard3 : public FrameEditor {
    Q_OBJECT
public:
    FormWizard3() : FrameEditor(true), cmdPlus(plusButtons) {}
    QList<QPushButton*>& cmdPlus;
    void cmdPlus_Click(int group) { Plus_Click(group); }
};
