#pragma once
// A plain area of the main window (a toolbar, a grip, the resize bar, the
// splitter, the panel's background) that hands its mouse events on in twips,
// with the button mask the layout handlers take: 1 left, 2 right, 4 middle.
#include <QWidget>

#include <functional>

class QPainter;

class MouseSurface : public QWidget {
public:
    using Handler = std::function<void(int button, int shift, double x, double y)>;

    explicit MouseSurface(QWidget* parent = nullptr);

    Handler onDown;
    Handler onMove;   // also without a button held when mouse tracking is on
    Handler onUp;
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onResize;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
