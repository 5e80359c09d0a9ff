/*
 * Tests for the importing features of the main window. They cover sorting files into text, RTF or
 * other kinds, converting them to markup, wrapping markup in a page skeleton, checking typed web
 * addresses, inserting into a new or the current document, opening the delimited table importer,
 * and fetching a page over HTTP. Session gives each test a main window whose scripted dialogs take
 * queued answers, which must be set before the action runs. TinyHttpServer answers on the loopback
 * address in one of five modes, so fetch tests reach success, a 404, silence, an endless body and
 * a slow body. Tests that shorten the fetch timeout or size limit set them back when they end.
 */
#include "builders/TableImportDialog.h"
#include "dialogs/DialogShow.h"
#include "document/EditorWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/Imports.h"
#include "shell/MainWindow.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using testsupport::messagesShown;

namespace {

// The opening importedPage puts before every body. Lines end in CRLF and tests compare whole
// strings, so a changed character anywhere here fails them.
const QString kHead = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
    "<head>\r\n"
    "<title>Imported Page</title>\r\n"
    "</head>\r\n"
    "<body>\r\n");
// Closes the body and the page. With kHead it is the whole result of importedPage for an empty
// body.
const QString kTail = QStringLiteral("\r\n</body>\r\n</html>");

// plain.txt converted: quotes, blank pairs and angle brackets escaped, the
// line break marked, the ampersand kept.
const QString kPlainMarkup = QStringLiteral("a &quot;b&quot; &nbsp;&lt;c&gt;<br />\r\nd & e");

// styled.rtf ("Hi " then "bold" in bold then "!", 10 point Arial) converted.
const QString kStyledMarkup = QStringLiteral(
    "<span style=\"font-weight: normal; font-style: normal; text-decoration: normal;\">\r\n"
    "<div style=\"text-align: left; font-size: 10pt; font-family: Arial; color: #000000;\">\r\n"
    "<span>Hi </span><span style=\" font-weight: bold;\">bold</span><span style=\" font-weight: normal;\">!</span>\r\n"
    "</div>\r\n"
    "</span>");

// Resolves a fixture under the imports/ subfolder of the test data folder through
// testsupport::dataPath.
QString fixture(const char* name)
{
    return testsupport::dataPath(QStringLiteral("imports/") + QLatin1String(name));
}

// A main window with no document, its website manager folder a fresh one.
struct Session : testsupport::MainWindowSession {
    // Tests queue answers here (openResults, inputs, saveResults) before triggering an action.
    // Afterwards they read the recorded fileRequests and shown entries.
    platform::ScriptedDialogs dialogs;

    // Passing false gives a window with no document, so windows() starts at 0. The cancel and
    // empty-answer tests rely on that count.
    Session() : MainWindowSession(false) {}
    // Counts MDI subwindows, which is how a test sees whether an import opened a document.
    qsizetype windows() const { return w->MDIArea->subWindowList().size(); }
    // qobject_cast gives null when the active window is no EditorWindow. text() dereferences it,
    // so call it only once a document is open.
    EditorWindow* active() const { return qobject_cast<EditorWindow*>(w->activeDocumentWindow()); }
    QString text() const { return active()->sourceEditor->Text(); }
    // Panel 4 of the status bar is where the fetch shows its progress message and later clears it.
    QString status() const { return w->mainStatusBar->panelText(4); }
    // File > Open From Internet, answered with `address`.
    void openFromInternet(const QString& address)
    {
        // The answer has to be queued first, because the action asks for the address at once.
        dialogs.inputs = {address};
        w->onOpenFromInternetTriggered();
    }
};

// Answers GET requests on 127.0.0.1: a page, a 404, never a word, a page
// that never ends, or one that comes a byte at a time.
class TinyHttpServer {
public:
    // Page and NotFound answer completely. Silent never answers. Endless streams without end and
    // Trickle sends one byte at a time.
    enum class Mode { Page, NotFound, Silent, Endless, Trickle };

    // Listening on port 0 lets the system pick a free port, which url() reads back. Each test's
    // server therefore gets a port of its own.
    explicit TinyHttpServer(Mode mode, QByteArray body = {}, QByteArray contentType = "text/html")
        : mode_(mode), body_(std::move(body)), contentType_(std::move(contentType))
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        // One newConnection signal may cover several sockets, so the loop drains them all. The
        // socket is the context object, so its readyRead lambda goes away with it.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }
    // serve never looks at the requested path, so every GET gets the same answer whatever follows
    // the port.
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/page.htm").arg(server_.serverPort());
    }
    // Counts complete request heads. The failure test expects 1 when the server is used and 0 when
    // the address is refused before any request.
    int requests = 0;

private:
    // A request can arrive across several readyRead calls, so bytes build up per socket until the
    // blank line that ends the headers has arrived.
    void serve(QTcpSocket* socket)
    {
        // operator[] creates an empty buffer the first time a socket sends data.
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        // Headers still incomplete: wait for the next readyRead.
        if (!request.contains("\r\n\r\n"))
            return;
        ++requests;
        // The request is counted but never answered, so only the client's own timeout can end the
        // fetch.
        if (mode_ == Mode::Silent)
            return;
        // No Content-Length, and Connection: close, so the body ends only when the server closes
        // the socket, which this branch never does. Each 2 ms tick queues 1000 copies of a 14-byte
        // line, 14,000 bytes, so a size limit is eventually crossed.
        if (mode_ == Mode::Endless) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
            // The timer's parent is the socket, so it is deleted and stops with the socket.
            auto* more = new QTimer(socket);
            QObject::connect(more, &QTimer::timeout, socket, [socket] {
                // Writes more only while less than 1 MiB waits unsent, so memory stays bounded if
                // the client stops reading.
                if (socket->bytesToWrite() < (1 << 20))
                    socket->write(QByteArray("<p>and on</p>\n").repeated(1000));
            });
            more->start(2);
            return;
        }
        // Promises 100000 bytes but sends one every 50 ms. The full body would take 5000 seconds,
        // and a 300 ms timeout sees about 6 bytes. The transfer keeps progressing but never
        // finishes in time.
        if (mode_ == Mode::Trickle) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n");
            auto* more = new QTimer(socket);
            QObject::connect(more, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            more->start(50);
            return;
        }
        // NotFound ignores body_ and sends a fixed page, but it still uses the configured content
        // type.
        const QByteArray status = mode_ == Mode::Page ? "200 OK" : "404 Not Found";
        const QByteArray body = mode_ == Mode::Page ? body_ : QByteArray("<h1>Not Found</h1>");
        // Content-Length from the real body size tells the client where the page ends without
        // waiting for the close.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + contentType_ + "\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // QAbstractSocket waits until pending data is written before it closes, so the reply is
        // not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    Mode mode_;
    QByteArray body_;
    QByteArray contentType_;
    // Request bytes received so far, kept per socket until the headers are complete.
    std::map<QTcpSocket*, QByteArray> pending_;
};

} // namespace

// Only the last three characters decide, case-insensitively. "plaintxt" counts as text with no
// dot, while "archive.txt.gz", a two-character name and an empty one are Other.
TEST(ImportsLogic, FileKindIsTakenFromTheLastThreeCharacters)
{
    struct Case {
        const char* name;
        Imports::FileKind kind;
    } cases[] = {
        {"notes.txt", Imports::FileKind::PlainText},
        {"NOTES.TXT", Imports::FileKind::PlainText},
        {"letter.Rtf", Imports::FileKind::RichText},
        {"letter.rtf", Imports::FileKind::RichText},
        {"page.html", Imports::FileKind::Other},
        {"archive.txt.gz", Imports::FileKind::Other},
        {"plaintxt", Imports::FileKind::PlainText},  // no dot needed
        {"tx", Imports::FileKind::Other},
        {"", Imports::FileKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Imports::fileKind(QString::fromUtf8(c.name)), c.kind) << c.name;
}

// The body is put between kHead and kTail unchanged. An empty body gives the skeleton alone.
TEST(ImportsLogic, ImportedPageWrapsTheBodyInTheSkeleton)
{
    EXPECT_EQ(Imports::importedPage(QStringLiteral("x<br />\r\ny")),
              kHead + QStringLiteral("x<br />\r\ny") + kTail);
    EXPECT_EQ(Imports::importedPage(QString()), kHead + kTail);
}

// convertFile returns an optional. Unreadable text or RTF gives nullopt, while any other kind
// gives an empty string without the file being opened.
TEST(ImportsLogic, ConvertFileByKind)
{
    EXPECT_EQ(Imports::convertFile(fixture("plain.txt")), kPlainMarkup);
    EXPECT_EQ(Imports::convertFile(fixture("styled.rtf")), kStyledMarkup);

    const QString folder = testsupport::makeTempFolder();
    // Another kind is not read at all, so even a missing one converts to "".
    EXPECT_EQ(Imports::convertFile(folder + QStringLiteral("/gone.html")), QString());
    // nullopt here, not "", is what lets callers tell a failed read apart from a file of another
    // kind.
    EXPECT_EQ(Imports::convertFile(folder + QStringLiteral("/gone.txt")), std::nullopt);
    EXPECT_EQ(Imports::convertFile(folder + QStringLiteral("/gone.rtf")), std::nullopt);

    // RTF content read as rich text whatever its name; as .txt only its text
    // is escaped.
    const QString rtfNamedTxt = testsupport::writeFile(
        folder + QStringLiteral("/rich.txt"), testsupport::readFile(fixture("styled.rtf")));
    // The kind comes from the name, so RTF content saved as .txt goes through the text route. Per
    // the comment above, only its text survives, "Hi bold!", with no styling spans.
    EXPECT_EQ(Imports::convertFile(rtfNamedTxt), QStringLiteral("Hi bold!"));
}

TEST(ImportsLogic, RichTextKeepsListNumbersFootnoteMarksAndTableRows)
{
    // A numbered item keeps its number, a bulleted one becomes a list item;
    // the section break adds no empty paragraph.
    const std::optional<QString> markup = Imports::convertFile(testsupport::dataPath(QStringLiteral("rtf/lists.rtf")));
    ASSERT_TRUE(markup.has_value());
    // A tab in the converted RTF appears as 16 non-breaking spaces between the list number and the
    // item text.
    const QString tab = QStringLiteral("&nbsp;").repeated(16);
    const QStringList expected = {
        QStringLiteral("<span>Steps:"),
        QStringLiteral("<span>1.") + tab + QStringLiteral("Mix"),
        QStringLiteral("<span>2.") + tab + QStringLiteral("Bake"),
        QStringLiteral("<span>a)") + tab + QStringLiteral("Golden"),
        QStringLiteral("<li><span>Serve"),
        QStringLiteral("<span>Footnote1 here2."),
        QStringLiteral("<span>Name") + tab + QStringLiteral("Qty"),
        QStringLiteral("<span>Eggs") + tab + QStringLiteral("2"),
        QStringLiteral("<span>End of section"),
        QStringLiteral("<span>a)") + tab + QStringLiteral("First"),
        QStringLiteral("<span>b)") + tab + QStringLiteral("Second"),
        QStringLiteral("<span>Last line"),
        QStringLiteral("<span></span>"),
    };
    QStringList paragraphs;
    // Keeps lines starting with <span> or <li><span>. Div and closing lines drop out, so only
    // paragraph order and content are compared.
    for (const QString& line : markup->split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("<span>")) || line.startsWith(QLatin1String("<li><span>")))
            paragraphs << line;
    EXPECT_EQ(paragraphs, expected) << markup->toStdString();
}

// Surrounding spaces are trimmed, the scheme is lowercased, and a bare host gets http. Any scheme
// other than http or https is refused.
TEST(ImportsLogic, PageAddressAcceptsWebPagesOnly)
{
    struct Case {
        const char* typed;
        const char* url;  // "" = refused
    } cases[] = {
        {"http://127.0.0.1/a.htm", "http://127.0.0.1/a.htm"},
        {"HTTPS://example.org/", "https://example.org/"},
        {"  example.org/a  ", "http://example.org/a"},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"ftp://example.org/a", ""},
        {"javascript:alert(1)", ""},
    };
    for (const Case& c : cases) {
        const QUrl url = Imports::pageAddress(QString::fromUtf8(c.typed));
        // A refused address comes back as an invalid QUrl, compared here as the empty string from
        // the table.
        EXPECT_EQ(url.isValid() ? url.toString() : QString(), QString::fromUtf8(c.url)) << c.typed;
    }
}

TEST(ImportText, ToNewFileGivesTheSkeletonAroundTheConvertedText)
{
    struct Case {
        const char* file;
        QString body;
    } cases[] = {
        {"plain.txt", kPlainMarkup},
        {"styled.rtf", kStyledMarkup},
    };
    for (const Case& c : cases) {
        // A fresh Session per case makes the caption "New 1" and the document count start over
        // each time.
        Session s;
        s.dialogs.openResults = {{fixture(c.file)}};
        s.w->onImportNewPageTriggered();
        ASSERT_EQ(s.windows(), 1) << c.file;
        EXPECT_EQ(s.text(), kHead + c.body + kTail) << c.file;
        EXPECT_EQ(s.active()->caption(), QStringLiteral("New 1"));
        EXPECT_EQ(s.w->openDocumentCount(), 1);
        // The page exists nowhere on disk, so closing it must ask.
        EXPECT_TRUE(s.active()->hasUnsavedChanges()) << c.file;
        EXPECT_EQ(s.status(), QString());
        ASSERT_EQ(s.dialogs.fileRequests.size(), 1);
        // The file dialog must offer textFilter() and open in the website manager folder,
        // fileList.Path.
        EXPECT_EQ(s.dialogs.fileRequests[0].filter, Imports::textFilter());
        EXPECT_EQ(s.dialogs.fileRequests[0].folder, s.w->fileList.Path);
    }
}

TEST(ImportText, ToNewFileOfAnotherKindGivesAnEmptyBody)
{
    Session s;
    // A real .html file is written so the empty body comes from the kind rule, not from a failed
    // read.
    const QString page = testsupport::writeFile(s.w->fileList.Path + QStringLiteral("/page.html"), "<p>x</p>");
    s.dialogs.openResults = {{page}};
    s.w->onImportNewPageTriggered();
    ASSERT_EQ(s.windows(), 1);
    EXPECT_EQ(s.text(), kHead + kTail);
}

// Unlike the other-kind case, an unreadable file leaves the new window completely empty, without
// even the skeleton, and no message is shown.
TEST(ImportText, UnreadableFileLeavesTheNewPageEmptyAndSaysNothing)
{
    Session s;
    s.dialogs.openResults = {{s.w->fileList.Path + QStringLiteral("/vanished.txt")}};
    s.w->onImportNewPageTriggered();
    ASSERT_EQ(s.windows(), 1);
    EXPECT_EQ(s.text(), QString());
    EXPECT_TRUE(messagesShown(s.dialogs).isEmpty());
    EXPECT_EQ(s.status(), QString());

    // Into the current document: nothing changes.
    s.active()->sourceEditor->setText(QStringLiteral("<p>keep</p>"));
    // markSaved sets a clean baseline, so a false hasUnsavedChanges later proves the failed import
    // touched nothing.
    s.active()->markSaved();
    s.dialogs.openResults = {{s.w->fileList.Path + QStringLiteral("/vanished.rtf")}};
    s.w->onImportAtCaretTriggered();
    EXPECT_EQ(s.text(), QStringLiteral("<p>keep</p>"));
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
    EXPECT_TRUE(messagesShown(s.dialogs).isEmpty());
}

TEST(ImportText, CancelledDialogImportsNothing)
{
    Session s;
    // No openResults are queued, so both file dialogs come back cancelled and no window opens.
    s.w->onImportNewPageTriggered();
    s.w->onImportDelimitedTriggered();
    EXPECT_EQ(s.windows(), 0);

    s.w->openDocumentWindow();
    s.active()->sourceEditor->setText(QStringLiteral("<p>keep</p>"));
    // An empty chosen path also counts as cancelled.
    s.dialogs.openResults = {{QString()}};
    s.w->onImportAtCaretTriggered();
    EXPECT_EQ(s.windows(), 1);
    EXPECT_EQ(s.text(), QStringLiteral("<p>keep</p>"));
}

TEST(ImportText, ToCurrentDocumentReplacesTheSelectionAsOneUndoStep)
{
    struct Case {
        const char* file;
        QString inserted;
    } cases[] = {
        {"styled.rtf", kStyledMarkup},
        {"plain.txt", kPlainMarkup},
    };
    for (const Case& c : cases) {
        Session s;
        s.w->openDocumentWindow();
        platform::RichEditor* ed = s.active()->sourceEditor;
        ed->setText(QStringLiteral("ab<i>XY</i>cd"));
        // Start 2 and length 9 select "<i>XY</i>" (3 + 2 + 4 characters), leaving "ab" and "cd"
        // around the inserted markup.
        ed->setSelStart(2);
        ed->setSelLength(9);
        s.active()->markSaved();
        s.dialogs.openResults = {{fixture(c.file)}};
        s.w->onImportAtCaretTriggered();
        EXPECT_EQ(ed->Text(), QStringLiteral("ab") + c.inserted + QStringLiteral("cd")) << c.file;
        EXPECT_TRUE(s.active()->hasUnsavedChanges()) << c.file;
        EXPECT_EQ(s.status(), QString());
        // A single undoStep restores the original text, which proves the removal and the insertion
        // form one undo step.
        s.active()->undoStep();
        EXPECT_EQ(ed->Text(), QStringLiteral("ab<i>XY</i>cd")) << c.file;
    }
}

TEST(ImportText, ToCurrentDocumentOfAnotherKindInsertsNothing)
{
    Session s;
    s.w->openDocumentWindow();
    s.active()->sourceEditor->setText(QStringLiteral("<p>keep</p>"));
    s.active()->markSaved();
    const QString page = testsupport::writeFile(s.w->fileList.Path + QStringLiteral("/page.html"), "<p>x</p>");
    s.dialogs.openResults = {{page}};
    // The .html file converts to "", so nothing is inserted and the document stays saved.
    s.w->onImportAtCaretTriggered();
    EXPECT_EQ(s.text(), QStringLiteral("<p>keep</p>"));
    EXPECT_FALSE(s.active()->hasUnsavedChanges());
}

TEST(ImportTable, HandsTheChosenFileToTheImporter)
{
    Session s;
    s.w->openDocumentWindow();
    QString caption, filename, separator;
    // The hook runs when a dialog is shown. It copies the table importer's title, file label and
    // chosen separator while the dialog exists.
    dialogs::setShowHook([&](QDialog& d) {
        if (auto* t = qobject_cast<TableImportDialog*>(&d)) {
            caption = t->windowTitle();
            filename = t->lblFilename->text();
            separator = t->delimiterCombo->currentText();
        }
    });
    s.dialogs.openResults = {{fixture("table.txt")}};
    s.w->onImportDelimitedTriggered();
    dialogs::setShowHook([](QDialog&) {});  // back to the test run's own: no modal loop
    EXPECT_EQ(caption, QStringLiteral("Delimited Text Table Importer"));
    EXPECT_EQ(filename, fixture("table.txt"));
    EXPECT_EQ(separator, QStringLiteral("Tab"));
    ASSERT_EQ(s.dialogs.fileRequests.size(), 1);
    // The filter uses the "description|pattern" form.
    EXPECT_EQ(s.dialogs.fileRequests[0].filter, QStringLiteral("Delimited Text Files (*.txt)|*.txt"));
    // Opening the importer writes nothing into the document by itself.
    EXPECT_EQ(s.text(), QString());
}

TEST(ImportTable, SeparatorItems)
{
    EXPECT_EQ(TableImportDialog::separatorFor(QStringLiteral("Tab")), QChar(u'\t'));
    EXPECT_EQ(TableImportDialog::separatorFor(QStringLiteral("Semicolon")), QChar(u';'));
    EXPECT_EQ(TableImportDialog::separatorFor(QStringLiteral("Comma")), QChar(u','));
    EXPECT_EQ(TableImportDialog::separatorFor(QStringLiteral("Space")), QChar(u' '));
    // A name not in the list gives a null QChar.
    EXPECT_TRUE(TableImportDialog::separatorFor(QStringLiteral("Colon")).isNull());
}

TEST(ImportFromAddress, PageSourceArrivesInANewUnsavedDocument)
{
    TinyHttpServer server(TinyHttpServer::Mode::Page, "<html>\n<p>caf\xc3\xa9</p>\n</html>");
    Session s;
    s.openFromInternet(server.url());
    ASSERT_EQ(s.windows(), 1);
    // The progress message appears as soon as the action returns, before any reply. It is cleared
    // once the page arrives.
    EXPECT_EQ(s.status(), QStringLiteral("Getting code from online web page."));
    // qWaitFor runs the event loop for up to 10 s, which lets the server and the fetch, both on
    // this thread, make progress.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.text().isEmpty(); }, 10000));
    // The UTF-8 body is decoded, and its LF line ends become CRLF.
    EXPECT_EQ(s.text(), QStringLiteral("<html>\r\n<p>caf\u00e9</p>\r\n</html>"));
    EXPECT_TRUE(s.active()->hasUnsavedChanges());
    EXPECT_EQ(s.status(), QString());
    EXPECT_TRUE(messagesShown(s.dialogs).isEmpty());
    ASSERT_FALSE(s.dialogs.shown.isEmpty());
    EXPECT_EQ(s.dialogs.shown[0].text, QStringLiteral("Enter URL (Must Be Connected to ISP)"));
}

TEST(ImportFromAddress, PageGoesToItsOwnDocumentWhenAnotherWasOpenedMeanwhile)
{
    TinyHttpServer server(TinyHttpServer::Mode::Page, "<p>fetched</p>");
    Session s;
    s.openFromInternet(server.url());
    auto* fetching = s.active();
    s.w->openDocumentWindow();
    auto* other = s.active();
    ASSERT_NE(fetching, other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fetching->sourceEditor->Text().isEmpty(); }, 10000));
    EXPECT_EQ(fetching->sourceEditor->Text(), QStringLiteral("<p>fetched</p>"));
    EXPECT_EQ(other->sourceEditor->Text(), QString());
    // The page lands in the document that asked for it, and that document becomes active again
    // over the one opened in between.
    EXPECT_EQ(s.active(), fetching);
}

TEST(ImportFromAddress, FailuresLeaveAnEmptyDocumentAndSaySo)
{
    struct Case {
        const char* name;
        TinyHttpServer::Mode mode;
        bool useServer;
    } cases[] = {
        {"404", TinyHttpServer::Mode::NotFound, true},
        {"silent server", TinyHttpServer::Mode::Silent, true},
        {"not a web address", TinyHttpServer::Mode::Page, false},
        {"page that never ends", TinyHttpServer::Mode::Endless, true},
        {"page a byte at a time", TinyHttpServer::Mode::Trickle, true},
    };
    // A 300 ms timeout makes Silent and Trickle fail quickly. A 1 MiB limit lets Endless fail on
    // size. The old limit is saved here and restored below.
    Imports::setPageFetchTimeout(300ms);
    const qint64 sizeLimit = Imports::pageFetchSizeLimit();
    Imports::setPageFetchSizeLimit(1 << 20);
    for (const Case& c : cases) {
        TinyHttpServer server(c.mode, "<p>never</p>");
        Session s;
        // A file: address is refused before any connection, so the server sees no request.
        s.openFromInternet(c.useServer ? server.url() : QStringLiteral("file:///etc/hostname"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messagesShown(s.dialogs).isEmpty(); }, 10000)) << c.name;
        EXPECT_EQ(messagesShown(s.dialogs), QStringList{QStringLiteral("Unable to Establish Connection")}) << c.name;
        // The document opened for the fetch stays open, empty, after the failure message.
        EXPECT_EQ(s.windows(), 1) << c.name;
        EXPECT_EQ(s.text(), QString()) << c.name;
        EXPECT_EQ(s.status(), QString()) << c.name;
        EXPECT_EQ(server.requests, c.useServer ? 1 : 0) << c.name;
    }
    Imports::setPageFetchTimeout(30s);
    Imports::setPageFetchSizeLimit(sizeLimit);
}

// Per the cases, a charset in the header wins over a meta tag. A meta tag asking for UTF-16 in a
// byte page is ignored. Undeclared, ASCII-labelled or unknown charsets fall back to UTF-8 when the
// bytes fit it, and otherwise to Western.
TEST(ImportFromAddress, PageIsReadInTheCharsetItDeclares)
{
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray contentType;
        QString text;
    } cases[] = {
        {"Shift_JIS by header", "<p>\x93\xfa\x96\x7b\x8c\xea</p>", "text/html; charset=Shift_JIS",
         QStringLiteral("<p>\u65e5\u672c\u8a9e</p>")},
        {"KOI8-R by meta tag", "<meta charset=\"koi8-r\">\n<p>\xf0\xd2\xc9\xd7\xc5\xd4</p>", "text/html",
         QStringLiteral("<meta charset=\"koi8-r\">\r\n<p>\u041f\u0440\u0438\u0432\u0435\u0442</p>")},
        {"EUC-KR by http-equiv meta",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\"><p>\xc7\xd1</p>", "text/html",
         QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\"><p>\ud55c</p>")},
        {"header before meta", "<meta charset=\"koi8-r\"><p>\x82\xa0</p>", "text/html; charset=shift_jis",
         QStringLiteral("<meta charset=\"koi8-r\"><p>\u3042</p>")},
        {"undeclared UTF-8", "<p>caf\xc3\xa9</p>", "text/html", QStringLiteral("<p>caf\u00e9</p>")},
        {"undeclared Western", "<p>caf\xe9 \x80</p>", "text/html", QStringLiteral("<p>caf\u00e9 \u20ac</p>")},
        {"Latin-1 by header", "<p>caf\xe9</p>", "text/html; charset=ISO-8859-1", QStringLiteral("<p>caf\u00e9</p>")},
        {"UTF-16 named by the meta tag of a byte page", "<meta charset=\"utf-16\"><p>caf\xc3\xa9</p>", "text/html",
         QStringLiteral("<meta charset=\"utf-16\"><p>caf\u00e9</p>")},
        {"UTF-16 by header", QByteArray("<\0p\0>\0\xe9\0", 8), "text/html; charset=utf-16le",
         QStringLiteral("<p>\u00e9")},
        {"ASCII label with a Western byte", "<p>caf\xe9</p>", "text/html; charset=ascii", QStringLiteral("<p>caf\u00e9</p>")},
        {"unknown charset", "<p>caf\xc3\xa9</p>", "text/html; charset=x-no-such", QStringLiteral("<p>caf\u00e9</p>")},
    };
    for (const Case& c : cases) {
        TinyHttpServer server(TinyHttpServer::Mode::Page, c.body, c.contentType);
        Session s;
        s.dialogs.inputs = {server.url()};
        s.w->onOpenFromInternetTriggered();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.text().isEmpty(); }, 10000)) << c.name;
        EXPECT_EQ(s.text(), c.text) << c.name;
        EXPECT_TRUE(messagesShown(s.dialogs).isEmpty()) << c.name;
    }
}

TEST(ImportFromAddress, SavedPageKeepsTheEncodingItCameIn)
{
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray contentType = "text/html";
        // Default member initializers let cases leave out the content type and the expected saved
        // bytes.
        QByteArray saved = {};  // empty: the body as it came
    } cases[] = {
        {"Windows-1252", "<meta charset=\"iso-8859-1\">\r\n<p>caf\xe9 \x80</p>\r\n"},
        {"UTF-8 with a mark", "\xef\xbb\xbf<p>caf\xc3\xa9</p>\r\n"},
        {"UTF-16LE with a mark", QByteArray("\xff\xfe<\0p\0>\0\xe9\0\r\0\n\0", 14)},
        {"UTF-8", "<p>caf\xc3\xa9</p>\r\n"},
        // A page that names its charset is saved in it, as it says.
        {"windows-1251 by its meta tag", "<meta charset=\"windows-1251\">\r\n<p>\xc6 \x88</p>\r\n"},
        {"Shift_JIS by its meta tag and the header", "<meta charset=\"shift_jis\">\r\n<p>\x93\xfa</p>\r\n",
         "text/html; charset=Shift_JIS"},
        {"EUC-JP by its http-equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-jp\">\r\n<p>\xc6\xfc</p>\r\n"},
        {"GB2312 by its meta tag", "<meta charset=gb2312>\r\n<p>\xd6\xd0</p>\r\n"},
        {"ISO-8859-2 by its meta tag", "<meta charset=iso-8859-2>\r\n<p>\xb1</p>\r\n"},
        {"ISO-8859-15 by its meta tag", "<meta charset=iso-8859-15>\r\n<p>\xa4</p>\r\n"},
        // Named by the server alone, the saved page could not say what it
        // is: UTF-8 with a mark, which browsers read before anything else.
        {"windows-1251 by the header alone", "<p>\xc6</p>\r\n", "text/html; charset=windows-1251",
         "\xef\xbb\xbf<p>\xd0\x96</p>\r\n"},
    };
    for (const Case& c : cases) {
        TinyHttpServer server(TinyHttpServer::Mode::Page, c.body, c.contentType);
        Session s;
        s.dialogs.inputs = {server.url()};
        s.w->onOpenFromInternetTriggered();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.text().isEmpty(); }, 10000)) << c.name;
        const QString saved = s.w->fileList.Path + QStringLiteral("/page.htm");
        // Save As takes the queued path, and its bool result must be true.
        s.dialogs.saveResults << saved;
        ASSERT_TRUE(s.w->onSaveAsTriggered()) << c.name;
        // An empty expected value means the saved file must match the received body byte for byte.
        EXPECT_EQ(testsupport::readFile(saved), c.saved.isEmpty() ? c.body : c.saved) << c.name;
    }
}

// The page arrives while the person goes on working, perhaps in the very
// document that waits for it: what they typed there is replaced, but one
// Undo brings it back and Redo the page.
TEST(ImportFromAddress, TextTypedWhileWaitingComesBackWithOneUndo)
{
    TinyHttpServer server(TinyHttpServer::Mode::Page, "<p>fetched</p>");
    Session s;
    s.dialogs.inputs = {server.url()};
    s.w->onOpenFromInternetTriggered();
    // Typed into the waiting document before the page arrives.
    QTest::keyClicks(s.active()->sourceEditor, QStringLiteral("my notes"));
    ASSERT_EQ(s.text(), QStringLiteral("my notes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.text() == QStringLiteral("<p>fetched</p>"); }, 10000));
    // Undo goes through the main window's action, not the editor, so this checks the step as the
    // user would trigger it.
    s.w->undoAction->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("my notes"));
    s.w->redoAction->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("<p>fetched</p>"));
}

TEST(ImportFromAddress, EmptyAnswerDoesNothing)
{
    Session s;
    // Nothing is queued, so the address prompt answers empty. Unlike a refused address, no
    // document opens and no message is shown.
    s.w->onOpenFromInternetTriggered();
    EXPECT_EQ(s.windows(), 0);
    EXPECT_EQ(s.status(), QString());
    EXPECT_TRUE(messagesShown(s.dialogs).isEmpty());
}
