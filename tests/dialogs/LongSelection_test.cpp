// A selection copied into a dialog's box comes back whole, however long:
// a one-line box keeps at most 32767 characters unless told otherwise, and
// the text past that was lost from the document on OK.
#include "dialogs/LinkDialog.h"
#include "dialogs/MarqueeDialog.h"
#include "dialogs/SpecialEffectsDialog.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QTabBar>

#include <functional>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(LongSelection, DialogsWrapTheWholeSelection)
{
    const QString selection = QString(40000, u'x') + QStringLiteral("END");
    struct Case {
        const char* name;
        std::function<void(Session&)> run;
        QString before, after;
    };
    // OK on the link dialog's page `tab`.
    auto linkPage = [](int tab) {
        return [tab](Session& s) {
            s.onShow<LinkDialog>([tab](LinkDialog& d) {
                d.pageTabBar->setCurrentIndex(tab);
                d.onOkClicked();
            });
            LinkDialog::showModalAndUnload();
        };
    };
    const Case cases[] = {
        {"link page", linkPage(0), QStringLiteral("<a href=\"\">"), QStringLiteral("</a>")},
        {"named reference", linkPage(1), QStringLiteral("<a name=\"\">"), QStringLiteral("</a>")},
        {"e-mail", linkPage(2), QStringLiteral("<a href=\"mailto:\">"), QStringLiteral("</a>")},
        {"newsgroup", linkPage(3), QStringLiteral("<a href=\"news:\">"), QStringLiteral("</a>")},
        {"marquee",
         [](Session& s) {
             s.onShow<MarqueeDialog>([](MarqueeDialog& d) { d.onOkClicked(); });
             MarqueeDialog::showModalAndUnload();
         },
         QStringLiteral("<!--Begin Marquee-->\r\n<marquee behavior=\"SCROLL\" direction=\"LEFT\">"),
         QStringLiteral("</marquee>\r\n<!--End Marquee-->")},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("[") + selection + QStringLiteral("]"), selection);
        c.run(s);
        const QString expected = QStringLiteral("[") + c.before + selection + c.after + QStringLiteral("]");
        // Lengths and the end, not 40000 characters, when it fails.
        EXPECT_EQ(s.text().size(), expected.size()) << c.name;
        EXPECT_EQ(s.text().right(60).toStdString(), expected.right(60).toStdString()) << c.name;
    }

    // Sloped text gives every character of the selection its own font element.
    Session s;
    s.document(QStringLiteral("[") + selection + QStringLiteral("]"), selection);
    s.onShow<SpecialEffectsDialog>([](SpecialEffectsDialog& d) {
        d.pageTabBar->setCurrentIndex(1);
        d.largestFontCombo->setEditText(QStringLiteral("2"));
        d.onOkClicked();
    });
    SpecialEffectsDialog::showModalAndUnload();
    EXPECT_EQ(s.text().count(QStringLiteral("</font>")), selection.size());
    EXPECT_TRUE(s.text().endsWith(QStringLiteral("<font size=\"2\">E</font><font size=\"1\">N</font><font size=\"2\">D</font>]")))
        << s.text().right(80).toStdString();
}
