/*
 * Runs the organizer window: a calendar page with day buttons and an agenda box, and two list
 * pages of name/value entries for phone numbers and bookmarks, switched by a tab bar. launch
 * builds the dialog, fills it from the store through loadInitialState, shows it modally and saves
 * through beforeUnload, which done also calls. Choosing a day selects that date's row in the
 * Agenda and shows its text. Key releases and text changes in the box write it back into the
 * current row, except while showAgenda itself is filling the box. Changing the month or year
 * clears and disables the box until a day is clicked again, and the lists keep their entries in
 * sorted order as entries are added.
 */
#include "tools/OrganizerDialog.h"

#include "dialogs/DialogShow.h"
#include "document/TextImport.h"
#include "platform/StandardDialogs.h"
#include "platform/PlainTextBoxText.h"
#include "platform/DesktopLauncher.h"
#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"
#include "platform/Universal.h"
#include "tools/AgendaPrint.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

OrganizerDialog::PrinterFactory& printerFactory()
{
    // A function-local static, so a factory set through setPrinterFactory outlasts any one dialog.
    // An empty factory means the default printer is used.
    static OrganizerDialog::PrinterFactory factory;
    return factory;
}

// The agenda box shows "\n" line ends; the agenda table and the markup built
// from it use CR LF.
QString agendaToBox(const QString& text)
{
    // For example, "a\r\nb" becomes "a\nb"; a lone "\r" is left as it is.
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QObject* parent, std::function<void()> onKeyUp) : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Auto-repeated releases from a held key are skipped, so a held key stores the text on its
        // real release. The event is then passed on, not consumed, so the box still handles it.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            onKeyUp_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onKeyUp_;
};

} // namespace

OrganizerDialog::OrganizerDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tesk Organizer"));

    pageTabBar = new QTabBar(this);
    pageTabBar->addTab(QStringLiteral("Calender"));
    pageTabBar->addTab(QStringLiteral("Phone (Contacts)"));
    pageTabBar->addTab(QStringLiteral("Internet Favorites"));
    calendarPage = new QWidget(this);
    phonePage = new QWidget(this);
    bookmarksPage = new QWidget(this);
    doneButton = new QPushButton(QStringLiteral("&Done"), this);

    // ---- calendar page
    monthCombo = new QComboBox(calendarPage);
    monthCombo->addItems(organizer::monthNames());
    yearCombo = new QComboBox(calendarPage);
    auto* days = new QGridLayout;
    const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
    // The weekday labels fill row 0. Day button i goes to row 1 + i/7 and column i%7, so button 0
    // is the first Sunday slot, which matches firstWeekday's 0 for Sunday.
    for (int c = 0; c < 7; ++c) {
        auto* label = new QLabel(QString::fromLatin1(weekdays[c]), calendarPage);
        label->setAlignment(Qt::AlignCenter);
        weekdayLabels.append(label);
        days->addWidget(label, 0, c);
    }
    for (int i = 0; i < organizer::DayButtons; ++i) {
        auto* button = new QPushButton(calendarPage);
        button->setFixedSize(40, 28);
        dayButtons.append(button);
        days->addWidget(button, 1 + i / 7, i % 7);
        connect(button, &QPushButton::clicked, this, [this, i] { onDayClicked(i); });
    }
    agendaLabel = new QLabel(QStringLiteral("Agenda"), calendarPage);
    agendaEdit = new QPlainTextEdit(calendarPage);
    agendaEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont agendaFont(QStringLiteral("Arial"));
    agendaFont.setPointSizeF(9.75);
    agendaFont.setBold(true);
    agendaEdit->setFont(agendaFont);
    clearAppointmentsButton = new QPushButton(QStringLiteral("Clear Appointments"), calendarPage);
    printAgendaButton = new QPushButton(QStringLiteral("Print Agenda"), calendarPage);
    importIntoHtmlButton = new QPushButton(QStringLiteral("Import into HTML"), calendarPage);
    // Stays disabled until loadInitialState finds an open document.
    importIntoHtmlButton->setEnabled(false);

    auto* monthYear = new QHBoxLayout;
    monthYear->addWidget(monthCombo);
    monthYear->addWidget(yearCombo);
    auto* calendarButtons = new QHBoxLayout;
    calendarButtons->addWidget(clearAppointmentsButton);
    calendarButtons->addWidget(printAgendaButton);
    calendarButtons->addWidget(importIntoHtmlButton);
    auto* calendarLayout = new QVBoxLayout(calendarPage);
    calendarLayout->addLayout(monthYear);
    calendarLayout->addLayout(days);
    calendarLayout->addWidget(agendaLabel);
    calendarLayout->addWidget(agendaEdit);
    calendarLayout->addLayout(calendarButtons);

    // ---- list pages
    auto listPage = [](QWidget* page, QListWidget*& list, QLineEdit*& name, const QString& valueLabel,
                           QLineEdit*& value, QPushButton*& add, const QString& addCaption, QPushButton*& remove,
                           const QString& removeCaption) {
        list = new QListWidget(page);
        name = new QLineEdit(page);
        value = new QLineEdit(page);
        add = new QPushButton(addCaption, page);
        remove = new QPushButton(removeCaption, page);
        auto* boxes = new QFormLayout;
        boxes->addRow(QStringLiteral("Name"), name);
        boxes->addRow(valueLabel, value);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(add);
        buttons->addWidget(remove);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(list);
        layout->addLayout(boxes);
        layout->addLayout(buttons);
    };
    listPage(phonePage, phoneList, phoneNameEdit, QStringLiteral("Number"), phoneNumberEdit, addNumberButton,
             QStringLiteral("Add Number"), removeNumberButton, QStringLiteral("Remove Number"));
    listPage(bookmarksPage, bookmarksList, bookmarkNameEdit, QStringLiteral("URL"), bookmarkUrlEdit, addUrlButton,
             QStringLiteral("Add URL"), removeUrlButton, QStringLiteral("Remove URL"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabBar);
    layout->addWidget(calendarPage);
    layout->addWidget(phonePage);
    layout->addWidget(bookmarksPage);
    layout->addWidget(doneButton, 0, Qt::AlignRight);
    // At first only the calendar page is visible, matching tab 0.
    phonePage->hide();
    bookmarksPage->hide();

    connect(pageTabBar, &QTabBar::currentChanged, this, &OrganizerDialog::onPageTabClicked);
    connect(doneButton, &QPushButton::clicked, this, &OrganizerDialog::onDoneClicked);
    connect(monthCombo, &QComboBox::currentIndexChanged, this, &OrganizerDialog::onMonthChanged);
    connect(yearCombo, &QComboBox::currentIndexChanged, this, &OrganizerDialog::onYearChanged);
    // The filter is parented to the dialog, so it lives exactly as long as the dialog does.
    agendaEdit->installEventFilter(new KeyUpFilter(this, [this] { onAgendaKeyUp(); }));
    connect(agendaEdit, &QPlainTextEdit::textChanged, this, &OrganizerDialog::onAgendaChanged);
    connect(clearAppointmentsButton, &QPushButton::clicked, this, &OrganizerDialog::onClearAppointmentsClicked);
    connect(printAgendaButton, &QPushButton::clicked, this, &OrganizerDialog::onPrintAgendaClicked);
    connect(importIntoHtmlButton, &QPushButton::clicked, this, &OrganizerDialog::onImportIntoHtmlClicked);
    connect(addNumberButton, &QPushButton::clicked, this, &OrganizerDialog::onAddNumberClicked);
    connect(removeNumberButton, &QPushButton::clicked, this, &OrganizerDialog::onRemoveNumberClicked);
    connect(addUrlButton, &QPushButton::clicked, this, &OrganizerDialog::onAddUrlClicked);
    connect(removeUrlButton, &QPushButton::clicked, this, &OrganizerDialog::onRemoveUrlClicked);
    connect(bookmarksList, &QListWidget::itemDoubleClicked, this, &OrganizerDialog::onBookmarksListDoubleClicked);
}

OrganizerDialog::~OrganizerDialog() = default;

// ---------------------------------------------------------------- window

void OrganizerDialog::loadInitialState()
{
    // Loading keeps onMonthChanged from clearing and disabling the agenda box while the combos are
    // refilled and set below.
    Loading = true;
    organizer::StoredData data = organizer::loadStoredData();
    agenda = organizer::Agenda(std::move(data.agenda));

    QStringList years;
    years.reserve(organizer::LastYear + 1);
    for (int y = organizer::FirstYear; y <= organizer::LastYear; ++y)
        years << QString::number(y);
    yearCombo->clear();
    yearCombo->addItems(years);
    const QDate today = QDate::currentDate();
    monthCombo->setCurrentIndex(today.month() - 1);
    // Item i holds year i because the list starts at year 0, so the index is the year, and today's
    // year is clamped to 0..3000. Code elsewhere in this file reads yearCombo->currentIndex() as
    // the year for the same reason.
    yearCombo->setCurrentIndex(std::clamp(today.year(), organizer::FirstYear, organizer::LastYear));
    drawMonth();
    const QString day = QString::number(today.day());
    // First every button is set to normal weight, then the one whose caption equals today's number
    // goes bold. Each number appears on only one button.
    boldDay(int(dayButtons.size()));
    for (int i = 0; i < dayButtons.size(); ++i)
        if (dayButtons[i]->text() == day)
            boldDay(i);
    SelectedDay = day;
    agendaEdit->setEnabled(true);
    // Today's row is selected, or appended if it is new, and its text is shown.
    showAgenda(agenda.select(organizer::dateKey(monthCombo->currentIndex() + 1, day, yearCombo->currentIndex())));

    phoneList->clear();
    bookmarksList->clear();
    // Entries are listed in sorted order whatever order the store holds;
    // sorted once, as inserting each at its place took minutes for the
    // 100,000 entries a stored count may ask for.
    phoneList->addItems(organizer::sortedEntries(data.phones));
    bookmarksList->addItems(organizer::sortedEntries(data.urls));

    const DocumentsHost* host = DocumentsHost::instance();
    // Without a documents host, or with no open document, the import button stays disabled.
    importIntoHtmlButton->setEnabled(host && host->openDocumentCount() > 0);
    Loading = false;
}

void OrganizerDialog::beforeUnload()
{
    // saved_ makes the save happen once: done calls this, and launch calls it again after the
    // modal loop ends.
    if (saved_)
        return;
    saved_ = true;
    organizer::StoredData data;
    data.agenda = agenda.rows();
    data.phones = entries(phoneList);
    data.urls = entries(bookmarksList);
    // The whole store is written as one set; if that fails, the user only sees a message.
    if (!organizer::saveStoredData(data))
        showMessage(QStringLiteral("Cannot save the organizer's data."));
}

void OrganizerDialog::done(int result)
{
    beforeUnload();
    QDialog::done(result);
}

void OrganizerDialog::onPageTabClicked()
{
    // Tab 0 is the calendar, 1 the phone list and 2 the bookmarks; exactly one of the three pages
    // is visible.
    const int tab = pageTabBar->currentIndex();
    calendarPage->setVisible(tab == 0);
    phonePage->setVisible(tab == 1);
    bookmarksPage->setVisible(tab == 2);
}

void OrganizerDialog::onDoneClicked() { accept(); }

void OrganizerDialog::launch()
{
    // State is loaded before the dialog is shown, so the first view already shows today's agenda.
    OrganizerDialog dialog;
    dialog.loadInitialState();
    dialogs::showModal(dialog);
    // A test's hook may return without closing the window; it still stores.
    dialog.beforeUnload();
}

void OrganizerDialog::setPrinterFactory(PrinterFactory factory) { printerFactory() = std::move(factory); }

// ---------------------------------------------------------------- calendar

void OrganizerDialog::drawMonth()
{
    // The month index plus 1 gives the month, and the year index is the year. captions.value
    // returns an empty string for any index past the list.
    const QStringList captions = organizer::dayCaptions(monthCombo->currentIndex() + 1, yearCombo->currentIndex());
    for (int i = 0; i < dayButtons.size(); ++i)
        dayButtons[i]->setText(captions.value(i));
}

// Bold type on the button at `index`, normal on all others (an index past the
// buttons puts all in normal weight).
void OrganizerDialog::boldDay(int index)
{
    for (int i = 0; i < dayButtons.size(); ++i) {
        QFont f = dayButtons[i]->font();
        f.setBold(i == index);
        dayButtons[i]->setFont(f);
    }
}

void OrganizerDialog::showAgenda(const QString& text)
{
    fillingAgenda_ = true;
    agendaEdit->setPlainText(agendaToBox(text));
    fillingAgenda_ = false;
}

void OrganizerDialog::onMonthChanged()
{
    if (Loading)
        return;
    // The bold day is dropped because the chosen day belonged to the month shown before.
    boldDay(int(dayButtons.size()));
    drawMonth();
    // showAgenda sets fillingAgenda_, so this clearing does not reach the agenda row. The disabled
    // box then writes nothing until a day is clicked.
    showAgenda(QString());
    agendaEdit->setEnabled(false);
}

void OrganizerDialog::onYearChanged() { onMonthChanged(); }

void OrganizerDialog::onDayClicked(int index)
{
    // The blank buttons outside the month do nothing.
    if (index < 0 || index >= dayButtons.size() || dayButtons[index]->text().isEmpty())
        return;
    agendaEdit->setEnabled(true);
    boldDay(index);
    SelectedDay = dayButtons[index]->text();
    showAgenda(
        agenda.select(organizer::dateKey(monthCombo->currentIndex() + 1, SelectedDay, yearCombo->currentIndex())));
    agendaEdit->setFocus();
}

void OrganizerDialog::onAgendaKeyUp()
{
    // A disabled box never writes, so text shown while no day is chosen cannot overwrite a row.
    if (agendaEdit->isEnabled())
        agenda.setCurrentText(platform::plainTextBoxText(*agendaEdit));
}

// Text that reaches the box without a key (pasted from its context menu,
// dropped) is kept too; a key release alone would lose it on closing.
void OrganizerDialog::onAgendaChanged()
{
    // fillingAgenda_ is true only inside showAgenda, so text set by the program is not written
    // back as an edit.
    if (!fillingAgenda_)
        onAgendaKeyUp();
}

void OrganizerDialog::onClearAppointmentsClicked()
{
    if (platform::StandardDialogs::current().yesNo(QStringLiteral("Are you sure"), QStringLiteral("Clear the Schedule"))
        != platform::Answer::Yes)
        return;
    // The stored section is deleted first, then the table is reset to one empty row. beforeUnload
    // later saves that single row.
    organizer::deleteStoredAgenda();
    agenda.clear();
    showAgenda(QString());
    agendaEdit->setEnabled(false);
    boldDay(int(dayButtons.size()));
}

void OrganizerDialog::onPrintAgendaClicked()
{
    // Nothing is printed when no day is selected or the box is empty.
    if (!agendaEdit->isEnabled() || agendaEdit->toPlainText().isEmpty())
        return;
    // A factory that has been set takes precedence over the default printer. A null printer or a
    // failed print shows the same message.
    std::unique_ptr<QPrinter> printer = printerFactory() ? printerFactory()() : Universal::DefaultPrinter();
    const QString heading = organizer::agendaHeading(monthCombo->currentText(), SelectedDay, yearCombo->currentText());
    if (!printer || !organizer::printAgenda(*printer, heading, platform::plainTextBoxText(*agendaEdit)))
        showMessage(QStringLiteral("Printer Error"));
}

void OrganizerDialog::onImportIntoHtmlClicked()
{
    // The text is converted before accept(), which runs done and saves. The markup then goes into
    // the active document after the dialog has closed.
    const QString text = TextImport::textToXhtml(platform::plainTextBoxText(*agendaEdit));
    accept();
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    // The button is only enabled with a document open; one closed since (by
    // another window) leaves nothing to insert into.
    if (host && insertion && host->activeDocumentWindow())
        insertion->insertMarkup(text);
}

// ---------------------------------------------------------------- lists

QStringList OrganizerDialog::entries(const QListWidget* list) const
{
    QStringList out;
    // Items are read top to bottom, the order in which they are saved.
    out.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void OrganizerDialog::addEntry(QListWidget* list, QLineEdit* name, QLineEdit* value)
{
    // Both boxes must be filled; otherwise nothing is added.
    if (name->text().isEmpty() || value->text().isEmpty()) {
        showMessage(QStringLiteral("Both text boxes must be filled!"));
        return;
    }
    const QString entry = organizer::listEntry(name->text(), value->text());
    // The position is computed against the current entries. These stay sorted because loading
    // sorts them and every add goes to its sorted place.
    list->insertItem(organizer::sortedPosition(entries(list), entry), entry);
}

void OrganizerDialog::removeSelected(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // takeItem hands the item to the caller, so deleting it frees it. Only the first selected item
    // is removed.
    delete list->takeItem(list->row(selected.first()));
}

void OrganizerDialog::onAddNumberClicked() { addEntry(phoneList, phoneNameEdit, phoneNumberEdit); }
void OrganizerDialog::onRemoveNumberClicked() { removeSelected(phoneList); }
void OrganizerDialog::onAddUrlClicked() { addEntry(bookmarksList, bookmarkNameEdit, bookmarkUrlEdit); }
void OrganizerDialog::onRemoveUrlClicked() { removeSelected(bookmarksList); }

void OrganizerDialog::onBookmarksListDoubleClicked()
{
    const QList<QListWidgetItem*> selected = bookmarksList->selectedItems();
    if (selected.isEmpty())
        return;
    // The address is the text after the separator, trimmed. A scheme other than the four listed
    // gets a message instead of being opened.
    const QString address = organizer::bookmarkAddress(selected.first()->text()).trimmed();
    if (!organizer::isOpenableAddress(address)) {
        showMessage(QStringLiteral("Only http, https, ftp and mailto addresses can be opened."));
        return;
    }
    // If the launcher reports failure, a message is shown and nothing else happens.
    if (!platform::Launcher::current().open(address))
        showMessage(QStringLiteral("This Windows Application is not installed on your computer"));
}
