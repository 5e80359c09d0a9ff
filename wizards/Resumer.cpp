/*
 * Builds the resume wizard as a form on a sled that slides inside a fixed-height frame, moved by a
 * scroll bar counted in twips. The constructor lays out the boxes, sizes the sled, wires the
 * buttons, and calls Form_Load last to set the scroll range. Command2_Click gathers the boxes
 * through fields() and passes the generated resume to acceptAndInsert; Command1_Click only
 * rejects. Multi-line texts are read with toPlainText.
 */
#include "wizards/Resumer.h"

#include "dialogs/ElementDialogParts.h"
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

// Tab moves focus out of these boxes, and their height is fixed so the form layout can't stretch
// them.
QPlainTextEdit* multiLineBox()
{
    auto* box = new QPlainTextEdit;
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(platform::twipsToPixels(600));
    return box;
}

} // namespace

Resumer::Resumer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Resume Wizard"));
    auto* outer = new QVBoxLayout(this);

    auto* viewRow = new QHBoxLayout;
    picFrame = new QWidget(this);
    picFrame->setFixedHeight(platform::twipsToPixels(kFrameTwips));
    picFrame->setMinimumWidth(420);
    picSled = new QWidget(picFrame);
    auto* form = new QFormLayout(picSled);
    txtName = dialogs::addBox(form, "Name");
    txtAddress = multiLineBox();
    form->addRow(QStringLiteral("Address"), txtAddress);
    txtPhone = dialogs::addBox(form, "Phone");
    txtFax = dialogs::addBox(form, "Fax");
    txtemail = dialogs::addBox(form, "E-mail");
    const auto titles = resumeSectionTitles();
    for (int i = 0; i < ResumeFields::SectionCount; ++i) {
        auto* label = new QLabel(titles[i]);
        // Index 0 is a QLineEdit and every later one a QPlainTextEdit; the casts in sectionText
        // and setSectionText rely on this.
        QWidget* box = i == 0 ? static_cast<QWidget*>(new QLineEdit) : multiLineBox();
        form->addRow(label, box);
        lblTitle << label;
        txtInfo << box;
    }
    // The sled is at least as tall as designed, and taller where the
    // platform's fonts need it, so no field is ever out of reach.
    picSled->resize(picFrame->minimumWidth(),
                    std::max(platform::twipsToPixels(kSledTwips), picSled->sizeHint().height()));
    // picSled sits in no layout, so this filter is what keeps it as wide as picFrame.
    picFrame->installEventFilter(this);
    viewRow->addWidget(picFrame, 1);

    VScroll2 = new QScrollBar(Qt::Vertical, this);
    VScroll2->setSingleStep(100);
    VScroll2->setPageStep(300);
    viewRow->addWidget(VScroll2);
    outer->addLayout(viewRow);

    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this, QStringLiteral("&OK"), QStringLiteral("Cancel")));

    // valueChanged comes both from a finished change and while the thumb is
    // dragged, so the form follows the thumb.
    connect(VScroll2, &QScrollBar::valueChanged, this, &Resumer::VScroll2_Change);
    connect(Command2, &QPushButton::clicked, this, &Resumer::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Resumer::Command1_Click);

    // Called last because the range depends on the sled height set above.
    Form_Load();
}

void Resumer::Form_Load()
{
    // The designed sizes give about 4320 twips of travel; if the sled fits in the frame, the
    // negative overhang clamps to 0.
    const double overhang = platform::pixelsToTwips(picSled->height() - picFrame->height());
    VScroll2->setMinimum(0);
    VScroll2->setMaximum(int(std::clamp(overhang, 0.0, 32767.0)));
}

bool Resumer::eventFilter(QObject* watched, QEvent* event)
{
    // The sled's height is left alone, so the range Form_Load set still fits.
    if (watched == picFrame && event->type() == QEvent::Resize)
        picSled->resize(picFrame->width(), picSled->height());
    return QDialog::eventFilter(watched, event);
}

// Moves the sled up by the value converted to pixels; at the maximum, its bottom lines up roughly
// with the frame's bottom.
void Resumer::VScroll2_Change() { picSled->move(0, -platform::twipsToPixels(VScroll2->value())); }

QString Resumer::sectionText(int index) const
{
    // Indexes outside 0 to 6 read as empty text.
    if (index < 0 || index >= txtInfo.size())
        return QString();
    if (auto* line = qobject_cast<QLineEdit*>(txtInfo[index]))
        return line->text();
    return static_cast<QPlainTextEdit*>(txtInfo[index])->toPlainText();
}

void Resumer::setSectionText(int index, const QString& text)
{
    if (index < 0 || index >= txtInfo.size())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(txtInfo[index]))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(txtInfo[index])->setPlainText(text);
}

ResumeFields Resumer::fields() const
{
    ResumeFields f;
    f.name = txtName->text();
    f.address = txtAddress->toPlainText();
    f.phone = txtPhone->text();
    f.fax = txtFax->text();
    f.email = txtemail->text();
    for (int i = 0; i < ResumeFields::SectionCount; ++i)
        f.sections[i] = sectionText(i);
    return f;
}

void Resumer::Command2_Click()
{
    dialogs::acceptAndInsert(this, generateResume(fields()));
}

void Resumer::Command1_Click() { reject(); }
