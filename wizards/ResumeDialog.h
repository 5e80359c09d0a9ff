#pragma once
// The resume wizard ("Resume Wizard"): a form taller than its window, on a
// sled that a scroll bar moves inside a viewport. One shared instance, made on
// first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "wizards/ResumeMarkup.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class ResumeDialog : public QDialog, public dialogs::SharedDialog<ResumeDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ResumeDialog>;
public:
    QWidget* formViewport = nullptr;      // the viewport
    QWidget* formSled = nullptr;          // the fields, moved by the scroll bar
    QScrollBar* formScrollBar = nullptr;  // in twips

    QLineEdit* nameEdit = nullptr;
    QPlainTextEdit* addressEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* faxEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QList<QLabel*> sectionTitleLabels;  // section titles, 0 to 6
    // Section texts, 0 to 6: item 0 ("Objective") is a one-line box
    // (QLineEdit), the others several lines (QPlainTextEdit).
    QList<QWidget*> sectionEdits;

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    QString sectionText(int index) const;
    void setSectionText(int index, const QString& text);

    void onFormScrollBarChanged();
    void onOkClicked();
    void onCancelClicked();

    ResumeFields fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ResumeDialog(QWidget* parent = nullptr);
    void fitScrollBarToForm();
};
