/*
 * Exercises the VRML site-map dialog, which collects planets, three colours, a central text and a
 * link target, and turns them into a world with generateScene. Each planet is a caption with an
 * optional address. Preview writes that world to tester.wrl in the cache folder and hands the file
 * to a launcher. Save writes it wherever the save dialog answers. ScriptedDialogs answers colour
 * and file requests from queues in call order, RecordingLauncher records each start or open
 * request, and every test deletes the dialog that instance() returned once it is done with it.
 */
#include "wizards/VrmlSiteMapDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/DesktopLauncher.h"
#include "tests/support/DialogSession.h"
#include "tests/support/ShownMessages.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using dialogtest::Session;
using testsupport::messagesShown;

namespace {

// Types a caption and an address and presses Add. Leaving out the address gives a planet with no
// link.
void addPlanet(VrmlSiteMapDialog& d, const char* caption, const char* address = "")
{
    d.captionEdit->setText(QString::fromUtf8(caption));
    d.urlEdit->setText(QString::fromUtf8(address));
    d.addButton->click();
}

// Preview always writes to this one path, so tests compare its bytes after each preview.
QString testerPath() { return platform::joinPath(platform::cacheFolder(), QStringLiteral("tester.wrl")); }

} // namespace

TEST(VrmlSiteMapDialog, ToolsEntryAndPaletteItemOpenAFreshWindow)
{
    Session s;
    platform::ScriptedDialogs script;
    // The colour is queued just before the sun swatch click, which takes it as the chosen colour.
    s.onShow<VrmlSiteMapDialog>([&script](VrmlSiteMapDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("VRML Zivorev (Sitemap Construction)"));
        EXPECT_EQ(d.targetCombo->currentText(), QStringLiteral("_self"));
        addPlanet(d, "Home", "index.htm");
        script.colors << 0x123456u;
        d.onSunColorClicked();
        // Exit hides the dialog and puts nothing into the document.
        d.exitButton->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The Tools menu entry is one way into the dialog; the graphics-and-sound menu item further
    // down is the other.
    s.toolsItem(QStringLiteral("&VRML Zivorev..."))->trigger();
    EXPECT_TRUE(s.shown);

    // The second opening finds no planets and the design colours, even though the first opening
    // added a planet and changed the sun colour.
    s.onShow<VrmlSiteMapDialog>([](VrmlSiteMapDialog& d) {
        const SiteMapFields f = d.fields();
        const SiteMapFields design;
        EXPECT_TRUE(f.planets.isEmpty()) << "planets are not kept between openings";
        EXPECT_EQ(f.sunColor, design.sunColor);
        EXPECT_EQ(f.planetColor, design.planetColor);
        EXPECT_EQ(f.textColor, design.textColor);
        d.onExitClicked();
    });
    s.w->onGraphicsSoundMenuItemTriggered(5);  // "VRML Zoredar"
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QString()) << "nothing goes into the document";
}

TEST(VrmlSiteMapDialog, AddingAndDeletingPlanets)
{
    Session s;
    VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();
    // An address without a caption is refused, so no planet is added.
    d.urlEdit->setText(QStringLiteral("lost.htm"));
    d.onAddClicked();
    EXPECT_EQ(d.captionsList->count(), 0) << "no caption, no planet";

    addPlanet(d, "One", "one.htm");
    addPlanet(d, "Two", "two.htm");
    addPlanet(d, "Three");
    EXPECT_TRUE(d.captionEdit->text().isEmpty());
    EXPECT_TRUE(d.urlEdit->text().isEmpty());

    // With nothing selected, Delete leaves all three planets in place.
    d.captionsList->clearSelection();
    d.onDeleteClicked();
    EXPECT_EQ(d.captionsList->count(), 3) << "nothing selected, nothing deleted";

    // Deleting row 1 removes "Two" together with "two.htm". "Three" moves up and keeps its own
    // empty address, so captions and addresses stay paired.
    d.captionsList->setCurrentRow(1);
    d.deleteButton->click();
    const QList<SiteMapPlanet> planets = d.fields().planets;
    ASSERT_EQ(planets.size(), 2);
    EXPECT_EQ(planets[0].caption, QStringLiteral("One"));
    EXPECT_EQ(planets[0].address, QStringLiteral("one.htm"));
    EXPECT_EQ(planets[1].caption, QStringLiteral("Three"));
    EXPECT_EQ(planets[1].address, QString()) << "the deleted planet's address went with it";
    delete &d;
}

TEST(VrmlSiteMapDialog, DeleteTakesOnlyThePlanetThePersonChose)
{
    // A removal leaves no planet selected, so a second press of Delete (a
    // double click on the button) cannot take a planet nobody chose.
    for (int chosen : {0, 1, 2}) {
        Session s;
        VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();
        addPlanet(d, "One", "one.htm");
        addPlanet(d, "Two", "two.htm");
        addPlanet(d, "Three", "three.htm");
        // The second click finds no selection, so only the chosen planet leaves, whichever row it
        // was in.
        d.captionsList->setCurrentRow(chosen);
        d.deleteButton->click();
        d.deleteButton->click();
        QStringList left;
        for (const SiteMapPlanet& p : d.fields().planets)
            left << p.caption + QLatin1Char(' ') + p.address;
        QStringList expected{"One one.htm", "Two two.htm", "Three three.htm"};
        expected.removeAt(chosen);
        EXPECT_EQ(left, expected) << "chosen row " << chosen;
        EXPECT_TRUE(d.captionsList->selectedItems().isEmpty()) << "chosen row " << chosen;
        delete &d;
    }
}

TEST(VrmlSiteMapDialog, SwatchesTakeTheChosenColourAndKeepTheirsOnCancel)
{
    Session s;
    platform::ScriptedDialogs script;
    VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();
    // Answers are used in call order: blue for the planet swatch, none for the text swatch (a
    // cancel, so it keeps its default), and green for the sun.
    script.colors << 0x0000FFu << std::nullopt << 0x00FF00u;
    d.onPlanetColorClicked();
    d.onTextColorClicked();  // cancelled
    d.onSunColorClicked();
    const SiteMapFields f = d.fields();
    EXPECT_EQ(f.planetColor, 0x0000FFu);
    EXPECT_EQ(f.textColor, SiteMapFields().textColor);
    EXPECT_EQ(f.sunColor, 0x00FF00u);
    // Green is the middle byte, so only the second component comes out as 1.
    EXPECT_EQ(d.VRMLColor(f.sunColor), QStringLiteral("0.000000 1.000000 0.000000"));
    delete &d;
}

TEST(VrmlSiteMapDialog, PreviewWritesTheWorldAndStartsTheViewer)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingLauncher shell;
    // With a viewer on the path, Preview starts that program directly and passes the world file as
    // its only argument.
    shell.programsOnPath << QStringLiteral("/opt/bin/freewrl");
    QFile::remove(testerPath());
    VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();

    // Without planets, Preview writes no file and asks the launcher for nothing.
    d.onPreviewClicked();
    EXPECT_FALSE(QFile::exists(testerPath())) << "no planets, no preview";
    EXPECT_TRUE(shell.calls.isEmpty());

    addPlanet(d, "Home", "index.htm");
    d.centralTextEdit->setText(QStringLiteral("Site"));
    d.previewButton->click();
    // The file holds generateScene's text for the current fields as UTF-8 bytes, and no message is
    // shown.
    EXPECT_EQ(testsupport::readFile(testerPath()), generateScene(d.fields()).toUtf8());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QStringLiteral("/opt/bin/freewrl"));
    EXPECT_EQ(shell.calls[0].arguments, QStringList{testerPath()});
    EXPECT_TRUE(script.messages().isEmpty());

    // The file is written anew each time, from the controls as they are then.
    addPlanet(d, "More");
    d.onPreviewClicked();
    EXPECT_EQ(testsupport::readFile(testerPath()), generateScene(d.fields()).toUtf8());

    // No viewer we know of: the desktop's handler for the world's type.
    shell.programsOnPath.clear();
    shell.calls.clear();
    d.onPreviewClicked();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QString()) << "opened, not started";
    EXPECT_EQ(shell.calls[0].arguments, QStringList{testerPath()});
    EXPECT_TRUE(script.messages().isEmpty());

    // Nor a handler: only then is the viewer missing.
    shell.calls.clear();
    // Only when that open also fails is the missing-viewer message shown, and it is shown once.
    shell.succeed = false;
    d.onPreviewClicked();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("This Windows Application is not installed on your computer")});
    delete &d;
}

TEST(VrmlSiteMapDialog, SaveWritesUnderExactlyTheChosenName)
{
    Session s;
    platform::ScriptedDialogs script;
    VrmlSiteMapDialog& d = VrmlSiteMapDialog::instance();

    // Save with no planets opens no dialog of any kind.
    d.onSaveFileClicked();
    EXPECT_TRUE(script.shown.isEmpty()) << "no planets, no save dialog";

    addPlanet(d, "Home");
    // No save result is queued, so the save dialog returns nothing. The request is still recorded
    // with the VRML filter, and no message follows.
    d.onSaveFileClicked();  // cancelled
    ASSERT_EQ(script.fileRequests.size(), 1);
    EXPECT_EQ(script.fileRequests[0].filter, QStringLiteral("VRML 2.0 File (*.wrl)|*.wrl"));
    EXPECT_TRUE(messagesShown(script).isEmpty());

    // The chosen name has no extension and is used exactly as given, so no ".wrl" file appears
    // beside it.
    const QString path = s.site + QStringLiteral("/sitemap");
    script.saveResults << path;
    d.saveFileButton->click();
    EXPECT_EQ(testsupport::readFile(path), generateScene(d.fields()).toUtf8()) << "no extension is added";
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".wrl")));

    // A target that cannot be written is reported, not passed over as saved.
    script.saveResults << s.site + QStringLiteral("/no/such/folder/map.wrl");
    // A path inside a folder that does not exist cannot be written, and the failure is reported
    // with a message.
    d.onSaveFileClicked();
    EXPECT_EQ(messagesShown(script), QStringList{QStringLiteral("Cannot save file.  It may be locked or read-only.")});
    delete &d;
}
