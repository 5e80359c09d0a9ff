#pragma once
// "Tesk Organizer": a month calendar with an agenda per day, phone contacts
// and web bookmarks. Everything is read from the settings store when the
// window opens and written back when it closes, however it closes.
#include "tools/Organizer.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTabBar;
class QWidget;

class Calender1 : public QDialog {
    Q_OBJECT
public:
    explicit Calender1(QWidget* parent = nullptr);
    ~Calender1() override;

    QTabBar* TabStrip1 = nullptr;
    QWidget* Picture1 = nullptr;    // calendar and agenda
    QWidget* Picture2 = nullptr;    // phone list
    QWidget* Picture3 = nullptr;    // bookmarks
    QPushButton* Command7 = nullptr; // "&Done"

    // ---- calendar page
    QComboBox* Combo1 = nullptr;    // months, position 0..11
    QComboBox* Combo2 = nullptr;    // years, position = year
    QVector<QLabel*> Label1;        // weekday headings
    QVector<QPushButton*> Command1; // 42 day buttons, row * 7 + column
    QLabel* Label5 = nullptr;
    QPlainTextEdit* Text5 = nullptr; // the selected day's agenda
    QPushButton* cmnClear = nullptr;
    QPushButton* Command6 = nullptr; // "Print Agenda"
    QPushButton* Command8 = nullptr; // "Import into HTML"

    // ---- phone and bookmark pages
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;     // name
    QLineEdit* Text2 = nullptr;     // number
    QPushButton* Command2 = nullptr; // "Add Number"
    QPushButton* Command3 = nullptr; // "Remove Number"
    QListWidget* List2 = nullptr;
    QLineEdit* Text4 = nullptr;     // name
    QLineEdit* Text3 = nullptr;     // URL
    QPushButton* Command5 = nullptr; // "Add URL"
    QPushButton* Command4 = nullptr; // "Remove URL"

    // The agenda table: one row per date opened, and the row being edited.
    organizer::Agenda agenda;
    bool Loading = false;
    QString SelectedDay;

    void Form_Load();
    // Stores everything; runs once, however the window closes.
    void Form_QueryUnload();
    void TabStrip1_Click();
    void Command7_Click();

    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click(int Index);
    void Text5_KeyUp();
    void cmnClear_Click();
    void Command6_Click();
    void Command8_Click();

    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command4_Click();
    void List2_DblClick();

    // File > "Tesk PIM..." and the toolbar's organizer button.
    static void launch();

    // Where "Print Agenda" prints: the default printer unless a test gives
    // another (a PDF file); nullptr means no printer.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
    static void setPrinterFactory(PrinterFactory factory);

    void done(int result) override;

private:
    void drawMonth();
    void boldDay(int index);
    void showAgenda(const QString& text);
    void addEntry(QListWidget* list, QLineEdit* name, QLineEdit* value);
    static void removeSelected(QListWidget* list);
    QStringList entries(const QListWidget* list) const;
    void onAgendaChanged();

    bool saved_ = false;
    // Set while the program itself fills the agenda box, so that its change
    // is not taken for the user's typing.
    bool fillingAgenda_ = false;
};
