/*
 * Supplies the data for in-tag scripts: the language and event names the dialog's combos list, its
 * message for an incomplete form, and the attribute text built from the filled fields.
 */
#include "wizards/InTagScript.h"

QStringList scriptLanguageNames()
{
    return {QStringLiteral("Javascript"), QStringLiteral("JScript"), QStringLiteral("VBS"), QStringLiteral("VBScript")};
}

QStringList scriptEventNames()
{
    // Each call copies the 39 Latin-1 names into a new list, in the order written here.
    static const char* const names[] = {
        "onabort",        "onafterupdate",    "onbeforeunload",     "onbeforeupdate", "onblur",
        "onbounce",       "onchange",         "onclick",            "ondataavailable", "ondatasetchanged",
        "ondatasetcomplete", "ondblclick",    "ondragstart",        "onerror",        "onerrorupdate",
        "onfilterchange", "onfinish",         "onfocus",            "onhelp",         "onkeydown",
        "onkeypress",     "onkeyup",          "onload",             "onmousedown",    "onmousemove",
        "onmouseout",     "onmouseover",      "onmouseup",          "onreadystatechange", "onreset",
        "onresize",       "onrowenter",       "onrowexit",          "onscroll",       "onselect",
        "onselectstart",  "onstart",          "onsubmit",           "onunload"};
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

QString inTagScriptIncompleteMessage() { return QStringLiteral("Please fill out both the Event box and the Code box."); }

QString generateInTagScript(const InTagScriptFields& f)
{
    // Example: language Javascript, event onclick and code go() give ` language="Javascript"
    // onclick="go()"`. The leading blank keeps the text apart from whatever comes before it in the
    // tag.
    QString t = QStringLiteral(" ");
    if (!f.language.isEmpty())
        t += QStringLiteral("language=\"") + f.language + QLatin1Char('"');
    t += QLatin1Char(' ') + f.event + QStringLiteral("=\"") + f.code + QLatin1Char('"');
    return t;
}
