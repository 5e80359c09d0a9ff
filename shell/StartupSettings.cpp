/*
 * Reads stored settings and turns each text into a usable value. When the text is not a finite
 * number in range, the key's default is used, or a fixed value for the refresh rate and window
 * state. Every numeric reader goes through numeric(), which needs numbertext::isNumber to accept
 * the text and the leading number to be finite. The file also fits a stored window frame into a
 * screen area, chooses between saved and built-in extension lists, and parses the tab-separated
 * online-references file.
 */
#include "shell/StartupSettings.h"

#include "platform/NumberText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace startup {
namespace {

using settings::Key;

// Infinity and NaN count as not numeric, so they fall through to the caller's default. value may
// already be set when false is returned, and callers ignore it then.
bool numeric(const QString& text, double& value)
{
    if (!numbertext::isNumber(text))
        return false;
    value = numbertext::leadingNumber(text);
    return std::isfinite(value);
}

double defaultNumber(const Key& key) { return numbertext::leadingNumber(key.defaultValue); }

// A window larger than this (about 666,000 pixels) is damage, not a layout.
constexpr double MaxTwips = 1e7;

// Three cases: no saved list gives the built-in one; a saved empty list gives one empty entry when
// emptyGivesOneEntry is set, else an empty list; otherwise the stored entries as they are.
QStringList fromList(const platform::SettingList& list, const QStringList& builtIn, bool emptyGivesOneEntry)
{
    if (!list.saved)
        return builtIn;
    if (list.entries.isEmpty() && emptyGivesOneEntry)
        return {QString()};
    return list.entries;
}

} // namespace

quint32 colorSetting(const Key& key)
{
    double v = 0;
    // The upper bound keeps the value to 24 bits, so a negative number or one above 16777215 takes
    // the key's default.
    if (numeric(settings::read(key), v) && v >= 0 && v <= 0xFFFFFF)
        return quint32(numbertext::roundToInt32(v));
    return quint32(defaultNumber(key));
}

int16_t int16Setting(const Key& key)
{
    double v = 0;
    if (numeric(settings::read(key), v))
        return numbertext::roundToInt16(v);
    return numbertext::roundToInt16(defaultNumber(key));
}

int16_t refreshRateSetting()
{
    double v = 0;
    // A text that is not a number gives the fixed 7, not the key's default. A number is rounded
    // and then clamped, so 0 becomes 1 and 45 becomes 30.
    if (!numeric(settings::read(settings::prefs::RefreshRate), v))
        return 7;
    return int16_t(std::clamp<int>(numbertext::roundToInt16(v), 1, 30));
}

QString fontSizeSetting()
{
    const QString text = settings::read(settings::prefs::Fontsize);
    double v = 0;
    // The stored text itself is returned, trimmed, not the parsed number, so "8.5" keeps its form.
    // A stored 0.5 or 2000 gives the default.
    if (numeric(text, v) && v >= 1 && v <= 1638)
        return text.trimmed();
    return QString(settings::prefs::Fontsize.defaultValue);
}

int windowStateSetting()
{
    double v = 0;
    // A fractional value such as 1.5 fails the floor test and skips both branches, so it gives 2,
    // as any other number does.
    if (numeric(settings::read(settings::state::WindowState), v) && v == std::floor(v)) {
        if (v == 0)
            return 0;
        if (v == 1 || v == 2)
            return 2;
    }
    return 2;
}

double twipsSetting(const QString& app, const QString& section, const QString& key, double fallback)
{
    double v = 0;
    // Negative offsets within MaxTwips are kept, since only the magnitude is tested. A magnitude
    // beyond it, or a text that is not a number, gives the fallback.
    if (numeric(readSetting(app, section, key, QString::number(fallback)), v) && std::abs(v) <= MaxTwips)
        return v;
    return fallback;
}

double twipsSetting(const Key& key)
{
    return twipsSetting(key.app, key.section, key.key, defaultNumber(key));
}

QRect fitIntoArea(const QRect& frame, const QRect& area)
{
    // An empty area has nothing to fit into, so the frame is returned unchanged; this also keeps
    // the clamp bounds below from inverting.
    if (area.isEmpty())
        return frame;
    // Size is clamped before position so the position bounds use the fitted size. For example,
    // area 0,0 1920×1080 and frame x 1800, width 400: the width stays 400 and x is clamped into
    // 0..1520, giving 1520.
    const int width = std::clamp(frame.width(), 1, area.width());
    const int height = std::clamp(frame.height(), 1, area.height());
    const int x = std::clamp(frame.x(), area.x(), area.x() + area.width() - width);
    const int y = std::clamp(frame.y(), area.y(), area.y() + area.height() - height);
    return QRect(x, y, width, height);
}

QStringList builtInImageExtensions()
{
    return {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".gif"), QStringLiteral(".png"),
            QStringLiteral(".wrl")};
}

QStringList imageExtensions()
{
    return fromList(platform::SettingList::read(settings::PreferencesApp, settings::GraphicsSection),
                    builtInImageExtensions(), false);
}

QStringList builtInDocumentExtensions()
{
    return QStringLiteral(".asa .asp .css .hta .htm .html .inc .js .jsp .php .smil .txt .vbs .xml")
        .split(QLatin1Char(' '));
}

QStringList documentExtensions()
{
    return fromList(platform::SettingList::read(settings::PreferencesApp, settings::DocTypesSection),
                    builtInDocumentExtensions(), true);
}

QList<OnlineReference> parseSitesList(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A byte-order mark survives decoding as U+FEFF, so it is dropped here or it would become part
    // of the first caption.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced first, so each pair becomes one line break instead of two. A lone CR that
    // is left is then treated as a line end too.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QList<OnlineReference> refs;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const QString caption = line.left(tab).trimmed();
        // A second Tab would belong to no field; the address ends there.
        const QString address = line.mid(tab + 1).section(QLatin1Char('\t'), 0, 0).trimmed();
        if (caption.isEmpty() || address.isEmpty())
            continue;
        refs.push_back({caption, address});
    }
    return refs;
}

} // namespace startup
