#pragma once
// The premade JavaScript and VBScript snippets of the script wizard's first
// page, and the script wrapper every JavaScript piece of the wizard shares.
#include <QString>
#include <QStringList>

// "<script language="Javascript">", "<!--" and "// <![CDATA[", each ended by
// CR LF.
QString scriptHeader();
// CR LF, "// ]]>", CR LF, "// -->", CR LF, "</script>": no line end after it,
// so a body whose lines end in CR LF leaves an empty line before "// ]]>".
QString scriptFooter();

// The items of the JavaScript list and of the VBScript list, in list order.
QStringList javaScriptSnippetNames();
QStringList vbScriptSnippetNames();

struct ScriptSnippetFields {
    enum class List { JavaScript, VBScript };
    List list = List::JavaScript;
    QString item;  // the selected item's text; empty when none is selected
};

// The item's text; "" for a name that is not in its list.
QString generateScriptSnippet(const ScriptSnippetFields& fields);
