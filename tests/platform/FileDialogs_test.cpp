// The real file dialogs as a person meets them: the filter list as the
// program writes its filters, and the files each filter lists, whatever the
// case of their names.
#include "platform/StandardDialogs.h"

#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The names the dialog's file list shows once the folder has been read and
// sorted. The model reads the folder on a thread and sorts a moment later, so
// on a busy machine the names can show in their unsorted order first: wait
// until the list matches, and return what it shows in the end.
QStringList listedNames(QFileDialog& dialog, const QStringList& expected)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    const QDeadlineTimer deadline(5000);
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        names.clear();
        if (!view || !view->model())
            continue;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            names << index.data().toString() + (index.flags() & Qt::ItemIsEnabled ? "" : " (greyed)");
        }
    } while (names != expected && !deadline.hasExpired());
    return names;
}

// Runs `steps` on the file dialog while it is open, then closes it.
void whileOpen(std::function<void(QFileDialog&)> steps)
{
    QTimer::singleShot(0, [steps] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            steps(*dialog);
            dialog->reject();
        } else {
            ADD_FAILURE() << "no file dialog open";
        }
    });
}

} // namespace

TEST(FileDialogs, FiltersShowTheirPatternsAsWrittenAndMatchAnyCase)
{
    const QString folder = testsupport::makeTempFolder();
    for (const char* name : {"index.htm", "OLD.HTM", "Page.Html", "notes.TXT", "logo.png"})
        testsupport::writeFile(folder + QLatin1Char('/') + QLatin1String(name), "x");
    QDir(folder).mkdir(QStringLiteral("images"));

    platform::FileDialogOptions options;
    options.folder = folder;
    options.filter = QStringLiteral("All Web Documents |*.htm;*.html|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

    const struct {
        const char* name;
        std::function<bool(platform::QtDialogs&)> run;  // true when nothing was chosen
    } dialogs[] = {
        {"open", [&options](platform::QtDialogs& d) { return d.openFiles(options).isEmpty(); }},
        {"save", [&options](platform::QtDialogs& d) { return d.saveFile(options).isEmpty(); }},
    };
    const QStringList expectedWebFiles{QStringLiteral("images"), QStringLiteral("index.htm"),
                                       QStringLiteral("OLD.HTM"), QStringLiteral("Page.Html")};
    const QStringList expectedTextFiles{QStringLiteral("images"), QStringLiteral("notes.TXT")};
    for (const auto& kind : dialogs) {
        SCOPED_TRACE(kind.name);
        QStringList filters, webFiles, textFiles;
        whileOpen([&](QFileDialog& dialog) {
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                filters << combo->itemText(i);
            webFiles = listedNames(dialog, expectedWebFiles);
            // The person picks the next filter with the keyboard.
            QTest::keyClick(combo, Qt::Key_Down);
            textFiles = listedNames(dialog, expectedTextFiles);
        });
        platform::QtDialogs real;
        EXPECT_TRUE(kind.run(real));

        EXPECT_EQ(filters, (QStringList{QStringLiteral("All Web Documents (*.htm;*.html)"),
                                        QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)")}));
        EXPECT_EQ(webFiles, expectedWebFiles);
        EXPECT_EQ(textFiles, expectedTextFiles);
    }
}

// Picking another filter in a save dialog gives the typed name the first
// suffix of that filter, as the filter list shows it.
TEST(FileDialogs, SaveDialogGivesTheTypedNameTheChosenFiltersFirstSuffix)
{
    platform::FileDialogOptions options;
    options.folder = testsupport::makeTempFolder();
    options.filter = QStringLiteral("All Web Documents |*.asp;*.htm;*.php|Text Files (*.txt)|*.txt|"
                                    "HTML Documents (*.htm;*.html)|*.htm;*.html");
    QStringList names;
    whileOpen([&](QFileDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(combo && edit);
        QTest::keyClicks(edit, QStringLiteral("page.htm"));
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(combo, key);
            names << edit->text();
        }
    });
    platform::QtDialogs real;
    EXPECT_TRUE(real.saveFile(options).isEmpty());
    EXPECT_EQ(names, (QStringList{QStringLiteral("page.txt"), QStringLiteral("page.htm"), QStringLiteral("page.txt"),
                                  QStringLiteral("page.asp")}));
}
