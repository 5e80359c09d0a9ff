/*
 * Builds the resume wizard's form on a sled widget that is taller than its fixed-height viewport,
 * and lets a scroll bar counted in twips slide the sled up and down. The constructor lays out the
 * fields, sizes the sled, then sets the scroll range from the height left over. An event filter
 * keeps the sled as wide as the viewport. fields() gathers every box into ResumeFields, and OK
 * turns them into markup and passes it to acceptAndInsert.
 */
#include "wizards/ResumeDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/PlainTextBoxText.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The viewport and sled heights the form was laid out for.
constexpr int kFrameTwips = 4575;
constexpr int kSledTwips = 8895;

// Every multi-line box is made alike: Tab moves focus instead of typing a tab, and the fixed
// height keeps the form layout from stretching it.
QPlainTextEdit* multiLineBox()
{
    auto* box = new QPlainTextEdit;
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(platform::twipsToPixels(600));
    return box;
}

} // namespace

ResumeDialog::ResumeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Resume Wizard"));
    auto* outer = new QVBoxLayout(this);

    auto* viewRow = new QHBoxLayout;
    formViewport = new QWidget(this);
    formViewport->setFixedHeight(platform::twipsToPixels(kFrameTwips));
    formViewport->setMinimumWidth(420);
    formSled = new QWidget(formViewport);
    auto* form = new QFormLayout(formSled);
    nameEdit = dialogs::addBox(form, "Name");
    addressEdit = multiLineBox();
    form->addRow(QStringLiteral("Address"), addressEdit);
    phoneEdit = dialogs::addBox(form, "Phone");
    faxEdit = dialogs::addBox(form, "Fax");
    emailEdit = dialogs::addBox(form, "E-mail");
    const auto titles = resumeSectionTitles();
    // Section 0 gets a one-line box and the rest get multi-line boxes; sectionText and
    // setSectionText depend on exactly this split when they cast.
    for (int i = 0; i < ResumeFields::SectionCount; ++i) {
        auto* label = new QLabel(titles[i]);
        QWidget* box = i == 0 ? static_cast<QWidget*>(new QLineEdit) : multiLineBox();
        form->addRow(label, box);
        sectionTitleLabels << label;
        sectionEdits << box;
    }
    // Return in a one-line box would press OK and write the page with only
    // the boxes filled so far; the wizard keeps nothing for another try.
    for (QWidget* box : std::initializer_list<QWidget*>{nameEdit, phoneEdit, faxEdit, emailEdit, sectionEdits[0]})
        dialogs::keepReturnInBox(box);
    // The sled is at least as tall as designed, and taller where the
    // platform's fonts need it, so no field is ever out of reach.
    formSled->resize(formViewport->minimumWidth(),
                    std::max(platform::twipsToPixels(kSledTwips), formSled->sizeHint().height()));
    // The sled is in no layout, so without this filter it would keep its first width when the
    // dialog is widened.
    formViewport->installEventFilter(this);
    viewRow->addWidget(formViewport, 1);

    formScrollBar = new QScrollBar(Qt::Vertical, this);
    // Steps are in twips like the value: an arrow click moves the form 100 twips and a page click
    // moves it 300.
    formScrollBar->setSingleStep(100);
    formScrollBar->setPageStep(300);
    viewRow->addWidget(formScrollBar);
    outer->addLayout(viewRow);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this, QStringLiteral("&OK"), QStringLiteral("Cancel")));

    // valueChanged comes both from a finished change and while the thumb is
    // dragged, so the form follows the thumb.
    connect(formScrollBar, &QScrollBar::valueChanged, this, &ResumeDialog::onFormScrollBarChanged);
    connect(okButton, &QPushButton::clicked, this, &ResumeDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ResumeDialog::onCancelClicked);

    // Must run after the sled has its final height, since the range is worked out from it.
    fitScrollBarToForm();
}

void ResumeDialog::fitScrollBarToForm()
{
    // When the designed height holds, the overhang is about 8895 - 4575 = 4320 twips. A sled
    // shorter than the viewport gives a negative overhang, which the clamp turns into an empty
    // range.
    const double overhang = platform::pixelsToTwips(formSled->height() - formViewport->height());
    formScrollBar->setMinimum(0);
    formScrollBar->setMaximum(int(std::clamp(overhang, 0.0, 32767.0)));
}

bool ResumeDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the width follows the viewport; the height set in the constructor is kept, so the
    // scroll range stays valid.
    if (watched == formViewport && event->type() == QEvent::Resize)
        formSled->resize(formViewport->width(), formSled->height());
    return QDialog::eventFilter(watched, event);
}

// The value is a twip offset: at 300, the sled's top sits twipsToPixels(300) above the viewport's
// top.
void ResumeDialog::onFormScrollBarChanged() { formSled->move(0, -platform::twipsToPixels(formScrollBar->value())); }

QString ResumeDialog::sectionText(int index) const
{
    // Out-of-range indexes read as empty text instead of failing.
    if (index < 0 || index >= sectionEdits.size())
        return QString();
    if (auto* line = qobject_cast<QLineEdit*>(sectionEdits[index]))
        return line->text();
    return platform::plainTextBoxText(*static_cast<QPlainTextEdit*>(sectionEdits[index]));
}

void ResumeDialog::setSectionText(int index, const QString& text)
{
    if (index < 0 || index >= sectionEdits.size())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(sectionEdits[index]))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(sectionEdits[index])->setPlainText(text);
}

ResumeFields ResumeDialog::fields() const
{
    ResumeFields f;
    f.name = nameEdit->text();
    f.address = platform::plainTextBoxText(*addressEdit);
    f.phone = phoneEdit->text();
    f.fax = faxEdit->text();
    f.email = emailEdit->text();
    for (int i = 0; i < ResumeFields::SectionCount; ++i)
        f.sections[i] = sectionText(i);
    return f;
}

void ResumeDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateResume(fields()));
}

void ResumeDialog::onCancelClicked() { reject(); }
