/*
 * Runs the slide show wizard. An entry area takes one picture file name and caption. Two lists
 * hold the pairs added so far, row for row. Add Item and Remove Item change both lists together
 * through the paired-list helpers, and a row change in either list is passed to the other. OK
 * reads the pairs back through fields(), requires two of them, and hands the page from
 * generateSlideShow to dialogs::acceptAndInsert.
 */
#include "wizards/SlideShowDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "dialogs/PairedLists.h"
#include "platform/StandardDialogs.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

SlideShowDialog::SlideShowDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Slide Show Wizard"));
    auto* outer = new QVBoxLayout(this);

    addImageBox = new QGroupBox(QStringLiteral("Add Image"), this);
    auto* entry = new QGridLayout(addImageBox);
    sourceEdit = new QLineEdit(addImageBox);
    findButton = new QPushButton(QStringLiteral("Find"), addImageBox);
    captionEdit = new QLineEdit(addImageBox);
    addItemButton = new QPushButton(QStringLiteral("Add Item"), addImageBox);
    entry->addWidget(new QLabel(QStringLiteral("Source"), addImageBox), 0, 0);
    entry->addWidget(sourceEdit, 0, 1);
    entry->addWidget(findButton, 0, 2);
    entry->addWidget(new QLabel(QStringLiteral("Caption"), addImageBox), 1, 0);
    entry->addWidget(captionEdit, 1, 1);
    entry->addWidget(addItemButton, 1, 2);
    outer->addWidget(addImageBox);

    auto* lists = new QGridLayout;
    sourcesList = new QListWidget(this);
    captionsList = new QListWidget(this);
    lists->addWidget(new QLabel(QStringLiteral("Source"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 1);
    lists->addWidget(sourcesList, 1, 0);
    lists->addWidget(captionsList, 1, 1);
    outer->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    removeItemButton = new QPushButton(QStringLiteral("Remove Item"), this);
    buttons->addWidget(removeItemButton);
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(findButton, &QPushButton::clicked, this, &SlideShowDialog::onFindClicked);
    connect(addItemButton, &QPushButton::clicked, this, &SlideShowDialog::onAddItemClicked);
    connect(removeItemButton, &QPushButton::clicked, this, &SlideShowDialog::onRemoveItemClicked);
    // Wired in both directions, so a row chosen in either list is passed to the other one.
    connect(sourcesList, &QListWidget::currentRowChanged, this, &SlideShowDialog::onSourcesListChanged);
    connect(captionsList, &QListWidget::currentRowChanged, this, &SlideShowDialog::onCaptionsListChanged);
    connect(okButton, &QPushButton::clicked, this, &SlideShowDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SlideShowDialog::onCancelClicked);
}

void SlideShowDialog::onFindClicked()
{
    // Only the file name is kept, not its folder, so the page refers to the picture by name alone.
    // A cancelled pick leaves the box as it was.
    const std::optional<QString> path =
        dialogs::pickFile(QStringLiteral("Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp"));
    if (path)
        sourceEdit->setText(QFileInfo(*path).fileName());
}

void SlideShowDialog::onAddItemClicked()
{
    // Both boxes are required. If either is empty, the message shows and neither list changes.
    if (sourceEdit->text().isEmpty() || captionEdit->text().isEmpty()) {
        showMessage(QStringLiteral("Both Source and Caption boxes must be filled."));
        return;
    }
    dialogs::addPair(sourcesList, captionsList, sourceEdit, captionEdit);
}

void SlideShowDialog::onSourcesListChanged()
{
    dialogs::followRow(sourcesList, captionsList);
}

void SlideShowDialog::onCaptionsListChanged()
{
    dialogs::followRow(captionsList, sourcesList);
}

void SlideShowDialog::onRemoveItemClicked()
{
    dialogs::removeChosenPair(sourcesList, captionsList);
}

SlideShowFields SlideShowDialog::fields() const
{
    SlideShowFields f;
    // The shorter list bounds the loop, so item(i) is never read past either list's end. Pairs
    // come out in row order.
    const int count = std::min(sourcesList->count(), captionsList->count());
    for (int i = 0; i < count; ++i)
        f.entries.append({sourcesList->item(i)->text(), captionsList->item(i)->text()});
    return f;
}

void SlideShowDialog::onOkClicked()
{
    const SlideShowFields f = fields();
    // With one entry or none, a message is shown and the dialog stays open. With two or more, the
    // page is built and inserted.
    if (f.entries.size() < 2) {
        showMessage(QStringLiteral("Two or more list entries must be made."));
        return;
    }
    dialogs::acceptAndInsert(this, generateSlideShow(f));
}

void SlideShowDialog::onCancelClicked() { reject(); }
