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

class ParagraphBuilderDialog : public QDialog, public dialogs::SharedDialog<ParagraphBuilderDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ParagraphBuilderDialog>;
public:
    platform::RichEditor* paragraphEdit = nullptr;
    QPushButton *alignLeftButton = nullptr, *alignCenterButton = nullptr, *alignRightButton = nullptr;
    QPushButton* bulletsButton = nullptr;
    QPushButton* boldButton = nullptr;       // "&B"
    QPushButton* italicButton = nullptr;     // "&I"
    QPushButton* underlineButton = nullptr;  // "&U"
    QPushButton* strikeButton = nullptr;     // "&S"
    QPushButton* fontColorButton = nullptr;
    QComboBox* fontNameCombo = nullptr;
    QComboBox* fontSizeCombo = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QAction *openAction = nullptr, *saveAction = nullptr;
    QAction *undoAction = nullptr, *cutAction = nullptr, *copyAction = nullptr, *pasteAction = nullptr,
            *selectAllAction = nullptr;

    void onBoldClicked();
    void onItalicClicked();
    void onUnderlineClicked();
    void onStrikeClicked();
    void onBulletsClicked();
    void onAlignLeftClicked();
    void onAlignCenterClicked();
    void onAlignRightClicked();
    void onFontColorClicked();
    void onFontSizeChanged();
    void onFontNameChanged();
    // Brings the font lists in line with the selection; `fromMouse` also
    // requires a selection that is not empty for the font name.
    void syncLists(bool fromMouse);
    void onOpenTriggered();
    void onSaveTriggered();
    void onUndoTriggered();
    void onCutTriggered();
    void onCopyTriggered();
    void onPasteTriggered();
    void onSelectAllTriggered();
    void onOkClicked();
    void onCancelClicked();

    ~ParagraphBuilderDialog() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit ParagraphBuilderDialog(QWidget* parent = nullptr);
    void loadFontLists();
    void copySelection();
    // Runs `change` on the box as one undo step, then gives the box the focus.
    void editBox(const std::function<void()>& change);

    std::unique_ptr<RichBoxUndo> m_undo;
};
