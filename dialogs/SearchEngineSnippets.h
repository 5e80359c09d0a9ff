#pragma once
// The search box snippets: a ready-made form for one public search engine,
// or a drop-down list of portal links, chosen by the entry's name.
#include <QString>
#include <QStringList>

struct SearchEngineFields {
    QString entry;  // the chosen entry's text; empty when none is chosen
};

// The list's entries, in the order the dialog offers them.
QStringList searchEngineEntries();

// The entry's lines, each followed by CR LF; "" for an unknown or empty entry.
QString generateSearchEngine(const SearchEngineFields& fields);
