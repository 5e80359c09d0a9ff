#pragma once
// The paragraph builder ("Paragraph Builder"): a small word processor whose
// formatted content is inserted as a styled paragraph. A fresh, empty window
// each opening; it is destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class RichBoxUndo;
class QComboBox;
class QPushButton;
namespace platform { class RichEditor; }

class frmParagraphs : public QDialog, public dialogs::SharedDialog<frmParagraphs> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmParagraphs>;
public:
    platform::RichEditor* Text1 = nullptr;
    QPushButton *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;  // left, centre, right
    QPushButton* Command3 = nullptr;   // bullets
    QPushButton* Command8 = nullptr;   // "&B"
    QPushButton* Command10 = nullptr;  // "&I"
    QPushButton* Command11 = nullptr;  // "&U"
    QPushButton* Command12 = nullptr;  // "&S"
    QPushButton* Command13 = nullptr;  // "Font Color"
    QComboBox* Combo2 = nullptr;       // font names
    QComboBox* Combo1 = nullptr;       // font sizes
    QPushButton* Command1 = nullptr;   // "&OK"
    QPushButton* Command2 = nullptr;   // "Cancel"
    QAction *mnuOpenItem = nullptr, *mnuSaveItem = nullptr;
    QAction *mnuUndoItem = nullptr, *mnuCutItem = nullptr, *mnuCopyItem = nullptr, *mnuPasteItem = nullptr,
            *mnuSelectItem = nullptr;

    void Command8_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command13_Click();
    void Combo1_Click();
    void Combo2_Click();
    // Brings the font lists in line with the selection; `fromMouse` also
    // requires a selection that is not empty for the font name.
    void syncLists(bool fromMouse);
    void mnuOpenItem_Click();
    void mnuSaveItem_Click();
    void mnuUndoItem_Click();
    void mnuCutItem_Click();
    void mnuCopyItem_Click();
    void mnuPasteItem_Click();
    void mnuSelectItem_Click();
    void Command1_Click();
    void Command2_Click();

    ~frmParagraphs() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit frmParagraphs(QWidget* parent = nullptr);
    void Form_Load();
    void copySelection();
    // Runs `change` on the box as one undo step, then gives the box the focus.
    void editBox(const std::function<void()>& change);

    std::unique_ptr<RichBoxUndo> m_undo;
};
