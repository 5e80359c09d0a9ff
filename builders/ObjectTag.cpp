/*
 * Turns registered controls into object or insert tags and keeps the tag options in the settings
 * store. load reads each option with its default as the fallback, so a missing or malformed entry
 * changes nothing, and save writes all eight back. generateObjectTag builds one tag and passes
 * every keyword through ApplyTagCase. generateObjectTags wraps a list of such tags in the begin
 * and end comments. sortedListOrder gives the row order the builder's list shows, while record
 * numbers keep pointing into the table in registry order.
 */
#include "builders/ObjectTag.h"

#include "platform/SettingsStore.h"
#include "platform/NumberText.h"
#include "seams/SettingsKeys.h"

#include <algorithm>

namespace {

const QLatin1String kSection("Options");

QString read(const char* key, const QString& fallback)
{
    return readSetting(settings::PreferencesApp, kSection, QLatin1String(key), fallback);
}

QString flagText(bool value)
{
    // Booleans are stored as the words True and False, and load reads them back through
    // boolFromText with the current value as fallback.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A stored number outside what its variable holds keeps the default.
int readNumber(const char* key, int fallback, int low, int high)
{
    // The fallback goes through the store as text, so a missing entry yields the default and
    // passes both checks. Example: a TagCase stored as 7 lies outside 0..2, so load keeps 0; a
    // stored text that is not a number also keeps the default.
    const QString text = read(key, QString::number(fallback));
    if (!numbertext::isNumber(text))
        return fallback;
    const double value = numbertext::leadingNumber(text);
    if (value < low || value > high)
        return fallback;
    return numbertext::roundToInt16(value);
}

} // namespace

ObjectTagOptions ObjectTagOptions::load()
{
    ObjectTagOptions o;
    o.TagClassID = numbertext::boolFromText(read("TagClassID", flagText(o.TagClassID)), o.TagClassID);
    o.Obj = numbertext::boolFromText(read("Obj", flagText(o.Obj)), o.Obj);
    // Only the three cases exist; any other number would write tags without
    // names.
    o.TagCase = uint8_t(readNumber("TagCase", o.TagCase, 0, 2));
    o.Lines = numbertext::boolFromText(read("Lines", flagText(o.Lines)), o.Lines);
    o.InsWidth = int16_t(readNumber("Width", o.InsWidth, -32768, 32767));
    o.InsHeight = int16_t(readNumber("Height", o.InsHeight, -32768, 32767));
    // Any stored value from 1 to 255 becomes 1; the generator only tests it against zero.
    o.InclCode = readNumber("InclCode", o.InclCode, 0, 255) != 0 ? 1 : 0;
    o.Code = read("Code", o.Code);
    return o;
}

bool ObjectTagOptions::save() const
{
    const struct {
        const char* key;
        QString value;
    } entries[] = {
        {"TagClassID", flagText(TagClassID)},
        {"Obj", flagText(Obj)},
        {"TagCase", QString::number(TagCase)},
        {"Lines", flagText(Lines)},
        {"Width", QString::number(InsWidth)},
        {"Height", QString::number(InsHeight)},
        {"InclCode", QString::number(InclCode)},
        {"Code", Code},
    };
    bool ok = true;
    for (const auto& e : entries)
        ok = writeSetting(settings::PreferencesApp, kSection, QLatin1String(e.key), e.value) && ok;
    return ok;
}

QString ApplyTagCase(const QString& text, int TagCase)
{
    switch (TagCase) {
    case 0:
        return text.toUpper();
    case 1:
        return text.toLower();
    case 2:
        return text.left(1).toUpper() + text.mid(1).toLower();
    default:
        return QString();
    }
}

QString RemoveBraces(const QString& ClsID)
{
    QString id = ClsID;
    if (id.startsWith(QLatin1Char('{')))
        id.remove(0, 1);
    if (id.endsWith(QLatin1Char('}')))
        id.chop(1);
    return id;
}

QString generateObjectTag(const RegisteredControls::ControlRecord& record, const ObjectTagOptions& o)
{
    // With Lines set, each attribute follows CR LF and a Tab, and the end tag gets its own line;
    // otherwise one blank separates the attributes and the end tag follows at once.
    const QString sep = o.Lines ? QStringLiteral("\r\n\t") : QStringLiteral(" ");
    const QString nl = o.Lines ? QStringLiteral("\r\n") : QString();
    const QString element = o.Obj ? QStringLiteral("object") : QStringLiteral("insert");
    const auto K = [&o](const QString& x) { return ApplyTagCase(x, o.TagCase); };

    QString tag = QLatin1Char('<') + K(element) + sep;
    tag += K(QStringLiteral("id=\"")) + record.Name + QLatin1Char('"') + sep;
    // ProgID is written only when the options ask for it and the record has one; otherwise the
    // CLSID is written with its braces removed, "{X}" becoming "X". The case rule also reaches the
    // prefix, so CAPS writes PROGID: and CLSID:.
    if (!o.TagClassID && !record.ProgID.isEmpty())
        tag += K(QStringLiteral("CLASSID=\"ProgID:")) + record.ProgID + QLatin1Char('"') + sep;
    else
        tag += K(QStringLiteral("CLASSID=\"ClsID:")) + RemoveBraces(record.CLSID) + QLatin1Char('"') + sep;
    tag += K(QStringLiteral("width")) + QLatin1Char('=') + QString::number(o.InsWidth) + sep;
    tag += K(QStringLiteral("height")) + QLatin1Char('=') + QString::number(o.InsHeight);
    if (o.InclCode != 0)
        tag += sep + K(QStringLiteral("CodeBase=\"")) + o.Code + QLatin1Char('"');
    tag += QStringLiteral(" >") + nl;
    tag += QStringLiteral("</") + K(element) + QLatin1Char('>');
    return tag;
}

QString generateObjectTags(const QList<RegisteredControls::ControlRecord>& chosen, const ObjectTagOptions& options)
{
    QString text = QStringLiteral("<!-- Begin Object Tag -->\r\n");
    for (const RegisteredControls::ControlRecord& record : chosen)
        text += generateObjectTag(record, options) + QStringLiteral("\r\n");
    text += QStringLiteral("<!--End Object Tag -->");
    return text;
}

QList<int> sortedListOrder(const RegisteredControls::ControlTable& table)
{
    QList<int> order(table.size());
    for (int i = 0; i < table.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&table](int a, int b) {
        // stable_sort keeps equal names in registry order; the builder stores these record numbers
        // as item data.
        return QString::compare(table[a].Name, table[b].Name, Qt::CaseInsensitive) < 0;
    });
    return order;
}
