/*
 * Lays out six check boxes for the XML helpers in one vertical column and ties each box to one
 * boolean in the dialog's values. load and store touch the same six members in the same pairings,
 * so a value survives a round trip unchanged. Each box is independent, so the order of the
 * assignments does not matter. What the user sees is fixed by the order of the addCheck calls in
 * the constructor.
 */
#include "shell/settings/XmlHelpersPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

XmlHelpersPage::XmlHelpersPage(QWidget* parent) : SettingsPage(parent)
{
    auto* v = new QVBoxLayout(this);
    xmlSlashCheck = addCheck(v, "Enforce backslashing of empty elements");
    xmlQuotesCheck = addCheck(v, "Automatically Quote Tag Attributes");
    // This box pairs with v.xmlCase in load and store; its name and its member's name differ.
    xmlLowercaseCheck = addCheck(v, "Automatically Lowercase all XHTML Tags");
    xmlEndTagCheck = addCheck(v, "Automatically insert the end tag for all non-empty elements..");
    xmlEndTagHighlightCheck = addCheck(v, "Highlight end tags.");
    xmlEndTagWhiteSpaceCheck = addCheck(v, "Only insert end tag when whitespace is in front of opening tag.");
}

void XmlHelpersPage::load(const settingsdialog::SettingsValues& v)
{
    xmlQuotesCheck->setChecked(v.xmlQuotes);
    xmlSlashCheck->setChecked(v.xmlSlash);
    xmlLowercaseCheck->setChecked(v.xmlCase);
    xmlEndTagCheck->setChecked(v.xmlEndTag);
    xmlEndTagHighlightCheck->setChecked(v.xmlEndTagHighlight);
    xmlEndTagWhiteSpaceCheck->setChecked(v.xmlEndTagWhiteSpace);
}

void XmlHelpersPage::store(settingsdialog::SettingsValues& v) const
{
    v.xmlQuotes = xmlQuotesCheck->isChecked();
    v.xmlSlash = xmlSlashCheck->isChecked();
    v.xmlCase = xmlLowercaseCheck->isChecked();
    v.xmlEndTag = xmlEndTagCheck->isChecked();
    v.xmlEndTagHighlight = xmlEndTagHighlightCheck->isChecked();
    v.xmlEndTagWhiteSpace = xmlEndTagWhiteSpaceCheck->isChecked();
}
