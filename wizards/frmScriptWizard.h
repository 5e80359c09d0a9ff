#pragma once
// The script wizard ("Premade Scripts"): ready-made JavaScript and VBScript
// snippets on its first page, one parameterised script on each of the other
// seven. Made when it opens and destroyed when it closes, so every opening
// starts from the pages' first values; every way of inserting closes the
// wizard first and then hands its one text to the insertion service.
#include "dialogs/SharedDialog.h"
#include "wizards/ImageScripts.h"
#include "wizards/LinkBoxScript.h"
#include "wizards/PageEffectScripts.h"
#include "wizards/RandomScripts.h"

#include <QDialog>
#include <QList>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
namespace platform {
class FlexGrid;
class GridEditor;
}

class frmScriptWizard : public QDialog, public dialogs::SharedDialog<frmScriptWizard> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmScriptWizard>;
public:
    ~frmScriptWizard() override;

    QTabBar* TabStrip1 = nullptr;
    // The pages in tab order: Picture1, Picture7, Picture2, Picture3,
    // Picture4, Picture5, Picture6, Picture8.
    QList<QWidget*> Pages;
    QWidget* Picture1 = nullptr;  // Premade Scripts
    QWidget* Picture2 = nullptr;  // Random Background Color
    QWidget* Picture3 = nullptr;  // Random Text
    QWidget* Picture4 = nullptr;  // Linkbox
    QWidget* Picture5 = nullptr;  // Scrolling Status Bar Message
    QWidget* Picture6 = nullptr;  // Image Rollover Link
    QWidget* Picture7 = nullptr;  // Popup Image
    QWidget* Picture8 = nullptr;  // Changing Background

    // Premade Scripts
    QListWidget* List1 = nullptr;  // JavaScript
    QListWidget* List2 = nullptr;  // VBScript
    QPushButton* Command6 = nullptr;  // Cancel

    // Popup Image
    QLineEdit* popupTxtID = nullptr;
    QLineEdit* popupTxtImage = nullptr;
    QLineEdit* popupTxtBegin = nullptr;
    QLineEdit* popupTxtEnd = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command5 = nullptr;  // Find
    QPushButton* Command1 = nullptr;  // OK

    // Random Background Color
    QListWidget* BCList1 = nullptr;
    QPushButton* BCCommand1 = nullptr;  // Add Color
    QPushButton* BCCommand2 = nullptr;  // Remove Color
    QPushButton* BCOk = nullptr;

    // Random Text
    platform::FlexGrid* TextGrid1 = nullptr;
    QPlainTextEdit* TextText1 = nullptr;
    QPushButton* cmdTextPlus = nullptr;
    QPushButton* cmdTextMinus = nullptr;
    QPushButton* TextCommand2 = nullptr;  // OK

    // Linkbox
    QLineEdit* LBText1 = nullptr;       // Name
    QLineEdit* LBtxtCaption = nullptr;  // Displayed Caption
    platform::FlexGrid* LBGrid1 = nullptr;
    QPlainTextEdit* LBText3 = nullptr;
    QPushButton* cmdLBPlus = nullptr;
    QPushButton* cmdLBMinus = nullptr;
    QPushButton* LBCommand1 = nullptr;  // OK

    // Scrolling Status Bar Message
    QLineEdit* txtMessage = nullptr;
    QPushButton* cmdScrollOK = nullptr;

    // Image Rollover Link
    QLineEdit* txtMainImage = nullptr;
    QLineEdit* txtRollImage = nullptr;
    QLineEdit* txtRollURL = nullptr;
    QPushButton* Command2 = nullptr;  // Find Image (main)
    QPushButton* Command3 = nullptr;  // Find Image (mouseover)
    QPushButton* Command4 = nullptr;  // OK

    // Changing Background: the labels show the colours as their background.
    QLabel* lblCBColor1 = nullptr;
    QLabel* lblCBColor2 = nullptr;
    quint32 CBColor1 = 0x000000;
    quint32 CBColor2 = 0xFFFFFF;
    QLineEdit* txtCBSteps = nullptr;
    QPushButton* Command7 = nullptr;  // OK

    void TabStrip1_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Command6_Click();

    void Command5_Click();
    void Command1_Click();

    void BCCommand1_Click();
    void BCCommand2_Click();
    void BCOk_Click();

    void TextGrid1_Click();
    void TextText1_Change();
    void cmdTextPlus_Click();
    void cmdTextMinus_Click();
    void TextCommand2_Click();

    void LBGrid1_Click();
    void LBGrid1_RowColChange();
    void LBText3_Change();
    void cmdLBPlus_Click();
    void cmdLBMinus_Click();
    void LBCommand1_Click();

    void cmdScrollOK_Click();

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void lblCBColor1_Click();
    void lblCBColor2_Click();
    void Command7_Click();

    // The pages' boxes as their generators read them.
    PopupImageFields popupImageFields() const;
    RandomBackgroundFields randomBackgroundFields() const;
    RandomTextFields randomTextFields() const;
    LinkBoxFields linkBoxFields() const;
    ImageRolloverFields imageRolloverFields(const QString& name) const;
    ChangingBackgroundFields changingBackgroundFields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmScriptWizard(QWidget* parent = nullptr);
    void Form_Load();
    void buildSnippetPage();
    void buildPopupImagePage();
    void buildRandomBackgroundPage();
    void buildRandomTextPage();
    void buildLinkBoxPage();
    void buildScrollingMessagePage();
    void buildRolloverPage();
    void buildChangingBackgroundPage();
    // Closes the wizard, then inserts `text` into the active document.
    void closeAndInsert(const QString& text);
    void showLabelColor(QLabel* label, quint32 value);

    std::unique_ptr<platform::GridEditor> TextEditor;
    std::unique_ptr<platform::GridEditor> LBEditor;
};
