#pragma once
// Text the user typed that a generator writes between the quotes of a script
// string literal. Written raw, a quote, a backslash, a line break or a
// "</script>" in it would end the literal or the script element early and
// break the whole page's script.
#include <QString>

enum class ScriptLanguage { JavaScript, VBScript };

// The text between the quotes of a string literal of `language`, delimited
// by `quote` (JavaScript also takes '\''; VBScript has only '"'), that reads
// as `text` once the page's script runs. It is also safe inside a <script>
// element: "</", "<!" and "<s" never appear in it.
// JavaScript: backslash escapes. VBScript has none: a quote is doubled, and a
// line break or a split "<" pair is written as a concatenation (`" & vbLf & "`),
// so the result is for a literal that stands in an expression.
QString scriptStringBody(const QString& text, ScriptLanguage language, QChar quote = QLatin1Char('"'));

// A name the user typed as a script identifier that a generator builds
// functions and variables from: what is not a letter, a digit, '_' or '$'
// becomes '_', a leading digit gets '_' before it, and a reserved word gets
// '_' before it too, so "my box" names `my_boxScript` instead of breaking the
// page's script. An empty name stays empty: generators add to the name.
QString scriptIdentifier(const QString& name);
