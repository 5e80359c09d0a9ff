#pragma once
// What the file properties dialog shows about one file of the site folder,
// read once, apart from the window.
#include <QLocale>
#include <QSize>
#include <QString>

namespace fileprops {

struct Attributes {
    bool archive = false;
    bool hidden = false;
    bool system = false;
};
// ", Archive ", ", Hidden ", ", System File " for the attributes held, the
// leading ", " dropped: "Archive , Hidden " for an archive and hidden file.
QString attributeText(const Attributes& a);

// A picture the preview loads: ".jpg", ".bmp" or ".gif" anywhere in the
// name, in any letter case.
bool isWebImageName(const QString& name);
// The play button: the path ends in ".MID", ".WAV" or ".AVI", any case.
bool isPlayableName(const QString& path);

// How far each scroll bar moves a picture inside the view, in twips: the
// amount by which the picture is larger, 0 when it fits.
struct ScrollRanges {
    int hMax = 0;
    int vMax = 0;
    friend bool operator==(const ScrollRanges&, const ScrollRanges&) = default;
};
ScrollRanges scrollRanges(QSize pictureTwips, QSize viewTwips);

struct FileProperties {
    bool readable = false;     // the file was there to read
    QString path;              // folder and name joined
    QString name;
    QString size;              // "1234 Bytes"
    QString changed;           // date and time of the last change
    QString attributes;
    bool picture = false;      // named like a web image and decodable
    QSize pixels;              // the picture's size when `picture`
    bool playable = false;
};

// Reads `name` in `folder`; dates in `locale`'s short format.
FileProperties readFileProperties(const QString& folder, const QString& name,
                                  const QLocale& locale = QLocale::system());

// "Width: 120" and "Height: 80".
QString widthText(const QSize& pixels);
QString heightText(const QSize& pixels);

} // namespace fileprops
