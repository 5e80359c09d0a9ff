#pragma once
// The page frame the new-page wizard writes: document type line, head with
// title and optional meta and link elements, and the body start tag with its
// attributes, from the wizard's four pages of choices.
#include <QString>
#include <QStringList>
#include <optional>

struct QuickStartFields {
    // Title and Margins
    QString docType;
    QString title;
    QString leftMargin;
    QString topMargin;
    bool linkedStyleSheet = false;
    QString styleSheet;
    // Colors and Graphics
    QString textColor;
    QString linkColor;
    QString visitedLinkColor;
    QString activeLinkColor;
    QString backgroundColor;
    QString backgroundImage;
    bool watermark = false;  // the tick counts only while it is enabled
    // META Information
    QString keywords;
    QString seconds = QStringLiteral("0");
    bool refreshGoto = false;
    QString refreshUrl;
    bool transition = false;
    int transitionEntry = 1;  // index into quickStartTransitions()
    // WebTV
    QString tvCredits;
    QString tvInstructions;
    QString tvLogo;
};

// The document types the wizard offers, in their order, blanks and all.
QStringList quickStartDocTypes();
// The one the wizard starts with.
QString quickStartDefaultDocType();

// The page transitions the wizard offers, as shown (with their blanks).
QStringList quickStartTransitions();

// The standard value of one of the sixteen HTML 4 colour names (exact case, as
// listed); nullopt for any other text.
std::optional<quint32> html4ColorValue(const QString& name);

// CR LF line ends, none after "</html>". Field texts go in as typed.
QString generateQuickStart(const QuickStartFields& fields);
