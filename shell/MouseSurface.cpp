/*
 * Turns the widget's mouse events into calls on its optional handlers, each given a button mask, a
 * modifier mask and a position in twips; an unset handler is skipped. Paint and resize run the
 * base class first, then their callback.
 */
#include "shell/MouseSurface.h"

#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int buttonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

int shiftMask(Qt::KeyboardModifiers m)
{
    // Shift 1, Ctrl 2, Alt 4, added together: Shift with Alt gives 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void call(const MouseSurface::Handler& h, int button, QMouseEvent* e)
{
    if (h)
        h(button, shiftMask(e->modifiers()), platform::pixelsToTwips(e->position().x()),
          platform::pixelsToTwips(e->position().y()));
}

} // namespace

MouseSurface::MouseSurface(QWidget* parent) : QWidget(parent) {}

// Press and release pass only the button that changed, move passes every button held, so a move
// with nothing held gives 0.
void MouseSurface::mousePressEvent(QMouseEvent* e) { call(onDown, buttonMask(e->button()), e); }
void MouseSurface::mouseMoveEvent(QMouseEvent* e) { call(onMove, buttonMask(e->buttons()), e); }
void MouseSurface::mouseReleaseEvent(QMouseEvent* e) { call(onUp, buttonMask(e->button()), e); }

void MouseSurface::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (onPaint) {
        QPainter p(this);
        onPaint(p);
    }
}

void MouseSurface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (onResize)
        onResize();
}
