#pragma once
// The preferences the keystroke logic reads on every key: the tag colours, the
// XML typing rules and the server language. The main window loads them at
// start-up and the settings dialog and the reference tree replace them.
#include "seams/TagColors.h"

#include <QString>
#include <cstdint>

// Each rule is on when it is 1, as stored.
struct XmlTypingRules {
    int16_t quoteAttributes = 0;     // a typed "=" in a tag gets its quotes
    int16_t emptyTagSlash = 1;       // a typed EMPTY element gets " />"
    int16_t lowerCaseTags = 1;       // typed tags lower-cased under an XML document type
    int16_t endTags = 1;             // a typed start tag gets its end tag
    int16_t highlightEndTags = 1;    // the end tag stands selected
    int16_t endTagsOnSpaceOnly = 1;  // only when a blank or line end follows the tag
};

struct TypingPreferences {
    TagColors colors;
    XmlTypingRules xml;
    QString serverLanguage = QStringLiteral("ASP");  // "ASP" or "PHP"
};
