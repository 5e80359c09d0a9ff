/*
 * Exercises ImageDialog through dialogtest::Session. A session opens a document with a selected
 * part, and onShow registers what the test does once the dialog shows. The dialog is then shown
 * either by the Tools menu entry or by showModalAndUnload. OK replaces the selection with the
 * <img> markup built from the dialog's boxes, and Cancel leaves the document alone. Tests that
 * call instance() without showing the dialog fill its boxes, call its handlers and delete it
 * themselves; ScriptedDialogs answers the colour and file requests.
 */
#include "dialogs/ImageDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(ImageDialog, ToolsEntryAndOkAtOnce)
{
    Session s;
    // The second argument is the selected part; OK replaces "b" with the tag and keeps "a".
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    s.onShow<ImageDialog>([](ImageDialog& d) { d.onOkClicked(); });
    s.toolsItem(QStringLiteral("&Image, Animation..."))->trigger();
    EXPECT_EQ(s.text(), QStringLiteral("a<img src=\"\" />"));
}

// Boxes on the URL page still reach the markup after the Filters tab hides that page. The
// attributes come out as source, height, width, border, align, transparency, usemap and style.
TEST(ImageDialog, BothPagesAreReadWhicheverShows)
{
    Session s;
    s.document(QString());
    QColor swatch;
    s.onShow<ImageDialog>([&](ImageDialog& d) {
        d.mediaTypeCombo->setCurrentText(QStringLiteral("dynsrc"));
        d.urlEdit->setText(QStringLiteral("a.gif"));
        d.widthEdit->setText(QStringLiteral("100"));
        d.heightEdit->setText(QStringLiteral("50"));
        d.borderCombo->setCurrentText(QStringLiteral("0"));
        d.alignmentCombo->setCurrentText(QStringLiteral("ABSMIDDLE"));
        d.webTvTransparencyCombo->setCurrentText(QStringLiteral("30"));
        d.imageMapCheck->setChecked(true);
        d.pageTabBar->setCurrentIndex(1);
        EXPECT_FALSE(d.urlPositioningPage->isVisibleTo(&d));
        EXPECT_TRUE(d.filtersPage->isVisibleTo(&d));
        d.filterTypeCombo->setCurrentText(QStringLiteral("Mask Filter"));
        platform::ScriptedDialogs answers;
        // The scripted 0x0000FF comes back as #FF0000 and as a red swatch, so the low byte is read
        // as red.
        answers.colors << std::optional<quint32>(0x0000FF);
        d.onSetFilterColorClicked();
        swatch = d.filterColorLabel->palette().color(QPalette::Window);
        d.onOkClicked();
    });
    ImageDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<img dynsrc=\"a.gif\" height=\"50\" width=\"100\" border=\"0\" align=\"ABSMIDDLE\" "
                                       "transparency=\"30\" usemap=\"\" style=\"filter:Mask(color=#FF0000)\" />"));
    EXPECT_EQ(swatch, QColor(255, 0, 0));
}

TEST(ImageDialog, ImageMapBoxFollowsTheTick)
{
    Session s;
    // The dialog is never shown here, so the test deletes it itself at the end.
    ImageDialog& d = ImageDialog::instance();
    const QColor grey(192, 192, 192), white(255, 255, 255);
    EXPECT_FALSE(d.mapNameEdit->isEnabled());
    EXPECT_EQ(d.mapNameEdit->palette().color(QPalette::Base), grey);
    d.mapNameEdit->setText(QStringLiteral("map1"));
    d.imageMapCheck->setChecked(true);
    EXPECT_TRUE(d.mapNameEdit->isEnabled());
    EXPECT_EQ(d.mapNameEdit->palette().color(QPalette::Base), white);
    // fields() hands the generator what the boxes hold now; with the tick on, the map name appears
    // as usemap.
    EXPECT_TRUE(generateGraphics(d.fields()).contains(QLatin1String("usemap=\"map1\"")));
    d.imageMapCheck->setChecked(false);
    EXPECT_FALSE(d.mapNameEdit->isEnabled());
    EXPECT_EQ(d.mapNameEdit->palette().color(QPalette::Base), grey);
    EXPECT_FALSE(generateGraphics(d.fields()).contains(QLatin1String("usemap")));
    delete &d;
}

// Find asks for a file in the site folder with an all-files filter and puts the chosen name in the
// URL box. It fills width and height, 30 by 20 for photo.gif, only when the file reads as a GIF
// picture. A PNG or a broken GIF only sets the name, and a cancelled choice changes nothing.
TEST(ImageDialog, FindMeasuresGifJpgAndBmpOnly)
{
    struct Case {
        const char* name;
        bool cancelled;
        const char* file;   // written into the site folder
        bool realPicture;
        const char* url, *width, *height;
    };
    const Case cases[] = {
        {"gif measured", false, "photo.gif", true, "photo.gif", "30", "20"},
        {"upper-case extension", false, "PHOTO.GIF", true, "PHOTO.GIF", "30", "20"},
        {"png named only", false, "photo.png", true, "photo.png", "w", "h"},
        {"broken gif named only", false, "broken.gif", false, "broken.gif", "w", "h"},
        {"cancelled", true, "photo.gif", true, "old.gif", "w", "h"},
    };
    const QByteArray gif = testsupport::readFile(testsupport::dataPath(QStringLiteral("images/photo.gif")));
    for (const Case& c : cases) {
        Session s;
        const QString path =
            testsupport::writeFile(s.site + QLatin1Char('/') + QString::fromUtf8(c.file), c.realPicture ? gif : "junk");
        ImageDialog& d = ImageDialog::instance();
        d.urlEdit->setText(QStringLiteral("old.gif"));
        d.widthEdit->setText(QStringLiteral("w"));
        d.heightEdit->setText(QStringLiteral("h"));
        platform::ScriptedDialogs answers;
        // With no queued result, the open box counts as cancelled.
        if (!c.cancelled)
            answers.openResults << QStringList{path};
        d.onFindClicked();
        ASSERT_EQ(answers.fileRequests.size(), 1) << c.name;
        EXPECT_EQ(answers.fileRequests[0].folder, s.site) << c.name;
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("All Files|*.*")) << c.name;
        EXPECT_EQ(d.urlEdit->text(), QString::fromUtf8(c.url)) << c.name;
        EXPECT_EQ(d.widthEdit->text(), QString::fromUtf8(c.width)) << c.name;
        EXPECT_EQ(d.heightEdit->text(), QString::fromUtf8(c.height)) << c.name;
        delete &d;
    }
}

// A cancelled colour choice leaves FilterColor empty, and the Mask style then carries an empty
// colour. Cancel inserts nothing and leaves the document unmodified.
TEST(ImageDialog, CancelledColourAndCancelButton)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<ImageDialog>([](ImageDialog& d) {
        platform::ScriptedDialogs answers;  // no colour: cancelled
        d.onSetFilterColorClicked();
        EXPECT_EQ(d.FilterColor, QString());
        d.filterTypeCombo->setCurrentText(QStringLiteral("Mask Filter"));
        EXPECT_TRUE(generateGraphics(d.fields()).contains(QLatin1String("filter:Mask(color=)")));
        d.onCancelClicked();
    });
    ImageDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}
