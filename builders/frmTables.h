#pragma once
// The table builder ("The Table Builder"): a grid of data cells with text,
// size, colours and images, and a panel of table settings. OK turns both into
// one table element (generateTable), closes, and inserts it at the caret of
// the active document. With "Retain Info On Exit" ticked the window only
// hides, so the next opening shows the same table.
#include "builders/TableMarkup.h"
#include "platform/GridEditor.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTimer;
namespace platform { class FlexGrid; }

class frmTables : public QDialog {
    Q_OBJECT
public:
    // The shared instance, loaded on first use.
    static frmTables& instance();
    // True while an instance is loaded (shown or hidden).
    static bool loaded();
    // The Tools menu entry: shows the builder modally (a retained one as it was).
    static void showTableBuilder();

    ~frmTables() override;

    // ---- public procedures
    // CellImageNames sized to the grid's data cells, all ""; counters updated.
    void CheckArrays();
    void Hidden() {}

    // What the generator reads, from the grid and the settings panel.
    TableFields fields() const;

    // ---- state
    // [row][column] over the whole grid; data cells from 1. "" = no image.
    QList<QStringList> CellImageNames;
    bool SuppressCellEdit = false;

    // ---- controls
    QTabBar* TabStrip1 = nullptr;
    QWidget* Picture4 = nullptr;  // "Grid Cells"
    QWidget* Picture5 = nullptr;  // "Table Settings"
    QWidget* Picture2 = nullptr;  // clipping frame
    QWidget* Picture3 = nullptr;  // holds the grid and its editor; the scroll bars move it
    platform::FlexGrid* Grid1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton *Command1 = nullptr, *Command6 = nullptr, *Command2 = nullptr;
    QPushButton *cmdRowPlus = nullptr, *cmdRowMinus = nullptr, *cmdColPlus = nullptr, *cmdColMinus = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text9 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo8 = nullptr, *Combo3 = nullptr, *Combo10 = nullptr, *Combo9 = nullptr;
    QComboBox *Combo4 = nullptr, *Combo6 = nullptr, *Combo5 = nullptr, *Combo7 = nullptr, *Combo11 = nullptr;
    QPushButton* Command5 = nullptr;
    QCheckBox *Check2 = nullptr, *Check4 = nullptr, *Check3 = nullptr, *chkRowHeight = nullptr;
    QComboBox* txtTVAngle = nullptr;
    QLineEdit* txtTVColor = nullptr;
    QPushButton* Command7 = nullptr;
    QComboBox* cboTVTrans = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
    QTimer* Timer2 = nullptr;

    // ---- event handlers (x, y in twips)
    void Grid1_Click();
    void Grid1_MouseDown(int button, int shift, double x, double y);
    void Grid1_MouseUp(int button, int shift, double x, double y);
    void Text1_Change();
    void Combo2_Click();
    void Command1_Click();
    void Command6_Click();
    void Command2_Click();
    void Check4_Click();
    void Check2_Click();
    void cmdRowPlus_Click();
    void cmdRowMinus_Click();
    void cmdColPlus_Click();
    void cmdColMinus_Click();
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    void Timer2_Timer();
    void TabStrip1_Click(int index);
    void Command5_Click();
    void Command7_Click();
    void Command3_Click();
    void Command4_Click();

    // Extent of the grid in tens of twips (the scroll ranges before clamping).
    qint64 horizontalExtent() const;
    qint64 verticalExtent() const;

private:
    frmTables();
    void placeEditor();
    void resizeImageNames(int rows, int cols);
    void afterRowsOrCols();
    std::optional<quint32> pickColor();
    void unload();

    std::unique_ptr<platform::GridEditor> CellEditor;
    quint32 m_lastColor = 0;  // the colour dialog starts from its last colour
};
