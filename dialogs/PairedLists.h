#pragma once
// Two list boxes side by side whose rows belong together (a title and its
// address, a picture and its caption): added, selected and removed as pairs.
class QLineEdit;
class QListWidget;

namespace dialogs {

// Adds the two boxes' texts as one pair and empties both boxes.
void addPair(QListWidget* first, QListWidget* second, QLineEdit* firstBox, QLineEdit* secondBox);

// Selects in `other` the row chosen in `clicked`.
void followRow(const QListWidget* clicked, QListWidget* other);

// Removes the chosen pair; nothing is chosen afterwards.
void removeChosenPair(QListWidget* first, QListWidget* second);

} // namespace dialogs
