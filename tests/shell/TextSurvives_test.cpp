// Characters that Qt's text document keeps for itself (paragraph and frame
// marks), and others that are easily lost (line separator, a byte-order mark
// inside the text, NUL), go through opening, editing and saving unchanged:
// the saved file holds the bytes the opened one did.
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each awkward character between plain ones and beside line ends, in UTF-8.
QByteArray awkwardPage()
{
    QByteArray b;
    b += "<p>a\xE2\x80\xA9" "b</p>\r\n";            // U+2029 paragraph separator
    b += "\xE2\x80\xA9\r\n";                         // alone on a line
    b += "<p>c\xE2\x80\xA8" "d</p>\r\n";            // U+2028 line separator
    b += "<p>e\xEF\xB7\x90" "f\xEF\xB7\x91" "g</p>\r\n";  // U+FDD0, U+FDD1
    b += "<p>h\xEF\xBB\xBF" "i</p>\r\n";            // U+FEFF inside the text
    b += QByteArray("<p>j\0k</p>\r\n", 12);          // NUL
    b += "\xEF\xB7\x91\xE2\x80\xA9\xEF\xB7\x90</html>\r\n";
    return b;
}

struct Session : testsupport::MainWindowSession {
    explicit Session(bool previewPane) : MainWindowSession(previewPane) {}
    platform::RichEditor& ed() const { return *active()->sourceEditor; }
};

struct Case {
    const char* name;
    // Works on the opened document; returns the file whose bytes must be
    // those of the opened one.
    std::function<QString(Session&, const QString& file)> act;
};

} // namespace

TEST(TextSurvives, OpenEditAndSaveKeepEveryCharacter)
{
    const QByteArray bytes = awkwardPage();
    const QString awkward = QString::fromUtf8(bytes);
    const Case cases[] = {
        {"open and save",
         [](Session& s, const QString& file) {
             s.active()->markUnsaved();
             EXPECT_TRUE(s.w->onSaveTriggered());
             return file;
         }},
        {"typing beside the characters, then undo",
         [&](Session& s, const QString& file) {
             platform::RichEditor& ed = s.ed();
             for (const char* needle : {"\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91"}) {
                 s.active()->usingKeys = false;
                 s.active()->recordUndoStep();
                 ed.setSelStart(ed.Text().indexOf(QString::fromUtf8(needle)) + 1);
                 ed.setSelText(QStringLiteral("x"));
                 s.active()->undoStep();
             }
             EXPECT_EQ(ed.Text().toUtf8(), bytes);
             s.active()->markUnsaved();
             EXPECT_TRUE(s.w->onSaveTriggered());
             return file;
         }},
        {"typed through the keyboard beside them",
         [&](Session& s, const QString& file) {
             platform::RichEditor& ed = s.ed();
             // A letter typed right after each character, then taken back.
             for (const char* needle : {"\xE2\x80\xA9", "\xEF\xB7\x90", "\x00"}) {
                 const QString what = *needle ? QString::fromUtf8(needle) : QString(QChar(0));
                 const qsizetype at = ed.Text().indexOf(what) + 1;
                 ed.setSelStart(at);
                 ed.setFocus();
                 QKeyEvent x(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
                 ed.defaultKeyPress(&x);
                 EXPECT_EQ(ed.Text().mid(at - 1, 2), what + QLatin1Char('z'));
                 QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                 ed.defaultKeyPress(&back);
             }
             s.active()->markUnsaved();
             EXPECT_TRUE(s.w->onSaveTriggered());
             return file;
         }},
        {"reopened through the colour cache",
         [](Session& s, const QString& file) {
             // The first open wrote the cache; the second one reads it.
             EXPECT_TRUE(s.w->openDocumentWindow(file));
             s.active()->markUnsaved();
             EXPECT_TRUE(s.w->onSaveTriggered());
             return file;
         }},
        {"Save As",
         [](Session& s, const QString&) {
             platform::ScriptedDialogs dialogs;
             const QString other = s.path(QStringLiteral("other.htm"));
             dialogs.saveResults << other;
             EXPECT_TRUE(s.w->onSaveAsTriggered());
             return other;
         }},
    };
    for (const bool previewPane : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (previewPane ? ", preview-pane window" : ", plain window"));
            Session s(previewPane);
            const QString file = testsupport::writeFile(s.path(QStringLiteral("page.htm")), bytes);
            ASSERT_TRUE(s.w->openDocumentWindow(file));
            EXPECT_EQ(s.ed().Text().toUtf8(), bytes);
            EXPECT_EQ(s.ed().Find(QString::fromUtf8("\xEF\xB7\x91\xE2\x80\xA9"), 0),
                      awkward.indexOf(QString::fromUtf8("\xEF\xB7\x91\xE2\x80\xA9")));
            EXPECT_EQ(s.ed().SelText(), QString::fromUtf8("\xEF\xB7\x91\xE2\x80\xA9"));
            const QString saved = c.act(s, file);
            EXPECT_EQ(testsupport::readFile(saved), bytes);
        }
    }
}
