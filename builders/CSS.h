#pragma once
// The style sheet editor ("Style Sheet Editor"): 62 CSS properties in six
// categories, written out in the form chosen by the one mode panel the opener
// made visible: a full style sheet (picFull), an element with a style
// attribute around the selection (picInline), or a bare style attribute
// written straight into the tag being edited (picInTag). One shared instance,
// loaded per opening and destroyed when it closes; the full sheet's values
// live on in StyleTable() until OK or Cancel.
#include "builders/StyleTable.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CSS : public QDialog {
    Q_OBJECT
public:
    enum class Mode { None, Full, Inline, InTag };

    // The shared instance, loaded on first use.
    static CSS& instance();
    static bool loaded();
    // What every opener does: load, make exactly the mode's panel visible
    // (picFull, picInline, picInTag in that order), pick "Do not include STYLE
    // tags" when asked, show modally, unload.
    static void showStyleEditor(Mode mode, bool withoutStyleTags = false);

    // The full sheet's values, kept for the life of the program.
    static StyleValueTable& StyleTable();

    ~CSS() override;

    QComboBox* cboCategory = nullptr;
    QList<QWidget*> picStyle;     // the six category panels
    QList<QLabel*> lblStyle;      // 62 captions: the property names
    QList<QComboBox*> cboStyle;   // 62 editable value boxes

    // Colour buttons beside the colour properties.
    QPushButton* Command4 = nullptr;   // border-bottom-color
    QPushButton* Command5 = nullptr;   // border-color
    QPushButton* Command6 = nullptr;   // border-left-color
    QPushButton* Command7 = nullptr;   // border-right-color
    QPushButton* Command8 = nullptr;   // border-top-color
    QPushButton* Command9 = nullptr;   // background-color
    QPushButton* Command10 = nullptr;  // color

    QWidget* picFull = nullptr;
    QListWidget* List1 = nullptr;      // "Elements"
    QLineEdit* txtAdd = nullptr;
    QPushButton* Command1 = nullptr;   // "&Add Tag"
    QPushButton* cmdRemoveStyle = nullptr;
    QRadioButton* optWithStyle = nullptr;
    QRadioButton* optWithoutStyle = nullptr;

    QWidget* picInline = nullptr;
    QLineEdit* txtInline = nullptr;    // "Element"

    QWidget* picInTag = nullptr;

    QPushButton* Command3 = nullptr;   // "&OK"
    QPushButton* Command2 = nullptr;   // "&Cancel"

    void cboCategory_Click();
    // Typing into a box and choosing from its list behave the same.
    void cboStyle_Change(int Index);
    void List1_Click();
    void Command1_Click();
    void cmdRemoveStyle_Click();
    // `button` is the button's number, 4 to 10.
    void colorButton_Click(int button);
    void Command3_Click();
    void Command2_Click();

    // The mode whose panel is visible; full wins over inline over in-tag.
    Mode mode() const;
    // The 62 boxes' texts.
    QStringList boxValues() const;

private:
    explicit CSS(QWidget* parent = nullptr);
    void Form_Load();
    void loadBoxes(const QStringList& values);

    quint32 m_lastColor = 0;  // the colour dialog starts from the last choice
    bool m_loadingBoxes = false;
};
