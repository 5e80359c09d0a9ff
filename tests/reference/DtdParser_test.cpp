// The DTD scanner on small fixtures: what node texts it gives, in what order.
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "reference/DtdParser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"
#include "tests/support/DtdNodes.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace reference;
using testsupport::elements;

namespace {

QString fixture(const QString& name) { return testsupport::dataPath(QStringLiteral("dtd/") + name); }

DtdResult parseFixture(const QString& name, bool withFolder = true)
{
    const QString path = fixture(name);
    return parseDtd(platform::readDataFile(path), withFolder ? QFileInfo(path).absolutePath() : QString());
}

DtdResult parseText(const char* text) { return parseDtd(platform::normalizeLineEnds(QString::fromUtf8(text))); }

// The attribute node texts of the element whose node text is `element`.
QStringList attributes(const DtdResult& r, const QString& element)
{
    int place = 0;
    for (int i = 0; i < r.nodes.size(); ++i)
        if (r.nodes[i].parent == 0 && r.nodes[i].text == element)
            place = i + 1;
    QStringList out;
    for (const DtdNode& n : r.nodes)
        if (n.parent == place && place != 0)
            out << n.text;
    return out;
}

} // namespace

TEST(DtdParser, ElementsInOrderOfFirstDeclarationWithDoctypeFromHeader)
{
    const DtdResult r = parseFixture(QStringLiteral("basic.dtd"));
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(elements(r),
              (QStringList{
                  QStringLiteral("!DOCTYPE PUBLIC \"-//Lorvane//DTD Basic 1.0//EN\"  \"http://example.org/basic.dtd\"")
                      + EmptyMarker,
                  // declared in the header comment first, so its first declaration counts
                  QStringLiteral("note") + EmptyMarker,
                  QStringLiteral("doc"), QStringLiteral("head"), QStringLiteral("br") + EmptyMarker,
                  // "EMPTY" anywhere in the declaration, the name included, in any case
                  QStringLiteral("emptyish") + EmptyMarker, QStringLiteral("body"),
                  // a name that is a reference to a reference in single quotes
                  QStringLiteral("b:wrap")}));
}

TEST(DtdParser, AttributeNodesFollowTheirElementInFileOrder)
{
    const DtdResult r = parseFixture(QStringLiteral("basic.dtd"));
    struct Case { const char* element; QStringList attributes; };
    const Case cases[] = {
        // a group of definitions from a multi-line entity, then the element's own
        {"doc", {"id=", "class=", "version="}},
        // one-line declaration: the first attribute follows the name
        {"br      EMPTY", {"id=", "class="}},
        // continuation lines of an enumeration give no node
        {"note      EMPTY", {"kind=", "lang="}},
        // the ATTLIST under a reference is found under the expanded name
        {"b:wrap", {"align=", "valign="}},
        // no attribute list: none, even after an element that had some
        {"head", {}},
        {"body", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attributes(r, QString::fromUtf8(c.element)), c.attributes) << c.element;
    // the attribute nodes take the places directly after their element
    for (int i = 0; i < r.nodes.size(); ++i) {
        if (r.nodes[i].parent != 0) {
            EXPECT_TRUE(r.nodes[i].parent == i || r.nodes[i - 1].parent == r.nodes[i].parent) << i;
        }
    }
    for (const DtdNode& n : r.nodes) {
        if (n.parent == 0) {
            EXPECT_EQ(n.sorted, !attributes(r, n.text).isEmpty()) << n.text.toStdString();
        }
    }
    EXPECT_FALSE(r.nodes.contains(DtdNode{0, QStringLiteral("undeclared"), false}));
}

TEST(DtdParser, SearchResumesAfterTheExpandedDeclaration)
{
    // Expanding "%mo-content;" lengthens the text before "<!ELEMENT audio";
    // resuming at the old end skipped it.
    const DtdResult r = parseFixture(QStringLiteral("smil-audio.dtd"));
    EXPECT_EQ(elements(r), (QStringList{QStringLiteral("ref"), QStringLiteral("audio"), QStringLiteral("img"),
                                        QStringLiteral("anchor") + EmptyMarker, QStringLiteral("a")}));
}

TEST(DtdParser, SelfReferenceIsBoundedAndTheRestIsRead)
{
    const DtdResult r = parseFixture(QStringLiteral("self-reference.dtd"));
    EXPECT_EQ(elements(r), (QStringList{QStringLiteral("first"), QStringLiteral("looping"), QStringLiteral("last")}));
    EXPECT_EQ(attributes(r, QStringLiteral("first")), QStringList{QStringLiteral("id=")});
}

// Entities that multiply the text past the parse's bounds: the whole DTD
// gives no nodes, as a missing file does, instead of taking all memory.
TEST(DtdParser, AmplificationOverTheBoundGivesNoNodes)
{
    QString laughs = QStringLiteral("<!DOCTYPE x SYSTEM \"x.dtd\">\n<!ENTITY % l0 \"lol\">\n");
    for (int i = 1; i <= 9; ++i)
        laughs += QStringLiteral("<!ENTITY % l%1 \"%2\">\n").arg(i).arg(QStringLiteral("%l%1;").arg(i - 1).repeated(10));
    laughs += QStringLiteral("<!ELEMENT x (%l9;)>\n<!ELEMENT y EMPTY>\n");

    struct Case { const char* name; QString text; };
    const Case cases[] = {
        {"an entity that doubles itself (42 bytes)",
         platform::readDataFile(fixture(QStringLiteral("doubling.dtd")))},
        {"nine entities of ten references each", laughs},
    };
    for (const Case& c : cases) {
        const DtdResult r = parseDtd(platform::normalizeLineEnds(c.text));
        EXPECT_TRUE(r.failed) << c.name;
        EXPECT_EQ(r.nodes, QVector<DtdNode>()) << c.name;
    }
}

TEST(DtdParser, ExternalEntitiesAreReadFromTheFolder)
{
    const DtdResult r = parseFixture(QStringLiteral("external-main.dtd"));
    EXPECT_FALSE(r.failed);
    // an external entity whose file is missing stands for its identifiers
    // the identifiers of the entity declarations make a DOCTYPE node
    EXPECT_TRUE(elements(r).first().startsWith(QStringLiteral("!DOCTYPE PUBLIC")));
    // the file is read where it is referenced, before the root's declaration
    EXPECT_EQ(elements(r).mid(1), (QStringList{QStringLiteral("t:leaf") + EmptyMarker, QStringLiteral("t:root"),
                                        QStringLiteral("odd")}));
    EXPECT_EQ(attributes(r, QStringLiteral("t:root")), QStringList{QStringLiteral("size=")});

    // without the folder the references stay undeclared: the scan stops
    const DtdResult alone = parseFixture(QStringLiteral("external-main.dtd"), false);
    EXPECT_TRUE(alone.failed);
    EXPECT_EQ(alone.nodes.size(), 1);
}

// A 1 GB sparse entity file was read whole (47 s, 3.2 GB) before its size
// was found too large; a FIFO or a link to /dev/zero in its place must not
// block or run on either. Each counts as missing, and the rest is read.
TEST(DtdParser, ExternalEntitiesPastTheBoundOrNotRegularAreSkippedUnread)
{
    const struct { const char* name; std::function<bool(const QString&)> make; } cases[] = {
        {"sparse 1 GB", [](const QString& path) {
             QFile f(path);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);
         }},
        {"fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const auto& c : cases) {
        const QString folder = testsupport::makeTempFolder();
        ASSERT_TRUE(c.make(folder + "/big.ent")) << c.name;
        testsupport::writeFile(folder + "/small.ent", "<!ELEMENT fromsmall EMPTY>\n");
        const QString main = testsupport::writeFile(folder + "/main.dtd",
                                                    "<!ENTITY % big SYSTEM \"big.ent\">\n%big;\n"
                                                    "<!ENTITY % small SYSTEM \"small.ent\">\n%small;\n"
                                                    "<!ELEMENT after EMPTY>\n");
        DtdResult r;
        {
            testsupport::Watchdog watchdog(c.name, 15);
            r = parseDtd(platform::readDataFile(main), folder);
        }
        EXPECT_FALSE(r.failed) << c.name;
        // The DOCTYPE node from the first identifier, as for a missing file.
        EXPECT_EQ(elements(r), (QStringList{QStringLiteral("!DOCTYPE  \"big.ent\"") + EmptyMarker,
                                            QStringLiteral("fromsmall") + EmptyMarker,
                                            QStringLiteral("after") + EmptyMarker}))
            << c.name;
    }
}

TEST(DtdParser, FailuresKeepWhatWasFound)
{
    struct Case { const char* name; const char* text; QStringList nodes; };
    const Case cases[] = {
        {"undeclared entity in an element",
         "<!DOCTYPE x SYSTEM \"x.dtd\">\n<!ELEMENT a (%nothing;)>\n<!ELEMENT b EMPTY>\n",
         {QStringLiteral("!DOCTYPE x SYSTEM \"x.dtd\"") + EmptyMarker}},
        {"no element at all", "<!ENTITY % a \"b\">\n", {}},
        {"empty text", "", {}},
        {"percent without a reference in an attribute default",
         "<!ELEMENT svg (#PCDATA)>\n<!ATTLIST svg\n  width CDATA \"100%\"\n  height CDATA #IMPLIED\n  >\n",
         {QStringLiteral("svg"), QStringLiteral("width="), QStringLiteral("height=")}},
        {"undeclared entity in an attribute list",
         "<!ELEMENT a (#PCDATA)>\n<!ATTLIST a\n  %missing;\n  href CDATA #IMPLIED\n  >\n",
         {QStringLiteral("a"), QStringLiteral("ErrorNotFound="), QStringLiteral("href=")}},
        {"declaration without a closing bracket",
         "<!ELEMENT a (#PCDATA)>\n<!ELEMENT b (#PCDATA)",
         {QStringLiteral("a")}},
        {"header line at the end of the file",
         "<!ELEMENT a EMPTY>\nPUBLIC \"-//X//DTD X//EN\"",
         {QStringLiteral("!DOCTYPE PUBLIC \"-//X//DTD X//EN\"") + EmptyMarker, QStringLiteral("a") + EmptyMarker}},
    };
    for (const Case& c : cases) {
        QStringList texts;
        for (const DtdNode& n : parseText(c.text).nodes)
            texts << n.text;
        EXPECT_EQ(texts, c.nodes) << c.name;
    }
}

TEST(DtdParser, DoctypeDeclarationAnywhereWins)
{
    const DtdResult r = parseText("<!-- PUBLIC \"-//A//EN\"\n  <!DOCTYPE html PUBLIC \"-//B//EN\" \"b.dtd\">\n-->\n"
                                  "<!ELEMENT html (#PCDATA)>\n");
    ASSERT_FALSE(r.nodes.isEmpty());
    EXPECT_EQ(r.nodes.first().text, QStringLiteral("!DOCTYPE html PUBLIC \"-//B//EN\" \"b.dtd\"") + EmptyMarker);
}

TEST(DtdParser, EntitySet)
{
    bool ok = false;
    const QStringList nodes = parseEntitySet(platform::readDataFile(fixture(QStringLiteral("set.ent")), &ok));
    ASSERT_TRUE(ok);
    EXPECT_EQ(nodes, (QStringList{
                         // the quoted declaration in the header gives nothing
                         QStringLiteral("&nbsp;      ") + QChar(160),
                         // above 255: the reference itself
                         QStringLiteral("&euro;      &#8364;"),
                         QStringLiteral("&lt;        <"),
                         QStringLiteral("&amp;       &"),
                         // a tab ends the name
                         QStringLiteral("&tabbed;    A"),
                         // ten characters and longer still get a blank
                         QStringLiteral("&thetaaaaaa; &#952;"),
                         QStringLiteral("&averylongname; B"),
                         // no decimal code: the value as declared
                         QStringLiteral("&hexcode;   &#x43;"),
                         // 8-bit codes are read as Windows-1252
                         QStringLiteral("&mdash;     ") + QChar(0x2014),
                     }));
}
