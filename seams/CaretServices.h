#pragma once
// What the keystroke logic asks about the caret and offers there: the caret
// context, whether the caret is in a script, the reference tree completion
// reads its elements from, and the attribute completion popup.
#include "seams/CaretContextValue.h"
#include "seams/SingleInstance.h"

#include <QString>

namespace platform {
class TreeView;
}

class CaretServices : public SingleInstance<CaretServices> {
public:
    // The caret context at 1-based `position` of `text`, and whether the
    // caret is in a script.
    virtual CaretContext::Context caretContextAt(const QString& text, qsizetype position) = 0;
    virtual bool isScript() = 0;
    // The tag's attribute text, showing and hiding the attribute list, and
    // an attribute inserted from it.
    virtual QString attributeWordAt(qsizetype tagStart) = 0;
    virtual void showAttributeList(qsizetype tagStart) = 0;
    virtual void hideAttributeList() = 0;
    virtual void insertAttribute(const QString& attrText) = 0;
    // The reference tree (nullptr until it is made).
    virtual platform::TreeView* referenceTree() const = 0;

protected:
    CaretServices() = default;
    virtual ~CaretServices() = default;
};
