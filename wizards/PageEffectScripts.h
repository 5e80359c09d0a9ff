#pragma once
// The script wizard's page effects: a message rotating through the browser's
// status bar, and a page background run through colours from a first towards
// a second one while the page loads.
#include <QString>
#include <optional>

struct ScrollingMessageFields {
    QString message;  // the page shows it as typed (see scriptStringBody)
};

// Starts with an empty line; ends at "</script>" without a line end.
QString generateScrollingMessage(const ScrollingMessageFields& fields);

struct ChangingBackgroundFields {
    quint32 color1 = 0x000000;  // colour values, red in the low byte
    quint32 color2 = 0xFFFFFF;
    QString steps = QStringLiteral("20");
};

// The number of colour steps the box asks for; nullopt unless it is a
// number of at least 1.
std::optional<double> changingBackgroundSteps(const QString& text);
QString changingBackgroundStepsMessage();

// At most this many colour lines, however many steps are asked for.
inline constexpr int MaxChangingBackgroundLines = 100000;

// "" when the steps are refused (see changingBackgroundSteps).
QString generateChangingBackground(const ChangingBackgroundFields& fields);
