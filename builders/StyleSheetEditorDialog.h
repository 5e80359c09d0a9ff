#pragma once
// The style sheet editor ("Style Sheet Editor"): 62 CSS properties in six
// categories, written out in the form chosen by the one mode panel the opener
// made visible: a full style sheet (fullSheetPanel), an element with a style
// attribute around the selection (inlineSheetPanel), or a bare style attribute
// written straight into the tag being edited (inTagPanel). One shared instance,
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

class StyleSheetEditorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { None, Full, Inline, InTag };

    // The shared instance, loaded on first use.
    static StyleSheetEditorDialog& instance();
    static bool loaded();
    // What every opener does: load, make exactly the mode's panel visible
    // (fullSheetPanel, inlineSheetPanel, inTagPanel in that order), pick "Do not include STYLE
    // tags" when asked, show modally, unload.
    static void showStyleEditor(Mode mode, bool withoutStyleTags = false);

    // The full sheet's values, kept for the life of the program.
    static StyleValueTable& StyleTable();

    ~StyleSheetEditorDialog() override;

    QComboBox* categoryCombo = nullptr;
    QList<QWidget*> categoryPages;     // the six category panels
    QList<QLabel*> propertyLabels;     // 62 captions: the property names
    QList<QComboBox*> propertyCombos;  // 62 editable value boxes

    // Colour buttons beside the colour properties.
    QPushButton* borderBottomColorButton = nullptr;  // border-bottom-color
    QPushButton* borderColorButton = nullptr;        // border-color
    QPushButton* borderLeftColorButton = nullptr;    // border-left-color
    QPushButton* borderRightColorButton = nullptr;   // border-right-color
    QPushButton* borderTopColorButton = nullptr;     // border-top-color
    QPushButton* backgroundColorButton = nullptr;    // background-color
    QPushButton* textColorButton = nullptr;          // color

    QWidget* fullSheetPanel = nullptr;
    QListWidget* elementsList = nullptr;  // "Elements"
    QLineEdit* addTagEdit = nullptr;
    QPushButton* addTagButton = nullptr;  // "&Add Tag"
    QPushButton* removeElementButton = nullptr;
    QRadioButton* withStyleTagsRadio = nullptr;
    QRadioButton* withoutStyleTagsRadio = nullptr;

    QWidget* inlineSheetPanel = nullptr;
    QLineEdit* inlineElementEdit = nullptr;  // "Element"

    QWidget* inTagPanel = nullptr;

    QPushButton* okButton = nullptr;      // "&OK"
    QPushButton* cancelButton = nullptr;  // "&Cancel"

    void onCategoryChanged();
    // Typing into a box and choosing from its list behave the same.
    void onPropertyChanged(int index);
    void onElementsListChanged();
    void onAddTagClicked();
    void onRemoveElementClicked();
    // `property` is the one the button sits beside.
    void onColorButtonClicked(int property);
    void onOkClicked();
    void onCancelClicked();

    // The mode whose panel is visible; full wins over inline over in-tag.
    Mode mode() const;
    // The 62 boxes' texts.
    QStringList boxValues() const;

private:
    explicit StyleSheetEditorDialog(QWidget* parent = nullptr);
    void loadInitialState();
    void loadBoxes(const QStringList& values);

    quint32 m_lastColor = 0;  // the colour dialog starts from the last choice
    bool m_loadingBoxes = false;
};
