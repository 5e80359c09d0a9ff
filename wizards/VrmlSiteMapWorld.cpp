/*
 * Turns SiteMapFields into the text of a VRML 2.0 world and writes it out. generateScene lays down
 * a viewpoint, an interpolator driven by a looping time sensor, and the sun with its caption. A
 * transform named T then holds one sphere and caption per planet, placed on a ring by
 * planetPosition. Two routes feed the sensor's fraction through the interpolator into T's
 * rotation, so the ring turns.
 */
#include "wizards/VrmlSiteMapWorld.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Universal.h"

#include <QDir>
#include <cmath>

namespace {

// For example 0.5 gives "0.500000" and 3.0 gives "3.000000".
QString sixDecimals(double value) { return QString::number(value, 'f', 6); }

void addPlanet(QStringList& out, const SiteMapPlanet& planet, const RingPosition& at, const QString& planetColor,
               const QString& textColor, const QString& target)
{
    // A planet with an address is wrapped in an Anchor, so clicking its sphere or its caption
    // follows the link in the chosen target frame; the two closers at the end match the Anchor's
    // children list and the Anchor itself.
    const bool link = !planet.address.isEmpty();
    if (link)
        out << QStringLiteral("Anchor {") << QStringLiteral("url [ \"") + vrmlString(planet.address) + QStringLiteral("\" ]")
            << QStringLiteral("parameter [ \"target=") + vrmlString(target) + QStringLiteral("\" ]")
            << QStringLiteral("children [");

    out << QStringLiteral("Transform {") << QStringLiteral("translation ") + at.x + QStringLiteral(" 0 ") + at.z
        << QStringLiteral("children [") << QStringLiteral("Shape {") << QStringLiteral("geometry Sphere { radius 0.3 }")
        << QStringLiteral("appearance Appearance {")
        << QStringLiteral("material Material { diffuseColor ") + planetColor + QStringLiteral(" }")
        << QStringLiteral("}") << QStringLiteral("}") << QStringLiteral("]") << QStringLiteral("}");

    // The caption sits 0.4 above the centre of a sphere of radius 0.3, inside a Billboard so it
    // turns to face the viewer.
    out << QStringLiteral("Transform {") << QStringLiteral("translation ") + at.x + QStringLiteral(" 0.4 ") + at.z
        << QStringLiteral("children [") << QStringLiteral("Billboard {") << QStringLiteral("children [")
        << QStringLiteral("Shape {") << QStringLiteral("geometry Text {")
        << QStringLiteral("string \"") + vrmlString(planet.caption) + QStringLiteral(" \"")
        << QStringLiteral("fontStyle FontStyle {") << QStringLiteral("justify \"MIDDLE\"") << QStringLiteral("size 0.2")
        << QStringLiteral("}") << QStringLiteral("}") << QStringLiteral("appearance Appearance {")
        << QStringLiteral("material Material { diffuseColor ") + textColor + QStringLiteral(" }")
        << QStringLiteral("}") << QStringLiteral("}") << QStringLiteral("]") << QStringLiteral("}")
        << QStringLiteral("]") << QStringLiteral("}");

    if (link)
        out << QStringLiteral("]") << QStringLiteral("}");
}

} // namespace

QString VRMLColor(quint32 Color)
{
    // htmlColorText refuses values past 24 bits; the swatches never hold one,
    // so the low 24 bits are the colour meant.
    const QString html = Universal::htmlColorText(Color & 0xFFFFFF).value_or(QStringLiteral("#000000"));
    // The text is "#RRGGBB", so characters 1, 3 and 5 start the red, green and blue pairs; with
    // 0xFFFF80 red reads "80" = 128, and 128 / 255 gives "0.501961".
    QStringList parts;
    for (int at : {1, 3, 5})
        parts << sixDecimals(html.mid(at, 2).toInt(nullptr, 16) / 255.0);
    return parts.join(QLatin1Char(' '));
}

RingPosition planetPosition(int index, int count)
{
    // With no planets the position is (3, 0), the same spot index 0 gets for any count.
    if (count <= 0)
        return {sixDecimals(3.0), sixDecimals(0.0)};
    // 6.28 / N is worked out exactly and only then held as a single: rounding
    // 6.28 to a single first moved planets in the sixth decimal for 3, 6, 7
    // and 9 planets.
    const float step = float(6.28 / double(count));
    const float angle = float(index) * step;
    // With four planets the step is 1.57 and planet 1 stands near x 0.002, z 3.0; because 6.28
    // falls a little short of a full turn, the last planet stops slightly short of where the first
    // began.
    return {sixDecimals(3.0 * std::cos(double(angle))), sixDecimals(3.0 * std::sin(double(angle)))};
}

QString vrmlString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString generateScene(const SiteMapFields& fields)
{
    const qsizetype count = fields.planets.size();
    // Each colour is converted once here and shared by every planet.
    const QString sun = VRMLColor(fields.sunColor);
    const QString planetColor = VRMLColor(fields.planetColor);
    const QString textColor = VRMLColor(fields.textColor);

    // The time sensor's cycle is three seconds per planet, taken in 64 bits, so four planets give
    // "cycleInterval 12" and one full turn of the ring every twelve seconds; a stopTime of -1 lies
    // before the default start time, so loop TRUE keeps it running.
    QStringList out;
    // The key list reads "0 0.5 1" to a VRML reader: commas are blanks there.
    out << QStringLiteral("#VRML V2.0 utf8") << QStringLiteral("DEF StartingPoint Viewpoint {")
        << QStringLiteral("position 0 0 6") << QStringLiteral("}") << QStringLiteral("DEF ROT OrientationInterpolator {")
        << QStringLiteral("key [ 0, ,0.5, 1 ]") << QStringLiteral("keyValue [ 0 1 0 0, 0 1 0 3.14, 0 1 0 6.27 ]")
        << QStringLiteral("}") << QStringLiteral("DEF TS TimeSensor {")
        << QStringLiteral("cycleInterval ") + QString::number(qint64(3) * count) << QStringLiteral("stopTime -1")
        << QStringLiteral("loop TRUE") << QStringLiteral("}");

    out << QStringLiteral("Transform {") << QStringLiteral("translation 0 0 0") << QStringLiteral("children [")
        << QStringLiteral("Shape {") << QStringLiteral("geometry Sphere { radius 0.7 }")
        << QStringLiteral("appearance Appearance {") << QStringLiteral("material Material {")
        << QStringLiteral("diffuseColor ") + sun << QStringLiteral("emissiveColor ") + sun;
    // Five closers end the sun: the Material, Appearance and Shape braces, the Transform's
    // children bracket at i == 3, and the Transform brace.
    for (int i = 0; i < 5; ++i)
        out << (i == 3 ? QStringLiteral("]") : QStringLiteral("}"));

    out << QStringLiteral("Transform {") << QStringLiteral("translation 0 1 0") << QStringLiteral("children [")
        << QStringLiteral("Billboard {") << QStringLiteral("children [") << QStringLiteral("Shape {")
        << QStringLiteral("geometry Text {") << QStringLiteral("string \"") + vrmlString(fields.centralText) + QStringLiteral("\"")
        << QStringLiteral("fontStyle FontStyle { justify \"MIDDLE\" }") << QStringLiteral("}")
        << QStringLiteral("appearance Appearance {")
        << QStringLiteral("material Material { diffuseColor ") + textColor + QStringLiteral(" }")
        << QStringLiteral("}") << QStringLiteral("}") << QStringLiteral("]") << QStringLiteral("}")
        << QStringLiteral("]") << QStringLiteral("}");

    // Only T's children turn: the routes at the end rotate T about the y axis, while the sun and
    // its caption stay put.
    out << QStringLiteral("DEF T Transform {") << QStringLiteral("children [");
    for (qsizetype i = 0; i < count; ++i)
        addPlanet(out, fields.planets[i], planetPosition(int(i), int(count)), planetColor, textColor, fields.target);
    out << QStringLiteral("]") << QStringLiteral("}");

    out << QStringLiteral("ROUTE TS.fraction_changed TO ROT.set_fraction")
        << QStringLiteral("ROUTE ROT.value_changed TO T.set_rotation");

    QString text = out.join(QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    return text;
}

bool writeWorldFile(const QString& path, const QString& text)
{
    // An empty path is refused before any file is touched.
    if (path.isEmpty())
        return false;
    return platform::TextFile::write(path, text, platform::TextEncoding::Utf8, platform::LineEnds::CRLF);
}

QString previewWorldPath()
{
    const QString folder = platform::cacheFolder();
    // If the folder cannot be made, that shows up as writeWorldFile returning false for this path.
    QDir().mkpath(folder);
    return platform::joinPath(folder, QStringLiteral("tester.wrl"));
}

QStringList vrmlViewerPrograms()
{
    // The order here is the order Preview tries them in.
    return {QStringLiteral("view3dscene"), QStringLiteral("castle-model-viewer"), QStringLiteral("freewrl")};
}
