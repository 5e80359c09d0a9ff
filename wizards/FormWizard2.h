#pragma once
// The columns-first frame editor: groups are columns, a column's frames are
// the rows of its grid.
#include "wizards/FrameEditor.h"

class FormWizard2 : public FrameEditor {
    Q_OBJECT
public:
    FormWizard2() : FrameEditor(false), cndPlus(plusButtons) {}
    QList<QPushButton*>& cndPlus;
    void cndPlus_Click(int group) { Plus_Click(group); }
};
