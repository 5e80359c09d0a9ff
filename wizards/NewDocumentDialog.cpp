/*
 * Shows a modal launcher of nine clickable icon-and-caption label pairs, then carries out the one
 * chosen. The constructor lays the pairs out from one table and records each in controls_;
 * eventFilter maps a left-button release on any of those labels to its Item through itemOf, and
 * onItemClicked stores it in chosen_ and accepts. showModalAndUnload reads chosen() once the modal
 * run ends, lets the dialog be destroyed, and hands the item to startItem, which opens a new
 * document window through DocumentsHost and then inserts a skeleton or opens the matching dialog.
 */
#include "wizards/NewDocumentDialog.h"

#include "builders/StyleSheetEditorDialog.h"
#include "dialogs/DialogShow.h"
#include "dialogs/TableOfContentsDialog.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"
#include "wizards/FrameBuilderDialog.h"
#include "wizards/HtmlApplicationDialog.h"
#include "wizards/NewSkeletons.h"
#include "wizards/QuickStartDialog.h"
#include "wizards/ResumeDialog.h"
#include "wizards/SlideShowDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A 32-pixel standard icon taken from the parent's style, centred in a label with a hand cursor so
// it reads as clickable.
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

NewDocumentDialog::NewDocumentDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New..."));
    auto* layout = new QVBoxLayout(this);

    itemsPanel = new QWidget(this);
    itemsPanel->setAutoFillBackground(true);
    QPalette white = itemsPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    itemsPanel->setPalette(white);
    auto* grid = new QGridLayout(itemsPanel);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);

    // One entry per item: the two member pointers that receive its labels, its icon and caption
    // text, its Item, and its place in a five-column, two-line arrangement.
    struct Place {
        QLabel** icon;
        QLabel** caption;
        QStyle::StandardPixmap pixmap;
        const char* text;
        Item item;
        int row;
        int column;
    };
    const Place places[] = {
        {&blankDocumentIconLabel, &blankDocumentCaptionLabel, QStyle::SP_FileIcon, "Blank Document", Item::Blank, 0, 0},
        {&structuralTagsIconLabel, &structuralTagsCaptionLabel, QStyle::SP_FileDialogDetailedView, "Structural Tags",
         Item::Structural, 0, 1},
        {&quickstartWizardIconLabel, &quickstartWizardCaptionLabel, QStyle::SP_FileDialogStart, "Quickstart Wizard",
         Item::QuickStart, 0, 2},
        {&frameBuilderIconLabel, &frameBuilderCaptionLabel, QStyle::SP_FileDialogListView, "Frame Builder",
         Item::FrameBuilder, 0, 3},
        {&tableOfContentsIconLabel, &tableOfContentsCaptionLabel, QStyle::SP_FileDialogContentsView,
         "Table of Contents", Item::TableOfContents, 0, 4},
        {&resumeWizardIconLabel, &resumeWizardCaptionLabel, QStyle::SP_FileDialogInfoView, "Resume Wizard",
         Item::Resume, 1, 0},
        {&slideShowWizardIconLabel, &slideShowWizardCaptionLabel, QStyle::SP_DesktopIcon, "Slide Show Wizard",
         Item::SlideShow, 1, 1},
        {&htmlApplicationIconLabel, &htmlApplicationCaptionLabel, QStyle::SP_ComputerIcon, "HTML Application",
         Item::HtmlApplication, 1, 2},
        {&externalStyleSheetIconLabel, &externalStyleSheetCaptionLabel, QStyle::SP_FileLinkIcon, "External Style Sheet",
         Item::StyleSheet, 1, 3},
    };
    // Filling the members through the table keeps the fields, the grid and controls_ in step; the
    // filter installed on both labels is what makes either one clickable.
    for (const Place& p : places) {
        *p.icon = iconBox(p.pixmap, itemsPanel);
        *p.caption = captionBox(QString::fromLatin1(p.text), itemsPanel);
        // Each item line takes two grid rows, icon above caption: "External Style Sheet" at item
        // row 1, column 3 lands in grid rows 2 and 3.
        grid->addWidget(*p.icon, p.row * 2, p.column);
        grid->addWidget(*p.caption, p.row * 2 + 1, p.column);
        (*p.icon)->installEventFilter(this);
        (*p.caption)->installEventFilter(this);
        controls_.append({*p.icon, *p.caption, p.item});
    }
    grid->setRowMinimumHeight(1, 40);
    layout->addWidget(itemsPanel, 1);

    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancelButton, &QPushButton::clicked, this, &NewDocumentDialog::onCancelClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

NewDocumentDialog::Item NewDocumentDialog::itemOf(const QWidget* control) const
{
    for (const Control& c : controls_)
        if (control && (c.icon == control || c.caption == control))
            return c.item;
    return Item::None;
}

bool NewDocumentDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release chooses an item; the static_cast follows the type check, since a
    // MouseButtonRelease event is a QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const Item item = itemOf(qobject_cast<QWidget*>(watched));
        if (item != Item::None) {
            onItemClicked(item);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// accept() ends the modal run in showModalAndUnload with chosen_ already set.
void NewDocumentDialog::onItemClicked(Item item)
{
    chosen_ = item;
    accept();
}

void NewDocumentDialog::onCancelClicked()
{
    // Cancel resets chosen_ so startItem opens nothing; the close box leaves chosen_ at its
    // initial None.
    chosen_ = Item::None;
    reject();
}

void NewDocumentDialog::showModalAndUnload()
{
    Item item = Item::None;
    {
        NewDocumentDialog launcher(DocumentsHost::ownerWidget());
        dialogs::showModal(launcher);
        item = launcher.chosen();
    }
    // The launcher is gone before the document and its wizard appear.
    startItem(item);
}

void NewDocumentDialog::startItem(Item item)
{
    // No document is opened for None.
    if (item == Item::None)
        return;
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    // Without the host or the markup insertion service no document can be made or filled.
    if (!host || !insertion)
        return;
    // Only Frame Builder reads this text; for every other item it stays empty.
    const QString frameset = item == Item::FrameBuilder ? framesetSkeleton() : QString();
    // A wizard must never write into whichever document happened to be
    // active before, so nothing further runs without the new one.
    if (!host->openDocumentWindow(QStringLiteral("New"), QStringLiteral("Manual")) || !host->activeDocumentWindow())
        return;

    // Each case runs with the new document active: Blank adds nothing, Structural inserts its
    // skeleton, and the rest open their own dialog over it.
    switch (item) {
    case Item::None:
    case Item::Blank:
        break;
    case Item::Structural:
        insertion->insertMarkup(structuralSkeleton());
        break;
    case Item::QuickStart:
        QuickStartDialog::showModalAndUnload();
        break;
    case Item::FrameBuilder: {
        // The frameset replaces the new editor's whole text rather than being inserted, and
        // recolour() runs on it before the caret is placed.
        platform::RichEditor* editor = host->activeDocumentWindow()->sourceEditor;
        editor->setText(frameset);
        insertion->recolour();
        // The frameset the builder writes goes onto the middle empty line
        // between the head and the body.
        editor->setSelStart(frameset.size() - kFramesetCaretFromEnd);
        FrameBuilderDialog::showModalAndUnload();
        break;
    }
    case Item::TableOfContents:
        TableOfContentsDialog::showModalAndUnload();
        break;
    case Item::Resume:
        ResumeDialog::showModalAndUnload();
        break;
    case Item::SlideShow:
        SlideShowDialog::showModalAndUnload();
        break;
    case Item::HtmlApplication:
        HtmlApplicationDialog::showModalAndUnload();
        break;
    case Item::StyleSheet:
        StyleSheetEditorDialog::showStyleEditor(StyleSheetEditorDialog::Mode::Full, true);
        break;
    }
}
