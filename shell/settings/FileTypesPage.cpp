/*
 * Builds two alike columns, image types and document types, each a list with an entry box and add
 * and remove buttons. The constructor makes both through one lambda that hands the new widgets
 * back by reference; the buttons stay local and matter only through their clicks. load and store
 * copy both lists to and from SettingsValues.
 */
#include "shell/settings/FileTypesPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The typed extension goes to the list and the box is cleared; nothing
// happens when nothing is left to add.
void addTypedExtension(QListWidget* list, QLineEdit* entry)
{
    // The list receives listedExtension's result, not the raw text; an empty result adds nothing
    // and leaves the box as typed.
    const QString extension = settingsdialog::listedExtension(entry->text());
    if (extension.isEmpty())
        return;
    list->addItem(extension);
    entry->clear();
}

void removeSelected(QListWidget* list)
{
    // Only a current row that is also selected is removed; takeItem hands the item back, so it is
    // deleted here.
    if (list->currentRow() >= 0 && list->currentItem()->isSelected())
        delete list->takeItem(list->currentRow());
}

} // namespace

FileTypesPage::FileTypesPage(QWidget* parent) : SettingsPage(parent)
{
    auto* row = new QHBoxLayout(this);
    // Pointers come in by reference so the same lambda fills the page's members and the
    // constructor's local buttons.
    auto column = [row](const char* title, QListWidget*& list, QLineEdit*& entry, QPushButton*& add,
                        QPushButton*& remove) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* v = new QVBoxLayout(box);
        list = new QListWidget;
        entry = new QLineEdit;
        add = new QPushButton(QStringLiteral("Add File Type"));
        remove = new QPushButton(QStringLiteral("Remove File Type"));
        v->addWidget(list);
        v->addWidget(entry);
        v->addWidget(add);
        v->addWidget(remove);
        row->addWidget(box);
    };
    // Set by the two column calls below, before they are connected.
    QPushButton *addImageType = nullptr, *removeImageType = nullptr, *addDocument = nullptr, *docsRemove = nullptr;
    column("Image Types", imageTypesList, imageTypeEdit, addImageType, removeImageType);
    column("Document Types", documentTypesList, documentTypeEdit, addDocument, docsRemove);
    connect(addImageType, &QPushButton::clicked, this, &FileTypesPage::onAddImageTypeClicked);
    connect(removeImageType, &QPushButton::clicked, this, &FileTypesPage::onRemoveImageTypeClicked);
    connect(addDocument, &QPushButton::clicked, this, &FileTypesPage::onAddDocumentTypeClicked);
    connect(docsRemove, &QPushButton::clicked, this, &FileTypesPage::onRemoveDocumentTypeClicked);
}

void FileTypesPage::load(const settingsdialog::SettingsValues& v)
{
    imageTypesList->clear();
    imageTypesList->addItems(v.imageTypes);
    documentTypesList->clear();
    documentTypesList->addItems(v.documentTypes);
}

void FileTypesPage::store(settingsdialog::SettingsValues& v) const
{
    v.imageTypes = itemsOf(imageTypesList);
    v.documentTypes = itemsOf(documentTypesList);
}

void FileTypesPage::onAddImageTypeClicked() { addTypedExtension(imageTypesList, imageTypeEdit); }
void FileTypesPage::onAddDocumentTypeClicked() { addTypedExtension(documentTypesList, documentTypeEdit); }
void FileTypesPage::onRemoveImageTypeClicked() { removeSelected(imageTypesList); }
void FileTypesPage::onRemoveDocumentTypeClicked() { removeSelected(documentTypesList); }
