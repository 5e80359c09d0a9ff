/*
 * Runs the organizer dialog, which has a month calendar with a text agenda per day, a phone list
 * and a bookmark list, each on its own page of a tab bar. Form_Load fills the agenda table, the
 * year list and both lists from the store, then selects today. Day buttons select a row of the
 * agenda table, and typing in the agenda box writes back into that row. Form_QueryUnload writes
 * everything back once, whether it is reached through done() or after launch()'s modal run. The
 * Loading and fillingAgenda_ flags keep the program's own changes to the combos and the box from
 * being handled as user actions.
 */
#include "tools/Calender1.h"

#include "dialogs/DialogShow.h"
#include "document/TextImport.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"
#include "shell/Universal.h"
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

// Function-local static holding the factory that setPrinterFactory stores; while it is empty,
// Command6_Click falls back to Universal::DefaultPrinter().
Calender1::PrinterFactory& printerFactory()
{
    static Calender1::PrinterFactory factory;
    return factory;
}

// The agenda box shows "\n" line ends; the agenda table and the markup built
// from it use CR LF.
QString boxToAgenda(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

// Reverses boxToAgenda: "a\r\nb" becomes "a\nb" before the text is put in the box.
QString agendaToBox(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QObject* parent, std::function<void()> onKeyUp) : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Auto-repeated releases are skipped, so holding a key down stores once on the final
        // release instead of on every repeat.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            onKeyUp_();
        // The base filter's result is returned, so the event is never swallowed and the box still
        // handles the key itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onKeyUp_;
};

} // namespace

Calender1::Calender1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tesk Organizer"));

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("Calender"));
    TabStrip1->addTab(QStringLiteral("Phone (Contacts)"));
    TabStrip1->addTab(QStringLiteral("Internet Favorites"));
    Picture1 = new QWidget(this);
    Picture2 = new QWidget(this);
    Picture3 = new QWidget(this);
    Command7 = new QPushButton(QStringLiteral("&Done"), this);

    // ---- calendar page
    Combo1 = new QComboBox(Picture1);
    Combo1->addItems(organizer::monthNames());
    Combo2 = new QComboBox(Picture1);
    auto* days = new QGridLayout;
    const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c) {
        auto* label = new QLabel(QString::fromLatin1(weekdays[c]), Picture1);
        label->setAlignment(Qt::AlignCenter);
        Label1.append(label);
        days->addWidget(label, 0, c);
    }
    for (int i = 0; i < organizer::DayButtons; ++i) {
        auto* button = new QPushButton(Picture1);
        button->setFixedSize(40, 28);
        Command1.append(button);
        // Row 0 holds the weekday labels, so button i goes to row 1 + i / 7 and column i % 7; for
        // example, i = 9 lands in row 2, column 2 (Tue).
        days->addWidget(button, 1 + i / 7, i % 7);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Label5 = new QLabel(QStringLiteral("Agenda"), Picture1);
    Text5 = new QPlainTextEdit(Picture1);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont agendaFont(QStringLiteral("Arial"));
    agendaFont.setPointSizeF(9.75);
    agendaFont.setBold(true);
    Text5->setFont(agendaFont);
    cmnClear = new QPushButton(QStringLiteral("Clear Appointments"), Picture1);
    Command6 = new QPushButton(QStringLiteral("Print Agenda"), Picture1);
    Command8 = new QPushButton(QStringLiteral("Import into HTML"), Picture1);
    // Stays disabled until Form_Load checks the main window.
    Command8->setEnabled(false);

    auto* monthYear = new QHBoxLayout;
    monthYear->addWidget(Combo1);
    monthYear->addWidget(Combo2);
    auto* calendarButtons = new QHBoxLayout;
    calendarButtons->addWidget(cmnClear);
    calendarButtons->addWidget(Command6);
    calendarButtons->addWidget(Command8);
    auto* page1 = new QVBoxLayout(Picture1);
    page1->addLayout(monthYear);
    page1->addLayout(days);
    page1->addWidget(Label5);
    page1->addWidget(Text5);
    page1->addLayout(calendarButtons);

    // ---- list pages
    auto listPage = [this](QWidget* page, QListWidget*& list, QLineEdit*& name, const QString& valueLabel,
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
    listPage(Picture2, List1, Text1, QStringLiteral("Number"), Text2, Command2, QStringLiteral("Add Number"),
             Command3, QStringLiteral("Remove Number"));
    listPage(Picture3, List2, Text4, QStringLiteral("URL"), Text3, Command5, QStringLiteral("Add URL"), Command4,
             QStringLiteral("Remove URL"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);
    layout->addWidget(Picture3);
    layout->addWidget(Command7, 0, Qt::AlignRight);
    // Only the calendar page starts visible, matching the tab bar's first tab; TabStrip1_Click
    // switches pages afterwards.
    Picture2->hide();
    Picture3->hide();

    connect(TabStrip1, &QTabBar::currentChanged, this, &Calender1::TabStrip1_Click);
    connect(Command7, &QPushButton::clicked, this, &Calender1::Command7_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Calender1::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Calender1::Combo2_Click);
    // The filter's parent is the dialog, so it is destroyed with it.
    Text5->installEventFilter(new KeyUpFilter(this, [this] { Text5_KeyUp(); }));
    connect(Text5, &QPlainTextEdit::textChanged, this, &Calender1::onAgendaChanged);
    connect(cmnClear, &QPushButton::clicked, this, &Calender1::cmnClear_Click);
    connect(Command6, &QPushButton::clicked, this, &Calender1::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &Calender1::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &Calender1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Calender1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Calender1::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Calender1::Command4_Click);
    connect(List2, &QListWidget::itemDoubleClicked, this, &Calender1::List2_DblClick);
}

Calender1::~Calender1() = default;

// ---------------------------------------------------------------- window

void Calender1::Form_Load()
{
    // Loading makes Combo1_Click ignore the index changes made below; otherwise they would blank
    // the agenda box and disable it.
    Loading = true;
    organizer::StoredData data = organizer::loadStoredData();
    agenda = organizer::Agenda(std::move(data.agenda));

    QStringList years;
    years.reserve(organizer::LastYear + 1);
    for (int y = organizer::FirstYear; y <= organizer::LastYear; ++y)
        years << QString::number(y);
    Combo2->clear();
    Combo2->addItems(years);
    const QDate today = QDate::currentDate();
    Combo1->setCurrentIndex(today.month() - 1);
    // The year itself is used as the combo position, clamped to FirstYear..LastYear. dayCaptions
    // and dateKey later receive that position as the year.
    Combo2->setCurrentIndex(std::clamp(today.year(), organizer::FirstYear, organizer::LastYear));
    drawMonth();
    const QString day = QString::number(today.day());
    // An index one past the buttons clears all bold before today's button is found by its caption.
    boldDay(int(Command1.size()));
    for (int i = 0; i < Command1.size(); ++i)
        if (Command1[i]->text() == day)
            boldDay(i);
    SelectedDay = day;
    Text5->setEnabled(true);
    // The agenda table's row is selected by month (1..12), day caption and year, and its text is
    // shown; showAgenda keeps this from being stored back.
    showAgenda(agenda.select(organizer::dateKey(Combo1->currentIndex() + 1, day, Combo2->currentIndex())));

    List1->clear();
    List2->clear();
    // Entries are listed in sorted order whatever order the store holds;
    // sorted once, as inserting each at its place took minutes for the
    // 100,000 entries a stored count may ask for.
    List1->addItems(organizer::sortedEntries(data.phones));
    List2->addItems(organizer::sortedEntries(data.urls));

    const MDIform1* main = MDIform1::instance();
    // Enabled only when the main window and its Text5 exist and vb::Val of that text is above 0.
    Command8->setEnabled(main && main->Text5 && vb::Val(main->Text5->text()) > 0);
    Loading = false;
}

void Calender1::Form_QueryUnload()
{
    // saved_ is set before saving, so a failed save is reported once and is not retried on a
    // second call.
    if (saved_)
        return;
    saved_ = true;
    organizer::StoredData data;
    // The agenda rows are taken from the table, not from the box; the box's text has already
    // reached its row through Text5_KeyUp.
    data.agenda = agenda.rows();
    data.phones = entries(List1);
    data.urls = entries(List2);
    if (!organizer::saveStoredData(data))
        MsgBox(QStringLiteral("Cannot save the organizer's data."));
}

void Calender1::done(int result)
{
    // Every way of closing (Done, Escape, the window's close button, Command8's accept) goes
    // through done, so the data is stored before the dialog ends.
    Form_QueryUnload();
    QDialog::done(result);
}

void Calender1::TabStrip1_Click()
{
    const int tab = TabStrip1->currentIndex();
    Picture1->setVisible(tab == 0);
    Picture2->setVisible(tab == 1);
    Picture3->setVisible(tab == 2);
}

void Calender1::Command7_Click() { accept(); }

void Calender1::launch()
{
    // The dialog lives on the stack, so it is destroyed when launch returns.
    Calender1 dialog;
    dialog.Form_Load();
    dialogs::showModal(dialog);
    // A test's hook may return without closing the window; it still stores.
    dialog.Form_QueryUnload();
}

void Calender1::setPrinterFactory(PrinterFactory factory) { printerFactory() = std::move(factory); }

// ---------------------------------------------------------------- calendar

void Calender1::drawMonth()
{
    const QStringList captions = organizer::dayCaptions(Combo1->currentIndex() + 1, Combo2->currentIndex());
    for (int i = 0; i < Command1.size(); ++i)
        Command1[i]->setText(captions.value(i));
}

// Bold type on the button at `index`, normal on all others (an index past the
// buttons puts all in normal weight).
void Calender1::boldDay(int index)
{
    for (int i = 0; i < Command1.size(); ++i) {
        QFont f = Command1[i]->font();
        f.setBold(i == index);
        Command1[i]->setFont(f);
    }
}

void Calender1::showAgenda(const QString& text)
{
    fillingAgenda_ = true;
    Text5->setPlainText(agendaToBox(text));
    fillingAgenda_ = false;
}

void Calender1::Combo1_Click()
{
    if (Loading)
        return;
    // Changing month or year drops the bold day, redraws the captions and empties the box. The box
    // is disabled until a day is clicked, so no key can write into the previously selected row.
    boldDay(int(Command1.size()));
    drawMonth();
    showAgenda(QString());
    Text5->setEnabled(false);
}

void Calender1::Combo2_Click() { Combo1_Click(); }

void Calender1::Command1_Click(int Index)
{
    // Ignores out-of-range indexes and blank buttons (days outside the month).
    if (Index < 0 || Index >= Command1.size() || Command1[Index]->text().isEmpty())
        return;
    Text5->setEnabled(true);
    boldDay(Index);
    SelectedDay = Command1[Index]->text();
    // agenda.select makes this date's row the current one that Text5_KeyUp and setCurrentText
    // write into; focus then goes to the box for typing.
    showAgenda(agenda.select(organizer::dateKey(Combo1->currentIndex() + 1, SelectedDay, Combo2->currentIndex())));
    Text5->setFocus();
}

void Calender1::Text5_KeyUp()
{
    // A disabled box means no day is selected, so there is no row to write into.
    if (Text5->isEnabled())
        agenda.setCurrentText(boxToAgenda(Text5->toPlainText()));
}

// Text that reaches the box without a key (pasted from its context menu,
// dropped) is kept too; a key release alone would lose it on closing.
void Calender1::onAgendaChanged()
{
    if (!fillingAgenda_)
        Text5_KeyUp();
}

void Calender1::cmnClear_Click()
{
    // Anything but Yes leaves both the store and the table untouched.
    if (platform::Dialogs::current().yesNo(QStringLiteral("Are you sure"), QStringLiteral("Clear the Schedule"))
        != platform::Answer::Yes)
        return;
    // Both the stored agenda and the table in memory are emptied; the box is blanked and disabled,
    // and no day stays bold until one is clicked.
    organizer::deleteStoredAgenda();
    agenda.clear();
    showAgenda(QString());
    Text5->setEnabled(false);
    boldDay(int(Command1.size()));
}

void Calender1::Command6_Click()
{
    // Nothing is printed for an empty box or when no day is selected.
    if (!Text5->isEnabled() || Text5->toPlainText().isEmpty())
        return;
    // A set factory wins over the default printer; a null printer and a failed print both end in
    // the same message.
    std::unique_ptr<QPrinter> printer = printerFactory() ? printerFactory()() : Universal::DefaultPrinter();
    const QString heading = organizer::agendaHeading(Combo1->currentText(), SelectedDay, Combo2->currentText());
    if (!printer || !organizer::printAgenda(*printer, heading, boxToAgenda(Text5->toPlainText())))
        MsgBox(QStringLiteral("Printer Error"));
}

void Calender1::Command8_Click()
{
    // The text is converted before accept(), which runs done() and stores the data, then closes
    // the dialog.
    const QString text = TextImport::TextToXHTML(boxToAgenda(Text5->toPlainText()));
    accept();
    MDIform1* main = MDIform1::instance();
    // The button is only enabled with a document open; one closed since (by
    // another window) leaves nothing to insert into.
    if (main && main->ActiveForm())
        main->PortableColor(text);
}

// ---------------------------------------------------------------- lists

QStringList Calender1::entries(const QListWidget* list) const
{
    QStringList out;
    // Gives the items' texts in list order, which is the order in which they are stored.
    out.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void Calender1::addEntry(QListWidget* list, QLineEdit* name, QLineEdit* value)
{
    if (name->text().isEmpty() || value->text().isEmpty()) {
        MsgBox(QStringLiteral("Both text boxes must be filled!"));
        return;
    }
    const QString entry = organizer::listEntry(name->text(), value->text());
    // The entry is inserted at the place organizer::sortedPosition gives for the current texts, so
    // the list keeps the order Form_Load sorted it in. Each add rebuilds the text list once.
    list->insertItem(organizer::sortedPosition(entries(list), entry), entry);
}

void Calender1::removeSelected(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is removed; takeItem hands ownership back, so it is deleted
    // here.
    delete list->takeItem(list->row(selected.first()));
}

void Calender1::Command2_Click() { addEntry(List1, Text1, Text2); }
void Calender1::Command3_Click() { removeSelected(List1); }
void Calender1::Command5_Click() { addEntry(List2, Text4, Text3); }
void Calender1::Command4_Click() { removeSelected(List2); }

void Calender1::List2_DblClick()
{
    const QList<QListWidgetItem*> selected = List2->selectedItems();
    if (selected.isEmpty())
        return;
    // The address is taken out of the list entry, trimmed, and then checked against the allowed
    // schemes before the shell opens it.
    const QString address = organizer::bookmarkAddress(selected.first()->text()).trimmed();
    if (!organizer::isOpenableAddress(address)) {
        MsgBox(QStringLiteral("Only http, https, ftp and mailto addresses can be opened."));
        return;
    }
    // A failed open is reported as a missing application.
    if (!platform::Shell::current().open(address))
        MsgBox(QStringLiteral("This Windows Application is not installed on your computer"));
}
