#pragma once
// The two editors of the frame builder ("Frame Wizard"): step 1 asks for the
// number of groups, step 2 lays out the frames of each group in a small grid
// and edits the selected frame's properties. ColumnsFirstFrameWizard and
// RowsFirstFrameWizard are the two faces of this one window; the main window
// takes no input while either is open.
#include "wizards/FrameLayout.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class FlexGrid; }

class FrameWizard : public QDialog {
    Q_OBJECT
public:
    ~FrameWizard() override;

    // Loads the editor of that orientation, shows it modally, unloads it.
    static void showEditor(bool rowsFirst);

    FrameLayout layout;
    int selectedPos = 0;
    int selectedGroup = 0;
    QLineEdit* lastClickedField = nullptr;

    // ---- controls
    QList<QWidget*> stepPages;                // the two step panels
    QLabel* groupCountLabel = nullptr;        // "Number Of Columns (1 - 4)"
    QLineEdit* groupCountEdit = nullptr;      // the count
    QList<platform::FlexGrid*> groupGrids;    // one grid per group
    QList<QLabel*> groupLabels;               // "Column 1" ...
    QList<QPushButton*> plusButtons;
    QList<QPushButton*> minusButtons;
    QWidget* framePropertiesPanel = nullptr;  // the selected frame's properties
    QLineEdit* frameNameEdit = nullptr;
    QLineEdit* frameSourceEdit = nullptr;
    QLineEdit* frameWidthEdit = nullptr;
    QLineEdit* frameHeightEdit = nullptr;
    QCheckBox* scrollbarsCheck = nullptr;
    QCheckBox* frameBorderCheck = nullptr;
    QCheckBox* resizableCheck = nullptr;
    QPushButton* findButton = nullptr;        // "Find"
    QPushButton* nextButton = nullptr;        // "Next", then "Finish"
    QPushButton* cancelButton = nullptr;      // "Cancel"

    // ---- handlers
    void onNextClicked();
    void onCancelClicked();
    void onFindClicked();
    void onPlusClicked(int group);
    void onMinusClicked(int group);
    // A press on grid `group`; the grid's current cell is the frame.
    void onGroupGridMouseDown(int group);
    void onFrameNameChanged();
    void onFrameSourceChanged();
    void onFrameWidthChanged();
    void onFrameHeightChanged();
    void onScrollbarsCheckClicked();
    void onFrameBorderCheckClicked();
    void onResizableCheckClicked();

    bool inLayoutStep() const { return m_step == 2; }

protected:
    explicit FrameWizard(bool rowsFirst);
    // Every way out gives the main window its input back.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeCells(int group);
    void select(int pos, int group);

    int m_step = 1;
    bool m_loading = false;  // fields being filled from the frame, not typed
};
