#pragma once
// The one element the sound dialog writes, from the page that is showing.
#include <QString>

struct SoundFields {
    enum class Page { BgSound, Embed, AudioScope };
    Page page = Page::BgSound;

    // BGSOUND page
    QString source;
    QString loop = QStringLiteral("INFINITE");
    // EMBED page
    QString embedSource;
    bool controlsHidden = false;
    bool startOnLoad = false;
    // AUDIOSCOPE page
    QString align;
    QString border;
    QString width;
    QString height;
    QString leftColor;
    QString rightColor;
};

// One line, no line end.
QString generateSound(const SoundFields& fields);
