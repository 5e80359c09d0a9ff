/*
 * Runs a slide show dialog titled "Slide Show Wizard". txtSRC and txtCaption take one picture file
 * name and caption. List1 and List2 hold the added pairs, row for row. Command4 and Command5 add
 * and remove a pair in both lists at once, and a row change in either list is passed to the other.
 * cmdOK collects the pairs through fields(), requires two of them, and inserts the page built by
 * generateSlideShow.
 */
#include "wizards/Slideshow.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "dialogs/PairedLists.h"
#include "platform/Dialogs.h"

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

Slideshow::Slideshow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Slide Show Wizard"));
    auto* outer = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Add Image"), this);
    auto* entry = new QGridLayout(Frame1);
    txtSRC = new QLineEdit(Frame1);
    Command1 = new QPushButton(QStringLiteral("Find"), Frame1);
    txtCaption = new QLineEdit(Frame1);
    Command4 = new QPushButton(QStringLiteral("Add Item"), Frame1);
    entry->addWidget(new QLabel(QStringLiteral("Source"), Frame1), 0, 0);
    entry->addWidget(txtSRC, 0, 1);
    entry->addWidget(Command1, 0, 2);
    entry->addWidget(new QLabel(QStringLiteral("Caption"), Frame1), 1, 0);
    entry->addWidget(txtCaption, 1, 1);
    entry->addWidget(Command4, 1, 2);
    outer->addWidget(Frame1);

    auto* lists = new QGridLayout;
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    lists->addWidget(new QLabel(QStringLiteral("Source"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 1);
    lists->addWidget(List1, 1, 0);
    lists->addWidget(List2, 1, 1);
    outer->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    Command5 = new QPushButton(QStringLiteral("Remove Item"), this);
    buttons->addWidget(Command5);
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(cmdOK);
    buttons->addWidget(Command2);
    outer->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &Slideshow::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Slideshow::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Slideshow::Command5_Click);
    // Wired in both directions, so a row chosen in either list is passed to the other one.
    connect(List1, &QListWidget::currentRowChanged, this, &Slideshow::List1_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &Slideshow::List2_Click);
    connect(cmdOK, &QPushButton::clicked, this, &Slideshow::cmdOK_Click);
    connect(Command2, &QPushButton::clicked, this, &Slideshow::Command2_Click);
}

void Slideshow::Command1_Click()
{
    // Only the picked file's name goes into txtSRC, without its folder. A cancelled pick changes
    // nothing.
    const std::optional<QString> path =
        dialogs::pickFile(QStringLiteral("Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp"));
    if (path)
        txtSRC->setText(QFileInfo(*path).fileName());
}

void Slideshow::Command4_Click()
{
    // Both boxes must hold text. Otherwise MsgBox explains the problem and no pair is added.
    if (txtSRC->text().isEmpty() || txtCaption->text().isEmpty()) {
        MsgBox(QStringLiteral("Both Source and Caption boxes must be filled."));
        return;
    }
    dialogs::addPair(List1, List2, txtSRC, txtCaption);
}

void Slideshow::List1_Click()
{
    dialogs::followRow(List1, List2);
}

void Slideshow::List2_Click()
{
    dialogs::followRow(List2, List1);
}

void Slideshow::Command5_Click()
{
    dialogs::removeChosenPair(List1, List2);
}

SlideShowFields Slideshow::fields() const
{
    SlideShowFields f;
    // Bounded by the shorter list, so item(i) is valid in both. Pairs are read in row order.
    const int count = std::min(List1->count(), List2->count());
    for (int i = 0; i < count; ++i)
        f.entries.append({List1->item(i)->text(), List2->item(i)->text()});
    return f;
}

void Slideshow::cmdOK_Click()
{
    const SlideShowFields f = fields();
    // Fewer than two pairs shows a message and keeps the dialog open. Otherwise the page is built
    // from the pairs and inserted.
    if (f.entries.size() < 2) {
        MsgBox(QStringLiteral("Two or more list entries must be made."));
        return;
    }
    dialogs::acceptAndInsert(this, generateSlideShow(f));
}

// Closes the dialog through reject, inserting nothing.
void Slideshow::Command2_Click() { reject(); }
