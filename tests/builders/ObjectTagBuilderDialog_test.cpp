/*
 * Tests the ActiveX object tag builder, a modeless window listing the controls found in a
 * registry, and its options dialog, which shapes the generated tag. The Builder fixture points
 * WINEPREFIX at a fixture registry or an empty folder, reloads the stored options and opens an
 * empty document. Its destructor unloads the builder, flushes deferred deletes and restores the
 * environment, so each case starts clean. Copying by menu or double click inserts the tag between
 * a begin and an end comment into the active document, and every way of finishing re-enables the
 * main window. Option changes preview live; OK stores them, Cancel restores them, and the close
 * box keeps them only for the run.
 */
#include "builders/ObjectTagBuilderDialog.h"
#include "builders/ObjectTagOptionsDialog.h"
#include "platform/PopupMenu.h"
#include "platform/SettingsStore.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The tag text inserted by a copy sits between these two comments, exactly as written here.
const QString kBegin = QStringLiteral("<!-- Begin Object Tag -->\r\n");
const QString kEnd = QStringLiteral("<!--End Object Tag -->");

// A main window with one empty document, the registry of the fixture prefix
// (or of an empty one) and the options as stored (nothing stored).
struct Builder : dialogtest::Session {
    // Saved before the constructor changes it, so that the destructor can put it back.
    QByteArray savedPrefix = qgetenv("WINEPREFIX");

    explicit Builder(bool withControls = true)
    {
        // The fixture prefix holds four registered controls, and a fresh temp folder holds none.
        qputenv("WINEPREFIX", (withControls ? testsupport::dataPath(QStringLiteral("registry/prefix"))
                                            : testsupport::makeTempFolder())
                                  .toLocal8Bit());
        // The options are static state shared across cases, so each Builder reloads them from the
        // store.
        ObjectTagOptionsDialog::Options() = ObjectTagOptions::load();
        document(QString());
    }
    ~Builder()
    {
        // A builder left open by a test is unloaded here, and sending the deferred deletes makes
        // the window go away before the next case.
        if (ObjectTagBuilderDialog* b = ObjectTagBuilderDialog::loaded())
            b->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the popup answer installed by rightClickChoose.
        platform::setPopupHook({});
        qputenv("WINEPREFIX", savedPrefix);
    }

    ObjectTagBuilderDialog& open()
    {
        // The builder is modeless, so trigger returns with the window still loaded.
        toolsItem(QStringLiteral("&Object Tags..."))->trigger();
        ObjectTagBuilderDialog* b = ObjectTagBuilderDialog::loaded();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    static QStringList items(const ObjectTagBuilderDialog& b)
    {
        QStringList names;
        for (int i = 0; i < b.controlsList->count(); ++i)
            names << b.controlsList->item(i)->text();
        return names;
    }
    static void select(ObjectTagBuilderDialog& b, const QString& name)
    {
        // The name must be one of the listed items.
        b.controlsList->findItems(name, Qt::MatchExactly).first()->setSelected(true);
    }
    // The right-click menu, answered with its item `index`.
    static void rightClickChoose(ObjectTagBuilderDialog& b, int index)
    {
        // The hook answers the popup with contextMenuActions[index], and the press with button 2
        // is what opens it.
        platform::setPopupHook([&b, index](QMenu&) { return b.contextMenuActions[index]; });
        b.onControlsListMouseDown(2);
    }
};

// The expected tag for record 0: tab-indented attributes on CR LF lines, with a width of 80 and a
// height of 30 taken from the stored defaults.
const QString kZetaTag = QStringLiteral(
    "<OBJECT\r\n\tID=\"Zeta Grid (user)\"\r\n\tCLASSID=\"CLSID:0000AAAA-0000-0000-0000-000000000001\"\r\n"
    "\tWIDTH=80\r\n\tHEIGHT=30 >\r\n</OBJECT>\r\n");

} // namespace

TEST(ObjectTagBuilderDialog, OpensModelessWithTheRegisteredControlsSorted)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.isModal());
    EXPECT_EQ(b.parentWidget(), s.w.get());
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Pick Your ActiveX Control"));
    // The list is sorted without regard to case: Expand and Zeta come after lowercase alpha and
    // beta.
    EXPECT_EQ(Builder::items(b), (QStringList{"alpha \"Quoted\" Caf\u00e9", "beta Viewer", "Expand Name",
                                              "Zeta Grid (user)"}));
    // Item data is the record's number in scan order, not the list row.
    EXPECT_EQ(b.controlsList->item(3)->data(Qt::UserRole).toInt(), 0);
    // Alpha, first on screen, is record 1 of the scan.
    EXPECT_EQ(b.controlsList->item(0)->data(Qt::UserRole).toInt(), 1);

    // Opening again brings the same window forward, without a new scan.
    s.toolsItem(QStringLiteral("&Object Tags..."))->trigger();
    EXPECT_EQ(ObjectTagBuilderDialog::loaded(), &b);
}

TEST(ObjectTagBuilderDialog, CopyDoubleClickAndCancel)
{
    struct Case {
        const char* name;
        const char* select;  // "" = nothing selected
        std::function<void(ObjectTagBuilderDialog&)> act;
        QString expect;
    };
    const Case cases[] = {
        {"menu Copy", "Zeta Grid (user)", [](ObjectTagBuilderDialog& b) { Builder::rightClickChoose(b, 0); },
         kBegin + kZetaTag + kEnd},
        {"double click", "Zeta Grid (user)", [](ObjectTagBuilderDialog& b) { b.onControlsListDoubleClicked(); },
         kBegin + kZetaTag + kEnd},
        {"Copy with nothing selected", "", [](ObjectTagBuilderDialog& b) { Builder::rightClickChoose(b, 0); },
         kBegin + kEnd},
        {"Cancel inserts nothing", "Zeta Grid (user)", [](ObjectTagBuilderDialog& b) { b.onCancelClicked(); },
         QString()},
        {"closing inserts nothing", "Zeta Grid (user)", [](ObjectTagBuilderDialog& b) { b.close(); }, QString()},
    };
    for (const Case& c : cases) {
        Builder s;
        ObjectTagBuilderDialog& b = s.open();
        // An empty name leaves nothing selected.
        if (*c.select)
            Builder::select(b, QString::fromUtf8(c.select));
        // The main window is disabled first, so the check afterwards shows that each way of
        // finishing turns it back on.
        s.w->setEnabled(false);
        c.act(b);
        EXPECT_EQ(s.text(), c.expect) << c.name;
        // Every outcome, copy or cancel, unloads the builder.
        EXPECT_EQ(ObjectTagBuilderDialog::loaded(), nullptr) << c.name;
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(ObjectTagBuilderDialog, InsertsIntoTheDocumentActiveAtThatMoment)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    // Remembered before a second document becomes active.
    DocumentWindow* first = s.w->activeDocumentWindow();
    s.w->openDocumentWindow();
    ASSERT_NE(s.w->activeDocumentWindow(), first);
    Builder::select(b, QStringLiteral("beta Viewer"));
    b.onControlsListDoubleClicked();
    EXPECT_TRUE(s.text().contains(QStringLiteral("ID=\"beta Viewer\"")));
    // The first document, which was active when the builder opened, stays empty.
    EXPECT_EQ(first->sourceEditor->Text(), QString());
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(ObjectTagBuilderDialog, WithNoDocumentOpenCopyKeepsTheBuilder)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    s.w->onCloseTriggered();
    // Closing the only document leaves no active one.
    ASSERT_EQ(s.w->activeDocumentWindow(), nullptr);
    Builder::select(b, QStringLiteral("beta Viewer"));
    // With nowhere to insert, CopyIt fails and the builder stays loaded for a later try.
    EXPECT_FALSE(b.CopyIt());
    EXPECT_EQ(ObjectTagBuilderDialog::loaded(), &b);
    s.w->openDocumentWindow();
    EXPECT_TRUE(b.CopyIt());
    EXPECT_TRUE(s.text().contains(QStringLiteral("beta Viewer")));
}

TEST(ObjectTagBuilderDialog, PaletteItemOpensTheBuilder)
{
    Builder s;
    // Item 3 of the scripting menu opens the same builder, also modeless.
    s.w->onScriptingMenuItemTriggered(3);
    ASSERT_NE(ObjectTagBuilderDialog::loaded(), nullptr);
    EXPECT_FALSE(ObjectTagBuilderDialog::loaded()->isModal());
}

TEST(ObjectTagOptionsDialog, ShowsDefaultsAndPreviewsLive)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    // Moved so that the options window's position can be compared with the builder's.
    b.move(40, 50);
    bool seen = false;
    s.onShow<ObjectTagOptionsDialog>([&](ObjectTagOptionsDialog& d) {
        seen = true;
        // The options window opens where the builder is.
        EXPECT_EQ(d.pos(), b.pos());
        EXPECT_TRUE(d.classIdFormRadios[0]->isChecked());
        EXPECT_TRUE(d.tagNameRadios[0]->isChecked());
        EXPECT_TRUE(d.caseRadios[0]->isChecked());
        // The second line-layout radio is the default, while the other groups default to their
        // first radio.
        EXPECT_TRUE(d.lineRadios[1]->isChecked());
        EXPECT_EQ(d.widthEdit->text(), QStringLiteral("80"));
        EXPECT_EQ(d.heightEdit->text(), QStringLiteral("30"));
        EXPECT_FALSE(d.codeBaseCheck->isChecked());
        EXPECT_EQ(d.codeBaseEdit->text(), QStringLiteral("http://"));
        EXPECT_FALSE(d.codeBaseEdit->isEnabled());
        // Nothing selected: the first record of the scan, not the first item.
        EXPECT_TRUE(d.previewEdit->toPlainText().contains(QStringLiteral("Zeta Grid (user)")));

        // Choosing the second tag name updates the preview at once, without OK.
        d.tagNameRadios[1]->setChecked(true);
        EXPECT_TRUE(d.previewEdit->toPlainText().startsWith(QStringLiteral("<INSERT")));
        // Ticking the code base box enables its edit, and the preview gains a CODEBASE attribute
        // holding the edit's text.
        d.codeBaseCheck->setChecked(true);
        EXPECT_TRUE(d.codeBaseEdit->isEnabled());
        EXPECT_TRUE(d.previewEdit->toPlainText().contains(QStringLiteral("CODEBASE=\"http://\" >")));
        d.onOkClicked();
    });
    // Item 2 of the builder's context menu opens the options window.
    Builder::rightClickChoose(b, 2);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(ObjectTagOptionsDialog::loaded()->isVisible());  // hidden, not unloaded
    // OK writes the choices to the settings store under Options, booleans as "True" or "False" and
    // the code base choice as a number.
    EXPECT_EQ(readSetting("Lorvane11", "Options", "Obj"), QStringLiteral("False"));
    EXPECT_EQ(readSetting("Lorvane11", "Options", "InclCode"), QStringLiteral("1"));

    // The builder's next tag follows; closing the builder unloads the options
    // window but the choices stay.
    Builder::select(b, QStringLiteral("Expand Name"));
    // The next tag uses the INSERT name chosen above.
    b.onControlsListDoubleClicked();
    EXPECT_TRUE(s.text().contains(QStringLiteral("<INSERT\r\n")));
    // The double click unloads the builder and, with it, the options window, but the in-memory
    // choice stays.
    EXPECT_EQ(ObjectTagOptionsDialog::loaded(), nullptr);
    EXPECT_FALSE(ObjectTagOptionsDialog::Options().Obj);
}

TEST(ObjectTagOptionsDialog, TypedSizesReadTheLeadingNumber)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    const struct {
        const char* typed;
        int16_t value;
    } cases[] = {{"12abc", 12}, {"", 0}, {"12.5", 12}, {"13.5", 14}, {" -4", -4}, {"&H10", 16}, {"99999", 32767}};
    s.onShow<ObjectTagOptionsDialog>([&](ObjectTagOptionsDialog& d) {
        for (const auto& c : cases) {
            d.widthEdit->setText(QString::fromUtf8(c.typed));
            d.heightEdit->setText(QString::fromUtf8(c.typed));
            // The options change as soon as the text is set, without OK.
            EXPECT_EQ(ObjectTagOptionsDialog::Options().InsWidth, c.value) << c.typed;
            EXPECT_EQ(ObjectTagOptionsDialog::Options().InsHeight, c.value) << c.typed;
        }
        d.onCancelClicked();
    });
    Builder::rightClickChoose(b, 2);
    // Cancel puts back the stored width, 80.
    EXPECT_EQ(ObjectTagOptionsDialog::Options().InsWidth, 80);
}

TEST(ObjectTagOptionsDialog, CancelRestoresTheStoredChoicesOnScreenToo)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    Builder::select(b, QStringLiteral("beta Viewer"));
    s.onShow<ObjectTagOptionsDialog>([](ObjectTagOptionsDialog& d) {
        // With a control selected, the preview shows that control rather than record 0.
        EXPECT_TRUE(d.previewEdit->toPlainText().contains(QStringLiteral("beta Viewer")));
        d.tagNameRadios[1]->setChecked(true);
        d.onCancelClicked();
    });
    Builder::rightClickChoose(b, 2);
    // Cancel undid the INSERT choice, so Obj is true again.
    EXPECT_TRUE(ObjectTagOptionsDialog::Options().Obj);

    // Shown again, the window shows the choice in force, and OK keeps it.
    s.onShow<ObjectTagOptionsDialog>([](ObjectTagOptionsDialog& d) {
        // Shown again, the radio shows the restored choice.
        EXPECT_TRUE(d.tagNameRadios[0]->isChecked());
        EXPECT_TRUE(d.previewEdit->toPlainText().startsWith(QStringLiteral("<OBJECT")));
        d.onOkClicked();
    });
    Builder::rightClickChoose(b, 2);
    // OK now stores "True".
    EXPECT_EQ(readSetting("Lorvane11", "Options", "Obj"), QStringLiteral("True"));
}

TEST(ObjectTagOptionsDialog, CloseBoxKeepsChoicesForTheRunWithoutStoring)
{
    Builder s;
    ObjectTagBuilderDialog& b = s.open();
    s.onShow<ObjectTagOptionsDialog>([](ObjectTagOptionsDialog& d) {
        d.caseRadios[1]->setChecked(true);
        // Closing by the close box unloads the window rather than hiding it.
        d.close();
    });
    Builder::rightClickChoose(b, 2);
    EXPECT_EQ(ObjectTagOptionsDialog::loaded(), nullptr);
    EXPECT_EQ(ObjectTagOptionsDialog::Options().TagCase, 1);
    // The choice stays in memory for this run but is not written to the store.
    EXPECT_FALSE(platform::SettingsStore::hasKey("Lorvane11", "Options", "TagCase"));

    // A new window shows the choice in force.
    s.onShow<ObjectTagOptionsDialog>([](ObjectTagOptionsDialog& d) {
        // A new window shows the choice held in memory.
        EXPECT_TRUE(d.caseRadios[1]->isChecked());
        d.onOkClicked();
    });
    Builder::rightClickChoose(b, 2);
}

TEST(ObjectTagOptionsDialog, EmptyRegistryListsNothing)
{
    // Passing false points the registry at an empty folder.
    Builder s(false);
    ObjectTagBuilderDialog& b = s.open();
    EXPECT_EQ(b.controlsList->count(), 0);
    s.onShow<ObjectTagOptionsDialog>([](ObjectTagOptionsDialog& d) {
        // With no records, the preview shows this message instead of a tag.
        EXPECT_EQ(d.previewEdit->toPlainText(), QStringLiteral("No controls registered."));
        d.onOkClicked();
    });
    Builder::rightClickChoose(b, 2);
    // Copy with no controls still inserts the comment pair with nothing between.
    Builder::rightClickChoose(b, 0);
    EXPECT_EQ(s.text(), kBegin + kEnd);
}
