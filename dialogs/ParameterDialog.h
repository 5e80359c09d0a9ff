#pragma once
// The parameter dialog ("Insert Parameters"): one `param` line per row of a
// two-column grid of names and values, typed through the box above it. One
// shared instance, made on first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QLineEdit;
class QPushButton;
namespace platform { class FlexGrid; }

class ParameterDialog : public QDialog, public dialogs::SharedDialog<ParameterDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ParameterDialog>;
public:
    platform::FlexGrid* parametersGrid = nullptr;
    QLineEdit* cellEdit = nullptr;  // types the current cell
    QPushButton* addRowButton = nullptr;
    QPushButton* removeRowButton = nullptr;
    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onAddRowClicked();
    void onRemoveRowClicked();
    void onParametersGridClicked();
    void onCellEditChanged();
    void onOkClicked();
    void onCancelClicked();

    // Every row's (name, value), first row first.
    QList<QPair<QString, QString>> rows() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit ParameterDialog(QWidget* parent = nullptr);
    void setColumnWidths();
};
