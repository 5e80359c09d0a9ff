/*
 * Offers two drop-down lists, server variables and conditional keywords, each with its own OK
 * button. The chosen text and its kind go to generateServerSnippet, and a non-empty result closes
 * the dialog and inserts the block.
 */
#include "wizards/ASP.h"

#include "dialogs/ElementDialogParts.h"
#include "wizards/ServerSnippets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ASP::ASP(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ASP"));
    auto* outer = new QVBoxLayout(this);

    auto group = [&](const char* caption, const QStringList& items, QComboBox*& list, QPushButton*& ok) {
        auto* frame = new QGroupBox(QString::fromUtf8(caption), this);
        auto* row = new QHBoxLayout(frame);
        list = new QComboBox(frame);
        list->addItems(items);
        // No entry starts chosen, so OK before a pick sends an empty text.
        list->setCurrentIndex(-1);
        ok = new QPushButton(QStringLiteral("OK"), frame);
        row->addWidget(list, 1);
        row->addWidget(ok);
        outer->addWidget(frame);
    };
    group("Server Variables", serverVariableNames(), Combo1, Command1);
    group("Conditionals", conditionalKeywords(), Combo2, Command2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(Command3);
    outer->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &ASP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ASP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ASP::Command3_Click);
}

void ASP::insertChosen(QComboBox* list, int kind)
{
    const QString text = generateServerSnippet({ServerSnippetFields::Kind(kind), list->currentText()});
    // An empty snippet leaves the dialog open with nothing inserted.
    if (text.isEmpty())
        return;
    dialogs::acceptAndInsert(this, text);
}

// The kind travels as an int and is cast back to ServerSnippetFields::Kind in insertChosen.
void ASP::Command1_Click() { insertChosen(Combo1, int(ServerSnippetFields::Kind::ServerVariable)); }

void ASP::Command2_Click() { insertChosen(Combo2, int(ServerSnippetFields::Kind::Conditional)); }

void ASP::Command3_Click() { reject(); }
