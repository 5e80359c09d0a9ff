/*
 * Builds the "ASP" dialog: two framed rows, each a drop-down list with its own OK button, above a
 * Cancel button. Each OK reads only its own list's current text and passes it, with the matching
 * kind, to generateServerSnippet. Cancel rejects the dialog.
 */
#include "wizards/ServerSnippetDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "wizards/ServerSnippets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ServerSnippetDialog::ServerSnippetDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ASP"));
    auto* outer = new QVBoxLayout(this);

    // The list and button are taken by reference, so each call fills the member pointers. They
    // must be set before the connect calls below use them.
    auto group = [&](const char* caption, const QStringList& items, QComboBox*& list, QPushButton*& ok) {
        auto* frame = new QGroupBox(QString::fromUtf8(caption), this);
        auto* row = new QHBoxLayout(frame);
        list = new QComboBox(frame);
        list->addItems(items);
        // Starts with no item chosen, so an OK pressed before a pick does nothing.
        list->setCurrentIndex(-1);
        ok = new QPushButton(QStringLiteral("OK"), frame);
        row->addWidget(list, 1);
        row->addWidget(ok);
        outer->addWidget(frame);
    };
    group("Server Variables", serverVariableNames(), serverVariablesCombo, serverVariableOkButton);
    group("Conditionals", conditionalKeywords(), conditionalsCombo, conditionalOkButton);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(serverVariableOkButton, &QPushButton::clicked, this, &ServerSnippetDialog::onServerVariableOkClicked);
    connect(conditionalOkButton, &QPushButton::clicked, this, &ServerSnippetDialog::onConditionalOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ServerSnippetDialog::onCancelClicked);
}

void ServerSnippetDialog::insertChosen(QComboBox* list, int kind)
{
    // The int is cast back into the Kind it came from. With index -1, currentText is empty, the
    // snippet is empty, and the early return leaves the dialog open.
    const QString text = generateServerSnippet({ServerSnippetFields::Kind(kind), list->currentText()});
    if (text.isEmpty())
        return;
    dialogs::acceptAndInsert(this, text);
}

void ServerSnippetDialog::onServerVariableOkClicked()
{
    insertChosen(serverVariablesCombo, int(ServerSnippetFields::Kind::ServerVariable));
}

void ServerSnippetDialog::onConditionalOkClicked()
{
    insertChosen(conditionalsCombo, int(ServerSnippetFields::Kind::Conditional));
}

void ServerSnippetDialog::onCancelClicked() { reject(); }
