#pragma once
// The tag and attribute completion popup, as plain logic: what to show for a
// caret inside a tag, the partial word before the caret, the lists read from
// the reference tree, and how an accepted entry goes into the text. The main
// window's showAttributeList, attributeWordAt, insertAttribute and hideAttributeList apply these to the
// active document window's popup controls.
//
// Popup controls, as every caller must treat them:
// - a list box's cache key is its dynamic property "Tag" (a QString);
//   attributesList's key is "Character Sets" while it holds the entity list, "" after
//   hideAttributeList, else attributeListKey(document type, element);
// - "visible" means the control's own flag (!isHidden()), as the lists keep
//   their state while completionPopup is hidden.
#include <QString>
#include <QStringList>
#include <QStringView>

class QWidget;
class QListWidget;
namespace platform { class RichTextBox; class TreeView; }

namespace CompletionPopup {

// What showAttributeList does for the caret. Positions as the editor counts them:
// `selStart` 0-based (CR LF is two characters), `tagStart` the 1-based place
// of the tag's "<".
enum class Action {
    NoChange,       // leave the popup as it is
    Hide,           // hideAttributeList
    TagList,        // the caret stands right after a "<" that opens no name yet
    AttributeList,  // past the element's name: look up `searchKey`
};
struct Decision {
    Action action = Action::NoChange;
    QString searchKey;  // " name ", for AttributeList
};
Decision decide(QStringView text, qsizetype selStart, qsizetype tagStart);

// attributeWordAt: the characters typed since the last blank, "<", ">", double
// quote, Tab, LF or CR before the caret; "" when that delimiter lies before
// the tag's "<" (or there is none).
QString partialWord(QStringView text, qsizetype selStart, qsizetype tagStart);

// The current document type: the first bold top-level node from node 1 on;
// 0 when none is bold.
int currentDocType(const platform::TreeView& tree);

// "!--", every child of `docType` in display order (an EMPTY element without
// its marker), then "/" and the name of every child that is not EMPTY.
QStringList tagList(const platform::TreeView& tree, int docType);

// The first child of `docType` that holds `searchKey` as a blank-separated
// word; 0 when none does.
int findElement(const platform::TreeView& tree, int docType, const QString& searchKey);

// The attribute texts of `element`: the nodes right after it by index.
QStringList attributeList(const platform::TreeView& tree, int element);

// The attribute list's cache key: the element alone would keep one document
// type's attributes when another type with an element of the same name
// becomes current.
QString attributeListKey(const QString& docTypeText, const QString& elementText);

// How insertAttribute writes an accepted entry: replace [start, start + length)
// with `text`, then put the caret `caretBack` characters before the end of
// what was inserted.
struct Insertion {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    bool throughInsertionService = false;  // tag-list entries get an undo step and colouring
    qsizetype caretBack = 0;
};
// `popupShown` and `tagListInUse` as on entry to insertAttribute; `attrText` is the
// entry (an attribute arrives with its two double quotes appended).
Insertion planInsertion(QStringView text, qsizetype selStart, qsizetype selLength, const QString& strAtt,
                        bool popupShown, bool tagListInUse, const QString& attrText);

// decide() on the stretch of the box's text it needs: from the tag's "<"
// past the caret to the end of the tag's name, never the whole text.
Decision decideAt(const platform::RichTextBox& box, qsizetype tagStart);

// Helpers for the popup controls' conventions above.
bool shown(const QWidget* w);
QString listTag(const QListWidget* list);
void setListTag(QListWidget* list, const QString& tag);

} // namespace CompletionPopup
