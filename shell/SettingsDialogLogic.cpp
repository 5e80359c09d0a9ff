/*
 * Turns stored preferences and the main window's live state into the dialog's values, checks OK's
 * two typed fields, writes every value back in stored form and derives the main window's new live
 * values. Small helpers in the unnamed namespace read flags and colours, test number ranges and
 * read list sections, and loadSettings and storeSettings walk the fields page by page. A font size
 * the editor cannot use is skipped both when storing and when applying, so the size in force
 * survives.
 */
#include "shell/SettingsDialogLogic.h"

#include "platform/SettingsStore.h"
#include "platform/NumberText.h"
#include "seams/SettingsKeys.h"

#include <algorithm>
#include <cmath>

namespace settingsdialog {
namespace {

namespace prefs = settings::prefs;
using settings::Key;

// Check boxes show a stored flag ticked when its number is 1, as the readers
// that act on these flags test it.
bool flag(const Key& k) { return numbertext::leadingNumber(settings::read(k)) == 1; }

quint32 color(const Key& k)
{
    // A swatch holds a 24-bit colour; a damaged value must not turn into a
    // different colour on the next OK, so anything else shows the default.
    const QString text = settings::read(k);
    const double v = numbertext::leadingNumber(text);
    // Stored "255" shows 255, while "16777216" lies above 0xFFFFFF and "12.5" is not whole, so
    // both fall back to the key's own default.
    if (numbertext::isNumber(text) && v >= 0 && v <= 0xFFFFFF && v == std::floor(v))
        return quint32(v);
    return quint32(numbertext::leadingNumber(k.defaultValue));
}

QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// True only for text that isNumber accepts and whose value is finite and within low..high, both
// ends included; "31" against 1..30 is false.
bool numberWithin(const QString& text, double low, double high)
{
    if (!numbertext::isNumber(text))
        return false;
    const double v = numbertext::leadingNumber(text);
    return std::isfinite(v) && v >= low && v <= high;
}

// A section that was never saved reads as an empty list, whatever entries the read returned.
QStringList storedList(const QString& section)
{
    const platform::SettingList list = platform::SettingList::read(settings::PreferencesApp, section);
    return list.saved ? list.entries : QStringList();
}

} // namespace

SettingsValues loadSettings(const LiveState& state)
{
    platform::SettingsStore::Batch batch;
    SettingsValues v;
    for (int i = 0; i < 3; ++i)
        v.browsers[size_t(i)] = settings::read(i == 0 ? prefs::Browser1 : i == 1 ? prefs::Browser2 : prefs::Browser3);

    v.colors.tableTags = color(prefs::Tables);
    v.colors.frameTags = color(prefs::Frames);
    v.colors.linkTags = color(prefs::Links);
    v.colors.commentsAndScripts = color(prefs::Comments);
    v.colors.serverScripts = color(prefs::Asp);
    v.colors.otherTags = color(prefs::Other);
    v.foreColor = color(prefs::ForeColor);
    v.backColor = color(prefs::BackColor);

    v.aspBold = flag(prefs::AspBold);
    // Unlike the other check boxes, this one is read as boolean text, with false passed as the
    // fallback.
    v.colorCodingOff = numbertext::boolFromText(settings::read(prefs::OnOff), false);

    // Only three option buttons exist: any other stored choice shows the first.
    const double xhtml = numbertext::leadingNumber(settings::read(prefs::Xhtml));
    // Stored "2" shows Frameset; "3" or "1.5" shows the first button, Transitional.
    v.xhtml = (xhtml == 1 || xhtml == 2) ? int(xhtml) : 0;
    v.smil = flag(prefs::Smil);
    v.svg = flag(prefs::Svg);
    v.openBook = flag(prefs::OpenEbook);
    v.wml = flag(prefs::Wml);
    v.x3d = flag(prefs::X3d);
    v.schema = flag(prefs::Schema);

    v.wordWrap = flag(prefs::WordWrap);
    v.autoTab = flag(prefs::AutoTab);
    v.popupTag = flag(prefs::PopupTag);

    // Read under the spelling the start-up uses; the store ignores case.
    v.xmlQuotes = flag(prefs::AutoQuote);
    v.xmlSlash = flag(prefs::AutoEmptySlash);
    v.xmlCase = flag(prefs::AutoCase);
    v.xmlEndTag = flag(prefs::AutoEndTag);
    // This one flag is read through readSetting, with the key spelled "AutoEndTagHighLight" and
    // the Key's default, rather than through flag(); it still counts as ticked only when its
    // number is 1.
    v.xmlEndTagHighlight = numbertext::leadingNumber(readSetting(settings::PreferencesApp, settings::XmlSection,
                                              QStringLiteral("AutoEndTagHighLight"),
                                              prefs::AutoEndTagHighlight.defaultValue)) == 1;
    v.xmlEndTagWhiteSpace = flag(prefs::AutoEndTagWhiteSpace);

    // A selection of several sizes or fonts has no single value; the editor
    // font in force is what OK would otherwise write back unchanged.
    v.fontSize = state.selectionFontSize ? numbertext::decimalText(*state.selectionFontSize) : state.live.fontSizeText;
    // The name follows the same rule as the size: a selection in one font shows that font,
    // otherwise the live name, "Courier New" by default.
    v.fontName = state.selectionFontName ? *state.selectionFontName : state.live.fontNameText;

    v.editPercent = settings::read(prefs::EditPercent);

    v.imageTypes = state.live.imageTypes;
    // Splitting an empty string would give one empty entry, so an empty live value leaves
    // documentTypes as an empty list.
    if (!state.live.docTypes.isEmpty())
        v.documentTypes = state.live.docTypes.split(QLatin1Char('\t'));
    v.customList = storedList(settings::CustomTagsSection);

    v.captions = state.live.captions;
    // Captions come from the live state, but the six button texts come from the store, "" for a
    // row that was never saved.
    for (int r = 0; r < 6; ++r)
        v.texts[size_t(r)] = readSetting(settings::PreferencesApp, settings::CustomSection,
                                        prefs::customTextKey(r), QString());

    v.ftpUrl = settings::read(prefs::FtpUrl);
    v.ftpUserName = settings::read(prefs::FtpUserName);
    v.ftpPassword = settings::read(prefs::FtpPassword);

    // The rate shown is the live one, not the stored key; the live default 7 shows "7".
    v.refreshRate = QString::number(state.live.refreshRate);
    // The comparison is exact, so only "True" shows the vertical split; "true" or anything else
    // shows horizontal.
    v.vertical = settings::read(prefs::VerticalMain) == QLatin1String("True");
    return v;
}

QString listedExtension(const QString& typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return text;
    // " jpg " becomes ".jpg", ".png" stays as it is, and "   " gives "".
    if (!text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('.'));
    return text;
}

std::optional<QString> refusal(const SettingsValues& v)
{
    // The refresh rate is checked first, so when both fields are bad only its message is shown.
    if (!numberWithin(v.refreshRate, 1, 30))
        return QStringLiteral("Refresh Rate Needs to be between 1 and 30 seconds.");
    if (!numberWithin(v.editPercent, 0, 100))
        return QStringLiteral("Percent of editing space must be between 0 and 100.");
    return std::nullopt;
}

std::optional<double> usableFontSize(const QString& text)
{
    // "8.5" gives 8.5; "0" and "2000" give nothing.
    if (!numberWithin(text, 1, 1638))
        return std::nullopt;
    return numbertext::leadingNumber(text);
}

bool storeSettings(const SettingsValues& v)
{
    // Every preference in one write of the file: all of them or none.
    platform::SettingsStore::Batch batch;
    bool ok = true;
    // The write runs before the &&, so every later key is still written after a failure; ok only
    // records that one failed.
    auto put = [&ok](const Key& k, const QString& value) { ok = settings::write(k, value) && ok; };
    auto putIn = [&ok](const QString& section, const QString& key, const QString& value) {
        ok = writeSetting(settings::PreferencesApp, section, key, value) && ok;
    };

    put(prefs::OnOff, flagText(v.colorCodingOff));
    put(prefs::Browser1, v.browsers[0]);
    put(prefs::Browser2, v.browsers[1]);
    put(prefs::Browser3, v.browsers[2]);

    put(prefs::Tables, QString::number(v.colors.tableTags));
    put(prefs::Frames, QString::number(v.colors.frameTags));
    put(prefs::Links, QString::number(v.colors.linkTags));
    put(prefs::Comments, QString::number(v.colors.commentsAndScripts));
    put(prefs::Asp, QString::number(v.colors.serverScripts));
    put(prefs::Other, QString::number(v.colors.otherTags));
    put(prefs::AspBold, flagText(v.aspBold));

    put(prefs::Xhtml, QString::number(v.xhtml));
    put(prefs::Math, QStringLiteral("0"));
    put(prefs::Smil, flagText(v.smil));
    put(prefs::Svg, flagText(v.svg));
    put(prefs::OpenEbook, flagText(v.openBook));
    put(prefs::Wml, flagText(v.wml));
    put(prefs::X3d, flagText(v.x3d));
    put(prefs::Schema, flagText(v.schema));

    put(prefs::ForeColor, QString::number(v.foreColor));
    put(prefs::BackColor, QString::number(v.backColor));
    put(prefs::RefreshRate, v.refreshRate);

    put(prefs::AutoQuote, flagText(v.xmlQuotes));
    put(prefs::AutoEmptySlash, flagText(v.xmlSlash));
    put(prefs::AutoCase, flagText(v.xmlCase));
    put(prefs::AutoEndTag, flagText(v.xmlEndTag));
    put(prefs::AutoEndTagHighlight, flagText(v.xmlEndTagHighlight));
    put(prefs::AutoEndTagWhiteSpace, flagText(v.xmlEndTagWhiteSpace));

    // An unusable size such as "0" writes nothing, so the stored size stays; the font name is
    // written even when it is empty.
    if (usableFontSize(v.fontSize))
        put(prefs::Fontsize, v.fontSize);
    put(prefs::Fontname, v.fontName);
    put(prefs::WordWrap, flagText(v.wordWrap));
    put(prefs::AutoTab, flagText(v.autoTab));
    put(prefs::PopupTag, flagText(v.popupTag));

    ok = platform::SettingList::write(settings::PreferencesApp, settings::GraphicsSection, v.imageTypes) && ok;
    ok = platform::SettingList::write(settings::PreferencesApp, settings::DocTypesSection, v.documentTypes) && ok;
    for (int r = 0; r < 6; ++r)
        putIn(settings::CustomSection, prefs::customCaptionKey(r), v.captions[size_t(r)]);
    for (int r = 0; r < 6; ++r)
        putIn(settings::CustomSection, prefs::customTextKey(r), v.texts[size_t(r)]);
    ok = platform::SettingList::write(settings::PreferencesApp, settings::CustomTagsSection, v.customList) && ok;

    put(prefs::VerticalMain, v.vertical ? QStringLiteral("True") : QStringLiteral("False"));
    put(prefs::EditPercent, v.editPercent);
    put(prefs::FtpUrl, v.ftpUrl);
    put(prefs::FtpPassword, v.ftpPassword);
    put(prefs::FtpUserName, v.ftpUserName);
    // The commit runs even after a failed write, and the result is false if the commit or any
    // write failed.
    return batch.commit() && ok;
}

LivePreferences appliedLivePreferences(const SettingsValues& v, const LivePreferences& current)
{
    // Starting from current keeps the font size and name in force when the typed ones are dropped
    // below.
    LivePreferences live = current;
    live.colors = v.colors;
    live.xmlQuotes = v.xmlQuotes;
    live.xmlEmptySlash = v.xmlSlash;
    live.xmlCase = v.xmlCase;
    live.xmlEndTags = v.xmlEndTag;
    live.xmlEndTagsHighlight = v.xmlEndTagHighlight;
    live.xmlEndTagsWhiteSpace = v.xmlEndTagWhiteSpace;
    // The check holds the rate within 1 .. 30; the fraction goes.
    live.refreshRate = int16_t(std::clamp(std::floor(numbertext::leadingNumber(v.refreshRate)), 1.0, 30.0));
    if (usableFontSize(v.fontSize))
        live.fontSizeText = v.fontSize;
    // An empty name keeps the live one, although storeSettings writes it anyway.
    if (!v.fontName.isEmpty())
        live.fontNameText = v.fontName;
    live.imageTypes = v.imageTypes;
    // Joining with a tab is the inverse of the split in loadSettings, and an empty list gives "".
    live.docTypes = v.documentTypes.join(QLatin1Char('\t'));
    live.captions = v.captions;
    return live;
}

void purgeSettings()
{
    // Nothing stored is not an error here: the purge goes on.
    deleteSetting(settings::PreferencesApp);
}

} // namespace settingsdialog
