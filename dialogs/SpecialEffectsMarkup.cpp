/*
 * Generates the HTML blocks for the four special effects. Each returns either lines joined with CR
 * LF and an empty refusal, or empty text and a refusal message. textCharacters splits text into
 * units that must not be broken apart, and gradientColor computes one position's colour along a
 * stepped blend; sloped text and gradient text wrap each unit in its own tag. Sizes and counts are
 * read through numbertext.
 */
#include "dialogs/SpecialEffectsMarkup.h"

#include "platform/NumberText.h"
#include "platform/Universal.h"

#include <algorithm>
#include <cmath>

namespace {

const QLatin1StringView crlf("\r\n");

// Shortest decimal form with "." whatever the locale; the values here stay
// far from where an exponent would be needed.
QString decimal(double value)
{
    // For example, 8.3 prints as "8.3000000000" and trims to "8.3"; 48.0 trims through "48." to
    // "48"; and -0.0 ends as "0".
    QString s = QString::number(value, 'f', 10);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

int component(quint32 color, int shift) { return int((color >> shift) & 0xFF); }

QString html(quint32 color) { return Universal::htmlColorText(color & 0xFFFFFF).value_or(QString()); }

EffectResult refuse(const char* message) { return {QString(), QString::fromUtf8(message)}; }

} // namespace

QStringList textCharacters(const QString& text)
{
    QStringList out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // n is the number of UTF-16 units taken at i, and n - 1 plus the loop's increment moves
        // past them, so "a\r\nb" gives "a", "\r\n", "b".
        qsizetype n = 1;
        if (i + 1 < text.size()) {
            const QChar c = text[i], next = text[i + 1];
            // Splitting these would leave a lone CR or half a surrogate pair
            // in the document.
            if ((c == QLatin1Char('\r') && next == QLatin1Char('\n')) || (c.isHighSurrogate() && next.isLowSurrogate()))
                n = 2;
        }
        out << text.mid(i, n);
        i += n - 1;
    }
    return out;
}

QString gradientColor(quint32 from, quint32 to, qint64 divisor, qint64 position)
{
    // Two characters of gradient text give a divisor of 0: the whole
    // difference in one step still runs from the first colour to the second.
    if (divisor == 0)
        divisor = 1;
    quint32 value = 0;
    for (int shift : {0, 8, 16}) {
        const qint64 a = component(from, shift), b = component(to, shift);
        // For each component the whole difference is divided by the divisor, truncated, then
        // multiplied by position. From 0 to 255 with divisor 10 the step is 25, so position 10
        // gives 250 and position 11 gives 275, clamped to 255.
        const qint64 step = (b - a) / divisor;  // truncates toward zero
        const qint64 c = std::clamp<qint64>(a + position * step, 0, 255);
        value |= quint32(c) << shift;
    }
    return html(value);
}

EffectResult generate3DText(const ThreeDTextFields& f)
{
    if (f.font.isEmpty() || f.size.isEmpty())
        return refuse("All Textboxes must be filled");
    const int size = numbertext::roundToInt16(numbertext::leadingNumber(f.size));
    // For size 30, top is -(30 + 15) - 3 = -48; sizes of 20 or less get one pixel back, so 20
    // gives -32. The second div uses this negative margin-top and a 2px left margin.
    double top = -(size + size * 0.5) - 3;
    if (size <= 20)
        top += 1;
    const QString s = QString::number(size);
    const QString font = QLatin1String("font-family: ") + f.font + QLatin1String("; font-size: ") + s +
                         QLatin1String("pt; fontsize: ") + s + QLatin1String("pt; font-weight: medium; font-style: normal; color: ");
    const QStringList lines{
        QStringLiteral("<!-- Begin 3D Text -->"),
        QLatin1String("<div style=\"margin-left: 0px; margin-top: 0px; ") + font +
            html(f.backColor) + QLatin1String(";\">"),
        f.text,
        QStringLiteral("</div>"),
        QLatin1String("<div style=\"margin-left: 2px; margin-top: ") + decimal(top) + QLatin1String("px ; ") + font +
            html(f.frontColor) + QLatin1String(";\">"),
        f.text,
        QStringLiteral("</div>"),
        QStringLiteral("<!-- End 3D Text -->"),
    };
    return {lines.join(crlf), QString()};
}

EffectResult generateSlopedText(const SlopedTextFields& f)
{
    const int small = numbertext::roundToInt16(numbertext::leadingNumber(f.smallest));
    const int large = numbertext::roundToInt16(numbertext::leadingNumber(f.largest));
    // Equal sizes are refused too, so the loop below always has at least two sizes to move
    // between.
    if (large <= small)
        return refuse("Large font must be larger than small font.");
    QString text;
    int size = large;
    bool down = true;
    // The size bounces between large and small: with small 1 and large 3, successive units get 3,
    // 2, 1, 2, 3, 2 and so on.
    for (const QString& c : textCharacters(f.text)) {
        text += QLatin1String("<font size=\"") + QString::number(size) + QLatin1String("\">") + c +
                QLatin1String("</font>");
        if (size == large)
            down = true;
        if (size == small)
            down = false;
        size += down ? -1 : 1;
    }
    return {text, QString()};
}

EffectResult generateGradientDivider(const GradientDividerFields& f)
{
    if (f.height.isEmpty() || f.steps.isEmpty())
        return refuse("All textboxes must be filled with a value");
    // gradientColor receives steps as its divisor while the row has steps + 2 cells, so the last
    // cells can overshoot the second colour and are clamped.
    const qint64 steps = numbertext::roundToInt16(numbertext::leadingNumber(f.steps));
    const qint64 cells = steps + 2;
    QStringList lines{
        QStringLiteral("<!-- Begin Gradient Divider -->"),
        QLatin1String("<table style=\"font-size: ") + f.height + QLatin1String("; fontsize: ") + f.height +
            QLatin1String("\" cellspacing=\"0\" border=\"0\" width=\"100%\">"),
        QStringLiteral("<tr>"),
    };
    // Steps of -2 would divide the width by zero; like any lower count it
    // leaves the row without cells.
    if (cells > 0) {
        // Each cell's share of 100 percent is rounded to one decimal: 10 steps give 12 cells, and
        // 100 / 12 = 8.33 becomes 8.3.
        const QString width = decimal(std::nearbyint(100.0 / double(cells) * 10.0) / 10.0);
        for (qint64 i = 0; i < cells; ++i)
            lines << QLatin1String("<td width=\"") + width + QLatin1String("%\" bgcolor=\"") +
                         gradientColor(f.color1, f.color2, steps, i) + QLatin1String("\">&nbsp;</td>");
    }
    lines << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<!-- End Gradient Divider-->");
    return {lines.join(crlf), QString()};
}

EffectResult generateGradientText(const GradientTextFields& f)
{
    if (f.text.isEmpty())
        return refuse("A string of text must be specified");
    const QStringList characters = textCharacters(f.text);
    // With n units, positions run from 0 to n - 1 while the divisor is n - 2, so the last unit may
    // pass the second colour and is clamped. A single unit gives -1, and position 0 still yields
    // the first colour.
    const qint64 divisor = characters.size() - 2;
    QStringList lines{QStringLiteral("<!-- Begin Gradient Text -->")};
    QString size = f.size;
    // A size with no "pt" in any case gets "pt" appended, so 12 becomes 12pt and 12pt stays; an
    // empty size leaves out the wrapping span.
    if (!size.isEmpty() && !size.contains(QLatin1String("pt"), Qt::CaseInsensitive))
        size += QLatin1String("pt");
    if (!size.isEmpty())
        lines << QLatin1String("<span style=\"font-size: ") + size + QLatin1String("\">");
    QString spans;
    for (qint64 i = 0; i < characters.size(); ++i)
        spans += QLatin1String("<span style=\"color: ") + gradientColor(f.color1, f.color2, divisor, i) +
                 QLatin1String("\">") + characters[i] + QLatin1String("</span>");
    if (!size.isEmpty())
        spans += QLatin1String("</span>");
    lines << spans << QStringLiteral("<!-- End Gradient Text -->");
    return {lines.join(crlf), QString()};
}
