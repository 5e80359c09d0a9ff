#pragma once
// The script wizard's random pages: a VBScript block that picks one entry at
// random as the page loads, entry i when the random value lies strictly
// between i and i + 1.
#include <QString>
#include <QStringList>

struct RandomBackgroundFields {
    QStringList colors;  // "#RRGGBB", in list order; duplicates allowed
};

struct RandomTextFields {
    QStringList texts;  // one per grid row; the page writes each as typed (see scriptStringBody)
};

// Both end with CR LF after their closing comment.
QString generateRandomBackground(const RandomBackgroundFields& fields);
QString generateRandomText(const RandomTextFields& fields);
