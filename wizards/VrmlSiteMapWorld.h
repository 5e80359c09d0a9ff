#pragma once
// The VRML 2.0 site-map world: a sun with a caption above it and a ring of
// captioned planets turning around it, each planet with an address being a
// link. Plain text in, plain text out; the window only collects the fields.
#include <QList>
#include <QString>
#include <QStringList>

struct SiteMapPlanet {
    QString caption;
    QString address;  // "" writes the planet without a link
};

struct SiteMapFields {
    QList<SiteMapPlanet> planets;  // in the order they were added
    QString target = QStringLiteral("_self");
    // Colour values 0x00BBGGRR (red in the low byte), as the swatches hold them.
    quint32 planetColor = 0xFFFF80;
    quint32 sunColor = 0x00FFFF;
    quint32 textColor = 0xFFFFFF;
    QString centralText;
};

// "R G B", each component over 255 with six decimals and a decimal point
// whatever the locale: the default planet colour gives "0.501961 1.000000 1.000000".
// A value outside 24 bits reads as its low 24 bits, never as garbage text.
QString VRMLColor(quint32 Color);

struct RingPosition {
    QString x;
    QString z;
};

// Where planet `index` of `count` stands on the ring of radius 3, both
// coordinates with six decimals. The angle step, 6.28 / count, is held in
// single precision because stored worlds were laid out that way: with two
// planets the second stands at "-2.999996", "0.004778".
RingPosition planetPosition(int index, int count);

// A text as the inside of a VRML string: backslash and double quote escaped.
QString vrmlString(const QString& text);

// The whole world, every line ended by CR LF.
QString generateScene(const SiteMapFields& fields);

// Writes the world as UTF-8 (which its header line declares) with CR LF
// line ends, atomically: on failure an existing file stays whole.
bool writeWorldFile(const QString& path, const QString& text);

// The world file the preview writes and hands to the viewer.
QString previewWorldPath();

// Programs of this desktop that show a VRML 2.0 world given its path, most
// common first.
QStringList vrmlViewerPrograms();
