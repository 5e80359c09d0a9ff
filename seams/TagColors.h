#pragma once
// The colours of the tag groups that colour coding paints, as the editor and
// the colour engine use them. The defaults are the colours a fresh set-up
// shows; the stored preferences replace them at start-up.
#include <QtGlobal>

struct TagColors {
    quint32 tableTags = 8388736;
    quint32 frameTags = 192;
    quint32 linkTags = 8388608;
    quint32 commentsAndScripts = 8421504;  // comments, script and style bodies
    quint32 otherTags = 32768;
    quint32 serverScripts = 6776628;       // server-script blocks

    friend bool operator==(const TagColors&, const TagColors&) = default;
};
