#pragma once
// The sound dialog ("Background Sounds"): a background sound, an embedded
// player or a WebTV audio scope, one tab each. One shared instance, made on
// first use and destroyed when it closes; a file name written before it is
// shown stays.
#include "dialogs/SharedDialog.h"
#include "dialogs/SoundMarkup.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class SoundDialog : public QDialog, public dialogs::SharedDialog<SoundDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<SoundDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QList<QWidget*> pages;  // the three pages, in tab order

    // BGSOUND page
    QLineEdit* sourceEdit = nullptr;          // the sound file
    QPushButton* findSourceButton = nullptr;  // Find
    QComboBox* loopCombo = nullptr;           // Loop
    // EMBED page
    QLineEdit* embedSourceEdit = nullptr;
    QPushButton* findEmbedSourceButton = nullptr;  // Find
    QCheckBox* controlsHiddenCheck = nullptr;
    QCheckBox* startOnLoadCheck = nullptr;
    // AUDIOSCOPE page
    QComboBox* alignmentCombo = nullptr;
    QComboBox* borderCombo = nullptr;
    QLineEdit* widthEdit = nullptr;
    QLineEdit* heightEdit = nullptr;
    QComboBox* leftColorCombo = nullptr;
    QPushButton* leftColorButton = nullptr;  // Color
    QComboBox* rightColorCombo = nullptr;
    QPushButton* rightColorButton = nullptr;  // Color

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    // The filter of both Find buttons.
    static QString soundFilter();

    void onPageTabClicked();
    void onFindSourceClicked();
    void onFindEmbedSourceClicked();
    void onLeftColorClicked();
    void onRightColorClicked();
    void onOkClicked();
    void onCancelClicked();

    // The boxes as the generator reads them, for the page that is showing.
    SoundFields fields() const;

private:
    explicit SoundDialog(QWidget* parent = nullptr);
};
