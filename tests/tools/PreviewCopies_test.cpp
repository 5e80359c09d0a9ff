// The files the program writes beside the user's for previews and for the
// visual editor ("caching" plus the document's extension): never the user's
// own document, and gone again when their document closes and at quit,
// unless the user has changed them since.
#include "platform/HtmlEditSurface.h"
#include "platform/DesktopLauncher.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/MultiResolutionPreviewDialog.h"
#include "tools/VisualEditorWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace {

class PreviewCopies : public ToolsFixture {
protected:
    // The file at `path` opened as a document.
    PreviewDocumentWindow* openFile(const QString& path)
    {
        EXPECT_TRUE(main->openDocumentWindow(path));
        auto* form = qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow());
        EXPECT_NE(form, nullptr);
        form->firstPageTimer->stop();
        form->previewDelayTimer->stop();
        return form;
    }

    // Closes the document window, answering No should it ask.
    void closeDocument(PreviewDocumentWindow* form)
    {
        dialogs.answers = {platform::Answer::No};
        form->parentWidget()->close();
        flushDeletes();
        dialogs.answers.clear();
    }

    // The visual editor on the active document, its page loaded and edited;
    // null when it did not open.
    VisualEditorWindow* openVisualEditor()
    {
        main->mnuVisualItem_Click();
        VisualEditorWindow* w = VisualEditorWindow::instance();
        if (!w) {
            ADD_FAILURE() << "the visual editor did not open";
            return nullptr;
        }
        w->onLoadTimeout();
        auto& surface = *static_cast<platform::FakeHtmlEditSurface*>(w->editSurface);
        surface.completeLoad();
        surface.markup = QStringLiteral("<p>from the visual editor</p>");
        return w;
    }

    // Closes it with `answer` to its question.
    void closeVisualEditor(VisualEditorWindow* w, platform::Answer answer)
    {
        dialogs.answers = {answer};
        w->close();
        flushDeletes();
    }

    // The visual editor opened on the active document and closed with `answer`.
    void visualEditor(platform::Answer answer)
    {
        VisualEditorWindow* w = openVisualEditor();
        ASSERT_NE(w, nullptr);
        closeVisualEditor(w, answer);
    }

    struct Writer {
        const char* name;
        std::function<void(PreviewDocumentWindow*)> write;
    };

    // Every part of the program that writes a copy of the active document.
    QList<Writer> writers()
    {
        return {
            {"preview tab", [](PreviewDocumentWindow* f) { f->onPreviewTabClicked(1); }},
            {"automatic preview",
             [](PreviewDocumentWindow* f) {
                 f->autoPreviewCheck->setChecked(true);
                 f->onPreviewDelayTimeout();
             }},
            {"toolbar browser preview", [this](PreviewDocumentWindow*) { main->onMainToolBarButtonClicked(14); }},
            {"multi-resolution preview",
             [](PreviewDocumentWindow* f) {
                 MultiResolutionPreviewDialog w(f);
                 w.onPageDelayTimeout();
             }},
            {"visual editor, No", [this](PreviewDocumentWindow*) { visualEditor(platform::Answer::No); }},
            {"visual editor, Yes", [this](PreviewDocumentWindow*) { visualEditor(platform::Answer::Yes); }},
        };
    }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    platform::RecordingLauncher shell;
};

TEST_F(PreviewCopies, ADocumentNamedLikeTheCopyKeepsWhatTheUserSaved)
{
    const QByteArray mine = "<p>mine</p>\r\n";
    const QString document = testsupport::writeFile(site + "/caching.htm", mine);
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        PreviewDocumentWindow* form = openFile(document);
        form->sourceEditor->setText(QStringLiteral("<p>edited, not saved</p>"));
        form->markSaved();
        w.write(form);
        EXPECT_EQ(testsupport::readFile(document), mine);
        EXPECT_TRUE(QFile::exists(site + "/caching1.htm"));
        closeDocument(form);
        EXPECT_EQ(testsupport::readFile(document), mine);
        EXPECT_EQ(filesIn(site), QStringList{"caching.htm"});
    }
}

TEST_F(PreviewCopies, AFileOfTheUsersNamedLikeTheCopyIsNeitherOverwrittenNorRemoved)
{
    // A page of his own beside the document, and one in the website
    // manager's folder where an untitled document's copy goes.
    const QByteArray his = "<p>his own caching page</p>\r\n";
    const QString folder = testsupport::makeTempFolder();
    const QString document = testsupport::writeFile(folder + "/page.html", "<p>page</p>\r\n");
    testsupport::writeFile(folder + "/caching.html", his);
    testsupport::writeFile(handOver(), his);
    struct Document {
        const char* name;
        std::function<PreviewDocumentWindow*()> open;
        QString folder;
        QString users;
        QString copy;
    };
    const QList<Document> documents = {
        {"saved page", [&] { return openFile(document); }, folder, folder + "/caching.html",
         folder + "/caching1.html"},
        {"untitled", [&] { return open(QStringLiteral("<p>untitled</p>")); }, site, handOver(),
         site + "/caching1.htm"},
    };
    for (const Document& d : documents) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(d.name) + ", " + w.name);
            PreviewDocumentWindow* form = d.open();
            w.write(form);
            EXPECT_EQ(testsupport::readFile(d.users), his);
            EXPECT_TRUE(QFile::exists(d.copy));
            closeDocument(form);
            EXPECT_EQ(testsupport::readFile(d.users), his);
            EXPECT_FALSE(QFile::exists(d.copy));
        }
    }
    main->close();
    EXPECT_EQ(filesIn(folder), (QStringList{"caching.html", "page.html"}));
    EXPECT_EQ(filesIn(site), QStringList{"caching.htm"});
}

TEST_F(PreviewCopies, ACopyGoesWhenItsDocumentClosesUnlessTheUserChangedIt)
{
    const QString document = testsupport::writeFile(site + "/page.html", "<p>page</p>\r\n");
    const QString copy = site + "/caching.html";
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        PreviewDocumentWindow* form = openFile(document);
        w.write(form);
        ASSERT_TRUE(QFile::exists(copy));
        closeDocument(form);
        EXPECT_EQ(filesIn(site), QStringList{"page.html"});

        form = openFile(document);
        w.write(form);
        testsupport::writeFile(copy, "<p>the user's own now</p>");
        closeDocument(form);
        EXPECT_EQ(testsupport::readFile(copy), "<p>the user's own now</p>");
        QFile::remove(copy);
    }
}

// A document saved over its own copy is the user's file from then on, even
// when the save wrote the very bytes the copy held (the toolbar preview's
// copy is the text alone, as a save writes it).
TEST_F(PreviewCopies, ADocumentSavedOverItsCopyStaysAfterClosingAndQuitting)
{
    const QString copy = site + "/caching.htm";
    const auto saveOverTheCopy = [&](PreviewDocumentWindow* form, const Writer& w) {
        w.write(form);
        EXPECT_TRUE(QFile::exists(copy));
        dialogs.saveResults = {copy};
        dialogs.answers = {platform::Answer::Yes};  // replace the file that is there
        EXPECT_TRUE(main->onSaveAsTriggered());
        EXPECT_EQ(form->caption(), copy);
        return testsupport::readFile(copy);
    };
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        PreviewDocumentWindow* form = openFile(testsupport::writeFile(site + "/page.htm", "<p>page</p>\r\n"));
        const QByteArray saved = saveOverTheCopy(form, w);
        closeDocument(form);
        EXPECT_EQ(testsupport::readFile(copy), saved);
        QFile::remove(copy);
    }

    // Quitting, after the toolbar preview, whose copy is byte for byte the save.
    const QList<Writer> all = writers();
    const auto toolbar = std::find_if(all.begin(), all.end(), [](const Writer& w) {
        return std::string_view(w.name) == "toolbar browser preview";
    });
    ASSERT_NE(toolbar, all.end());
    PreviewDocumentWindow* form = openFile(testsupport::writeFile(site + "/page.htm", "<p>page</p>\r\n"));
    const QByteArray saved = saveOverTheCopy(form, *toolbar);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(testsupport::readFile(copy), saved);
}

TEST_F(PreviewCopies, UntitledDocumentsShareACopyThatGoesWithTheLastWriter)
{
    PreviewDocumentWindow* first = open(QStringLiteral("<p>first</p>"));
    first->onPreviewTabClicked(1);
    PreviewDocumentWindow* second = open(QStringLiteral("<p>second</p>"));
    second->onPreviewTabClicked(1);
    closeDocument(first);
    EXPECT_TRUE(testsupport::readFile(handOver()).startsWith("<p>second</p>"));
    closeDocument(second);
    EXPECT_FALSE(QFile::exists(handOver()));
}

TEST_F(PreviewCopies, QuittingRemovesTheCopiesStillAsWritten)
{
    const QString kept = testsupport::makeTempFolder();
    const QString gone = testsupport::makeTempFolder();
    PreviewDocumentWindow* changed = openFile(testsupport::writeFile(kept + "/b.htm", "<p>b</p>"));
    changed->onPreviewTabClicked(1);
    testsupport::writeFile(kept + "/caching.htm", "<p>the user's own now</p>");
    PreviewDocumentWindow* untouched = openFile(testsupport::writeFile(gone + "/a.html", "<p>a</p>"));
    untouched->onPreviewTabClicked(1);
    // A page shown by the program itself (the contact page, a lesson).
    main->LoadPage(QStringLiteral("<html><body>a page of the program's</body></html>"));
    ASSERT_TRUE(QFile::exists(handOver()));
    ASSERT_TRUE(QFile::exists(gone + "/caching.html"));

    EXPECT_TRUE(main->close());
    EXPECT_EQ(filesIn(kept), (QStringList{"b.htm", "caching.htm"}));
    EXPECT_EQ(testsupport::readFile(kept + "/caching.htm"), "<p>the user's own now</p>");
    EXPECT_EQ(filesIn(gone), QStringList{"a.html"});
    EXPECT_EQ(filesIn(site), QStringList{});
}

// A shared folder may hold a link under the copy's name, planted by someone
// else: the name counts as taken, whether the link points anywhere or not,
// and nothing is written through it, neither by a preview nor by the page
// display's page.
TEST_F(PreviewCopies, APlantedLinkIsNeverWrittenThrough)
{
    const QString outside = testsupport::makeTempFolder();
    const QString existing = testsupport::writeFile(outside + "/existing.htm", "<p>someone's</p>");
    const struct {
        const char* name;
        QString target;
    } links[] = {{"dangling link", "../" + QFileInfo(outside).fileName() + "/x.htm"}, {"link to a file", existing}};
    const auto untouched = [&](const QString& link, const QString& target) {
        EXPECT_FALSE(QFile::exists(outside + "/x.htm"));
        EXPECT_EQ(testsupport::readFile(existing), "<p>someone's</p>");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        char held[4096] = {};
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), held, sizeof held - 1);
        EXPECT_EQ(QFile::decodeName(QByteArray(held, n < 0 ? 0 : n)), target);
    };
    for (const auto& l : links) {
        const QString folder = testsupport::makeTempFolder();
        const QString document = testsupport::writeFile(folder + "/page.htm", "<p>page</p>\r\n");
        const QString link = folder + "/caching.htm";
        ASSERT_TRUE(QFile::link(l.target, link));
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(l.name) + ", " + w.name);
            PreviewDocumentWindow* form = openFile(document);
            w.write(form);
            untouched(link, l.target);
            EXPECT_TRUE(QFile::exists(folder + "/caching1.htm"));
            closeDocument(form);
            untouched(link, l.target);
        }
        SCOPED_TRACE(std::string(l.name) + ", page display");
        ASSERT_TRUE(QFile::link(l.target, handOver()));
        main->LoadPage(QStringLiteral("<html><body>a page of the program's</body></html>"));
        untouched(handOver(), l.target);
        EXPECT_TRUE(testsupport::readFile(site + "/caching1.htm").contains("a page of the program's"));
        QFile::remove(handOver());
    }
}

// The visual editor's page goes back over its own file: a link planted under
// that name while the editor is open is replaced, its target left alone.
TEST_F(PreviewCopies, TheVisualEditorsPageIsNotTakenBackThroughALink)
{
    const QString outside = testsupport::writeFile(testsupport::makeTempFolder() + "/notes.htm", "<p>notes</p>");
    openFile(testsupport::writeFile(site + "/page.htm", "<p>page</p>\r\n"));
    VisualEditorWindow* w = openVisualEditor();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QFile::remove(handOver()));
    ASSERT_TRUE(QFile::link(outside, handOver()));
    closeVisualEditor(w, platform::Answer::Yes);
    EXPECT_EQ(testsupport::readFile(outside), "<p>notes</p>");
    EXPECT_TRUE(main->activeDocumentWindow()->sourceEditor->Text().contains("from the visual editor"));
}

// A private document's unsaved text stays private: each copy gets its
// document's permission bits, owner-only for an untitled one, as does the
// page display's page.
TEST_F(PreviewCopies, ACopyIsNoMoreReadableThanItsDocument)
{
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    };
    struct Document {
        const char* name;
        std::function<PreviewDocumentWindow*()> open;
        QString copy;
        mode_t mode;
    };
    const auto saved = [&](mode_t mode) {
        return [this, mode] {
            const QString path = testsupport::writeFile(site + "/page.htm", "<p>page</p>\r\n");
            EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            return openFile(path);
        };
    };
    const QList<Document> documents = {
        {"private page", saved(0600), handOver(), 0600},
        {"page the group may read", saved(0640), handOver(), 0640},
        {"page all may read", saved(0644), handOver(), 0644},
        {"untitled", [this] { return open(QStringLiteral("<p>untitled</p>")); }, handOver(), 0600},
    };
    for (const Document& d : documents) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(d.name) + ", " + w.name);
            PreviewDocumentWindow* form = d.open();
            w.write(form);
            EXPECT_EQ(modeOf(d.copy), d.mode);
            closeDocument(form);
        }
    }
    main->LoadPage(QStringLiteral("<html><body>a page of the program's</body></html>"));
    EXPECT_EQ(modeOf(handOver()), 0600u);
}

} // namespace
