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

class frmParam : public QDialog, public dialogs::SharedDialog<frmParam> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmParam>;
public:
    platform::FlexGrid* Grid1 = nullptr;
    QLineEdit* Text1 = nullptr;       // types the current cell
    QPushButton* cmdPlus = nullptr;
    QPushButton* cmdMinus = nullptr;
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command1 = nullptr;  // Cancel

    void cmdPlus_Click();
    void cmdMinus_Click();
    void Grid1_Click();
    void Text1_Change();
    void Command2_Click();
    void Command1_Click();

    // Every row's (name, value), first row first.
    QList<QPair<QString, QString>> rows() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit frmParam(QWidget* parent = nullptr);
    void Form_Load();
};
