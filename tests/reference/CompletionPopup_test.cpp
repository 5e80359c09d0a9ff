// The completion popup in a real document window: lists read from a reference
// tree built from DTD files, their caches, the popup's states, the accepted
// entries and the left click in the editor.
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "reference/CompletionPopup.h"
#include "reference/DtdTree.h"
#include "reference/ReferenceTree.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ListItems.h"

#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>
#include <memory>

using platform::TreeRelationship;

namespace {

// Builds the path of a fixture under the "dtd/" folder of the test data.
QString fixture(const char* name) { return testsupport::dataPath(QStringLiteral("dtd/") + QLatin1String(name)); }

// Each test gets a shown main window with one open editor window and an empty reference tree.
// Tests fill that tree with document types and character sets, then bold one top node to make it
// current.
class CompletionPopupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window works in a new temporary folder.
        main = testsupport::showMainWindow(false, testsupport::makeTempFolder());
        // A fatal failure in SetUp skips the test body, so the cast and the tree below only run
        // after a successful open.
        ASSERT_TRUE(main->openDocumentWindow());
        // qobject_cast gives nullptr when the active window is not an EditorWindow; the next line
        // stops the test in that case.
        form = qobject_cast<EditorWindow*>(main->activeDocumentWindow());
        ASSERT_NE(form, nullptr);
        // The tree starts empty and has the main window as its Qt parent, so it goes away with the
        // main window.
        main->TreeView1 = new platform::TreeView(main.get());
    }
    void TearDown() override
    {
        // The window goes first; clearing the settings then drops the PopupTag value that
        // LeftClickInTheEditor writes, so no later test sees it.
        main.reset();
        testsupport::clearSettings();
    }

    // Valid only between SetUp and TearDown, while main exists.
    platform::TreeView& tree() { return *main->TreeView1; }

    // Two small document types (the first current) and the entity sets.
    void tinyTree()
    {
        reference::AddDtD(tree(), fixture("popup.dtd"), QStringLiteral("Popup 1.0"));
        reference::AddDtD(tree(), fixture("popup-other.dtd"), QStringLiteral("Other 1.0"));
        addCharacterSets();
        // Node 1 is "Popup 1.0", the first node added, which makes it the current document type.
        tree().Nodes()(1).setBold(true);
    }
    // Adds "Character Sets" with the "Latin Characters" entity set under it, plus a top-level
    // "Custom List". Returns the index of "Character Sets" so a test can bold it.
    int addCharacterSets()
    {
        // Parent 0 adds a top-level node; its index becomes the parent for AddEnt.
        const int sets = tree().Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("Character Sets")).Index();
        reference::AddEnt(tree(), fixture("set.ent"), sets, QStringLiteral("Latin Characters"));
        tree().Nodes().Add(0, TreeRelationship::Last, {}, QStringLiteral("Custom List"));
        return sets;
    }
    // Walks the top-level nodes through Next() and gives 0 when none has that text.
    int topNamed(const QString& text)
    {
        for (platform::TreeNode n = tree().Nodes()(1); n; n = n.Next())
            if (n.Text() == text)
                return n.Index();
        return 0;
    }
    // Every other top node loses its bold, so the named type alone is current as long as names are
    // distinct.
    void makeCurrent(const QString& docType)
    {
        for (platform::TreeNode n = tree().Nodes()(1); n; n = n.Next())
            n.setBold(n.Text() == docType);
    }

    // The text with the caret where "|" stands.
    void put(const QString& marked)
    {
        // The marker's offset is also the caret's offset once the marker is removed: "<p |" gives
        // the text "<p " with the caret at 3.
        const qsizetype at = marked.indexOf(u'|');
        form->sourceEditor->setText(QString(marked).remove(at, 1));
        form->sourceEditor->setSelStart(at);
    }
    // tagStart is the offset just after the "<" of the tag being typed: in "x <br |/>" the "<"
    // sits at 2, so tagStart is 3.
    void show(qsizetype tagStart) { main->showAttributeList(tagStart); }
    // Text and caret, the caret marked "|".
    QString marked() const
    {
        // The inverse of put(): it writes "|" back at the caret, so results compare as one marked
        // string.
        return QString(form->sourceEditor->Text()).insert(form->sourceEditor->SelStart(), u'|');
    }
    void choose(QListWidget* list, const QString& entry)
    {
        // Exact matching, so "/p" never matches "p".
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        // A fatal failure here only returns from this helper; the calling test goes on, but the
        // failure is recorded.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        // The double-click handlers accept the current item, so this picks what they insert.
        list->setCurrentItem(found.first());
    }

    // isHidden reads a widget's own hide flag, not its parents' visibility, so a list can read as
    // shown while the popup is hidden.
    bool popupShown() const { return !form->completionPopup->isHidden(); }
    bool tagsShown() const { return !form->tagsList->isHidden(); }
    bool attributesShown() const { return !form->attributesList->isHidden(); }
    // The key kept with a list: the document type for the tag list, and attributeListKey(type,
    // element) for the attribute list.
    QString tag(const QListWidget* list) const { return CompletionPopup::listTag(list); }

    std::unique_ptr<MainWindow> main;
    // Points into a window owned by main, so it is not valid after main.reset().
    EditorWindow* form = nullptr;
};

// The comment entry, the DOCTYPE of popup.dtd, the elements, then end tags for div, p and pre
// only; br and hr get none.
const QStringList TinyTagList = {"!--",
                                 "!DOCTYPE PUBLIC \"-//Lorvane//DTD Popup 1.0//EN\"",
                                 "br", "div", "hr", "p", "pre",
                                 "/div", "/p", "/pre"};

} // namespace

TEST_F(CompletionPopupWindow, TagListAfterALessThan)
{
    tinyTree();
    // The "<" stands at offset 8, so the tag starts at 9.
    put("<p>x</p><|");
    show(9);
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(tagsShown());
    EXPECT_FALSE(attributesShown());
    EXPECT_EQ(testsupport::listItems(form->tagsList), TinyTagList);
    // No entry is preselected when nothing has been typed after "<".
    EXPECT_EQ(form->tagsList->currentRow(), -1);
    EXPECT_EQ(tag(form->tagsList), "Popup 1.0");
    // the popup never takes the focus from the editor
    EXPECT_NE(QApplication::focusWidget(), form->tagsList);
    EXPECT_NE(QApplication::focusWidget(), form->attributesList);

    // Shown again: the list is read from its cache, not the tree.
    form->tagsList->addItem(QStringLiteral("cached"));
    // Hiding first proves that the next show() makes the popup visible again while the key "Popup
    // 1.0" still matches, so the list is kept.
    form->completionPopup->hide();
    show(9);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(testsupport::listItems(form->tagsList).last(), "cached");

    // Another current document type rebuilds it.
    makeCurrent(QStringLiteral("Other 1.0"));
    show(9);
    // The list is read from popup-other.dtd: there is no DOCTYPE entry, and the "cached" item is
    // gone.
    EXPECT_EQ(testsupport::listItems(form->tagsList), (QStringList{"!--", "p", "/p"}));
    EXPECT_EQ(tag(form->tagsList), "Other 1.0");
}

TEST_F(CompletionPopupWindow, TagListWithoutElements)
{
    // A current document type whose file gave no elements: the comment alone.
    reference::AddDtD(tree(), fixture("missing.dtd"), QStringLiteral("Missing 1.0"));
    addCharacterSets();
    // "Missing 1.0" is node 1, since it was added first.
    tree().Nodes()(1).setBold(true);
    put("<|");
    show(1);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(testsupport::listItems(form->tagsList), QStringList{"!--"});
    // and no attribute list to find
    put("<p |");
    show(1);
    // The element "p" is not found in an empty type, so no attributes are listed and the attribute
    // list stays hidden.
    EXPECT_EQ(form->attributesList->count(), 0);
    EXPECT_FALSE(attributesShown());
}

TEST_F(CompletionPopupWindow, NoDocumentTypeEnabledOffersTheCharacterSets)
{
    const int sets = addCharacterSets();
    // The character sets node is the only bold one, so it acts as the current type.
    tree().Nodes()(sets).setBold(true);
    put("<|");
    show(1);
    // Each entity set under the bold node is offered as a name with an end tag.
    EXPECT_EQ(testsupport::listItems(form->tagsList), (QStringList{"!--", "Latin Characters", "/Latin Characters"}));
}

TEST_F(CompletionPopupWindow, NothingBoldNothingShown)
{
    // A tree without a current document type leaves the popup alone.
    addCharacterSets();
    put("<|");
    show(1);
    // Without a bold node neither the tag list nor the attribute list appears.
    EXPECT_FALSE(popupShown());
    put("<p |");
    show(1);
    EXPECT_FALSE(popupShown());
}

TEST_F(CompletionPopupWindow, AttributeListOfTheElementTyped)
{
    tinyTree();
    struct Case {
        const char* marked;
        qsizetype tagStart;
        bool shown;
        QStringList attributes;
    };
    const Case cases[] = {
        {"<p |", 1, true, {"id=", "class="}},
        {"x <br |/>", 3, true, {"clear="}},   // found with its EMPTY marker
        {"<div align=\"\" |>", 1, true, {"align="}},
        {"<d |", 1, false, {}},                // a name that only begins one
        {"<zz |", 1, false, {}},               // unknown
        {"<P |", 1, false, {}},                // names compare in exact case
        {"<di|v>", 1, false, {}},              // inside the name
        {"<p class=\"|\">", 1, false, {}},     // inside a value
    };
    for (const Case& c : cases) {
        // hideAttributeList empties the attribute list and its key, so no case inherits the
        // previous case's list through the cache.
        main->hideAttributeList();
        put(QString::fromUtf8(c.marked));
        show(c.tagStart);
        EXPECT_EQ(popupShown(), c.shown) << c.marked;
        EXPECT_EQ(attributesShown(), c.shown) << c.marked;
        // A caret after an element name never brings up the tag list.
        EXPECT_FALSE(tagsShown()) << c.marked;
        EXPECT_EQ(testsupport::listItems(form->attributesList), c.attributes) << c.marked;
    }
}

TEST_F(CompletionPopupWindow, AttributeListCacheAndStates)
{
    tinyTree();
    // Starting with the tag list shown proves that the attribute list takes its place.
    put("<|");
    show(1);
    ASSERT_TRUE(tagsShown());

    put("<p |");
    show(1);
    EXPECT_TRUE(attributesShown());
    EXPECT_FALSE(tagsShown());
    const QString pKey = tag(form->attributesList);
    EXPECT_EQ(pKey, CompletionPopup::attributeListKey("Popup 1.0", "p"));

    // The same element again: its list is not read anew.
    form->attributesList->addItem(QStringLiteral("cached="));
    // The caret and current type are unchanged, the key matches, and the added entry survives.
    show(1);
    EXPECT_TRUE(testsupport::listItems(form->attributesList).contains("cached="));

    // An element without attributes empties the list but neither shows nor
    // hides the popup.
    put("<pre |");
    show(1);
    // "pre" has no attributes: the list is emptied under its own key, and the popup keeps the
    // state it had.
    EXPECT_EQ(form->attributesList->count(), 0);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(tag(form->attributesList), CompletionPopup::attributeListKey("Popup 1.0", "pre"));

    // hideAttributeList empties the attribute list and its key; the tag list stays.
    main->hideAttributeList();
    // Hiding clears every visible flag, including the tag list's own.
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(tagsShown());
    EXPECT_FALSE(attributesShown());
    EXPECT_EQ(form->attributesList->count(), 0);
    EXPECT_EQ(tag(form->attributesList), "");
    EXPECT_EQ(testsupport::listItems(form->tagsList), TinyTagList);
    EXPECT_EQ(tag(form->tagsList), "Popup 1.0");
}

TEST_F(CompletionPopupWindow, SameElementUnderAnotherDocumentType)
{
    // Keyed by the element alone, the list would keep the first type's
    // attributes for the second type's p.
    tinyTree();
    put("<p |");
    show(1);
    EXPECT_EQ(testsupport::listItems(form->attributesList), (QStringList{"id=", "class="}));
    makeCurrent(QStringLiteral("Other 1.0"));
    // Same caret, new current type: the key becomes attributeListKey("Other 1.0", "p"), so the
    // list is read again.
    show(1);
    EXPECT_EQ(testsupport::listItems(form->attributesList), QStringList{"lang="});
    EXPECT_TRUE(attributesShown());
}

TEST_F(CompletionPopupWindow, EntityListKeyIsNotAnElementsKey)
{
    tinyTree();
    // the entity list as the key-up logic leaves it
    form->attributesList->addItem(QStringLiteral("&amp;    &"));
    // The key matches no element key, so the next show() must replace the entity entries.
    CompletionPopup::setListTag(form->attributesList, QStringLiteral("Character Sets"));
    put("<p |");
    show(1);
    EXPECT_EQ(testsupport::listItems(form->attributesList), (QStringList{"id=", "class="}));
}

TEST_F(CompletionPopupWindow, AcceptingTagListEntries)
{
    tinyTree();
    struct Case {
        const char* what;
        const char* before;
        qsizetype tagStart;
        const char* strAtt;
        const char* entry;
        const char* after;
    };
    // "<p>a</p|" with tagStart 5 gives the partial word "/p". Accepting "/p" replaces it and
    // closes the tag with ">", while an element entry gets a blank for its attributes.
    const Case cases[] = {
        {"element right after <", "x <|", 3, "", "div", "x <div |"},
        {"element over its first letter", "<d|", 1, "d", "div", "<div |"},
        {"EMPTY element", "<b|", 1, "b", "br", "<br |"},
        {"end tag over </ and a letter", "<p>a</p|", 5, "/p", "/p", "<p>a</p>|"},
        {"end tag right after <", "<div>a<|", 7, "", "/div", "<div>a</div>|"},
        {"comment", "x <|", 3, "", "!--", "x <!--  |  -->"},
    };
    for (const Case& c : cases) {
        main->hideAttributeList();
        put(QString::fromUtf8(c.before));
        show(c.tagStart);
        // the caller's partial word, as the key-up logic keeps it
        form->strAtt = main->attributeWordAt(c.tagStart);
        EXPECT_EQ(form->strAtt, QString::fromUtf8(c.strAtt)) << c.what;
        // Puts the popup in the tag-list state the key-up logic would leave, whatever show() did.
        form->completionPopup->show();
        form->tagsList->show();
        form->attributesList->hide();
        choose(form->tagsList, QString::fromUtf8(c.entry));
        // Clearing the saved state first means the check below reflects only the insertion.
        form->markSaved();
        form->onTagsListDoubleClicked();
        EXPECT_EQ(marked(), QString::fromUtf8(c.after)) << c.what;
        EXPECT_FALSE(popupShown()) << c.what;
        // through the insertion service: an unsaved change with its undo step
        EXPECT_TRUE(form->hasUnsavedChanges()) << c.what;
        // A single undo step restores the text from before the insertion, so the insertion counts
        // as one step.
        form->undoStep();
        EXPECT_EQ(form->sourceEditor->Text(), QString(QString::fromUtf8(c.before)).remove(u'|')) << c.what;
    }
}

TEST_F(CompletionPopupWindow, AcceptingAttributes)
{
    tinyTree();
    struct Case {
        const char* what;
        const char* before;
        const char* entry;
        const char* after;
    };
    const Case cases[] = {
        {"after a blank, at the end", "<p |", "class=", "<p class=\"|\""},
        {"before >", "<p |>", "id=", "<p id=\"|\">"},
        {"over its first letters", "<p cl|>", "class=", "<p class=\"|\">"},
        {"after a value", "<p id=\"a\"|>", "class=", "<p id=\"a\" class=\"|\">"},
        {"before another attribute", "<p | id=\"a\">", "class=", "<p class=\"|\" id=\"a\">"},
        {"before text of the tag", "<p |x>", "class=", "<p class=\"|\" x>"},
    };
    for (const Case& c : cases) {
        main->hideAttributeList();
        put(QString::fromUtf8(c.before));
        // Read before show(), unlike the tag cases; the word from tagStart 1 to the caret.
        form->strAtt = main->attributeWordAt(1);
        show(1);
        ASSERT_TRUE(attributesShown()) << c.what;
        choose(form->attributesList, QString::fromUtf8(c.entry));
        form->markSaved();
        // Set so the check below can see the handler clear it.
        form->usingKeys = true;
        form->onAttributesListDoubleClicked();
        EXPECT_EQ(marked(), QString::fromUtf8(c.after)) << c.what;
        EXPECT_FALSE(popupShown()) << c.what;
        EXPECT_FALSE(form->usingKeys) << c.what;
        // written straight into the editor, yet a change all the same
        EXPECT_TRUE(form->hasUnsavedChanges()) << c.what;
    }
}

TEST_F(CompletionPopupWindow, AttributeFromTheTreeAfterAnElementFromTheList)
{
    tinyTree();
    put("<|");
    show(1);
    choose(form->tagsList, QStringLiteral("div"));
    form->onTagsListDoubleClicked();
    // Accepting an element leaves the caret after a blank, ready for an attribute.
    ASSERT_EQ(marked(), "<div |");
    // The tag list keeps its own flag while the popup is hidden; the
    // attribute still lands as an attribute, the caret between its quotes.
    main->insertAttribute(QStringLiteral("align=\"\""));
    // The attribute's quotes come from the given text; the caret lands inside them.
    EXPECT_EQ(marked(), "<div align=\"|\"");
}

TEST_F(CompletionPopupWindow, LeftClickInTheEditor)
{
    using CaretContext::Kind;
    tinyTree();
    struct Case {
        const char* what;
        const char* popupTag;
        const char* marked;
        qsizetype selLength;
        CaretContext::Kind kind;
        qsizetype start;
        const char* strAtt;
        bool shown;
        int currentRow;
    };
    const Case cases[] = {
        {"inside a tag, a partial name", "1", "x <p cl|>", 0, Kind::Tag, 3, "cl", true, 1},
        {"inside a tag, no partial name", "1", "<p |>", 0, Kind::Tag, 1, "", true, -1},
        {"a partial name no entry begins with", "1", "<p zz|>", 0, Kind::Tag, 1, "zz", true, -1},
        {"popup turned off", "0", "<p cl|>", 0, Kind::Tag, 1, "cl", false, -1},
        {"outside a tag", "1", "<p>te|xt</p>", 0, Kind::Text, -1, "", false, -1},
        {"a drag selection", "1", "<p |class>", 2, Kind::Tag, 1, "", false, -1},
    };
    for (const Case& c : cases) {
        // Resets the popup and the partial word, so each case starts clean.
        main->hideAttributeList();
        form->strAtt.clear();
        // Written before the click, which reads it to decide whether the popup may show.
        settings::write(settings::prefs::PopupTag, QString::fromUtf8(c.popupTag));
        put(QString::fromUtf8(c.marked));
        // Set after put(), which only places the caret.
        form->sourceEditor->setSelLength(c.selLength);
        form->onEditorMouseUp(Qt::LeftButton);
        // A left click always records the caret's context; ASSERT ends the whole test if it does
        // not.
        ASSERT_TRUE(form->caretContext) << c.what;
        EXPECT_EQ(form->caretContext->kind, c.kind) << c.what;
        EXPECT_EQ(form->caretContext->start, c.start) << c.what;
        EXPECT_EQ(form->strAtt, QString::fromUtf8(c.strAtt)) << c.what;
        EXPECT_EQ(popupShown(), c.shown) << c.what;
        EXPECT_EQ(form->attributesList->currentRow(), c.currentRow) << c.what;
    }

    // Other buttons, and script documents, change nothing.
    settings::write(settings::prefs::PopupTag, QStringLiteral("1"));
    main->hideAttributeList();
    // Cleared so that a nullopt afterwards proves the right click set nothing.
    form->caretContext.reset();
    put("<p |>");
    form->onEditorMouseUp(Qt::RightButton);
    EXPECT_EQ(form->caretContext, std::nullopt);
    // A stylesheet caption makes this a script document for the click handler.
    form->setCaption(QStringLiteral("site/style.css"));
    form->onEditorMouseUp(Qt::LeftButton);
    EXPECT_EQ(form->caretContext, std::nullopt);
    EXPECT_FALSE(popupShown());
}

TEST_F(CompletionPopupWindow, RealXhtmlTransitional)
{
    reference::ReferenceSettings defaults;
    QString language = QStringLiteral("ASP");
    // The full reference tree is built from the program folder with default settings. No node is
    // bolded by the test, so the build itself marks the first type current.
    reference::buildReferenceTree(tree(), defaults, testsupport::programFolder(), language);
    ASSERT_EQ(tree().Nodes()(1).Text(), "XHTML1 Transitional");

    put("<|");
    show(1);
    const QStringList tags = testsupport::listItems(form->tagsList);
    // The exact count pins the whole element set of the real DTD.
    EXPECT_EQ(tags.size(), 168);
    EXPECT_EQ(tags.first(), "!--");
    EXPECT_TRUE(tags[1].startsWith("!DOCTYPE"));
    EXPECT_TRUE(tags.contains("img"));
    EXPECT_TRUE(tags.contains("/table"));
    // br is EMPTY, so it gets no end tag.
    EXPECT_FALSE(tags.contains("/br"));
    EXPECT_EQ(tag(form->tagsList), "XHTML1 Transitional");

    struct Case {
        const char* marked;
        QStringList mustHave;
        QStringList mustLack;
    };
    const Case cases[] = {
        {"<img |", {"src=", "alt=", "width=", "id="}, {"href="}},
        {"<a |", {"href=", "target=", "name="}, {"src="}},
        {"<br |/>", {"clear=", "class="}, {"href="}},
        {"<table |>", {"border=", "cellpadding=", "summary="}, {"src="}},
    };
    for (const Case& c : cases) {
        // The same caret offset is kept, so each element's key differs and its list is read anew.
        put(QString::fromUtf8(c.marked));
        show(1);
        EXPECT_TRUE(attributesShown()) << c.marked;
        const QStringList attributes = testsupport::listItems(form->attributesList);
        for (const QString& a : c.mustHave)
            EXPECT_TRUE(attributes.contains(a)) << c.marked << " " << a.toStdString();
        for (const QString& a : c.mustLack)
            EXPECT_FALSE(attributes.contains(a)) << c.marked << " " << a.toStdString();
    }

    // From the list to the text: "<", an element, an attribute.
    put("<|");
    show(1);
    choose(form->tagsList, QStringLiteral("img"));
    form->onTagsListDoubleClicked();
    // After "img" is accepted the text is "<img |", so the partial word is empty and the caret is
    // after the blank.
    form->strAtt = main->attributeWordAt(1);
    show(1);
    choose(form->attributesList, QStringLiteral("src="));
    // The whole path goes through the list handlers: "<", "img", then "src=" with the caret inside
    // its quotes.
    form->onAttributesListDoubleClicked();
    EXPECT_EQ(marked(), "<img src=\"|\"");
}
