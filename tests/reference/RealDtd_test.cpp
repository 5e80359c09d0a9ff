// The scanner on the W3C files the program folder carries.
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "reference/DtdParser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"
#include "tests/support/DtdNodes.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace reference;
using testsupport::elements;

namespace {

// Returns the Dtd subfolder of the test program folder. parseReal passes it to parseDtd along with
// the file's text, and the XMLSchema case below relies on that to reach the second file declared
// beside its DTD.
QString dtdFolder() { return QDir(testsupport::programFolder()).filePath(QStringLiteral("Dtd")); }

// Reads one named file from that folder and parses it there, so each test works on the files
// exactly as they lie on disk.
DtdResult parseReal(const QString& name)
{
    return parseDtd(platform::readDataFile(QDir(dtdFolder()).filePath(name)), dtdFolder());
}

} // namespace

// The completion list is built from the element entries: one entry for the comment opener, one per
// entry, and a second "/" entry for each one that does not end in the empty marker.
TEST(RealDtd, XhtmlTransitionalGivesTheCompletionListItsEntries)
{
    const DtdResult r = parseReal(QStringLiteral("xhtml1-transitional.dtd"));
    ASSERT_FALSE(r.failed);
    const QStringList e = elements(r);
    // "!--", every entry, and "/" with every element that is not EMPTY
    int tagList = 1;
    // Each entry ending in EmptyMarker adds one line; any other adds two, its opening and its
    // closing form.
    for (const QString& t : e)
        tagList += t.endsWith(EmptyMarker) ? 1 : 2;
    // 168 = 1 + 90 + 77, so 77 of the 90 entries lack the empty marker and 13 carry it.
    EXPECT_EQ(tagList, 168);
    // The 90 include the !DOCTYPE entry at the front; ElementCountsOfTheShippedDtds counts 89 once
    // it is removed.
    EXPECT_EQ(e.size(), 90);
    EXPECT_TRUE(e.first().startsWith(QStringLiteral("!DOCTYPE PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"")));
    EXPECT_TRUE(e.contains(QStringLiteral("br") + EmptyMarker));
    EXPECT_TRUE(e.contains(QStringLiteral("img") + EmptyMarker));
    EXPECT_TRUE(e.contains(QStringLiteral("iframe")));
}

// Each file must parse without failure and contain the listed entries; an element declared EMPTY
// is found only under its name followed by the marker text, written out here in full.
TEST(RealDtd, EveryShippedDtdGivesItsElements)
{
    struct Case { const char* file; QStringList mustHave; };
    const Case cases[] = {
        {"xhtml1-strict.dtd", {"html", "p", "br      EMPTY"}},
        {"xhtml1-frameset.dtd", {"frameset", "frame      EMPTY", "noframes"}},
        {"smil.dtd", {"smil", "par", "seq", "audio", "video", "region      EMPTY"}},
        {"svg.dtd", {"svg", "g", "path", "rect", "animateTransform", "foreignObject"}},
        // the datatypes are declared in a second file beside it
        {"XMLSchema.dtd", {"xs:schema", "xs:element", "xs:simpleType", "xs:restriction"}},
    };
    // EXPECT rather than ASSERT, so one failing file still lets the other files be checked.
    for (const Case& c : cases) {
        const DtdResult r = parseReal(QString::fromUtf8(c.file));
        EXPECT_FALSE(r.failed) << c.file;
        const QStringList e = elements(r);
        for (const QString& name : c.mustHave)
            EXPECT_TRUE(e.contains(name)) << c.file << " " << name.toStdString();
    }
}

// parseEntitySet gives one string per entity: the reference, padding, then the character or its
// numeric reference as the file declares it.
TEST(RealDtd, EntitySetsGiveOneNodePerCharacter)
{
    struct Case { const char* file; int count; const char* sample; };
    const Case cases[] = {
        {"xhtml-lat1.ent", 96, "&copy;      \u00A9"},
        {"xhtml-symbol.ent", 124, "&alpha;     &#945;"},
        {"xhtml-special.ent", 33, "&lt;        <"},
    };
    for (const Case& c : cases) {
        const QStringList nodes = parseEntitySet(platform::readDataFile(QDir(dtdFolder()).filePath(QString::fromUtf8(c.file))));
        EXPECT_EQ(nodes.size(), c.count) << c.file;
        EXPECT_TRUE(nodes.contains(QString::fromUtf8(c.sample))) << c.file;
    }
}

// Counts only element entries: the !DOCTYPE line added at the front is removed before comparing.
TEST(RealDtd, ElementCountsOfTheShippedDtds)
{
    struct Case { const char* file; int elements; };
    const Case cases[] = {
        {"xhtml1-transitional.dtd", 89}, {"xhtml1-strict.dtd", 77}, {"xhtml1-frameset.dtd", 91},
        {"svg.dtd", 81}, {"XMLSchema.dtd", 42},
    };
    for (const Case& c : cases) {
        QStringList e = elements(parseReal(QString::fromUtf8(c.file)));
        e.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("!DOCTYPE")); });
        EXPECT_EQ(e.size(), c.elements) << c.file;
    }
}

// r.nodes is a flat list in which top-level elements have parent 0 and each attribute node is
// listed right after its element.
TEST(RealDtd, AttributesFollowTheirElement)
{
    const DtdResult r = parseReal(QStringLiteral("xhtml1-transitional.dtd"));
    int anchor = -1;
    // The loop keeps the last top-level "a", but the checks below only need some top-level "a" to
    // be followed by its first attribute.
    for (int i = 0; i < r.nodes.size(); ++i)
        if (r.nodes[i].parent == 0 && r.nodes[i].text == QStringLiteral("a"))
            anchor = i;
    ASSERT_GE(anchor, 0);
    // Guards the anchor + 1 index used next.
    ASSERT_LT(anchor + 1, r.nodes.size());
    EXPECT_EQ(r.nodes[anchor + 1].text, QStringLiteral("id="));
    EXPECT_NE(r.nodes[anchor + 1].parent, 0);

    // The Latin set's first entity is the non-breaking space, with the character itself after the
    // padding.
    const QStringList lat1 = parseEntitySet(platform::readDataFile(QDir(dtdFolder()).filePath(QStringLiteral("xhtml-lat1.ent"))));
    EXPECT_TRUE(lat1.contains(QStringLiteral("&nbsp;      \u00A0")));
}
