#pragma once
// The object tag options ("Options"): how the object tag builder writes its
// tags. The choices are run-wide variables, read by the builder whether the
// window exists or not; OK stores them, Cancel brings back what is stored.
// The window only hides on OK and Cancel, so it keeps its place; the builder
// destroys it when the builder closes.
#include "builders/ObjectTag.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class ObjectTagOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The choices in force, loaded from the store on first use.
    static ObjectTagOptions& Options();
    // The window, made (and filled from the choices) when none is loaded.
    static ObjectTagOptionsDialog& instance();
    static ObjectTagOptionsDialog* loaded();
    static void unload();

    // The builder's "&Options...": the window at `topLeft`, modal. A window
    // closed with its close box is destroyed afterwards.
    static void showAt(const QPoint& topLeft);

    QList<QRadioButton*> classIdFormRadios;  // 0 "ClassID", 1 "ProgID"
    QList<QRadioButton*> tagNameRadios;      // 0 "OBJECT", 1 "INSERT"
    QList<QRadioButton*> caseRadios;         // 0 "CAPS", 1 "lower", 2 "Mixed"
    QList<QRadioButton*> lineRadios;         // 0 "Single", 1 "Multi"
    QLineEdit* widthEdit = nullptr;
    QLineEdit* heightEdit = nullptr;
    QCheckBox* codeBaseCheck = nullptr;
    QLineEdit* codeBaseEdit = nullptr;
    QPlainTextEdit* previewEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void onOkClicked();
    void onCancelClicked();

    // The preview's text: the builder's selected control, else its first
    // record, else "No controls registered.".
    QString BuildPreview() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit ObjectTagOptionsDialog(QWidget* parent);
    void loadInitialState();
    void showOptions();
    void changed();

    bool closedByBox_ = false;
    bool loading_ = false;
};
