#pragma once
// The reference tree as a palette: what a double-click on a node inserts,
// the date and time stamps that fill "Date/Time" when it opens, and what a
// right-click makes current (server language, document type) or shows (a PHP
// function's manual page). The decisions are plain functions over the tree's
// nodes; the main window's tree handlers apply them to the active document.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class TreeView;
}

namespace reference {

// ---- double-click

struct DblClickPlan {
    enum class Kind {
        Nothing,    // nothing goes into the document
        Insert,     // `text` through the insertion service
        Enclose,    // `text`, the editor's selection and `closing`, as one insertion
        Attribute,  // `text` through insertAttribute (the caret lands between its quotes)
    };
    bool expand = false;        // the node is opened first
    Kind kind = Kind::Nothing;
    QString text;
    QString closing;
    bool caretBack = false;     // the caret then steps back one character: between "()"
    bool focusEditor = false;   // the editor gets the focus afterwards
};

// What a double-click on node `node` does while a document is open.
DblClickPlan planDblClick(const platform::TreeView& tree, int node);

// The entity reference an entity node's text starts with: up to the first
// blank, or up to and including the first ";" when the name filled the whole
// column and no blank follows it.
QString entityReference(const QString& nodeText);

// ---- Date/Time

// The seven stamp texts, in node order: General Date, Long Date, Medium Date,
// Short Date, Long Time, Medium Time, Short Time.
QStringList dateTimeStamps(const QDateTime& now, const QLocale& locale);

// The clock the stamps are read from; tests fix it. An empty function puts
// the system clock back.
void setClock(std::function<QDateTime()> clock);
QDateTime clockNow();

// ---- right-click

struct RightClickPlan {
    enum class Kind {
        Nothing,
        ServerLanguage,  // `language` ("ASP" or "PHP") becomes the stored, bold server root
        ManualPage,      // `address` is shown through LoadPage
        DocumentType,    // the node becomes the only bold DTD root
    };
    Kind kind = Kind::Nothing;
    QString language;
    QString address;
};
RightClickPlan planRightClick(const platform::TreeView& tree, int node);

// The manual page of a PHP function node's text ("str_replace()").
QString phpManualAddress(const QString& functionNodeText);

// Makes `root` (the ASP or the PHP root) the bold one of the two neighbours.
void markServerRoot(platform::TreeView& tree, int root);
// Makes `root` the only bold DTD root among the top-level nodes.
void markDocumentType(platform::TreeView& tree, int root);

} // namespace reference
