// The reference tree of the main window.
#include "reference/ReferenceTree.h"

#include "platform/Paths.h"
#include "seams/SettingsKeys.h"
#include "platform/TreeView.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "reference/DtdTree.h"
#include "reference/ReferenceTreeCommands.h"

#include <QTreeView>

#include <vector>

namespace reference {

namespace {

using platform::TreeRelationship;
using platform::TreeView;

// One category of a script branch: name becomes the category node's text and each item a child
// under it, converted from UTF-16 literals when the branch is built.
struct ScriptCategory {
    const char16_t* name;
    std::vector<const char16_t*> items;
};

// Categories and items are added in the order written here, each category as a child of the
// "JScript 5.0 Language" node.
const ScriptCategory JScriptCategories[] = {
    {u"Functions", {
        u"GetObject", u"ScriptEngine", u"ScriptEngineBuildVersion", u"ScriptEngineMajorVersion",
        u"ScriptEngineMinorVersion"
    }},
    {u"Methods", {
        u"abs", u"acos", u"anchor", u"asin", u"atan", u"atan2", u"atEnd", u"big", u"blink", u"bold",
        u"ceil", u"charAt", u"charCodeAt", u"compile", u"concat", u"cos", u"dimensions", u"escape",
        u"eval", u"exec", u"exp", u"fixed", u"floor", u"fontcolor", u"fontsize", u"fromCharCode",
        u"getDate", u"getDay", u"getFullYear", u"getHours", u"getItem", u"getMilliseconds",
        u"getMinutes", u"getMonth", u"getSeconds", u"getTimezoneOffset", u"getUTCDate",
        u"getUTCDay", u"getUTCFullYear", u"getUTCHours", u"getUTCMilliseconds", u"getUTCMinutes",
        u"getUTCMonth", u"getUTCSeconds", u"getVarDate", u"getYear", u"indexOf", u"isFinite",
        u"isNaN", u"italics", u"item", u"lastIndexOf", u"lbound", u"link", u"log", u"match", u"max",
        u"min", u"moveFirst", u"moveNext", u"parse", u"parseFloat", u"parseInt", u"pow", u"random",
        u"replace", u"reverse", u"round", u"search", u"setDate", u"setFullYear", u"setHours",
        u"setMilliseconds", u"setMinutes", u"setMonth", u"setSeconds", u"setTime", u"setUTCDate",
        u"setUTCFullYear", u"setUTCHours", u"setUTCMilliseconds", u"setUTCMinutes", u"setUTCMonth",
        u"setUTCSeconds", u"setYear", u"sin", u"slice", u"small", u"sort", u"split", u"sqrt",
        u"strike", u"sub", u"substr", u"substring", u"sup", u"tan", u"test", u"toArray",
        u"toGMTString", u"toLocaleString", u"toLowerCase", u"toString", u"toUpperCase",
        u"toUTCString", u"ubound", u"unescape", u"UTC", u"ValueOf"
    }},
    {u"Objects", {
        u"ActiveXObject", u"Array", u"Boolean", u"Date", u"Dictionary", u"toArray", u"Enumerator",
        u"Error", u"FileSystemObject", u"Function", u"Global", u"Math", u"Number", u"Object",
        u"RegExp", u"RegularExpression", u"String", u"VBArray"
    }},
    {u"Properties", {
        u"$1...$9", u"arguments", u"caller", u"constructor", u"description", u"E", u"index",
        u"Infinity", u"input", u"lastIndex", u"length", u"LN2", u"LN10", u"LOG2E", u"LOG10E",
        u"MAX", u"MIN", u"NaN", u"NEGATIVE_INFINITY", u"number", u"PI", u"POSITIVE_INFINITY",
        u"prototype", u"source", u"SQRT1_2", u"SQRT2"
    }},
    {u"Statements", {
        u"break", u"catch", u"@cc_on", u"//", u"/* .. */", u"continue", u"do ... while", u"for",
        u"for ... in", u"function", u"@if", u"if ... else", u"Labeled", u"return", u"@set",
        u"switch", u"this", u"throw", u"try", u"var", u"while", u"with"
    }},
};
// Read the same way as the JScript table, under the "VBScript 5.0 Language" node.
const ScriptCategory VBScriptCategories[] = {
    {u"Events", {
        u"Initialize", u"Terminate"
    }},
    {u"Functions", {
        u"Abs", u"Array", u"Asc", u"Atn", u"CBool", u"CByte", u"CCur", u"CDate", u"CDbl", u"Chr",
        u"CInt", u"CLng", u"Cos", u"CreateObject", u"CSng", u"CStr", u"Date", u"DateAdd",
        u"DateDiff", u"DatePart", u"DateSerial", u"DateValue", u"Day", u"Eval", u"Exp", u"Filter",
        u"Fix", u"FormatCurrency", u"FormatDateTime", u"FormatNumber", u"FormatPercent",
        u"GetObject", u"GetRef", u"Hex", u"Hour", u"InputBox", u"InStr", u"InStrRev", u"Int",
        u"IsArray", u"IsDate", u"IsEmpty", u"IsNull", u"IsNumeric", u"IsObject", u"Join", u"LBound",
        u"LCase", u"Left", u"Len", u"LoadPicture", u"Log", u"LTrim", u"Mid", u"Minute", u"Month",
        u"MonthName", u"MsgBox", u"Now", u"Oct", u"Replace", u"RGB", u"Right", u"Rnd", u"Round",
        u"RTrim", u"ScriptEngine", u"ScriptEngineBuildVersion", u"ScriptEngineMajorVersion",
        u"ScriptEngineMinorVersion", u"Second", u"Sgn", u"Sin", u"Space", u"Split", u"Sqr",
        u"StrComp", u"String", u"StrReverse", u"Tan", u"Time", u"Timer", u"TimeSerial",
        u"TimeValue", u"Trim", u"TypeName", u"UBound", u"UCase", u"VarType", u"Weekday",
        u"WeekdayName", u"Year"
    }},
    {u"Methods", {
        u"Clear", u"Execute", u"Raise", u"Replace", u"Test"
    }},
    {u"Objects", {
        u"Class", u"Dictionary", u"Err", u"FileSystemObject", u"Match", u"Matches", u"RegExp"
    }},
    {u"Properties", {
        u"Description", u"FirstIndex", u"Global", u"HelpContext", u"HelpFile", u"IgnoreCase",
        u"Length", u"Number", u"Pattern", u"Source", u"Value"
    }},
    {u"Statements", {
        u"Call", u"Class", u"Const", u"Dim", u"Do ... Loop", u"Erase", u"Execute", u"Exit",
        u"For ... Next", u"For Each ... Next", u"Function", u"If ... Then ... Else", u"On Error",
        u"Option Explicit", u"Private", u"PropertyGet", u"PropertyLet", u"PropertySet", u"Public",
        u"Randomize", u"Redim", u"Rem", u"Select Case", u"Set", u"Sub", u"While ... Wend", u"With"
    }},
};

// Custom entries beyond this are not read: node indices are 16-bit.
constexpr int MaxCustomEntries = 32000;

// Adds text as the last top-level node (relative index 0) and returns the index the tree gave it,
// which later calls use as a parent.
int addTop(TreeView& tree, const QString& text)
{
    return tree.Nodes().Add(0, TreeRelationship::Last, QString(), text).Index();
}

// Returns the new node's index so callers can hang further children under it.
int addChild(TreeView& tree, int parent, const QString& text)
{
    return tree.Nodes().Add(parent, TreeRelationship::Child, QString(), text).Index();
}

// Builds a three-level branch: the title node, one node per category under it, and each category's
// items under that category; count is the number of entries in categories.
void addScriptBranch(TreeView& tree, const QString& title, const ScriptCategory* categories, size_t count)
{
    const int root = addTop(tree, title);
    for (size_t c = 0; c < count; ++c) {
        const int category = addChild(tree, root, QString::fromUtf16(categories[c].name));
        for (const char16_t* item : categories[c].items)
            addChild(tree, category, QString::fromUtf16(item));
    }
}

// The "smil.dtd" file, for example, becomes programFolder joined with "Dtd" and then "smil.dtd",
// through the platform's path helper.
QString dtdPath(const QString& programFolder, const QString& file)
{
    return platform::joinPath(platform::joinPath(programFolder, QStringLiteral("Dtd")), file);
}

} // namespace

// Each choice is kept as the stored text, not a number; buildReferenceTree compares it against
// "0", "1" or "2", so any other value turns that branch off.
ReferenceSettings ReferenceSettings::read()
{
    using namespace settings;
    ReferenceSettings s;
    s.xhtml = settings::read(prefs::Xhtml);
    s.smil = settings::read(prefs::Smil);
    s.svg = settings::read(prefs::Svg);
    s.open = settings::read(prefs::OpenEbook);
    s.wml = settings::read(prefs::Wml);
    s.x3d = settings::read(prefs::X3d);
    s.schema = settings::read(prefs::Schema);
    s.serverLanguage = settings::read(prefs::ServerLanguage);
    // The count and each entry default to "-1" when absent; the count string itself is kept in
    // customCount exactly as read.
    s.customCount = readSetting(PreferencesApp, CustomTagsSection, QStringLiteral("Count"), QStringLiteral("-1"));
    bool ok = false;
    const int count = s.customCount.trimmed().toInt(&ok);
    // A count that toInt cannot read reads nothing, and the default "-1" gives a loop of no turns;
    // "3" reads the keys "0", "1" and "2". At most MaxCustomEntries keys are read, and an absent
    // key adds the text "-1".
    for (int i = 0; ok && i < count && i < MaxCustomEntries; ++i)
        s.customTags << readSetting(PreferencesApp, CustomTagsSection, QString::number(i), QStringLiteral("-1"));
    return s;
}

// Adds the "Active Server Pages" top-level node with Tag "ASP", then one node per object from
// strFile with the object's members under it. Returns the root's index whether or not the file was
// read.
int AddASP(TreeView& tree, const QString& strFile, const QString& storedLanguage, QString& serverLanguage)
{
    platform::TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, QString(),
                                               QStringLiteral("Active Server Pages"));
    root.setTag(QStringLiteral("ASP"));
    // Only a stored choice of exactly "ASP" sets serverLanguage and bolds the root; otherwise
    // serverLanguage keeps the value the caller passed in.
    if (storedLanguage == QStringLiteral("ASP")) {
        serverLanguage = QStringLiteral("ASP");
        root.setBold(true);
    }
    bool ok = false;
    // Lines are split on CR LF only, so a file with bare LF line ends is read as one line.
    const QStringList lines = platform::readDataFile(strFile, &ok).split(QStringLiteral("\r\n"));
    if (!ok)
        return root.Index();
    // Members before the first object have nothing to belong to; they go
    // under the root itself rather than being lost.
    int object = root.Index();
    for (const QString& line : lines) {
        // Each line is tab-separated, name first and type letter second. The first line with fewer
        // than two fields ends the loop, so an empty line stops reading and nothing after it is
        // added.
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2)
            break;
        const QString& type = fields.at(1);
        // An "O" line starts a new object under the root and later members attach to it:
        // "Response\tO" then "Write\tM" gives Response with the child "Write()". "M" and "C" names
        // get "()" appended; any other type is added as plain text.
        if (type == QStringLiteral("O"))
            object = addChild(tree, root.Index(), fields.at(0));
        else if (type == QStringLiteral("M") || type == QStringLiteral("C"))
            addChild(tree, object, fields.at(0) + QStringLiteral("()"));
        else
            addChild(tree, object, fields.at(0));
    }
    return root.Index();
}

// Same pattern as AddASP with Tag "PHP" and the text "Hypertext Preprocessor 4.0", but the file is
// a flat list with every line a child of the root.
int AddPHP(TreeView& tree, const QString& strFile, const QString& storedLanguage, QString& serverLanguage)
{
    platform::TreeNode root = tree.Nodes().Add(0, TreeRelationship::Last, QString(),
                                               QStringLiteral("Hypertext Preprocessor 4.0"));
    root.setTag(QStringLiteral("PHP"));
    if (storedLanguage == QStringLiteral("PHP")) {
        serverLanguage = QStringLiteral("PHP");
        root.setBold(true);
    }
    bool ok = false;
    const QStringList lines = platform::readDataFile(strFile, &ok).split(QStringLiteral("\r\n"));
    if (!ok)
        return root.Index();
    // No field splitting and no filtering: each line, as read, is added with "()" appended.
    for (const QString& line : lines)
        addChild(tree, root.Index(), line + QStringLiteral("()"));
    return root.Index();
}

// Clears the tree and rebuilds every branch in a fixed order: the chosen DTDs, the character sets,
// ASP and PHP, the two script languages, dates, emoticons and the custom list. Within it,
// serverLanguage is set only through AddASP or AddPHP.
void buildReferenceTree(TreeView& tree, const ReferenceSettings& s, const QString& programFolder,
                        QString& serverLanguage)
{
    tree.Nodes().Clear();
    const QString one = QStringLiteral("1");

    // The array's order is the order the DTD roots are added. The three xhtml rows test "0", "1"
    // and "2", so at most one XHTML variant appears; the open setting turns on both OpenEBook
    // files.
    struct DtdChoice { bool on; const char16_t* file; const char16_t* title; };
    const DtdChoice dtds[] = {
        {s.xhtml == QStringLiteral("0"), u"xhtml1-transitional.dtd", u"XHTML1 Transitional"},
        {s.xhtml == QStringLiteral("1"), u"xhtml1-strict.dtd", u"XHTML1 Strict"},
        {s.xhtml == QStringLiteral("2"), u"xhtml1-frameset.dtd", u"XHTML1 Frameset"},
        {s.smil == one, u"smil.dtd", u"SMIL 1.0"},
        {s.svg == one, u"svg.dtd", u"Scalable Vector Graphics 1.0"},
        {s.open == one, u"oebdoc1.dtd", u"OpenEBook Documents 1.0"},
        {s.open == one, u"oebpkg1.dtd", u"OpenEBook Packages 1.0"},
        {s.wml == one, u"wml13.dtd", u"Wireless Markup Language 1.3"},
        {s.x3d == one, u"x3d-compromise.dtd", u"Extensible 3D (X3D)"},
        {s.schema == one, u"XMLSchema.dtd", u"XML Schema 1.0: Structures and Datatypes"},
    };
    // A DTD that fails to read still leaves its titled root, and the returned index is not needed
    // here.
    for (const DtdChoice& d : dtds)
        if (d.on)
            AddDtD(tree, dtdPath(programFolder, QString::fromUtf16(d.file)), QString::fromUtf16(d.title));

    const int characterSets = addTop(tree, QStringLiteral("Character Sets"));
    const std::pair<const char16_t*, const char16_t*> sets[] = {
        {u"xhtml-lat1.ent", u"Latin Characters"},
        {u"xhtml-symbol.ent", u"Symbol Characters"},
        {u"xhtml-special.ent", u"Special Characters"},
    };
    // The sets go under one shared "Character Sets" node. If a set cannot be read, its empty node
    // stays and the loop stops, so later sets are not added.
    for (const auto& [file, title] : sets) {
        bool ok = false;
        AddEnt(tree, dtdPath(programFolder, QString::fromUtf16(file)), characterSets,
               QString::fromUtf16(title), &ok);
        if (!ok)
            break;
    }

    // Server files sit in the "Server" folder of the program folder, not under "Dtd".
    const QString server = platform::joinPath(programFolder, QStringLiteral("Server"));
    AddASP(tree, platform::joinPath(server, QStringLiteral("asp.txt")), s.serverLanguage, serverLanguage);
    AddPHP(tree, platform::joinPath(server, QStringLiteral("php.txt")), s.serverLanguage, serverLanguage);

    // Node 1 is bolded once the DTD, character-set and server branches exist; the same node is
    // selected at the very end, after every branch.
    tree.Nodes().Item(1).setBold(true);

    addScriptBranch(tree, QStringLiteral("JScript 5.0 Language"), JScriptCategories, std::size(JScriptCategories));
    addScriptBranch(tree, QStringLiteral("VBScript 5.0 Language"), VBScriptCategories, std::size(VBScriptCategories));

    // Seven children with the texts "1" to "7".
    const int stamps = addTop(tree, QStringLiteral("Date/Time"));
    for (int i = 1; i <= 7; ++i)
        addChild(tree, stamps, QString::number(i));

    const int emoticons = addTop(tree, QStringLiteral("Emoticons"));
    for (const char16_t* e : {u": - )", u": - (", u": - o", u": - O", u": - D", u": - |", u"; - )",
                              u"; - (", u"; - o", u"; - O", u"; - D", u"; - |", u": o )", u": o (",
                              u": o D", u": o |", u"; o )", u"; o (", u"; o D", u"; o |"})
        addChild(tree, emoticons, QString::fromUtf16(e));

    // Entries are added as read, in key order, including any "-1" text for an absent key.
    const int custom = addTop(tree, QStringLiteral("Custom List"));
    for (const QString& entry : s.customTags)
        addChild(tree, custom, entry);

    tree.Nodes().Item(1).setSelected(true);
}

} // namespace reference
