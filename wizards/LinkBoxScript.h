#pragma once
// The script wizard's link box: a form with one drop-down list of links and
// the JavaScript that goes to the chosen link's address when the choice
// changes. Row i of the grid is option i + 1; option 0 is the caption.
#include <QList>
#include <QString>

struct LinkBoxFields {
    struct Row {
        QString listing;
        QString address;
    };
    QString name = QStringLiteral("LinkBox");
    QString caption;
    QList<Row> rows;
};

// Ends in "</script><!-- End LinkBox -->", no line end.
QString generateLinkBox(const LinkBoxFields& fields);
