#pragma once
// The script wizard's image pages: an image that widens by 10 pixels every
// 50 ms until it reaches its ending width, and a linked image that shows a
// second picture while the mouse is over it.
#include <QString>

struct PopupImageFields {
    QString id = QStringLiteral("Popup1");
    QString image;
    QString beginWidth = QStringLiteral("2");
    QString endWidth;

    // Every box filled; widths need not be numbers.
    bool complete() const;
};

// What the popup page says when a box is empty.
QString popupImageIncompleteMessage();

// Lines end in CR LF up to the script's closing "</script>", which has none.
QString generatePopupImage(const PopupImageFields& fields);

struct ImageRolloverFields {
    QString name;  // the image's name, see randomRolloverName()
    QString mainImage;
    QString rollImage;
    QString url;
};

// "imgroll" and a random whole number from 0 to 100000, so two rollovers on
// one page almost never share a name.
QString randomRolloverName();

// The anchor starts on the line of "</script>"; no line end at the end.
QString generateImageRollover(const ImageRolloverFields& fields);
