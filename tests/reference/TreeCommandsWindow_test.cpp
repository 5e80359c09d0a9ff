// The reference tree's commands in the main window: a tree built from the
// program folder's data, a real document window, and the tree's events as its
// view sends them.
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/SettingsStore.h"
#include "platform/DesktopLauncher.h"
#include "platform/TreeModel.h"
#include "platform/TreeView.h"
#include "reference/CompletionPopup.h"
#include "reference/ReferenceTreeCommands.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>

#include <gtest/gtest.h>
#include <memory>

using platform::TreeNode;

namespace {

// Each test starts from cleared settings holding exactly one custom tag, "<!-- mine -->", which
// the custom-entry row expects. It then shows a main window and builds its reference tree with
// AddTags.
class TreeCommandsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared first so that a server language or tags stored by an earlier test cannot change
        // what AddTags builds.
        testsupport::clearSettings();
        // "Count" gives how many numbered custom entries follow; entry "0" is the only one.
        writeSetting(settings::PreferencesApp, settings::CustomTagsSection, QStringLiteral("Count"),
                    QStringLiteral("1"));
        writeSetting(settings::PreferencesApp, settings::CustomTagsSection, QStringLiteral("0"),
                    QStringLiteral("<!-- mine -->"));
        main = std::make_unique<MainWindow>();
        main->hasPreviewPane = false;
        main->resize(1000, 800);
        // Shown so the view lays out real rows, which the hit tests and visual rectangles below
        // need.
        main->show();
        main->AddTags();
        // Lets pending show and layout events run before any test reads the tree.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Clears any clock a test installed, so a fixed time does not carry over to the next test.
        reference::setClock({});
        main.reset();
        testsupport::clearSettings();
    }

    void openDocument()
    {
        // An ASSERT here returns only from this helper. The test then goes on with form left null.
        ASSERT_TRUE(main->openDocumentWindow());
        form = main->activeDocumentWindow();
        ASSERT_NE(form, nullptr);
    }

    platform::TreeView& tree() { return *main->TreeView1; }

    // A node by its path of texts from the top level; an entity node by its
    // reference alone.
    TreeNode node(std::initializer_list<QString> path)
    {
        // Walks from node 1, the first top-level node. For each text after the first it steps down
        // to the first child, then across siblings until the text matches. A text starting with
        // '&' also matches a node whose text is that reference followed by a space.
        TreeNode n = tree().Nodes()(1);
        bool first = true;
        for (const QString& text : path) {
            if (!first)
                n = n.Child();
            first = false;
            while (n && n.Text() != text && !(text.startsWith(u'&') && n.Text().startsWith(text + u' ')))
                n = n.Next();
            // Records a non-fatal failure and returns an empty node, so the calling test
            // continues.
            if (!n) {
                ADD_FAILURE() << "no node " << text.toStdString();
                return {};
            }
        }
        return n;
    }

    // The text with the caret marked "|", as the document holds it.
    QString marked() const { return QString(form->sourceEditor->Text()).insert(form->sourceEditor->SelStart(), u'|'); }
    // The selection is set after the text, since its offsets index into the new text.
    void put(const QString& text, qsizetype selStart, qsizetype selLength = 0)
    {
        form->sourceEditor->setText(text);
        form->sourceEditor->select(selStart, selLength);
    }

    // The signal carries no node, so selecting first is what decides which node the command acts
    // on.
    void doubleClick(TreeNode n)
    {
        n.setSelected(true);
        emit tree().DblClick();
    }

    // A right-click on `n` where the view shows it.
    void rightClick(TreeNode n, int button = 2)
    {
        // Scrolls the node into sight and aims at the centre of its row. The assertion checks that
        // HitTest maps that point back to the node before the MouseUp is sent. Button 2 is the
        // right button in MouseUp's numbering; the tests pass 1 as some other button.
        QTreeView* view = tree().view();
        const QModelIndex index = tree().model()->indexOf(n.Index());
        view->scrollTo(index);
        QApplication::processEvents();
        const QPoint at = view->visualRect(index).center();
        ASSERT_EQ(tree().HitTest(at.x(), at.y()).Index(), n.Index());
        emit tree().MouseUp(button, 0, at.x(), at.y());
    }

    QString storedLanguage() { return settings::read(settings::prefs::ServerLanguage); }

    std::unique_ptr<MainWindow> main;
    // Set by openDocument; tests that never open a document leave it null.
    DocumentWindow* form = nullptr;
};

TEST_F(TreeCommandsWindow, DoubleClickInsertsEachKindAtTheCaret)
{
    openDocument();
    const struct {
        const char* name;
        std::initializer_list<QString> path;
        QString expected;  // the document afterwards, "|" the caret
    } rows[] = {
        {"element pair, caret between", {"XHTML1 Transitional", "p"}, "ab<p>|</p>cd"},
        {"empty element", {"XHTML1 Transitional", "br      EMPTY"}, "ab<br />|cd"},
        {"entity reference", {"Character Sets", "Latin Characters", "&nbsp;"}, "ab&nbsp;|cd"},
        {"JScript method, caret in its parentheses", {"JScript 5.0 Language", "Methods", "charAt"},
         "abcharAt(|)cd"},
        {"JScript object", {"JScript 5.0 Language", "Objects", "Math"}, "abMath|cd"},
        {"VBScript function", {"VBScript 5.0 Language", "Functions", "Mid"}, "abMid(|)cd"},
        {"ASP member with parentheses", {"Active Server Pages", "Application", "Lock()"}, "abLock(|)cd"},
        {"ASP member without", {"Active Server Pages", "Application", "Application_OnStart"},
         "abApplication_OnStart|cd"},
        {"ASP object", {"Active Server Pages", "Session"}, "abSession|cd"},
        {"PHP function", {"Hypertext Preprocessor 4.0", "str_replace()"}, "abstr_replace(|)cd"},
        {"emoticon", {"Emoticons", "; o D"}, "ab; o D|cd"},
        {"custom entry", {"Custom List", "<!-- mine -->"}, "ab<!-- mine -->|cd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from "abcd" with the caret at 2 and a saved state. hasUnsavedChanges
        // then proves that the insertion counts as an edit.
        put(QStringLiteral("abcd"), 2);
        form->markSaved();
        doubleClick(node(row.path));
        EXPECT_EQ(marked(), row.expected);
        EXPECT_TRUE(form->hasUnsavedChanges());
    }
}

TEST_F(TreeCommandsWindow, ElementEnclosesTheSelection)
{
    openDocument();
    // Offset 4 with length 12 covers "hello\r\nworld": 5 + 2 + 5 characters.
    put(QStringLiteral("say hello\r\nworld now"), 4, 12);
    doubleClick(node({"XHTML1 Transitional", "p"}));
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("say <p>hello\r\nworld</p> now"));
    // One undo restores the whole text, so wrapping both tags is a single undo step.
    form->undoStep();
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("say hello\r\nworld now"));
}

TEST_F(TreeCommandsWindow, DoctypeNodeInsertsWithTheSlash)
{
    openDocument();
    put({}, 0);
    // The doctype is the first child of the XHTML1 node, as the assertion checks.
    const TreeNode doctype = node({"XHTML1 Transitional"}).Child();
    ASSERT_TRUE(doctype.Text().startsWith(QLatin1String("!DOCTYPE")));
    doubleClick(doctype);
    EXPECT_TRUE(form->sourceEditor->Text().startsWith(QLatin1String("<!DOCTYPE")));
    EXPECT_TRUE(form->sourceEditor->Text().endsWith(QLatin1String("\" />")));
    // The "EMPTY" marker is part of the node's text but not of what gets inserted.
    EXPECT_FALSE(form->sourceEditor->Text().contains(QLatin1String("EMPTY")));
}

TEST_F(TreeCommandsWindow, AttributeGoesBetweenItsQuotesWithTheEditorFocused)
{
    openDocument();
    form->activateWindow();
    // The caret sits after "<a ", inside the start tag.
    put(QStringLiteral("<a >x</a>"), 3);
    // Set beforehand so the check below shows that the command clears it.
    form->usingKeys = true;
    // Focus is moved to the tree, so the last check proves the command gives focus back to the
    // editor.
    tree().view()->setFocus();
    doubleClick(node({"XHTML1 Transitional", "a", "href="}));
    EXPECT_EQ(marked(), QStringLiteral("<a href=\"|\">x</a>"));
    EXPECT_FALSE(form->usingKeys);
    EXPECT_EQ(QApplication::focusWidget(), form->sourceEditor);
}

TEST_F(TreeCommandsWindow, DoubleClickOnSetsAndTopLevelInsertsNothing)
{
    openDocument();
    put(QStringLiteral("abcd"), 2);
    const TreeNode latin = node({"Character Sets", "Latin Characters"});
    doubleClick(latin);
    // A set node opens instead of inserting, while the top-level node stays closed.
    EXPECT_TRUE(latin.Expanded());
    const TreeNode emoticons = node({"Emoticons"});
    doubleClick(emoticons);
    EXPECT_FALSE(emoticons.Expanded());
    EXPECT_EQ(marked(), QStringLiteral("ab|cd"));
}

// Quick clicks on a branch's arrow, or below the last row, are no command: they
// used to insert whichever node was selected before, often one scrolled out
// of sight.
TEST_F(TreeCommandsWindow, DoubleClickBesideANodeInsertsNothing)
{
    openDocument();
    put(QStringLiteral("abcd"), 2);
    QTreeView* view = tree().view();
    // Tall enough for free space below the last row.
    view->setMinimumHeight(600);
    QApplication::processEvents();
    // Sends a synthetic event to the viewport, as the real view receives it. A release carries no
    // held buttons.
    auto click = [&](QEvent::Type type, QPointF at) {
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    };
    // The press, release, double-click and release sequence that Qt delivers for a double click.
    auto doubleClickAt = [&](QPointF at) {
        click(QEvent::MouseButtonPress, at);
        click(QEvent::MouseButtonRelease, at);
        click(QEvent::MouseButtonDblClick, at);
        click(QEvent::MouseButtonRelease, at);
    };
    auto rowOf = [&](TreeNode n) {
        const QModelIndex index = tree().model()->indexOf(n.Index());
        view->scrollTo(index);
        QApplication::processEvents();
        return view->visualRect(index);
    };
    TreeNode(node({"Emoticons"})).setExpanded(true);
    const TreeNode smile = node({"Emoticons", "; o D"});
    const QRect smileRow = rowOf(smile);
    // Selects the smile node with a real click, so the later checks rely on the view's own
    // selection.
    click(QEvent::MouseButtonPress, smileRow.center());
    click(QEvent::MouseButtonRelease, smileRow.center());
    // Closed again, the branch hides the selected node.
    TreeNode(node({"Emoticons"})).setExpanded(false);
    ASSERT_EQ(tree().SelectedItem().Index(), smile.Index());

    const QRect dateRow = rowOf(node({"Date/Time"}));
    // Half an indentation left of the row: the branch arrow of Date/Time.
    doubleClickAt(QPointF(dateRow.left() - view->indentation() / 2.0, dateRow.center().y()));
    EXPECT_EQ(marked(), QStringLiteral("ab|cd"));

    // Two pixels above the viewport's bottom; the assertion proves no row lies there.
    const QPoint belowTheRows(5, view->viewport()->height() - 2);
    ASSERT_FALSE(view->indexAt(belowTheRows).isValid());
    doubleClickAt(belowTheRows);
    EXPECT_EQ(marked(), QStringLiteral("ab|cd"));

    // On the row itself the node is still the command, left of its text too.
    TreeNode(node({"Emoticons"})).setExpanded(true);
    doubleClickAt(rowOf(smile).center());
    EXPECT_EQ(marked(), QStringLiteral("ab; o D|cd"));
    // x = 2 is left of the row's text. The second insertion follows the first because the caret
    // was left after it.
    doubleClickAt(QPointF(2, rowOf(smile).center().y()));
    EXPECT_EQ(marked(), QStringLiteral("ab; o D; o D|cd"));
}

TEST_F(TreeCommandsWindow, DoubleClickWithoutADocumentDoesNothing)
{
    // No document is open in this test.
    ASSERT_EQ(main->openDocumentCount(), 0);
    const TreeNode p = node({"XHTML1 Transitional", "p"});
    doubleClick(p);
    // An element node neither opens nor opens a document.
    EXPECT_FALSE(p.Expanded());
    EXPECT_EQ(main->activeDocumentWindow(), nullptr);
}

TEST_F(TreeCommandsWindow, OpeningDateTimeFillsTheStampsFromTheClock)
{
    const QDateTime fixed(QDate(2024, 3, 4), QTime(13, 5, 9));
    reference::setClock([&] { return fixed; });
    const TreeNode stamps = node({"Date/Time"});
    stamps.Child().setExpanded(true);   // another node's opening changes nothing
    // Date/Time's first child keeps the text it had when the tree was built.
    EXPECT_EQ(stamps.Child().Text(), QStringLiteral("1"));

    TreeNode(stamps).setExpanded(true);
    // The expected texts come from the same function with the default locale, so the test holds
    // under any locale format.
    const QStringList expected = reference::dateTimeStamps(fixed, QLocale());
    QStringList texts;
    for (TreeNode c = stamps.Child(); c; c = c.Next())
        texts << c.Text();
    EXPECT_EQ(texts, expected);

    // Each opening reads the clock again.
    const QDateTime later = fixed.addSecs(3600);
    reference::setClock([&] { return later; });
    TreeNode(stamps).setExpanded(false);
    TreeNode(stamps).setExpanded(true);
    // Nodes are read by flat index after Date/Time. The eighth stamp is the 24-hour form, "14:05".
    EXPECT_EQ(tree().Nodes()(stamps.Index() + 7).Text(), QStringLiteral("14:05"));

    openDocument();
    put({}, 0);
    // The seventh stamp is the 12-hour form of the same time, "02:05 PM".
    doubleClick(tree().Nodes()(stamps.Index() + 6));
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("02:05 PM"));
}

TEST_F(TreeCommandsWindow, MovingOverTheTreeShowsItsHint)
{
    // Panel 4 is cleared first, so the hint's text there proves the move set it.
    main->mainStatusBar->setPanelText(4, {});
    emit tree().MouseMove(0, 0, 3, 3);
    EXPECT_EQ(main->mainStatusBar->panelText(4), QStringLiteral("Allows access to XHTML language and other references."));
}

TEST_F(TreeCommandsWindow, RightClickChoosesTheServerLanguageAndStoresIt)
{
    const TreeNode asp = node({"Active Server Pages"});
    const TreeNode php = node({"Hypertext Preprocessor 4.0"});
    const TreeNode latin = node({"Character Sets", "Latin Characters"});
    // Opened and counted, so a rebuild would show as a changed count or a closed node.
    TreeNode(latin).setExpanded(true);
    const int count = tree().Nodes().Count();
    // With cleared settings ASP is the marked server language.
    ASSERT_TRUE(asp.Bold());

    rightClick(php);
    EXPECT_TRUE(php.Bold());
    EXPECT_FALSE(asp.Bold());
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("PHP"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("PHP"));
    // Marks only: the tree is not rebuilt.
    EXPECT_EQ(tree().Nodes().Count(), count);
    EXPECT_TRUE(latin.Expanded());

    // The next build (a restart) keeps the choice.
    main->AddTags();
    EXPECT_TRUE(node({"Hypertext Preprocessor 4.0"}).Bold());
    EXPECT_FALSE(node({"Active Server Pages"}).Bold());

    rightClick(node({"Active Server Pages"}));
    EXPECT_TRUE(node({"Active Server Pages"}).Bold());
    EXPECT_FALSE(node({"Hypertext Preprocessor 4.0"}).Bold());
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("ASP"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("ASP"));
}

TEST_F(TreeCommandsWindow, RightClickMakesADocumentTypeCurrentUntilTheNextBuild)
{
    const TreeNode xhtml = node({"XHTML1 Transitional"});
    const TreeNode smil = node({"SMIL 1.0"});
    ASSERT_EQ(CompletionPopup::currentDocType(tree()), xhtml.Index());

    rightClick(smil);
    EXPECT_TRUE(smil.Bold());
    EXPECT_FALSE(xhtml.Bold());
    EXPECT_FALSE(node({"OpenEBook Documents 1.0"}).Bold());
    EXPECT_TRUE(node({"Active Server Pages"}).Bold());
    EXPECT_EQ(CompletionPopup::currentDocType(tree()), smil.Index());
    // read gives "ASP" although no Language key is stored, so ASP is the value read when the key
    // is absent. A document type choice is therefore kept only in the tree.
    EXPECT_EQ(storedLanguage(), QStringLiteral("ASP"));
    EXPECT_FALSE(platform::SettingsStore::hasKey(settings::PreferencesApp, settings::ServerSection,
                                                 QStringLiteral("Language")));

    main->AddTags();
    // After a rebuild the current document type is node 1 again, XHTML1.
    EXPECT_EQ(CompletionPopup::currentDocType(tree()), 1);
    EXPECT_TRUE(node({"XHTML1 Transitional"}).Bold());
}

TEST_F(TreeCommandsWindow, RightClickActsOnTheNodeUnderThePointer)
{
    const TreeNode php = node({"Hypertext Preprocessor 4.0"});
    const TreeNode smil = node({"SMIL 1.0"});
    // The selection lies on the PHP root; the pointer on SMIL.
    TreeNode(php).setSelected(true);
    rightClick(smil);
    EXPECT_TRUE(smil.Bold());
    EXPECT_FALSE(php.Bold());
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("ASP"));

    // Other buttons and plain nodes change nothing.
    rightClick(php, 1);
    EXPECT_FALSE(php.Bold());
    // A set node and an element node are not choices, so the marks stay as they were.
    rightClick(node({"Character Sets"}));
    rightClick(node({"XHTML1 Transitional", "p"}));
    EXPECT_TRUE(smil.Bold());
    EXPECT_FALSE(node({"XHTML1 Transitional"}).Bold());
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("ASP"));

    // Below the last row there is no node.
    emit tree().MouseUp(2, 0, 5, tree().view()->viewport()->height() + 50);
    EXPECT_TRUE(smil.Bold());
}

TEST_F(TreeCommandsWindow, RightClickOnAPhpFunctionShowsItsManualPage)
{
    // Records the launch instead of opening a browser.
    platform::RecordingLauncher shell;
    TreeNode(node({"Hypertext Preprocessor 4.0"})).setExpanded(true);
    rightClick(node({"Hypertext Preprocessor 4.0", "array_count_values()"}));
    ASSERT_EQ(shell.calls.size(), 1);
    // The page name comes from the function's text: parentheses dropped and underscores turned
    // into hyphens.
    EXPECT_EQ(shell.calls[0].arguments,
              QStringList{QStringLiteral("https://www.php.net/manual/function.array-count-values.php")});
    // The function's right-click leaves the server language untouched.
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("ASP"));
}

TEST_F(TreeCommandsWindow, MouseOnTheViewReachesTheCommands)
{
    openDocument();
    put({}, 0);
    QTreeView* view = tree().view();
    // Builds a real mouse event at the centre of the node's row and sends it to the viewport, so
    // it goes through the view's own handling rather than an emitted signal.
    auto send = [&](QEvent::Type type, Qt::MouseButton button, TreeNode n) {
        const QModelIndex index = tree().model()->indexOf(n.Index());
        view->scrollTo(index);
        QApplication::processEvents();
        const QPointF at = view->visualRect(index).center();
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    };
    const TreeNode hr = node({"XHTML1 Transitional", "hr      EMPTY"});
    send(QEvent::MouseButtonPress, Qt::LeftButton, hr);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, hr);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, hr);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, hr);
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("<hr />"));

    const TreeNode php = node({"Hypertext Preprocessor 4.0"});
    send(QEvent::MouseButtonPress, Qt::RightButton, php);
    send(QEvent::MouseButtonRelease, Qt::RightButton, php);
    EXPECT_TRUE(php.Bold());
    EXPECT_EQ(main->typing.serverLanguage, QStringLiteral("PHP"));
}

} // namespace
