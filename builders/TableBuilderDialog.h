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
class QScrollArea;
class QScrollBar;
class QTabBar;
class QTimer;
namespace platform { class FlexGrid; }

class TableBuilderDialog : public QDialog {
    Q_OBJECT
public:
    // The shared instance, loaded on first use.
    static TableBuilderDialog& instance();
    // True while an instance is loaded (shown or hidden).
    static bool loaded();
    // The Tools menu entry: shows the builder modally (a retained one as it was).
    static void showTableBuilder();

    ~TableBuilderDialog() override;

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
    QTabBar* pageTabBar = nullptr;
    QWidget* gridCellsPage = nullptr;      // "Grid Cells"
    QWidget* tableSettingsPage = nullptr;  // "Table Settings"
    // The settings scroll rather than make the dialog as tall as their form.
    QScrollArea* tableSettingsScroll = nullptr;
    QWidget* gridClipFrame = nullptr;      // clipping frame
    QWidget* gridPane = nullptr;           // holds the grid and its editor; the scroll bars move it
    platform::FlexGrid* cellsGrid = nullptr;
    QPlainTextEdit* cellEdit = nullptr;
    QScrollBar* gridHScrollBar = nullptr;
    QScrollBar* gridVScrollBar = nullptr;
    QComboBox* fontSizeCombo = nullptr;
    QPushButton* textColorButton = nullptr;
    QPushButton* backColorButton = nullptr;
    QPushButton* imageButton = nullptr;
    QPushButton* addRowButton = nullptr;
    QPushButton* removeRowButton = nullptr;
    QPushButton* addColumnButton = nullptr;
    QPushButton* removeColumnButton = nullptr;
    QLabel* rowsLabel = nullptr;
    QLabel* columnsLabel = nullptr;
    QLabel* rowCountLabel = nullptr;
    QLabel* columnCountLabel = nullptr;
    QCheckBox* retainInfoCheck = nullptr;
    QLineEdit* titleEdit = nullptr;
    QComboBox* alignCombo = nullptr;
    QComboBox* borderSizeCombo = nullptr;
    QComboBox* borderColorCombo = nullptr;
    QComboBox* cellPaddingCombo = nullptr;
    QComboBox* cellSpacingCombo = nullptr;
    QComboBox* frameCombo = nullptr;
    QComboBox* rulesCombo = nullptr;
    QComboBox* textAlignCombo = nullptr;
    QComboBox* textVAlignCombo = nullptr;
    QComboBox* widthCombo = nullptr;
    QPushButton* borderColorButton = nullptr;
    QCheckBox* transparentBackgroundsCheck = nullptr;
    QCheckBox* textColorCheck = nullptr;
    QCheckBox* percentWidthCheck = nullptr;
    QCheckBox* cellHeightCheck = nullptr;
    QComboBox* gradientAngleCombo = nullptr;
    QLineEdit* gradientColorEdit = nullptr;
    QPushButton* gradientColorButton = nullptr;
    QComboBox* transparencyCombo = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QTimer* editorPlacementTimer = nullptr;

    // ---- event handlers (x, y in twips)
    void onCellsGridClicked();
    void onCellsGridMouseDown(int button, int shift, double x, double y);
    void onCellsGridMouseUp(int button, int shift, double x, double y);
    void onCellEditChanged();
    void onFontSizeChanged();
    void onTextColorClicked();
    void onBackColorClicked();
    void onImageClicked();
    void onTextColorCheckClicked();
    void onTransparentBackgroundsCheckClicked();
    void onAddRowClicked();
    void onRemoveRowClicked();
    void onAddColumnClicked();
    void onRemoveColumnClicked();
    void onGridHScrollChanged(int value);
    void onGridVScrollChanged(int value);
    void onEditorPlacementTimeout();
    void onPageTabClicked(int index);
    void onBorderColorClicked();
    void onGradientColorClicked();
    void onOkClicked();
    void onCancelClicked();

    // Extent of the grid in tens of twips (the scroll ranges before clamping).
    qint64 horizontalExtent() const;
    qint64 verticalExtent() const;

private:
    TableBuilderDialog();
    void placeEditor();
    void resizeImageNames(int rows, int cols);
    void afterRowsOrCols();
    std::optional<quint32> pickColor();
    void unload();

    std::unique_ptr<platform::GridEditor> CellEditor;
    quint32 m_lastColor = 0;  // the colour dialog starts from its last colour
};
