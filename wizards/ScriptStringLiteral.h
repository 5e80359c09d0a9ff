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
