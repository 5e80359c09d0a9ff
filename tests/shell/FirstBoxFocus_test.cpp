// Each window opens with the keyboard in its first box, so that what the
// person types first is not lost on a tab strip or a button.
#include "builders/FormBuilderDialog.h"
#include "builders/FormFieldBuilderDialog.h"
#include "builders/TableBuilderDialog.h"
#include "dialogs/SpecialEffectsDialog.h"
#include "dialogs/DialogShow.h"
#include "dialogs/TableOfContentsDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/FloatingFrameDialog.h"
#include "dialogs/ParagraphBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "shell/SettingsDialog.h"
#include "shell/settings/EditorSettingsPage.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"
#include "tools/MultiFileReplaceDialog.h"
#include "wizards/ResumeDialog.h"
#include "wizards/VrmlSiteMapDialog.h"
#include "wizards/QuickStartDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

// Searches depth-first through submenus and returns the first action whose text matches exactly,
// '&' included, or nullptr if none matches.
QAction* menuItem(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == caption)
            return a;
        if (a->menu())
            if (QAction* inner = menuItem(a->menu(), caption))
                return inner;
    }
    return nullptr;
}

// What a box shows, whatever kind of box it is.
QString shownText(QWidget* box)
{
    // Returns an empty string for any other widget, such as the table builder's grid.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* editor = qobject_cast<platform::RichEditor*>(box))
        return editor->Text();
    return QString();
}

// The box a case expects, read from the dialog's member once it is shown.
template <class D, class W>
std::function<QWidget*(QDialog&)> member(W* D::*box)
{
    // Returns nullptr when the shown dialog is not a D, which leaves shown false and fails the
    // case.
    return [box](QDialog& d) -> QWidget* {
        auto* dialog = qobject_cast<D*>(&d);
        return dialog ? dialog->*box : nullptr;
    };
}

} // namespace

TEST(FirstBoxFocus, EachWindowOpensWithTheFocusOnItsFirstBox)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> open;
        std::function<QWidget*(QDialog&)> expected;
        // false for a widget that shows no typed text, so the typing check is skipped.
        bool typesText;  // a text box: what is typed shows in it
    };
    // Looks in the Tools menu first and then the Edit menu; ASSERT_NE returns only from this
    // lambda, so a missing item records a failure and the case then fails on shown.
    const auto menu = [](const char* caption) {
        return [caption](MainWindow& w) {
            QAction* item = menuItem(w.toolsMenu, QString::fromUtf8(caption));
            if (!item)
                item = menuItem(w.editMenu, QString::fromUtf8(caption));
            ASSERT_NE(item, nullptr) << caption;
            item->trigger();
        };
    };
    // Most cases open their dialog from a menu caption; the two wizards are opened directly, and
    // settings through its action.
    const Case cases[] = {
        {"link dialog under its tab strip", menu("&Anchor..."), member(&LinkDialog::urlEdit), true},
        {"special effects under its tab strip", menu("Special Effects..."),
         member(&SpecialEffectsDialog::text3DEdit), true},
        {"floating frame: an editable list first", menu("Floating Frame..."),
         member(&FloatingFrameDialog::alignmentCombo), true},
        {"image dialog", menu("&Image, Animation..."), member(&ImageDialog::mediaTypeCombo), true},
        {"paragraph builder: its box, past the toolbar", menu("&Paragraph Builder..."),
         member(&ParagraphBuilderDialog::paragraphEdit), true},
        {"form builder", menu("Form Wizard..."), member(&FormBuilderDialog::nameEdit), true},
        {"form field builder", menu("Form Input..."), member(&FormFieldBuilderDialog::nameEdit), true},
        {"table builder: its grid, no box on the first page", menu("Table Builder..."),
         member(&TableBuilderDialog::cellsGrid), false},
        {"new page wizard", menu("&Quickstart..."), member(&QuickStartDialog::documentTypeCombo), true},
        {"VRML site map", menu("&VRML Zivorev..."), member(&VrmlSiteMapDialog::captionEdit), true},
        {"multi-file replace", menu("&Multi-File Replace..."), member(&MultiFileReplaceDialog::findEdit), true},
        {"table of contents wizard", [](MainWindow&) { TableOfContentsDialog::showModalAndUnload(); },
         member(&TableOfContentsDialog::headerTextEdit), true},
        {"resume wizard", [](MainWindow&) { ResumeDialog::showModalAndUnload(); }, member(&ResumeDialog::nameEdit), true},
        {"settings under its tab strip", [](MainWindow& w) { w.settingsAction->trigger(); },
         [](QDialog& d) -> QWidget* {
             // The settings dialog's box sits on a nested editor page, so this case reads it by
             // hand instead of through member().
             auto* dialog = qobject_cast<SettingsDialog*>(&d);
             return dialog ? dialog->editorPage->fontSizeCombo : nullptr;
         },
         true},
    };

    for (const Case& c : cases) {
        // Each case starts from cleared settings, a new shown main window with a temporary site
        // folder, and one document open.
        testsupport::clearSettings();
        platform::ScriptedDialogs answers;
        auto w = std::make_unique<MainWindow>();
        w->fileList.Path = testsupport::makeTempFolder();
        w->show();
        w->openDocumentWindow();
        bool shown = false;
        bool onExpected = false;
        std::string focusedClass = "nothing";
        QString typed;
        // The window is gone once it closes: everything is read while it is open.
        dialogs::setShowHook([&](QDialog& d) {
            // The dialog is really shown and made active, and events are processed so the focus
            // has settled before it is read.
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            QWidget* expected = c.expected(d);
            shown = expected != nullptr;
            if (focused)
                focusedClass = focused->metaObject()->className();
            // An editable list's own line edit holds the focus for it.
            onExpected = focused && expected
                         && (focused == expected || focused->focusProxy() == expected
                             || focused->parentWidget() == expected);
            if (c.typesText && expected && focused) {
                // Typing into whatever holds the focus and then reading the expected box checks
                // that the keys actually reach that box.
                QTest::keyClicks(focused, QStringLiteral("typed"));
                typed = shownText(expected);
            }
            d.hide();
        });
        c.open(*w);
        // A no-op replaces the hook, whose lambda holds references to this iteration's locals, so
        // no later dialog runs it.
        dialogs::setShowHook([](QDialog&) {});
        ASSERT_TRUE(shown) << c.name;
        EXPECT_TRUE(onExpected) << c.name << ": focus on " << focusedClass;
        if (c.typesText) {
            EXPECT_TRUE(typed.contains(QLatin1String("typed"))) << c.name << ": the box shows " << typed.toStdString();
        }
    }
}
