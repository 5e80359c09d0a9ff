#pragma once
// A small button painted in the colour it holds; a click on it, or on the
// button beside it, asks for a new colour.
#include <QToolButton>

class ColorSwatch : public QToolButton {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    quint32 color() const { return color_; }
    void setColor(quint32 color);
    // The colour dialog, opened on the colour held; cancelling keeps it.
    void chooseColor();

private:
    quint32 color_ = 0;
};
