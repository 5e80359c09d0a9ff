#pragma once
// The two editors of the frame builder ("Frame Wizard"): step 1 asks for the
// number of groups, step 2 lays out the frames of each group in a small grid
// and edits the selected frame's properties. FormWizard2 (columns first) and
// FormWizard3 (rows first) are the two faces of this one window; the main
// window takes no input while either is open.
#include "wizards/FrameLayout.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class FlexGrid; }

class FrameEditor : public QDialog {
    Q_OBJECT
public:
    ~FrameEditor() override;

    // Loads the editor of that orientation, shows it modally, unloads it.
    static void showEditor(bool rowsFirst);

    FrameLayout layout;
    int SelPos = 0;
    int SelGroup = 0;
    QLineEdit* LastField = nullptr;

    // ---- controls
    QList<QWidget*> Stepper;                 // the two step panels
    QLabel* Label1 = nullptr;                // "Number Of Columns (1 - 4)"
    QLineEdit* Text1 = nullptr;              // the count
    QList<platform::FlexGrid*> Row1;         // one grid per group
    QList<QLabel*> LabelRow;                 // "Column 1" ...
    QList<QPushButton*> cmdMinus;
    QWidget* picControl = nullptr;           // the selected frame's properties
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSource = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QCheckBox* chkScrollbars = nullptr;
    QCheckBox* chkBorder = nullptr;
    QCheckBox* chkResize = nullptr;
    QPushButton* Command3 = nullptr;         // "Find"
    QPushButton* Command1 = nullptr;         // "Next", then "Finish"
    QPushButton* Command2 = nullptr;         // "Cancel"

    // ---- handlers
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Plus_Click(int group);
    void cmdMinus_Click(int group);
    // A press on grid `group`; the grid's current cell is the frame.
    void Row1_MouseDown(int group);
    void txtName_Change();
    void txtSource_Change();
    void txtWidth_Change();
    void txtHeight_Change();
    void chkScrollbars_Click();
    void chkBorder_Click();
    void chkResize_Click();

    bool inLayoutStep() const { return m_step == 2; }

protected:
    explicit FrameEditor(bool rowsFirst);
    // Every way out gives the main window its input back.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPushButton*> plusButtons;

private:
    void sizeCells(int group);
    void select(int pos, int group);

    int m_step = 1;
    bool m_loading = false;  // fields being filled from the frame, not typed
};
