#include "dialogs/DialogShow.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace dialogs {

namespace {

ShowHook& hook()
{
    static ShowHook h;
    return h;
}

bool isTypingBox(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    return false;
}

// The box a focus-chain entry stands for: an editable list's own line edit
// belongs to the list.
QWidget* boxOf(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w)
        return combo;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return spin;
    return w;
}

bool canTakeFocus(QWidget& window, QWidget* w)
{
    return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && (w == &window || w->isVisibleTo(&window));
}

// The first widget in `window`'s tab order that `accepts`.
template <class Accepts>
QWidget* firstInTabOrder(QWidget& window, Accepts accepts)
{
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (w->window() != &window || !canTakeFocus(window, w))
            continue;
        QWidget* box = boxOf(w);
        if (accepts(box) && canTakeFocus(window, box))
            return box;
    }
    return nullptr;
}

} // namespace

void focusFirstBox(QWidget& window)
{
    if (window.focusWidget())
        return;
    // Qt's own choice is the first widget in tab order: often a tab strip or
    // a button, so what the person typed first was lost. Without a box to
    // type into, a list or grid is the next best thing.
    QWidget* box = firstInTabOrder(window, isTypingBox);
    if (!box)
        box = firstInTabOrder(window, [](QWidget* w) { return qobject_cast<QAbstractItemView*>(w) != nullptr; });
    if (box)
        box->setFocus(Qt::TabFocusReason);
}

ShowHook setShowHook(ShowHook h) { return std::exchange(hook(), std::move(h)); }

void showModal(QDialog& dialog)
{
    focusFirstBox(dialog);
    if (hook())
        hook()(dialog);
    else
        dialog.exec();
}

} // namespace dialogs
