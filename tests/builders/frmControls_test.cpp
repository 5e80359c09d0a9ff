/*
 * Tests the object tag builder and its options window against a fixture registry. Each test builds
 * a Builder session, opens the builder from the Tools menu, drives its list and right-click menu,
 * and checks the text that lands in the active document and the settings that get stored. The
 * builder is one loaded instance reached through frmControls::loaded(). The options window opens
 * from item 2 of the right-click menu and is driven inside a Session::onShow callback. Choices
 * live in frmOptions::Options() for the run and reach the settings store only through OK.
 */
#include "builders/frmControls.h"
#include "builders/frmOptions.h"
#include "platform/PopupMenu.h"
#include "platform/SettingsStore.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Markers framing every copied tag; with no record to copy, the inserted text is just these two
// joined.
const QString kBegin = QStringLiteral("<!-- Begin Object Tag -->\r\n");
const QString kEnd = QStringLiteral("<!--End Object Tag -->");

// A main window with one empty document, the registry of the fixture prefix
// (or of an empty one) and the options as stored (nothing stored).
struct Builder : dialogtest::Session {
    // Captured before the constructor body overwrites the variable, so the destructor can put the
    // caller's value back.
    QByteArray savedPrefix = qgetenv("WINEPREFIX");

    explicit Builder(bool withControls = true)
    {
        // True points the registry at the fixture prefix holding the four controls listed in the
        // first test; false points it at a new empty folder, so the scan finds nothing.
        qputenv("WINEPREFIX", (withControls ? testsupport::dataPath(QStringLiteral("registry/prefix"))
                                            : testsupport::makeTempFolder())
                                  .toLocal8Bit());
        // Reloads the stored options for each session, so a choice kept in memory by an earlier
        // test does not carry over.
        frmOptions::Options() = ObjectTagOptions::load();
        document(QString());
    }
    ~Builder()
    {
        if (frmControls* b = frmControls::loaded())
            b->Unload();
        // Flushes deferred deletions, so windows unloaded above or during the test are destroyed
        // before the next session starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hook set by rightClickChoose captures a builder reference; clearing it keeps a later
        // popup from calling into a destroyed window.
        platform::setPopupHook({});
        qputenv("WINEPREFIX", savedPrefix);
    }

    frmControls& open()
    {
        toolsItem(QStringLiteral("&Object Tags..."))->trigger();
        frmControls* b = frmControls::loaded();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // Collects item texts in row order, which shows the sorted order rather than the scan order.
    static QStringList items(const frmControls& b)
    {
        QStringList names;
        for (int i = 0; i < b.lstControls->count(); ++i)
            names << b.lstControls->item(i)->text();
        return names;
    }
    static void select(frmControls& b, const QString& name)
    {
        // The name must be in the list, since first() is taken on the match list without a check.
        b.lstControls->findItems(name, Qt::MatchExactly).first()->setSelected(true);
    }
    // The right-click menu, answered with its item `index`.
    static void rightClickChoose(frmControls& b, int index)
    {
        // The hook answers the popup with menu item index, so the mouse-down acts on that item: 0
        // copies the selected tag and 2 opens the options window.
        platform::setPopupHook([&b, index](QMenu&) { return b.mnuCopy[index]; });
        // Button 2 is the right button, which is what brings up the menu.
        b.lstControls_MouseDown(2);
    }
};

// Expected tag for the record first in scan order under the default options: the ID is taken from
// the name, attributes are tab-indented, WIDTH 80 and HEIGHT 30 match the defaults checked below,
// and lines end in CRLF.
const QString kZetaTag = QStringLiteral(
    "<OBJECT\r\n\tID=\"Zeta Grid (user)\"\r\n\tCLASSID=\"CLSID:0000AAAA-0000-0000-0000-000000000001\"\r\n"
    "\tWIDTH=80\r\n\tHEIGHT=30 >\r\n</OBJECT>\r\n");

} // namespace

TEST(frmControls, OpensModelessWithTheRegisteredControlsSorted)
{
    Builder s;
    frmControls& b = s.open();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.isModal());
    EXPECT_EQ(b.parentWidget(), s.w.get());
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Pick Your ActiveX Control"));
    // Sorting ignores case: the lowercase "alpha" and "beta" come before "Expand" and "Zeta".
    EXPECT_EQ(Builder::items(b), (QStringList{"alpha \"Quoted\" Caf\u00e9", "beta Viewer", "Expand Name",
                                              "Zeta Grid (user)"}));
    // Item data is the record's number in scan order, not the list row.
    EXPECT_EQ(b.lstControls->item(3)->data(Qt::UserRole).toInt(), 0);
    // Zeta is record 0 and alpha is record 1, yet they sit in rows 3 and 0, so looking a record up
    // by row would pick the wrong one.
    EXPECT_EQ(b.lstControls->item(0)->data(Qt::UserRole).toInt(), 1);

    // Opening again brings the same window forward, without a new scan.
    s.toolsItem(QStringLiteral("&Object Tags..."))->trigger();
    EXPECT_EQ(frmControls::loaded(), &b);
}

TEST(frmControls, CopyDoubleClickAndCancel)
{
    struct Case {
        const char* name;
        const char* select;  // "" = nothing selected
        std::function<void(frmControls&)> act;
        QString expect;
    };
    // Every way of leaving the builder is checked for the text it inserts and for unloading
    // itself.
    const Case cases[] = {
        {"menu Copy", "Zeta Grid (user)", [](frmControls& b) { Builder::rightClickChoose(b, 0); },
         kBegin + kZetaTag + kEnd},
        {"double click", "Zeta Grid (user)", [](frmControls& b) { b.lstControls_DblClick(); },
         kBegin + kZetaTag + kEnd},
        {"Copy with nothing selected", "", [](frmControls& b) { Builder::rightClickChoose(b, 0); }, kBegin + kEnd},
        {"Cancel inserts nothing", "Zeta Grid (user)", [](frmControls& b) { b.Command1_Click(); }, QString()},
        {"closing inserts nothing", "Zeta Grid (user)", [](frmControls& b) { b.close(); }, QString()},
    };
    for (const Case& c : cases) {
        Builder s;
        frmControls& b = s.open();
        // An empty name skips selection, so Copy has no record and yields only the markers.
        if (*c.select)
            Builder::select(b, QString::fromUtf8(c.select));
        // Disabled first, so the last check proves that each way out enables the main window
        // again.
        s.w->setEnabled(false);
        c.act(b);
        EXPECT_EQ(s.text(), c.expect) << c.name;
        // Every action, Copy included, unloads the builder.
        EXPECT_EQ(frmControls::loaded(), nullptr) << c.name;
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(frmControls, InsertsIntoTheDocumentActiveAtThatMoment)
{
    Builder s;
    frmControls& b = s.open();
    // Kept so the test can show the insertion goes to the document opened afterwards.
    DocumentWindow* first = s.w->ActiveForm();
    s.w->NewForm();
    ASSERT_NE(s.w->ActiveForm(), first);
    Builder::select(b, QStringLiteral("beta Viewer"));
    b.lstControls_DblClick();
    EXPECT_TRUE(s.text().contains(QStringLiteral("ID=\"beta Viewer\"")));
    EXPECT_EQ(first->Text1->Text(), QString());
    // The receiving document's Saver flag is cleared by the insertion.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(frmControls, WithNoDocumentOpenCopyKeepsTheBuilder)
{
    Builder s;
    frmControls& b = s.open();
    s.w->mnuClose_Click();
    ASSERT_EQ(s.w->ActiveForm(), nullptr);
    Builder::select(b, QStringLiteral("beta Viewer"));
    // With no document open, CopyIt reports false and the builder stays loaded, so the pick can be
    // retried.
    EXPECT_FALSE(b.CopyIt());
    EXPECT_EQ(frmControls::loaded(), &b);
    s.w->NewForm();
    // The same selection succeeds once a document exists.
    EXPECT_TRUE(b.CopyIt());
    EXPECT_TRUE(s.text().contains(QStringLiteral("beta Viewer")));
}

TEST(frmControls, PaletteItemOpensTheBuilder)
{
    Builder s;
    // Item 3 of the scripting tools palette opens the builder the same modeless way.
    s.w->popScriptingTools_Click(3);
    ASSERT_NE(frmControls::loaded(), nullptr);
    EXPECT_FALSE(frmControls::loaded()->isModal());
}

TEST(frmOptions, ShowsDefaultsAndPreviewsLive)
{
    Builder s;
    frmControls& b = s.open();
    // Moved so the options window's position check has a non-default value to match.
    b.move(40, 50);
    bool seen = false;
    // Runs when the options window shows, which the rightClickChoose(b, 2) call below triggers.
    s.onShow<frmOptions>([&](frmOptions& d) {
        seen = true;
        EXPECT_EQ(d.pos(), b.pos());
        EXPECT_TRUE(d.optID[0]->isChecked());
        EXPECT_TRUE(d.optTag[0]->isChecked());
        EXPECT_TRUE(d.optCase[0]->isChecked());
        // Defaults: first choice of ID, tag and case, second of line style, 80 by 30, and no code
        // base, with its box disabled.
        EXPECT_TRUE(d.optLine[1]->isChecked());
        EXPECT_EQ(d.txtWidth->text(), QStringLiteral("80"));
        EXPECT_EQ(d.txtHeight->text(), QStringLiteral("30"));
        EXPECT_FALSE(d.chkCode->isChecked());
        EXPECT_EQ(d.txtCode->text(), QStringLiteral("http://"));
        EXPECT_FALSE(d.txtCode->isEnabled());
        // Nothing selected: the first record of the scan, not the first item.
        EXPECT_TRUE(d.txtPreview->toPlainText().contains(QStringLiteral("Zeta Grid (user)")));

        // Each change redraws the preview at once, before OK.
        d.optTag[1]->setChecked(true);
        EXPECT_TRUE(d.txtPreview->toPlainText().startsWith(QStringLiteral("<INSERT")));
        d.chkCode->setChecked(true);
        EXPECT_TRUE(d.txtCode->isEnabled());
        EXPECT_TRUE(d.txtPreview->toPlainText().contains(QStringLiteral("CODEBASE=\"http://\" >")));
        // OK stores the choices and hides the window.
        d.cmdOK_Click();
    });
    Builder::rightClickChoose(b, 2);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(frmOptions::loaded()->isVisible());  // hidden, not unloaded
    // Option choices are stored as "True"/"False" text, the checkbox as "1".
    EXPECT_EQ(GetSetting("Lorvane11", "Options", "Obj"), QStringLiteral("False"));
    EXPECT_EQ(GetSetting("Lorvane11", "Options", "InclCode"), QStringLiteral("1"));

    // The builder's next tag follows; closing the builder unloads the options
    // window but the choices stay.
    Builder::select(b, QStringLiteral("Expand Name"));
    b.lstControls_DblClick();
    // The INSERT tag chosen in the options is used by the next insertion.
    EXPECT_TRUE(s.text().contains(QStringLiteral("<INSERT\r\n")));
    // Closing the builder, here through the double-click insertion, unloads the options window.
    EXPECT_EQ(frmOptions::loaded(), nullptr);
    EXPECT_FALSE(frmOptions::Options().Obj);
}

TEST(frmOptions, TypedSizesReadTheLeadingNumber)
{
    Builder s;
    frmControls& b = s.open();
    const struct {
        const char* typed;
        int16_t value;
    } cases[] = {{"12abc", 12}, {"", 0}, {"12.5", 12}, {"13.5", 14}, {" -4", -4}, {"&H10", 16}, {"99999", 32767}};
    s.onShow<frmOptions>([&](frmOptions& d) {
        for (const auto& c : cases) {
            d.txtWidth->setText(QString::fromUtf8(c.typed));
            d.txtHeight->setText(QString::fromUtf8(c.typed));
            // Each edit updates Options at once, without OK.
            EXPECT_EQ(frmOptions::Options().InsWidth, c.value) << c.typed;
            EXPECT_EQ(frmOptions::Options().InsHeight, c.value) << c.typed;
        }
        d.cmdCancel_Click();
    });
    Builder::rightClickChoose(b, 2);
    // Cancel puts back the stored width of 80.
    EXPECT_EQ(frmOptions::Options().InsWidth, 80);
}

TEST(frmOptions, CancelRestoresTheStoredChoicesOnScreenToo)
{
    Builder s;
    frmControls& b = s.open();
    Builder::select(b, QStringLiteral("beta Viewer"));
    s.onShow<frmOptions>([](frmOptions& d) {
        EXPECT_TRUE(d.txtPreview->toPlainText().contains(QStringLiteral("beta Viewer")));
        d.optTag[1]->setChecked(true);
        d.cmdCancel_Click();
    });
    Builder::rightClickChoose(b, 2);
    // After Cancel the Obj choice is true again.
    EXPECT_TRUE(frmOptions::Options().Obj);

    // Shown again, the window shows the choice in force, and OK keeps it.
    s.onShow<frmOptions>([](frmOptions& d) {
        // Reopened, the window shows the restored choice rather than the last one clicked.
        EXPECT_TRUE(d.optTag[0]->isChecked());
        EXPECT_TRUE(d.txtPreview->toPlainText().startsWith(QStringLiteral("<OBJECT")));
        d.cmdOK_Click();
    });
    Builder::rightClickChoose(b, 2);
    // OK now writes the restored choice as "True".
    EXPECT_EQ(GetSetting("Lorvane11", "Options", "Obj"), QStringLiteral("True"));
}

TEST(frmOptions, CloseBoxKeepsChoicesForTheRunWithoutStoring)
{
    Builder s;
    frmControls& b = s.open();
    s.onShow<frmOptions>([](frmOptions& d) {
        d.optCase[1]->setChecked(true);
        d.close();
    });
    Builder::rightClickChoose(b, 2);
    EXPECT_EQ(frmOptions::loaded(), nullptr);
    // The close box keeps the choice in memory for the run.
    EXPECT_EQ(frmOptions::Options().TagCase, 1);
    // The choice is not written to the settings store.
    EXPECT_FALSE(platform::SettingsStore::hasKey("Lorvane11", "Options", "TagCase"));

    // A new window shows the choice in force.
    s.onShow<frmOptions>([](frmOptions& d) {
        // The window is built anew after the unload, yet it shows the in-memory choice.
        EXPECT_TRUE(d.optCase[1]->isChecked());
        d.cmdOK_Click();
    });
    Builder::rightClickChoose(b, 2);
}

TEST(frmOptions, EmptyRegistryListsNothing)
{
    Builder s(false);
    frmControls& b = s.open();
    // The empty prefix yields no controls.
    EXPECT_EQ(b.lstControls->count(), 0);
    s.onShow<frmOptions>([](frmOptions& d) {
        // The preview shows a message instead of a tag.
        EXPECT_EQ(d.txtPreview->toPlainText(), QStringLiteral("No controls registered."));
        d.cmdOK_Click();
    });
    Builder::rightClickChoose(b, 2);
    Builder::rightClickChoose(b, 0);
    // Copy with nothing registered gives only the markers.
    EXPECT_EQ(s.text(), kBegin + kEnd);
}
