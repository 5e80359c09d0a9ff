/*
 * Drives the Zivorev site-map dialog through its controls: Text1 and Text2 hold a planet's caption
 * and address, Command2 adds, Command3 deletes, Command1 previews, Command4 saves and Command5
 * exits. The lbl…Color_Click handlers pick colours. fields() reads the controls into
 * ZivorevFields, which generateScene turns into the world written on preview and save.
 * ScriptedDialogs answers colour and save requests in call order, RecordingShell records each
 * launch, and each test deletes the dialog that instance() returned.
 */
#include "wizards/Zivorev.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "tests/dialogs/DialogSession.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Keeps only the text of shown entries whose kind is "message", which leaves out the file dialogs
// recorded in the same list.
QStringList messageBoxes(const platform::ScriptedDialogs& script)
{
    QStringList out;
    for (const platform::ScriptedDialogs::Shown& shown : script.shown)
        if (shown.kind == QLatin1String("message"))
            out << shown.text;
    return out;
}

// Fills caption and address and presses Command2. An omitted address gives a planet with no link.
void addPlanet(Zivorev& d, const char* caption, const char* address = "")
{
    d.Text1->setText(QString::fromUtf8(caption));
    d.Text2->setText(QString::fromUtf8(address));
    d.Command2->click();
}

// Preview writes this fixed file, which the tests read back after each preview.
QString testerPath() { return platform::joinPath(platform::cacheFolder(), QStringLiteral("tester.wrl")); }

} // namespace

TEST(Zivorev, ToolsEntryAndPaletteItemOpenAFreshWindow)
{
    Session s;
    platform::ScriptedDialogs script;
    s.onShow<Zivorev>([&script](Zivorev& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("VRML Zivorev (Sitemap Construction)"));
        EXPECT_EQ(d.txtTarget->currentText(), QStringLiteral("_self"));
        addPlanet(d, "Home", "index.htm");
        // The queued colour answers the sun swatch click that follows.
        script.colors << 0x123456u;
        d.lblSunColor_Click();
        d.Command5->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Both the Tools entry and the graphics-and-sound item further down must show the dialog.
    s.toolsItem(QStringLiteral("&VRML Zivorev..."))->trigger();
    EXPECT_TRUE(s.shown);

    // The second opening has no planets and the design colours, though the first changed both.
    s.onShow<Zivorev>([](Zivorev& d) {
        const ZivorevFields f = d.fields();
        const ZivorevFields design;
        EXPECT_TRUE(f.planets.isEmpty()) << "planets are not kept between openings";
        EXPECT_EQ(f.sunColor, design.sunColor);
        EXPECT_EQ(f.planetColor, design.planetColor);
        EXPECT_EQ(f.textColor, design.textColor);
        d.Command5_Click();
    });
    s.w->popGraphicsSoundItem_Click(5);  // "VRML Zoredar"
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QString()) << "nothing goes into the document";
}

TEST(Zivorev, AddingAndDeletingPlanets)
{
    Session s;
    Zivorev& d = Zivorev::instance();
    d.Text2->setText(QStringLiteral("lost.htm"));
    // An address with no caption adds nothing.
    d.Command2_Click();
    EXPECT_EQ(d.List1->count(), 0) << "no caption, no planet";

    addPlanet(d, "One", "one.htm");
    addPlanet(d, "Two", "two.htm");
    addPlanet(d, "Three");
    EXPECT_TRUE(d.Text1->text().isEmpty());
    EXPECT_TRUE(d.Text2->text().isEmpty());

    // With no selection, Command3 removes nothing.
    d.List1->clearSelection();
    d.Command3_Click();
    EXPECT_EQ(d.List1->count(), 3) << "nothing selected, nothing deleted";

    // Removing row 1 takes "Two" with its address. "Three" moves up with its own empty address.
    d.List1->setCurrentRow(1);
    d.Command3->click();
    const QList<ZivorevPlanet> planets = d.fields().planets;
    ASSERT_EQ(planets.size(), 2);
    EXPECT_EQ(planets[0].caption, QStringLiteral("One"));
    EXPECT_EQ(planets[0].address, QStringLiteral("one.htm"));
    EXPECT_EQ(planets[1].caption, QStringLiteral("Three"));
    EXPECT_EQ(planets[1].address, QString()) << "the deleted planet's address went with it";
    delete &d;
}

TEST(Zivorev, SwatchesTakeTheChosenColourAndKeepTheirsOnCancel)
{
    Session s;
    platform::ScriptedDialogs script;
    Zivorev& d = Zivorev::instance();
    // Taken in call order: blue for the planet swatch, a cancel for the text swatch (which keeps
    // its default), and green for the sun.
    script.colors << 0x0000FFu << std::nullopt << 0x00FF00u;
    d.lblPlanetColor_Click();
    d.lblTextColor_Click();  // cancelled
    d.lblSunColor_Click();
    const ZivorevFields f = d.fields();
    EXPECT_EQ(f.planetColor, 0x0000FFu);
    EXPECT_EQ(f.textColor, ZivorevFields().textColor);
    EXPECT_EQ(f.sunColor, 0x00FF00u);
    // Green is the middle byte, so only the second component reaches 1.
    EXPECT_EQ(d.VRMLColor(f.sunColor), QStringLiteral("0.000000 1.000000 0.000000"));
    delete &d;
}

TEST(Zivorev, PreviewWritesTheWorldAndStartsTheViewer)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingShell shell;
    // A viewer on the path is started directly, with the world file as its only argument.
    shell.programsOnPath << QStringLiteral("/opt/bin/freewrl");
    QFile::remove(testerPath());
    Zivorev& d = Zivorev::instance();

    // With no planets, preview writes no file and makes no launch.
    d.Command1_Click();
    EXPECT_FALSE(QFile::exists(testerPath())) << "no planets, no preview";
    EXPECT_TRUE(shell.calls.isEmpty());

    addPlanet(d, "Home", "index.htm");
    d.Text3->setText(QStringLiteral("Site"));
    d.Command1->click();
    EXPECT_EQ(testsupport::readFile(testerPath()), generateScene(d.fields()).toUtf8());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QStringLiteral("/opt/bin/freewrl"));
    EXPECT_EQ(shell.calls[0].arguments, QStringList{testerPath()});
    EXPECT_TRUE(script.messages().isEmpty());

    // The file is written anew each time, from the controls as they are then.
    addPlanet(d, "More");
    // Each preview rewrites the file from the controls as they are at that moment.
    d.Command1_Click();
    EXPECT_EQ(testsupport::readFile(testerPath()), generateScene(d.fields()).toUtf8());

    // No viewer we know of: the desktop's handler for the world's type.
    shell.programsOnPath.clear();
    shell.calls.clear();
    // With no viewer on the path, the shell gets an empty program: the file is opened through the
    // desktop's handler for its type.
    d.Command1_Click();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QString()) << "opened, not started";
    EXPECT_EQ(shell.calls[0].arguments, QStringList{testerPath()});
    EXPECT_TRUE(script.messages().isEmpty());

    // Nor a handler: only then is the viewer missing.
    shell.calls.clear();
    // Only a failed open shows the missing-viewer message.
    shell.succeed = false;
    d.Command1_Click();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("This Windows Application is not installed on your computer")});
    delete &d;
}

TEST(Zivorev, SaveWritesUnderExactlyTheChosenName)
{
    Session s;
    platform::ScriptedDialogs script;
    Zivorev& d = Zivorev::instance();

    // With no planets, no save dialog appears.
    d.Command4_Click();
    EXPECT_TRUE(script.shown.isEmpty()) << "no planets, no save dialog";

    addPlanet(d, "Home");
    // Nothing is queued, so the save is cancelled. The request is still recorded with the VRML
    // filter, and no message is shown.
    d.Command4_Click();  // cancelled
    ASSERT_EQ(script.fileRequests.size(), 1);
    EXPECT_EQ(script.fileRequests[0].filter, QStringLiteral("VRML 2.0 File (*.wrl)|*.wrl"));
    EXPECT_TRUE(messageBoxes(script).isEmpty());

    const QString path = s.site + QStringLiteral("/sitemap");
    script.saveResults << path;
    // The extension-less name is written exactly as chosen, with no ".wrl" added.
    d.Command4->click();
    EXPECT_EQ(testsupport::readFile(path), generateScene(d.fields()).toUtf8()) << "no extension is added";
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".wrl")));

    // A target that cannot be written is reported, not passed over as saved.
    script.saveResults << s.site + QStringLiteral("/no/such/folder/map.wrl");
    // An unwritable path produces the single cannot-save message.
    d.Command4_Click();
    EXPECT_EQ(messageBoxes(script), QStringList{QStringLiteral("Cannot save file.  It may be locked or read-only.")});
    delete &d;
}
