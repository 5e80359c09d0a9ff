#pragma once
// The caret context as a value: what a position of the document text stands
// in, and where that construct opens. Worked out by document/CaretContext.h;
// declared here so that the caret services below the documents can hand it on.
#include <QtGlobal>

namespace CaretContext {

// What the caret stands in. A tag runs from its "<" to the ">" that ends it;
// a script or style body from the ">" of its start tag to its end tag.
enum class Kind {
    Text,
    Tag,
    Comment,
    ScriptOrStyleBody,
    ServerBlock,
};

struct Context {
    Kind kind = Kind::Text;
    // 1-based position in the whole text of what opens the construct: the
    // "<" of a tag, a comment's "<!--" or a server block's "<" + symbol; for
    // a script or style body the ">" of its start tag. -1 in plain text.
    qsizetype start = -1;
    // In a tag: where the examined stretch of the text starts (0 up to
    // character 40,000; see contextWindow).
    qsizetype windowStart = 0;

    bool operator==(const Context&) const = default;
};

} // namespace CaretContext
