// Every key the editing control binds on the running platform either changes
// nothing or is one undo step: Undo gives the text back byte for byte, Redo
// the text after the key. The table walks the platform's own bindings, so
// under X11 it covers the Linux ones (Ctrl+K, Ctrl+D, Ctrl+U ...), which the
// offscreen platform does not have; CTest runs it under both.
#include "tests/reference/KeystrokeFixture.h"
#include "platform/StandardDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMetaEnum>
#include <QTemporaryDir>

namespace {

struct KeyRow {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The standard keys the editing control acts on; the rest (Open, Print,
// Find ...) belong to the application, never to the editor.
bool editorsOwn(const QByteArray& name)
{
    static const QList<QByteArray> single = {"SelectAll", "Copy", "Cut", "Paste", "Undo", "Redo", "Delete",
                                             "Backspace", "Deselect", "Bold", "Italic", "Underline"};
    return name.startsWith("MoveTo") || name.startsWith("Select") || name.startsWith("Delete")
           || name.startsWith("Insert") || single.contains(name);
}

QList<KeyRow> editingKeys()
{
    QList<KeyRow> rows;
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QByteArray name = keys.key(i);
        if (!editorsOwn(name))
            continue;
        for (const QKeySequence& binding : QKeySequence::keyBindings(QKeySequence::StandardKey(keys.value(i)))) {
            const QKeyCombination combination = binding[0];
            rows.push_back({name.toStdString() + " " + binding.toString().toStdString(), combination.key(),
                            combination.keyboardModifiers()});
        }
    }
    // Keys that type a line break without being a binding of their own.
    rows.push_back({"Shift+Return", Qt::Key_Return, Qt::ShiftModifier});
    rows.push_back({"Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier});
    rows.push_back({"Ctrl+M", Qt::Key_M, Qt::ControlModifier});
    rows.push_back({"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier});
    rows.push_back({"Ctrl+H", Qt::Key_H, Qt::ControlModifier});
    return rows;
}

} // namespace

class EditingKeys : public KeystrokeFixture {};

TEST_F(EditingKeys, EachKeyIsOneUndoStepOrNothing)
{
    const QString text = QStringLiteral("<p>one two</p>\r\nthree four\r\n five");
    QGuiApplication::clipboard()->setText(QStringLiteral("CLIP"));
    for (const auto& autoTab : {QStringLiteral("1"), QStringLiteral("0")}) {
        settings::write(settings::prefs::AutoTab, autoTab);
        for (const KeyRow& row : editingKeys()) {
            // At a caret inside a word, and over a selection across a line end.
            for (const bool selection : {false, true}) {
                SCOPED_TRACE(row.name + (selection ? ", over a selection" : ", at the caret") + ", AutoTab "
                             + autoTab.toStdString());
                // A document of its own: no step of an earlier row to undo.
                ASSERT_TRUE(main->openDocumentWindow());
                form = qobject_cast<EditorWindow*>(main->activeDocumentWindow());
                ASSERT_NE(form, nullptr);
                form->sourceEditor->setFocus();
                load(text, 8);
                if (selection)
                    ed().select(7, 12);

                key(row.key, row.modifiers);
                const QString after = ed().Text();
                EXPECT_FALSE(after.contains(QChar(0x2028))) << after.toStdString();
                EXPECT_FALSE(after.contains(QChar::ParagraphSeparator)) << after.toStdString();

                key(Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(ed().Text(), text) << "after the key: " << after.toStdString();
                key(Qt::Key_R, Qt::ControlModifier);
                EXPECT_EQ(ed().Text(), after);

                form->markSaved();
                main->MDIArea->closeActiveSubWindow();
                QApplication::processEvents();
            }
        }
    }
}

// A key that changes the text leaves the document to be saved, also when it
// types no character (Delete, a word's deletion, Shift+Insert): closing the
// window asks before the change is lost.
TEST_F(EditingKeys, ClosingAfterAnyKeyThatChangedTheTextAsksToSave)
{
    const QString text = QStringLiteral("<p>one two</p>\r\nthree four\r\n five");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = testsupport::writeFile(dir.filePath(QStringLiteral("page.htm")), text.toUtf8());
    QGuiApplication::clipboard()->setText(QStringLiteral("CLIP"));
    for (const KeyRow& row : editingKeys()) {
        for (const bool selection : {false, true}) {
            SCOPED_TRACE(row.name + (selection ? ", over a selection" : ", at the caret"));
            ASSERT_TRUE(main->openDocumentWindow(page));
            form = qobject_cast<EditorWindow*>(main->activeDocumentWindow());
            ASSERT_NE(form, nullptr);
            form->sourceEditor->setFocus();
            ed().setSelStart(8);
            if (selection)
                ed().select(7, 12);

            key(row.key, row.modifiers);
            const QString after = ed().Text();

            platform::ScriptedDialogs dialogs;
            dialogs.answers << platform::Answer::No;
            main->MDIArea->closeActiveSubWindow();
            QApplication::processEvents();
            if (after != text) {
                ASSERT_EQ(dialogs.shown.size(), 1) << "after the key: " << after.toStdString();
                EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Do you want to save your document"));
            }
            EXPECT_EQ(main->MDIArea->subWindowList().size(), 1);
        }
    }
}

// The word and line deletions of the X11 scheme, one step each, also inside
// a typing run and after a caret move, and the typing after them a step of
// its own.
TEST_F(EditingKeys, ADeletionAfterTypingIsAStepOfItsOwn)
{
    if (QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty())
        GTEST_SKIP() << "this platform binds no key to deleting to the end of the line";
    load(QStringLiteral("one two\r\nthree"), 7);
    type(QStringLiteral("xy"));
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), QStringLiteral("one two\r\nthree"));
    type(QStringLiteral("z"));
    EXPECT_EQ(ed().Text(), QStringLiteral("one twoz\r\nthree"));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), QStringLiteral("one two\r\nthree"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), QStringLiteral("one twoxy\r\nthree"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), QStringLiteral("one two\r\nthree"));
}
