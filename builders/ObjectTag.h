#pragma once
// The object tag of one registered control, shaped by the object tag
// options, and the options as the settings store keeps them.
#include "builders/RegisteredControls.h"

#include <QList>
#include <QString>
#include <cstdint>

struct ObjectTagOptions {
    bool TagClassID = true;   // class identifier by CLSID; false: by ProgID when there is one
    bool Obj = true;          // "object"; false: "insert"
    uint8_t TagCase = 0;      // 0 CAPS, 1 lower, 2 Mixed
    bool Lines = true;        // each attribute on its own line after a Tab
    int16_t InsWidth = 80;
    int16_t InsHeight = 30;
    uint8_t InclCode = 0;     // 1: write the code base
    QString Code = QStringLiteral("http://");

    bool operator==(const ObjectTagOptions&) const = default;

    // Lorvane11, section "Options"; what is missing or unreadable keeps its
    // default.
    static ObjectTagOptions load();
    bool save() const;
};

// 0 upper case, 1 lower case, 2 first character upper and the rest lower;
// any other value gives "".
QString ApplyTagCase(const QString& text, int TagCase);
// One "{" at the start and one "}" at the end, each only when present.
QString RemoveBraces(const QString& ClsID);

// The tag for one control.
QString generateObjectTag(const RegisteredControls::ControlRecord& record, const ObjectTagOptions& options);
// The inserted text: the tags between the begin and end comments.
QString generateObjectTags(const QList<RegisteredControls::ControlRecord>& chosen, const ObjectTagOptions& options);

// The record numbers in the order a sorted list shows the controls' names:
// letter case ignored, equal names in the order they were added.
QList<int> sortedListOrder(const RegisteredControls::ControlTable& table);
