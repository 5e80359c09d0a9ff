/*
 * Tests the text functions behind the VRML site map. VRMLColor turns a packed colour into three
 * channel fractions, planetPosition places planet i of N on a ring, generateScene writes the whole
 * world, and writeWorldFile stores it on disk. Worlds are checked line by line after splitting on
 * CR LF, and against golden files for a one-planet and a three-planet site.
 */
#include "wizards/VrmlSiteMapWorld.h"
#include "tests/support/TestSupport.h"
#include "tests/support/GoldenFiles.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Splits on CR LF only, so a stray bare line feed would stay inside a line. When the text ends
// with CR LF, the last element is empty.
QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// Default-constructed fields with only the planet list replaced.
SiteMapFields withPlanets(std::initializer_list<SiteMapPlanet> planets)
{
    SiteMapFields f;
    f.planets = planets;
    return f;
}

} // namespace

TEST(VrmlSiteMapWorld, ColorText)
{
    struct Case {
        const char* name;
        quint32 value;
        const char* text;
    };
    // Each channel is its byte divided by 255, printed with six decimals, with red taken from the
    // low byte. For 0x030201, red is 1/255 = 0.003922, green 2/255 = 0.007843 and blue 3/255 =
    // 0.011765. Likewise 0x80 gives 128/255 = 0.501961, and any bits above the low 24 are dropped.
    const Case cases[] = {
        {"design planet colour", 0xFFFF80, "0.501961 1.000000 1.000000"},
        {"design sun colour", 0x00FFFF, "1.000000 1.000000 0.000000"},
        {"black", 0x000000, "0.000000 0.000000 0.000000"},
        {"red is the low byte", 0x030201, "0.003922 0.007843 0.011765"},
        {"bits past 24 ignored", 0x01FFFFFF, "1.000000 1.000000 1.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VRMLColor(c.value), QString::fromUtf8(c.text)) << c.name;
}

TEST(VrmlSiteMapWorld, PlanetPositionsKeepTheSinglePrecisionStep)
{
    struct Case {
        int index, count;
        const char *x, *z;
    };
    // Planet i of N sits at x = 3·cos(i·step) and z = 3·sin(i·step), where step = 6.28/N held as a
    // single. For 1 of 2 the angle is 3.14, giving x = -2.999996 and z = 0.004778 rather than
    // exactly -3 and 0. Index 3 of 6 lands on the same angle and so gives the same pair.
    const Case cases[] = {
        {0, 1, "3.000000", "0.000000"},
        {0, 5, "3.000000", "0.000000"},
        {1, 2, "-2.999996", "0.004778"},
        {1, 4, "0.002389", "2.999999"},
        {3, 4, "-0.007167", "-2.999991"},
        // 6.28 / N in double precision, then held as a single
        {1, 3, "-1.497240", "2.599668"},
        {2, 3, "-1.505514", "-2.594885"},
        {1, 6, "1.501379", "2.597279"},
        {3, 6, "-2.999996", "0.004778"},
        {5, 6, "1.493098", "-2.602049"},
        {1, 7, "1.871537", "2.344643"},
        {4, 7, "-2.705272", "-1.296729"},
        {5, 7, "-0.674217", "-2.923257"},
        {6, 7, "1.864058", "-2.350593"},
        {4, 9, "-2.817622", "1.030051"},
        {7, 9, "0.513623", "-2.955705"},
        {8, 9, "2.292664", "-1.934863"},
    };
    for (const Case& c : cases) {
        const RingPosition at = planetPosition(c.index, c.count);
        EXPECT_EQ(at.x, QString::fromUtf8(c.x)) << c.index << " of " << c.count;
        EXPECT_EQ(at.z, QString::fromUtf8(c.z)) << c.index << " of " << c.count;
    }
}

TEST(VrmlSiteMapWorld, GoldenFiles)
{
    // The smallest world: one planet with no address, and so no link.
    SiteMapFields lone = withPlanets({{QStringLiteral("Home"), QString()}});
    goldentest::expectGolden(QStringLiteral("vrml"), "one-planet", generateScene(lone));

    // Mixes linked and unlinked planets and a full URL, and changes the target, every colour and
    // the central text from their defaults.
    SiteMapFields site = withPlanets({{QStringLiteral("Home"), QStringLiteral("index.htm")},
                                      {QStringLiteral("Notes"), QString()},
                                      {QStringLiteral("Links"), QStringLiteral("http://example.org/links.htm")}});
    site.target = QStringLiteral("_blank");
    site.planetColor = 0x0000FF;
    site.sunColor = 0x00A5FF;
    site.textColor = 0x000000;
    site.centralText = QStringLiteral("My Site");
    goldentest::expectGolden(QStringLiteral("vrml"), "three-planets", generateScene(site));
}

TEST(VrmlSiteMapWorld, OnePlanetWorld)
{
    const QStringList lines = linesOf(generateScene(withPlanets({{QStringLiteral("Home"), QString()}})));
    // The lone planet is index 0, at x 3 and z 0, and that position appears at heights 0 and 0.4.
    EXPECT_TRUE(lines.contains(QStringLiteral("cycleInterval 3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("translation 3.000000 0 0.000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("translation 3.000000 0.4 0.000000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("string \"Home \""))) << "the caption keeps its trailing blank";
    EXPECT_TRUE(lines.contains(QStringLiteral("string \"\""))) << "the empty central text";
    EXPECT_FALSE(lines.contains(QStringLiteral("Anchor {")));
    EXPECT_EQ(lines.last(), QString()) << "every line, the last too, ends with CR LF";
    // Even default fields produce text in which every line feed follows a carriage return.
    EXPECT_FALSE(generateScene({}).contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
}

TEST(VrmlSiteMapWorld, OnlyPlanetsWithAnAddressAreLinks)
{
    SiteMapFields f = withPlanets({{QStringLiteral("A"), QStringLiteral("a.htm")}, {QStringLiteral("B"), QString()}});
    const QStringList lines = linesOf(generateScene(f));
    // Only "A" has an address, so exactly one Anchor appears. It carries the url and the target
    // parameter, and holds the planet's Transform among its children.
    EXPECT_EQ(lines.count(QStringLiteral("Anchor {")), 1);
    const qsizetype anchor = lines.indexOf(QStringLiteral("Anchor {"));
    EXPECT_EQ(lines.mid(anchor, 5),
              (QStringList{QStringLiteral("Anchor {"), QStringLiteral("url [ \"a.htm\" ]"),
                           QStringLiteral("parameter [ \"target=_self\" ]"), QStringLiteral("children ["),
                           QStringLiteral("Transform {")}));
    // Every group the anchor opens is closed again: brackets and braces balance.
    const QString text = generateScene(f);
    EXPECT_EQ(text.count(QLatin1Char('[')), text.count(QLatin1Char(']')));
    EXPECT_EQ(text.count(QLatin1Char('{')), text.count(QLatin1Char('}')));

    f.target = QStringLiteral("main");
    EXPECT_TRUE(linesOf(generateScene(f)).contains(QStringLiteral("parameter [ \"target=main\" ]")));
}

// A double quote typed in a caption used to end the VRML string early and
// leave a world no viewer could read; quotes and backslashes are escaped now.
TEST(VrmlSiteMapWorld, TypedQuotesAndBackslashesStayInsideTheirStrings)
{
    // Quotes and backslashes get a backslash in every string the world writes: captions, urls, the
    // central text and the target parameter.
    SiteMapFields f = withPlanets({{QStringLiteral("The \"Best\" Page"), QStringLiteral("a\\b.htm")}});
    f.centralText = QStringLiteral("\"Sun\"");
    f.target = QStringLiteral("x\"y");
    const QStringList lines = linesOf(generateScene(f));
    EXPECT_TRUE(lines.contains(QStringLiteral("string \"The \\\"Best\\\" Page \"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("url [ \"a\\\\b.htm\" ]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("string \"\\\"Sun\\\"\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("parameter [ \"target=x\\\"y\" ]")));
}

TEST(VrmlSiteMapWorld, NumbersUseADecimalPointInEveryLocale)
{
    const QLocale before;
    // German formatting would write a decimal comma. The default locale is restored before any
    // check, so it is back in place for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = generateScene(withPlanets({{QStringLiteral("A"), QString()}, {QStringLiteral("B"), QString()}}));
    QLocale::setDefault(before);
    // The second of two planets has the same numbers as index 1 of 2 in the position table.
    EXPECT_TRUE(text.contains(QStringLiteral("translation -2.999996 0 0.004778\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("diffuseColor 0.501961 1.000000 1.000000 }")));
}

TEST(VrmlSiteMapWorld, WorldFilesAreUtf8WithCrLf)
{
    const QString folder = testsupport::makeTempFolder();
    const QString path = folder + QStringLiteral("/world");
    // The non-ASCII caption makes the UTF-8 encoding show up in the bytes read back.
    const QString text = generateScene(withPlanets({{QStringLiteral("Café"), QString()}}));
    ASSERT_TRUE(writeWorldFile(path, text));
    EXPECT_EQ(testsupport::readFile(path), text.toUtf8());

    // Failure comes back as false for a missing folder, for a path that names a folder, and for an
    // empty path.
    EXPECT_FALSE(writeWorldFile(folder + QStringLiteral("/missing/world.wrl"), text));
    EXPECT_FALSE(writeWorldFile(folder, text)) << "a folder is no file";
    EXPECT_FALSE(writeWorldFile(QString(), text));
}
