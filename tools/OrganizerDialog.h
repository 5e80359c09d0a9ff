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

class OrganizerDialog : public QDialog {
    Q_OBJECT
public:
    explicit OrganizerDialog(QWidget* parent = nullptr);
    ~OrganizerDialog() override;

    QTabBar* pageTabBar = nullptr;
    QWidget* calendarPage = nullptr;   // calendar and agenda
    QWidget* phonePage = nullptr;
    QWidget* bookmarksPage = nullptr;
    QPushButton* doneButton = nullptr;

    // ---- calendar page
    QComboBox* monthCombo = nullptr;   // position 0..11
    QComboBox* yearCombo = nullptr;    // position = year
    QVector<QLabel*> weekdayLabels;
    QVector<QPushButton*> dayButtons;  // 42, row * 7 + column
    QLabel* agendaLabel = nullptr;
    QPlainTextEdit* agendaEdit = nullptr;  // the selected day's agenda
    QPushButton* clearAppointmentsButton = nullptr;
    QPushButton* printAgendaButton = nullptr;
    QPushButton* importIntoHtmlButton = nullptr;

    // ---- phone and bookmark pages
    QListWidget* phoneList = nullptr;
    QLineEdit* phoneNameEdit = nullptr;
    QLineEdit* phoneNumberEdit = nullptr;
    QPushButton* addNumberButton = nullptr;
    QPushButton* removeNumberButton = nullptr;
    QListWidget* bookmarksList = nullptr;
    QLineEdit* bookmarkNameEdit = nullptr;
    QLineEdit* bookmarkUrlEdit = nullptr;
    QPushButton* addUrlButton = nullptr;
    QPushButton* removeUrlButton = nullptr;

    // The agenda table: one row per date opened, and the row being edited.
    organizer::Agenda agenda;
    bool Loading = false;
    QString SelectedDay;

    // Reads the store and shows today.
    void loadInitialState();
    // Stores everything; runs once, however the window closes.
    void beforeUnload();
    void onPageTabClicked();
    void onDoneClicked();

    void onMonthChanged();
    void onYearChanged();
    void onDayClicked(int index);
    void onAgendaKeyUp();
    void onClearAppointmentsClicked();
    void onPrintAgendaClicked();
    void onImportIntoHtmlClicked();

    void onAddNumberClicked();
    void onRemoveNumberClicked();
    void onAddUrlClicked();
    void onRemoveUrlClicked();
    void onBookmarksListDoubleClicked();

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
