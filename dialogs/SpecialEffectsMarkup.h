#pragma once
// The special effects dialog's four blocks: 3D text, sloped text, a gradient
// divider and gradient text. Each either refuses with the message the dialog
// shows, or gives its text (lines joined by CR LF, none after the last).
// Colours are values as the colour dialog gives them (0x00BBGGRR).
#include <QString>
#include <QStringList>

struct EffectResult {
    QString text;
    QString refusal;  // not empty: nothing is inserted and the dialog stays open
    bool refused() const { return !refusal.isEmpty(); }
};

struct ThreeDTextFields {
    QString text;
    QString font = QStringLiteral("Arial");
    QString size = QStringLiteral("30");
    quint32 backColor = 0xC0C0C0;
    quint32 frontColor = 0xC00000;  // #0000C0
};
EffectResult generate3DText(const ThreeDTextFields& fields);

struct SlopedTextFields {
    QString text;
    QString smallest = QStringLiteral("1");
    QString largest = QStringLiteral("1");
};
EffectResult generateSlopedText(const SlopedTextFields& fields);

struct GradientDividerFields {
    QString height = QStringLiteral("5");
    QString steps = QStringLiteral("10");
    quint32 color1 = 0x000000;
    quint32 color2 = 0xFFFFFF;
};
EffectResult generateGradientDivider(const GradientDividerFields& fields);

struct GradientTextFields {
    QString text;
    QString size = QStringLiteral("12pt");
    quint32 color1 = 0x000000;
    quint32 color2 = 0xFFFFFF;
};
EffectResult generateGradientText(const GradientTextFields& fields);

// The colour at `position` of a gradient from `from` to `to` in `divisor`
// whole steps per component (the remainder dropped), each component kept
// within 0..255; as "#RRGGBB".
QString gradientColor(quint32 from, quint32 to, qint64 divisor, qint64 position);

// The characters the per-character effects give an element each: a
// character outside the basic plane and a CR LF line end stay whole.
QStringList textCharacters(const QString& text);
