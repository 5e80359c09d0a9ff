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

class PremadeScriptsDialog : public QDialog, public dialogs::SharedDialog<PremadeScriptsDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<PremadeScriptsDialog>;
public:
    ~PremadeScriptsDialog() override;

    QTabBar* pageTabBar = nullptr;
    // The pages, in tab order.
    QList<QWidget*> pages;
    QWidget* premadeScriptsPage = nullptr;      // Premade Scripts
    QWidget* popupImagePage = nullptr;          // Popup Image
    QWidget* randomBackgroundPage = nullptr;    // Random Background Color
    QWidget* randomTextPage = nullptr;          // Random Text
    QWidget* linkBoxPage = nullptr;             // Linkbox
    QWidget* scrollingMessagePage = nullptr;    // Scrolling Status Bar Message
    QWidget* rolloverPage = nullptr;            // Image Rollover Link
    QWidget* changingBackgroundPage = nullptr;  // Changing Background

    // Premade Scripts
    QListWidget* javaScriptList = nullptr;  // JavaScript
    QListWidget* vbScriptList = nullptr;    // VBScript
    QPushButton* cancelButton = nullptr;    // Cancel

    // Popup Image
    QLineEdit* popupIdEdit = nullptr;
    QLineEdit* popupImageEdit = nullptr;
    QLineEdit* popupBeginWidthEdit = nullptr;
    QLineEdit* popupEndWidthEdit = nullptr;
    QLabel* popupPreviewLabel = nullptr;
    QPushButton* popupFindButton = nullptr;  // Find
    QPushButton* popupOkButton = nullptr;    // OK

    // Random Background Color
    QListWidget* backgroundColorsList = nullptr;
    QPushButton* addColorButton = nullptr;     // Add Color
    QPushButton* removeColorButton = nullptr;  // Remove Color
    QPushButton* randomBackgroundOkButton = nullptr;

    // Random Text
    platform::FlexGrid* randomTextGrid = nullptr;
    QPlainTextEdit* randomTextCellEdit = nullptr;
    QPushButton* randomTextPlusButton = nullptr;
    QPushButton* randomTextMinusButton = nullptr;
    QPushButton* randomTextOkButton = nullptr;  // OK

    // Linkbox
    QLineEdit* linkBoxNameEdit = nullptr;     // Name
    QLineEdit* linkBoxCaptionEdit = nullptr;  // Displayed Caption
    platform::FlexGrid* linkBoxGrid = nullptr;
    QPlainTextEdit* linkBoxCellEdit = nullptr;
    QPushButton* linkBoxPlusButton = nullptr;
    QPushButton* linkBoxMinusButton = nullptr;
    QPushButton* linkBoxOkButton = nullptr;   // OK

    // Scrolling Status Bar Message
    QLineEdit* messageEdit = nullptr;
    QPushButton* scrollingMessageOkButton = nullptr;

    // Image Rollover Link
    QLineEdit* mainImageEdit = nullptr;
    QLineEdit* mouseoverImageEdit = nullptr;
    QLineEdit* linkUrlEdit = nullptr;
    QPushButton* findMainImageButton = nullptr;       // Find Image (main)
    QPushButton* findMouseoverImageButton = nullptr;  // Find Image (mouseover)
    QPushButton* rolloverOkButton = nullptr;          // OK

    // Changing Background: the labels show the colours as their background.
    QLabel* firstColorLabel = nullptr;
    QLabel* secondColorLabel = nullptr;
    quint32 firstColor = 0x000000;
    quint32 secondColor = 0xFFFFFF;
    QLineEdit* stepsEdit = nullptr;
    QPushButton* changingBackgroundOkButton = nullptr;  // OK

    void onPageTabChanged();
    void onJavaScriptListDoubleClicked();
    void onVbScriptListDoubleClicked();
    void onCancelClicked();

    void onPopupFindClicked();
    void onPopupOkClicked();

    void onAddColorClicked();
    void onRemoveColorClicked();
    void onRandomBackgroundOkClicked();

    void onRandomTextGridClicked();
    void onRandomTextCellEditChanged();
    void onRandomTextPlusClicked();
    void onRandomTextMinusClicked();
    void onRandomTextOkClicked();

    void onLinkBoxGridClicked();
    void onLinkBoxGridCurrentCellChanged();
    void onLinkBoxCellEditChanged();
    void onLinkBoxPlusClicked();
    void onLinkBoxMinusClicked();
    void onLinkBoxOkClicked();

    void onScrollingMessageOkClicked();

    void onFindMainImageClicked();
    void onFindMouseoverImageClicked();
    void onRolloverOkClicked();

    void onFirstColorLabelClicked();
    void onSecondColorLabelClicked();
    void onChangingBackgroundOkClicked();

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
    explicit PremadeScriptsDialog(QWidget* parent = nullptr);
    void sizeGridColumns();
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

    std::unique_ptr<platform::GridEditor> randomTextEditor;
    std::unique_ptr<platform::GridEditor> linkBoxEditor;
};
