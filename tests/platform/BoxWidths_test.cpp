// Message and input boxes as the program shows them: wide enough for their
// title (written by the window manager in bold beside its buttons) and for
// their text, and the input box's field wide enough for the proposed text.
#include "platform/StandardDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Room the title bar's icon and buttons take beside the title, at least.
constexpr int TitleBarButtons = 100;

struct Shown {
    int width = 0;
    int fieldWidth = 0;
    QFont font;
};

// Runs `show` (which opens one modal box) and reads the box as it is on
// screen, then dismisses it.
template <typename Show>
Shown measure(Show show)
{
    Shown seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no box came up";
            return;
        }
        seen.width = box->width();
        seen.font = box->font();
        if (auto* field = box->findChild<QLineEdit*>())
            seen.fieldWidth = field->width();
        static_cast<QDialog*>(box)->reject();
    });
    show();
    return seen;
}

int boldWidth(const QFont& font, const QString& text)
{
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

} // namespace

TEST(BoxWidths, MessageBoxesFitTheirTitleAndText)
{
    platform::QtDialogs dialogs;
    const struct {
        const char* title;
        const char* text;
    } cases[] = {
        {"Lorvane", "Done"},
        {"Rename File", "?"},
        {"You have not saved your file", "Do you want to save your document"},
        {"Lorvane", "Cannot save file.  It may be locked or read-only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        const QString text = QString::fromUtf8(c.text);
        for (const auto& shown : {measure([&] { dialogs.message(text, title); }),
                                  measure([&] { dialogs.yesNo(text, title); }),
                                  measure([&] { dialogs.yesNoCancel(text, title); })}) {
            EXPECT_GE(shown.width, boldWidth(shown.font, title) + TitleBarButtons);
            EXPECT_GT(shown.width, QFontMetrics(shown.font).horizontalAdvance(text));
        }
    }
}

TEST(BoxWidths, InputBoxesFitTheirTitlePromptAndProposedText)
{
    platform::QtDialogs dialogs;
    const struct {
        const char* title;
        const char* prompt;
        const char* proposed;
    } cases[] = {
        {"Rename File", "New name:", "a rather long file name for a page of the site.htm"},
        {"Lorvane", "Go to line", ""},
        {"Enter the address of the page to open", "Address", "http://x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        const QString proposed = QString::fromUtf8(c.proposed);
        const Shown shown = measure([&] { dialogs.input(QString::fromUtf8(c.prompt), title, proposed); });
        const QFontMetrics metrics(shown.font);
        EXPECT_GE(shown.width, boldWidth(shown.font, title) + TitleBarButtons);
        EXPECT_GT(shown.width, metrics.horizontalAdvance(QString::fromUtf8(c.prompt)));
        EXPECT_GT(shown.fieldWidth, metrics.horizontalAdvance(proposed));
    }
}
