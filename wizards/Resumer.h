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

class Resumer : public QDialog, public dialogs::SharedDialog<Resumer> {
    Q_OBJECT
    friend class dialogs::SharedDialog<Resumer>;
public:
    QWidget* picFrame = nullptr;  // the viewport
    QWidget* picSled = nullptr;   // the fields, moved by the scroll bar
    QScrollBar* VScroll2 = nullptr;  // in twips

    QLineEdit* txtName = nullptr;
    QPlainTextEdit* txtAddress = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtemail = nullptr;
    QList<QLabel*> lblTitle;  // section titles, 0 to 6
    // Section texts, 0 to 6: item 0 ("Objective") is a one-line box
    // (QLineEdit), the others several lines (QPlainTextEdit).
    QList<QWidget*> txtInfo;

    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command1 = nullptr;  // Cancel

    QString sectionText(int index) const;
    void setSectionText(int index, const QString& text);

    void VScroll2_Change();
    void Command2_Click();
    void Command1_Click();

    ResumeFields fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Resumer(QWidget* parent = nullptr);
    void Form_Load();
};
