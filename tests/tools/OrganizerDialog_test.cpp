/*
 * Tests the organizer dialog opened from the File menu or the toolbar: the calendar with one
 * agenda row per visited day, the phone and bookmark lists, printing through a replaceable printer
 * factory, and importing into the active document. The dialog keeps its data in settings sections:
 * "Data" has a "Number" count and, for each index, a date key and an "A"-prefixed agenda; "Phone"
 * counts with "Number"; "URL" counts with "URLS". Each test opens the dialog through the modal
 * hook, acts on it, then reads back the stored settings, the messages shown or a printed PDF.
 */
#include "platform/SettingsStore.h"
#include "platform/DesktopLauncher.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/OrganizerDialog.h"
#include "tests/support/ListItems.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTextDocument>

namespace {

const QString App = QStringLiteral("Tesk Organizer");

QString stored(const char* section, const QString& key)
{
    return readSetting(App, QString::fromLatin1(section), key, QStringLiteral("<none>"));
}

// Builds today's row key in the form the dialog stores, month/day/year with no leading zeros.
QString todayKey()
{
    const QDate d = QDate::currentDate();
    return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

// Returns the index of the first day button with that caption, or -1 when no button shows it; days
// outside the month have blank captions.
int buttonCaptioned(const OrganizerDialog& w, const QString& caption)
{
    for (int i = 0; i < w.dayButtons.size(); ++i)
        if (w.dayButtons[i]->text() == caption)
            return i;
    return -1;
}

// Turns the printed PDF back into text with pdftotext, keeping the page layout and writing to
// standard output. Pages come back separated by form feeds, and a missing tool fails the
// expectation instead of hanging for more than thirty seconds.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class OrganizerDialogTest : public ToolsFixture {
protected:
    // Restores the default printer factory so that a factory capturing this test's locals is not
    // used by a later test.
    void TearDown() override
    {
        OrganizerDialog::setPrinterFactory({});
        ToolsFixture::TearDown();
    }
    // Opens the organizer from the File menu and runs `steps` in it.
    void organizer(std::function<void(OrganizerDialog&)> steps)
    {
        bool shown = false;
        onModal = [&](QDialog& d) {
            if (auto* w = qobject_cast<OrganizerDialog*>(&d)) {
                shown = true;
                steps(*w);
            }
        };
        QAction* entry = nullptr;
        for (QAction* a : main->fileMenu->actions())
            if (a->text() == QLatin1String("Tesk PIM..."))
                entry = a;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_TRUE(shown);
        onModal = {};
    }
};

TEST_F(OrganizerDialogTest, FirstOpeningStoresAnEmptyRowAndToday)
{
    organizer([](OrganizerDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tesk Organizer"));
        // The year box has 3001 entries, so an entry's index equals its year.
        EXPECT_EQ(w.yearCombo->count(), 3001);
        EXPECT_EQ(w.monthCombo->currentIndex() + 1, QDate::currentDate().month());
        EXPECT_EQ(w.yearCombo->currentIndex(), QDate::currentDate().year());
        const int today = buttonCaptioned(w, QString::number(QDate::currentDate().day()));
        ASSERT_GE(today, 0);
        EXPECT_TRUE(w.dayButtons[today]->font().bold());
        EXPECT_TRUE(w.agendaEdit->isEnabled());
        EXPECT_FALSE(w.importIntoHtmlButton->isEnabled());   // no document open
        // Pasted text (no key involved) counts as typed.
        w.agendaEdit->setPlainText(QStringLiteral("dentist\nlunch"));
        w.onDoneClicked();
        EXPECT_FALSE(w.isVisible());
    });
    // The first opening stores an empty row 0 and a row 1 keyed by today. Line breaks in the
    // agenda are stored as CR LF.
    EXPECT_EQ(stored("Data", QStringLiteral("Number")), QStringLiteral("2"));
    EXPECT_EQ(stored("Data", QStringLiteral("0")), QString());
    EXPECT_EQ(stored("Data", QStringLiteral("A0")), QString());
    EXPECT_EQ(stored("Data", QStringLiteral("1")), todayKey());
    EXPECT_EQ(stored("Data", QStringLiteral("A1")), QStringLiteral("dentist\r\nlunch"));

    // The next opening shows today's agenda again and adds no row.
    organizer([](OrganizerDialog& w) {
        EXPECT_EQ(w.agendaEdit->toPlainText(), QStringLiteral("dentist\nlunch"));
        EXPECT_EQ(w.agenda.rows().size(), 2);
    });
}

// A no-break space typed into the agenda is stored and shown again as it was,
// not as a plain blank.
TEST_F(OrganizerDialogTest, AgendaKeepsANoBreakSpace)
{
    organizer([](OrganizerDialog& w) {
        w.agendaEdit->setPlainText(QStringLiteral("run 10\u00a0km\nrest"));
        w.onDoneClicked();
    });
    EXPECT_EQ(stored("Data", QStringLiteral("A1")), QStringLiteral("run 10\u00a0km\r\nrest"));
    organizer([](OrganizerDialog& w) {
        // The raw text keeps the no-break space, which the plain-text view would turn into a
        // blank. The raw form also shows the line break as the paragraph separator U+2029.
        EXPECT_EQ(w.agendaEdit->document()->toRawText(), QStringLiteral("run 10\u00a0km\u2029rest"));
    });
}

TEST_F(OrganizerDialogTest, DaysKeepOneRowEachAndAMonthChangeDeselects)
{
    int printers = 0;
    // The factory only counts its calls and hands back no printer, so any print attempt would show
    // up as a count.
    OrganizerDialog::setPrinterFactory([&] { ++printers; return std::unique_ptr<QPrinter>(); });
    organizer([&](OrganizerDialog& w) {
        // Setting the year and month clears the selected day, so the agenda box is disabled and no
        // button is bold. The chosen month starts in button 6, so button 10 shows day 5 and button
        // 36 shows day 31.
        w.yearCombo->setCurrentIndex(2025);
        w.monthCombo->setCurrentIndex(2);   // March 2025 starts on a Saturday
        EXPECT_FALSE(w.agendaEdit->isEnabled());
        EXPECT_EQ(w.dayButtons[6]->text(), QStringLiteral("1"));
        EXPECT_EQ(w.dayButtons[36]->text(), QStringLiteral("31"));
        for (QPushButton* b : w.dayButtons)
            EXPECT_FALSE(b->font().bold());

        // Nothing is selected until a day is clicked: printing does nothing.
        w.onPrintAgendaClicked();
        EXPECT_EQ(printers, 0);

        const qsizetype rows = w.agenda.rows().size();
        // A blank button selects nothing, so the agenda stays disabled.
        w.onDayClicked(0);   // no caption
        EXPECT_FALSE(w.agendaEdit->isEnabled());
        w.onDayClicked(10);  // March 5
        EXPECT_TRUE(w.agendaEdit->isEnabled());
        EXPECT_TRUE(w.dayButtons[10]->font().bold());
        EXPECT_EQ(w.SelectedDay, QStringLiteral("5"));
        w.agendaEdit->setPlainText(QStringLiteral("meeting"));
        // Moving to another day shows that day's empty agenda, and moving back brings the typed
        // text back. The two visited days add one row each, and the last row added belongs to the
        // second day clicked.
        w.onDayClicked(11);
        EXPECT_EQ(w.agendaEdit->toPlainText(), QString());
        w.onDayClicked(10);
        EXPECT_EQ(w.agendaEdit->toPlainText(), QStringLiteral("meeting"));
        EXPECT_EQ(w.agenda.rows().size(), rows + 2);
        EXPECT_EQ(w.agenda.rows().last().key, QStringLiteral("3/6/2025"));
        // Closing the dialog by rejecting it stores the rows as Done does.
        w.reject();   // the close box stores as well
    });
    bool found = false;
    // Walks the stored rows to find the first visited day's key and checks that its agenda was
    // kept.
    const int n = stored("Data", QStringLiteral("Number")).toInt();
    for (int i = 0; i < n; ++i)
        if (stored("Data", QString::number(i)) == QLatin1String("3/5/2025"))
            found = stored("Data", QStringLiteral("A%1").arg(i)) == QLatin1String("meeting");
    EXPECT_TRUE(found);
}

TEST_F(OrganizerDialogTest, ClearingAppointmentsAsksFirst)
{
    writeSetting(App, QStringLiteral("Data"), QStringLiteral("Number"), QStringLiteral("2"));
    writeSetting(App, QStringLiteral("Data"), QStringLiteral("0"), QStringLiteral("1/1/2020"));
    writeSetting(App, QStringLiteral("Data"), QStringLiteral("A0"), QStringLiteral("old"));
    // The first question is answered No, the second Yes.
    dialogs.answers = {platform::Answer::No, platform::Answer::Yes};
    organizer([&](OrganizerDialog& w) {
        w.onClearAppointmentsClicked();
        // After No the stored row and the enabled agenda are untouched.
        EXPECT_EQ(stored("Data", QStringLiteral("A0")), QStringLiteral("old"));
        EXPECT_TRUE(w.agendaEdit->isEnabled());

        w.onClearAppointmentsClicked();
        // After Yes the whole Data section is removed at once, the agenda box is emptied and
        // disabled, and no day stays bold.
        EXPECT_EQ(stored("Data", QStringLiteral("A0")), QStringLiteral("<none>"));   // section gone at once
        EXPECT_FALSE(w.agendaEdit->isEnabled());
        EXPECT_EQ(w.agendaEdit->toPlainText(), QString());
        for (QPushButton* b : w.dayButtons)
            EXPECT_FALSE(b->font().bold());
        // Done then stores fresh data: a count of 1 and one empty row 0.
        w.onDoneClicked();
    });
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Are you sure"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Clear the Schedule"));
    EXPECT_EQ(stored("Data", QStringLiteral("Number")), QStringLiteral("1"));
    EXPECT_EQ(stored("Data", QStringLiteral("0")), QString());
    EXPECT_EQ(stored("Data", QStringLiteral("A0")), QString());
}

TEST_F(OrganizerDialogTest, PrintsTheSelectedDaysAgenda)
{
    const QString pdf = testsupport::makeTempFolder() + QStringLiteral("/agenda.pdf");
    // Each print goes to a high-resolution PDF file in a temporary folder, so the output can be
    // read back as text.
    OrganizerDialog::setPrinterFactory([&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    organizer([](OrganizerDialog& w) {
        w.yearCombo->setCurrentIndex(2024);
        w.monthCombo->setCurrentIndex(2);
        w.onDayClicked(buttonCaptioned(w, QStringLiteral("5")));
        // The selected day's agenda is still empty here, so nothing is printed and no message is
        // shown.
        w.onPrintAgendaClicked();   // empty agenda: nothing printed
        w.agendaEdit->setPlainText(QStringLiteral("Call the printer\nBuy paper"));
        w.onPrintAgendaClicked();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    // The page begins with the heading line for the selected date, a blank line, then each agenda
    // line.
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Agenda For: March 5, 2024"));
    EXPECT_EQ(lines[1].trimmed(), QString());
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("Call the printer"));
    EXPECT_EQ(lines[3].trimmed(), QStringLiteral("Buy paper"));
}

TEST_F(OrganizerDialogTest, LongAgendaCarriesOverToFurtherPages)
{
    const QString pdf = testsupport::makeTempFolder() + QStringLiteral("/long.pdf");
    OrganizerDialog::setPrinterFactory([&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    QStringList agenda;
    // 150 numbered lines are more than one page holds, so the agenda must go on to further pages.
    for (int i = 1; i <= 150; ++i)
        agenda << QStringLiteral("item %1").arg(i);
    organizer([&](OrganizerDialog& w) {
        w.agendaEdit->setPlainText(agenda.join(QLatin1Char('\n')));
        w.onPrintAgendaClicked();
    });
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_GE(pages.size(), 3);
    int found = 0;
    // Each "item" line is counted across all pages, so a line lost or printed twice at a page
    // break would change the total.
    for (const QString& line : pdfText(pdf).split(QLatin1Char('\n')))
        found += line.trimmed().startsWith(QLatin1String("item ")) ? 1 : 0;
    EXPECT_EQ(found, 150);   // every line once, none cut at a page foot
}

TEST_F(OrganizerDialogTest, NoPrinterIsAPrinterError)
{
    // A factory that returns no printer makes printing report "Printer Error".
    OrganizerDialog::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    organizer([](OrganizerDialog& w) {
        w.agendaEdit->setPlainText(QStringLiteral("x"));
        w.onPrintAgendaClicked();
    });
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Printer Error")});
}

TEST_F(OrganizerDialogTest, ImportClosesStoresAndInsertsTheAgendaAsXhtml)
{
    open(QStringLiteral("<body></body>"));
    // An empty selection at offset 6 puts the caret just after "<body>".
    main->activeDocumentWindow()->sourceEditor->select(6, 0);
    // The toolbar button shows the same dialog modally; with no steps set it only adds to the
    // count.
    main->onMainToolBarButtonClicked(11);   // the toolbar's button opens the same window
    EXPECT_EQ(modalShows, 1);
    organizer([](OrganizerDialog& w) {
        ASSERT_TRUE(w.importIntoHtmlButton->isEnabled());
        w.agendaEdit->setPlainText(QStringLiteral("a < b\n\"x\""));
        w.onImportIntoHtmlClicked();
        EXPECT_FALSE(w.isVisible());
    });
    // The agenda is escaped for HTML, with < as &lt; and " as &quot;, and each line break becomes
    // "<br />" followed by CR LF. It lands at the caret, marks the document changed and is still
    // stored as the agenda.
    EXPECT_EQ(main->activeDocumentWindow()->sourceEditor->Text(), QStringLiteral("<body>a &lt; b<br />\r\n&quot;x&quot;</body>"));
    EXPECT_TRUE(main->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_EQ(stored("Data", QStringLiteral("A1")), QStringLiteral("a < b\r\n\"x\""));
}

TEST_F(OrganizerDialogTest, PhoneAndBookmarkLists)
{
    writeSetting(App, QStringLiteral("Phone"), QStringLiteral("Number"), QStringLiteral("2"));
    writeSetting(App, QStringLiteral("Phone"), QStringLiteral("0"), QStringLiteral("Zoe  ::  3"));
    writeSetting(App, QStringLiteral("Phone"), QStringLiteral("1"), QStringLiteral("Adam  ::  1"));
    organizer([&](OrganizerDialog& w) {
        // Tab 1 hides the calendar page and shows the phone page. Stored entries are shown sorted,
        // not in stored order.
        w.pageTabBar->setCurrentIndex(1);
        EXPECT_TRUE(w.calendarPage->isHidden());
        EXPECT_FALSE(w.phonePage->isHidden());
        EXPECT_EQ(testsupport::listItems(w.phoneList), (QStringList{"Adam  ::  1", "Zoe  ::  3"}));

        w.phoneNameEdit->setText(QStringLiteral("Bob"));
        // Without a number nothing is added and a message is shown. A complete pair is added as
        // "name  ::  number" in sorted position, and the boxes keep their text.
        w.onAddNumberClicked();   // no number
        w.phoneNumberEdit->setText(QStringLiteral("2"));
        w.onAddNumberClicked();
        EXPECT_EQ(testsupport::listItems(w.phoneList), (QStringList{"Adam  ::  1", "Bob  ::  2", "Zoe  ::  3"}));
        EXPECT_EQ(w.phoneNameEdit->text(), QStringLiteral("Bob"));   // the boxes keep their text

        w.phoneList->clearSelection();
        // With no selection, removing does nothing.
        w.onRemoveNumberClicked();
        EXPECT_EQ(w.phoneList->count(), 3);
        w.phoneList->item(2)->setSelected(true);
        w.onRemoveNumberClicked();
        EXPECT_EQ(testsupport::listItems(w.phoneList), (QStringList{"Adam  ::  1", "Bob  ::  2"}));

        w.bookmarkNameEdit->setText(QStringLiteral("Site"));
        // The bookmark list follows the same rule: a missing address gives the same message and
        // adds nothing.
        w.onAddUrlClicked();   // no address
        w.bookmarkUrlEdit->setText(QStringLiteral("https://example.org/"));
        w.onAddUrlClicked();
        EXPECT_EQ(testsupport::listItems(w.bookmarksList),
                  QStringList{QStringLiteral("Site  ::  https://example.org/")});
        w.onDoneClicked();
    });
    EXPECT_EQ(dialogs.messages(), QStringList(2, QStringLiteral("Both text boxes must be filled!")));
    // The lists are stored in their shown order, so Bob ends up at index 1; bookmarks are counted
    // under "URLS".
    EXPECT_EQ(stored("Phone", QStringLiteral("Number")), QStringLiteral("2"));
    EXPECT_EQ(stored("Phone", QStringLiteral("1")), QStringLiteral("Bob  ::  2"));
    EXPECT_EQ(stored("URL", QStringLiteral("URLS")), QStringLiteral("1"));
    EXPECT_EQ(stored("URL", QStringLiteral("0")), QStringLiteral("Site  ::  https://example.org/"));
}

TEST_F(OrganizerDialogTest, BookmarksOpenOnlyWebFtpAndMailAddresses)
{
    const QStringList entries = {"a  ::  https://example.org/", "b  ::  /usr/bin/xterm", "c  ::  mailto:me@example.org"};
    writeSetting(App, QStringLiteral("URL"), QStringLiteral("URLS"), QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        writeSetting(App, QStringLiteral("URL"), QString::number(i), entries[i]);
    // The recording launcher keeps each launch request and reports success or failure as its
    // succeed flag says.
    platform::RecordingLauncher shell;
    organizer([&](OrganizerDialog& w) {
        // With nothing selected, a double-click launches nothing.
        w.onBookmarksListDoubleClicked();   // nothing selected
        for (int i = 0; i < 3; ++i) {
            w.bookmarksList->clearSelection();
            w.bookmarksList->item(i)->setSelected(true);
            w.onBookmarksListDoubleClicked();
        }
        // A launch that fails is still recorded and shows the second message.
        shell.succeed = false;
        w.bookmarksList->clearSelection();
        w.bookmarksList->item(0)->setSelected(true);
        w.onBookmarksListDoubleClicked();
    });
    // Only the web address and the mail address of the three entries are launched; the file path
    // is refused with a message and never reaches the launcher. The third call is the failing
    // launch.
    ASSERT_EQ(shell.calls.size(), 3);
    EXPECT_EQ(shell.calls[0].arguments, QStringList{QStringLiteral("https://example.org/")});
    EXPECT_EQ(shell.calls[1].arguments, QStringList{QStringLiteral("mailto:me@example.org")});
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("Only http, https, ftp and mailto addresses can be opened."),
                           QStringLiteral("This Windows Application is not installed on your computer")}));
}

TEST_F(OrganizerDialogTest, StoredEntriesShowSortedWhateverTheirStoredOrder)
{
    const QStringList phones = {"Zoe  ::  3", "bob  ::  2", "Adam  ::  1", "Bob  ::  2", "adam  ::  0"};
    writeSetting(App, "Phone", "Number", QString::number(phones.size()));
    for (int i = 0; i < phones.size(); ++i)
        writeSetting(App, "Phone", QString::number(i), phones[i]);
    writeSetting(App, "URL", "URLS", "3");
    writeSetting(App, "URL", "0", "z  ::  https://z.org/");
    // Key "1" is absent, so that entry is read as empty and sorts first.
    writeSetting(App, "URL", "2", "a  ::  https://a.org/");   // key "1" missing: an empty entry
    organizer([](OrganizerDialog& w) {
        // Sorting ignores case, and an equal pair differing only in case puts the capital first,
        // whatever the stored order.
        EXPECT_EQ(testsupport::listItems(w.phoneList),
                  (QStringList{"adam  ::  0", "Adam  ::  1", "Bob  ::  2", "bob  ::  2", "Zoe  ::  3"}));
        EXPECT_EQ(testsupport::listItems(w.bookmarksList),
                  (QStringList{"", "a  ::  https://a.org/", "z  ::  https://z.org/"}));
    });
}
