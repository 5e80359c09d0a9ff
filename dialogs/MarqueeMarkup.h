#pragma once
// The marquee dialog's block: comments round a `marquee` element, with a
// `span` that sets the font when any font box is filled.
#include <QString>

struct MarqueeFields {
    // font span
    QString fontFace;
    QString fontSize;   // "pt" is added when missing
    QString fontColor;
    // marquee
    QString align;
    QString behavior = QStringLiteral("SCROLL");
    QString bgcolor;
    QString direction = QStringLiteral("LEFT");
    QString height;
    QString hspace;
    QString loop;
    QString scrollAmount;
    QString scrollDelay;
    QString vspace;
    QString width;
    QString transparency;  // WebTV
    QString message;
};

// A font size as the span writes it: "pt" appended unless the text already
// holds "pt" in any case. Empty stays empty.
QString withPointUnit(const QString& size);

// Lines joined by CR LF, none after the last.
QString generateMarquee(const MarqueeFields& fields);
