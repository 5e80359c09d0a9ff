#pragma once
// A main window with one new document whose text and selection a test sets,
// and a show hook that runs the test's own steps where a person would work
// in the modal dialog.
#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

namespace dialogtest {

struct Session : testsupport::MainWindowSession {
    bool shown = false;  // a dialog of the type onShow named was shown

    Session() : MainWindowSession(true) { w->openDocumentWindow(); }
    // Leaves the test program's default behind: a modal window closes at
    // once. An empty hook would bring back exec() and a later test would hang
    // on the first modal window.
    ~Session() { dialogs::setShowHook([](QDialog&) {}); }

    platform::RichEditor& editor() const { return *w->activeDocumentWindow()->sourceEditor; }
    QString text() const { return editor().Text(); }
    // Sets the document's text and selects `selected` (the first occurrence).
    void document(const QString& text, const QString& selected = QString())
    {
        editor().setText(text);
        const qsizetype at = selected.isEmpty() ? text.size() : text.indexOf(selected);
        editor().select(at, selected.size());
        w->activeDocumentWindow()->markSaved();
    }

    // The Tools menu entry with this caption, in either of its submenus.
    QAction* toolsItem(const QString& caption) const
    {
        for (QAction* sub : w->toolsMenu->actions())
            if (QMenu* menu = sub->menu())
                for (QAction* a : menu->actions())
                    if (a->text() == caption)
                        return a;
        return nullptr;
    }

    // `steps` runs on the dialog of type D while it is "shown".
    template <typename D>
    void onShow(std::function<void(D&)> steps)
    {
        shown = false;
        dialogs::setShowHook([this, steps](QDialog& d) {
            if (auto* dialog = qobject_cast<D*>(&d)) {
                shown = true;
                steps(*dialog);
            }
        });
    }
};

// Types `text` over what `box` of a shown window holds, then Return and the
// keypad's Enter, as a person finishing the box would.
inline void typeAndPressReturn(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
}

// typeAndPressReturn for each box in turn; true when `window` stayed open
// through all of them.
inline bool staysOpenThroughReturns(const QWidget& window, const QList<std::pair<QLineEdit*, QString>>& boxes)
{
    bool open = true;
    for (const auto& [box, text] : boxes) {
        typeAndPressReturn(box, text);
        open = open && window.isVisible();
    }
    return open;
}

} // namespace dialogtest
