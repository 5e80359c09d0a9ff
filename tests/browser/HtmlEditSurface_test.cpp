// The visual editing surface on the real web engine: a page is loaded from a
// file, edited by command with the page's own scripts off, and saved back.
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/HtmlEditSurface.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"
#include "tools/VisualEditorWindow.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;

class EngineSurface : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        surface = new platform::WebHtmlEditSurface;
        surface->resize(800, 600);
        surface->show();
    }
    static void TearDownTestSuite()
    {
        delete surface;
        surface = nullptr;
    }

    static bool load(const QString& path)
    {
        QSignalSpy done(surface, &platform::HtmlEditSurface::documentComplete);
        if (!surface->loadDocument(path))
            return false;
        return done.wait(kWaitMs) && done.back().at(0).toBool();
    }

    static QVariant run(const QString& script)
    {
        QVariant result;
        bool finished = false;
        surface->runScript(script, [&](const QVariant& v) {
            result = v;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, kWaitMs))
            ADD_FAILURE() << "script did not finish";
        return result;
    }

    // The file as the document would read it back.
    static QString save(const QString& path)
    {
        bool finished = false;
        bool ok = false;
        surface->saveDocument(path, [&](bool result) {
            ok = result;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, kWaitMs) || !ok)
            return QStringLiteral("<save failed>");
        return platform::TextFile::read(path).text;
    }

    static inline platform::WebHtmlEditSurface* surface = nullptr;
    QString folder = testsupport::makeTempFolder();
};

TEST_F(EngineSurface, BoldOnASelectionIsSavedAsMarkup)
{
    const QString path = testsupport::writeFile(
        folder + "/caching.htm",
        "\xEF\xBB\xBF<!DOCTYPE html>\r\n<html><head><title>T</title></head>"
        "<body><p id=\"p\">one two caf\xC3\xA9</p><script>document.title = 'ran';</script></body></html>\r\n");
    ASSERT_TRUE(load(path));
    EXPECT_TRUE(surface->isLoaded());
    EXPECT_EQ(run("document.designMode").toString(), "on");

    // Select "two" inside the paragraph.
    run("var t = document.getElementById('p').firstChild; var r = document.createRange();"
        "r.setStart(t, 4); r.setEnd(t, 7); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);");
    ASSERT_TRUE(surface->execCommand(platform::HtmlEditSurface::Bold, platform::HtmlEditSurface::OptionDontPrompt));

    const QString saved = save(path);
    EXPECT_TRUE(saved.startsWith("<!DOCTYPE html>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("one <b>two</b> caf\u00E9")) << saved.toStdString();
    // The page's own script never ran.
    EXPECT_TRUE(saved.contains("<title>T</title>")) << saved.toStdString();
}

TEST_F(EngineSurface, FontSizeAndAnXmlDeclarationSurviveASave)
{
    const QString path = testsupport::writeFile(
        folder + "/caching.htm",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<html><body><p id=\"p\">big</p></body></html>");
    ASSERT_TRUE(load(path));
    run("var t = document.getElementById('p').firstChild; var r = document.createRange();"
        "r.selectNodeContents(t); var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);");
    ASSERT_TRUE(surface->execCommand(platform::HtmlEditSurface::FontSize, platform::HtmlEditSurface::OptionDontPrompt,
                                     qint32(5)));
    const QString saved = save(folder + "/out.htm");
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<font size=\"5\">big</font>")) << saved.toStdString();
}

TEST_F(EngineSurface, ThePagesOwnPicturesAndStyleSheetsShowWhileItIsEdited)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(QDir().mkpath(folder + "/images"));
    ASSERT_TRUE(picture.save(folder + "/images/picture.png"));
    testsupport::writeFile(folder + "/css/site.css", "p { color: rgb(1, 2, 3); }");
    ASSERT_TRUE(load(testsupport::writeFile(
        folder + "/caching.htm",
        "<html><head><link rel=\"stylesheet\" href=\"css/site.css\"></head>"
        "<body><p id=\"p\">x</p><img src=\"images/picture.png\"></body></html>")));
    EXPECT_EQ(run("document.images[0].naturalWidth").toInt(), 7);
    EXPECT_EQ(run("getComputedStyle(document.getElementById('p')).color").toString(), "rgb(1, 2, 3)");
}

TEST_F(EngineSurface, AMissingFileIsRefusedAndCommandsNeedAPage)
{
    EXPECT_FALSE(surface->loadDocument(folder + "/none.htm"));
    platform::WebHtmlEditSurface fresh;
    EXPECT_FALSE(fresh.isLoaded());
    EXPECT_FALSE(fresh.execCommand(platform::HtmlEditSurface::Bold, platform::HtmlEditSurface::OptionDontPrompt));
    bool ok = true;
    fresh.saveDocument(folder + "/x.htm", [&](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFile::exists(folder + "/x.htm"));
}

} // namespace

namespace {

// A main window with one document holding a page with the paragraph "p", and
// the visual editor open on it on the engine, the page loaded and the
// paragraph selected.
struct EngineEditor {
    std::unique_ptr<MainWindow> main;
    DocumentWindow* form = nullptr;
    QPointer<VisualEditorWindow> w;

    void open(const QString& page)
    {
        main = testsupport::showMainWindow(true, testsupport::makeTempFolder(), {900, 700});
        ASSERT_TRUE(main->openDocumentWindow());
        form = main->activeDocumentWindow();
        ASSERT_NE(form, nullptr);
        form->sourceEditor->setText(page);

        main->mnuVisualItem_Click();
        w = VisualEditorWindow::instance();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->editSurface->isLoaded(); }, kWaitMs));
        auto* surface = static_cast<platform::WebHtmlEditSurface*>(w->editSurface);
        bool selected = false;
        surface->runScript("var r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
                           "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); true",
                           [&](const QVariant&) { selected = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return selected; }, kWaitMs));
    }
};

// The whole road on the engine: Tools menu, the first tick's load, a command,
// and Yes taking the engine's page back into the document.
TEST(VisualEditEngine, YesTakesTheEditedPageBackIntoTheDocument)
{
    platform::ScriptedDialogs dialogs;
    EngineEditor e;
    ASSERT_NO_FATAL_FAILURE(e.open(QStringLiteral("<html><body><p id=\"p\">all bold \u00E9</p></body></html>")));
    e.w->formatButtons[0]->click();

    dialogs.answers = {platform::Answer::Yes};
    e.w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.w.isNull(); }, kWaitMs));
    const QString text = e.form->sourceEditor->Text();
    EXPECT_TRUE(text.contains("<p id=\"p\"><b>all bold \u00E9</b></p>")) << text.toStdString();
    EXPECT_TRUE(e.form->hasUnsavedChanges());
}

// Nothing edited: Yes leaves the source as the user wrote it, though the
// engine would write it back in its own markup (lower-case tags, quoted
// attributes, entities as characters, the line break after <pre> dropped).
TEST(VisualEditEngine, YesWithNothingEditedLeavesTheSourceAlone)
{
    platform::ScriptedDialogs dialogs;
    EngineEditor e;
    const QString page = QStringLiteral(
        "<HTML><BODY><P ID=p>&euro; &copy; caf&shy;e &#9731;\r\n<TABLE><TR><TD>a</TABLE>"
        "<PRE>\r\nx</PRE></BODY></HTML>");
    ASSERT_NO_FATAL_FAILURE(e.open(page));
    e.form->markSaved();

    dialogs.answers = {platform::Answer::Yes};
    e.w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.w.isNull(); }, kWaitMs));
    EXPECT_EQ(e.form->sourceEditor->Text(), page);
    EXPECT_FALSE(e.form->hasUnsavedChanges());
    e.main->onUndoTriggered();
    EXPECT_EQ(e.form->sourceEditor->Text(), page);
}

// Quitting with the editor open on the engine: the page's serialisation is
// asynchronous, yet by the time the document's prompt saves, the edit is in
// the document, so the file on disk holds it.
TEST(VisualEditEngine, QuittingWithYesSavesTheEditedPageThroughTheDocumentsPrompt)
{
    platform::ScriptedDialogs dialogs;
    int ended = 0;
    MainWindow::setProgramEnd([&] { ++ended; });
    const auto noEnd = qScopeGuard([] { MainWindow::setProgramEnd({}); });
    EngineEditor e;
    ASSERT_NO_FATAL_FAILURE(e.open(QStringLiteral("<html><body><p id=\"p\">kept \u00E9</p></body></html>")));
    e.w->formatButtons[2]->click();

    const QString saved = e.main->fileList.Path + QStringLiteral("/saved.htm");
    dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};
    dialogs.saveResults = {saved};
    EXPECT_TRUE(e.main->close());
    EXPECT_EQ(ended, 1);
    const QString onDisk = platform::TextFile::read(saved).text;
    EXPECT_TRUE(onDisk.contains("<p id=\"p\"><u>kept \u00E9</u></p>")) << onDisk.toStdString();
}

} // namespace
