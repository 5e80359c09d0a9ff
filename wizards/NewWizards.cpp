/*
 * Runs the New... launcher: a modal dialog of nine icon-and-caption label pairs, then the action
 * for the one clicked. The constructor places the pairs from one table and records each in
 * controls_; eventFilter turns a left-button release on any recorded label into an Item via
 * itemOf, and itemClick stores it in chosen_ and accepts. showModalAndUnload lets the dialog go
 * out of scope before calling startItem, which asks MDIform1 for a new form and then fills it or
 * opens the matching dialog.
 */
#include "wizards/NewWizards.h"

#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/DialogShow.h"
#include "dialogs/TableOfContentsDialog.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"
#include "wizards/FormWizard.h"
#include "wizards/HTA.h"
#include "wizards/NewSkeletons.h"
#include "wizards/Resumer.h"
#include "wizards/Slideshow.h"
#include "wizards/frmQuickStart.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A 32-pixel standard icon from the parent's style, centred, with a hand cursor over it.
QLabel* iconBox(QStyle::StandardPixmap pixmap, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(parent->style()->standardIcon(pixmap).pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);
    icon->setCursor(Qt::PointingHandCursor);
    return icon;
}

QLabel* captionBox(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);
    caption->setCursor(Qt::PointingHandCursor);
    return caption;
}

} // namespace

NewWizards::NewWizards(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New..."));
    auto* layout = new QVBoxLayout(this);

    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    auto* grid = new QGridLayout(Picture1);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);

    struct Place {
        QLabel** icon;
        QLabel** caption;
        QStyle::StandardPixmap pixmap;
        const char* text;
        Item item;
        int row;
        int column;
    };
    // The member names do not follow the grid: Picture7 with Label6 is Structural Tags in column
    // 1, and Picture4 with Label3 is Resume Wizard at the start of the second line.
    const Place places[] = {
        {&Picture2, &Label1, QStyle::SP_FileIcon, "Blank Document", Item::Blank, 0, 0},
        {&Picture7, &Label6, QStyle::SP_FileDialogDetailedView, "Structural Tags", Item::Structural, 0, 1},
        {&Picture3, &Label2, QStyle::SP_FileDialogStart, "Quickstart Wizard", Item::QuickStart, 0, 2},
        {&Picture5, &Label4, QStyle::SP_FileDialogListView, "Frame Builder", Item::FrameBuilder, 0, 3},
        {&Picture8, &Label7, QStyle::SP_FileDialogContentsView, "Table of Contents", Item::TableOfContents, 0, 4},
        {&Picture4, &Label3, QStyle::SP_FileDialogInfoView, "Resume Wizard", Item::Resume, 1, 0},
        {&Picture6, &Label5, QStyle::SP_DesktopIcon, "Slide Show Wizard", Item::SlideShow, 1, 1},
        {&Picture9, &Label8, QStyle::SP_ComputerIcon, "HTML Application", Item::HtmlApplication, 1, 2},
        {&Picture10, &Label9, QStyle::SP_FileLinkIcon, "External Style Sheet", Item::StyleSheet, 1, 3},
    };
    for (const Place& p : places) {
        *p.icon = iconBox(p.pixmap, Picture1);
        *p.caption = captionBox(QString::fromLatin1(p.text), Picture1);
        // Item row r uses grid row 2r for the icon and 2r + 1 for the caption, so the second line
        // of items fills grid rows 2 and 3.
        grid->addWidget(*p.icon, p.row * 2, p.column);
        grid->addWidget(*p.caption, p.row * 2 + 1, p.column);
        (*p.icon)->installEventFilter(this);
        (*p.caption)->installEventFilter(this);
        // controls_ is the only record of which label means which item; itemOf searches nothing
        // else.
        controls_.append({*p.icon, *p.caption, p.item});
    }
    // Grid row 1, the first line's captions, is held to at least 40 pixels.
    grid->setRowMinimumHeight(1, 40);
    layout->addWidget(Picture1, 1);

    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(Command1, &QPushButton::clicked, this, &NewWizards::Command1_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
}

NewWizards::Item NewWizards::itemOf(const QWidget* control) const
{
    for (const Control& c : controls_)
        if (control && (c.icon == control || c.caption == control))
            return c.item;
    return Item::None;
}

bool NewWizards::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release selects; any other event, and a release on a label not in
    // controls_, goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const Item item = itemOf(qobject_cast<QWidget*>(watched));
        if (item != Item::None) {
            itemClick(item);
            // True keeps the release from going further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewWizards::itemClick(Item item)
{
    chosen_ = item;
    accept();
}

void NewWizards::Command1_Click()
{
    // Cancel clears chosen_ so startItem gets None and opens nothing.
    chosen_ = Item::None;
    reject();
}

void NewWizards::showModalAndUnload()
{
    Item item = Item::None;
    {
        NewWizards launcher(MDIform1::instance());
        dialogs::showModal(launcher);
        item = launcher.chosen();
    }
    // The launcher is gone before the document and its wizard appear.
    startItem(item);
}

void NewWizards::startItem(Item item)
{
    if (item == Item::None)
        return;
    MDIform1* main = MDIform1::instance();
    // Without the main window there is nowhere to make the document.
    if (!main)
        return;
    // Only Frame Builder reads this text.
    const QString frameset = item == Item::FrameBuilder ? framesetSkeleton() : QString();
    // A wizard must never write into whichever document happened to be
    // active before, so nothing further runs without the new one.
    if (!main->NewForm(QStringLiteral("New"), QStringLiteral("Manual")) || !main->ActiveForm())
        return;

    // Blank stops at the empty new form, Structural passes its skeleton to PortableColor, and the
    // other cases open their own dialog over the new form.
    switch (item) {
    case Item::None:
    case Item::Blank:
        break;
    case Item::Structural:
        main->PortableColor(structuralSkeleton());
        break;
    case Item::QuickStart:
        frmQuickStart::showModalAndUnload();
        break;
    case Item::FrameBuilder: {
        // Text1 of the newly active form takes the whole frameset in place of its text.
        platform::RichEditor* editor = main->ActiveForm()->Text1;
        editor->setText(frameset);
        // Written straight into the editor, so nothing else marks it: a
        // close after a cancelled builder must still ask before the
        // skeleton is thrown away.
        main->ActiveForm()->Saver = false;
        main->Smartcolor();
        // The frameset the builder writes goes onto the middle empty line
        // between the head and the body.
        editor->setSelStart(frameset.size() - kFramesetCaretFromEnd);
        FormWizard::showModalAndUnload();
        break;
    }
    case Item::TableOfContents:
        TableOfContentsDialog::showModalAndUnload();
        break;
    case Item::Resume:
        Resumer::showModalAndUnload();
        break;
    case Item::SlideShow:
        Slideshow::showModalAndUnload();
        break;
    case Item::HtmlApplication:
        HTA::showModalAndUnload();
        break;
    case Item::StyleSheet:
        StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full, true);
        break;
    }
}
