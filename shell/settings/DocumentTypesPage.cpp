/*
 * Offers one of three XHTML flavours as radio buttons sharing one group box, which makes them
 * exclusive, and six further document types as check boxes. load and store map them onto
 * SettingsValues, the XHTML choice being its index in xhtmlRadios.
 */
#include "shell/settings/DocumentTypesPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

DocumentTypesPage::DocumentTypesPage(QWidget* parent) : SettingsPage(parent)
{
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("XHTML Specification"));
    auto* fv = new QVBoxLayout(frame);
    // This order fixes the stored index: Transitional 0, Strict 1, Frameset 2.
    for (const char* caption : {"Transitional", "Strict", "Frameset"}) {
        xhtmlRadios << new QRadioButton(QString::fromUtf8(caption));
        fv->addWidget(xhtmlRadios.last());
    }
    v->addWidget(frame);
    smilCheck = addCheck(v, "SMIL 1.0 Specification");
    svgCheck = addCheck(v, "SVG 1.0 Specification");
    openEbookCheck = addCheck(v, "Open eBook Specification");
    wmlCheck = addCheck(v, "WML 1.3 Specification");
    x3dCheck = addCheck(v, "X3D Compromise Specification");
    xmlSchemaCheck = addCheck(v, "XML Schema 1.0 (Structures and Datatypes) Specification");
    // Clicks, not value changes: loading sets the values, and only the
    // user's own choices count.
    for (QRadioButton* option : xhtmlRadios)
        connect(option, &QRadioButton::clicked, this, &DocumentTypesPage::choiceClicked);
    for (QCheckBox* box : {smilCheck, svgCheck, openEbookCheck, wmlCheck, x3dCheck, xmlSchemaCheck})
        connect(box, &QCheckBox::clicked, this, &DocumentTypesPage::choiceClicked);
}

void DocumentTypesPage::load(const settingsdialog::SettingsValues& v)
{
    // A stored value outside 0..2 is clamped: 5 selects Frameset and -1 Transitional.
    xhtmlRadios[std::clamp(v.xhtml, 0, 2)]->setChecked(true);
    smilCheck->setChecked(v.smil);
    svgCheck->setChecked(v.svg);
    openEbookCheck->setChecked(v.openBook);
    wmlCheck->setChecked(v.wml);
    x3dCheck->setChecked(v.x3d);
    xmlSchemaCheck->setChecked(v.schema);
}

void DocumentTypesPage::store(settingsdialog::SettingsValues& v) const
{
    // Stays 0 when no button is checked.
    v.xhtml = 0;
    for (int i = 0; i < xhtmlRadios.size(); ++i)
        if (xhtmlRadios[i]->isChecked())
            v.xhtml = i;
    v.smil = smilCheck->isChecked();
    v.svg = svgCheck->isChecked();
    v.openBook = openEbookCheck->isChecked();
    v.wml = wmlCheck->isChecked();
    v.x3d = x3dCheck->isChecked();
    v.schema = xmlSchemaCheck->isChecked();
}
