#include "document/TextImport.h"

#include "platform/Universal.h"

#include "platform/RichText.h"
#include "platform/NumberText.h"
#include "seams/EditorHost.h"

#include <algorithm>

namespace TextImport {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// True when `text` holds `name` (ASCII, lower case) at `at`, in any case, and
// the name ends there: "<script>" and "<script src…>" match, "<scripts>" does not.
bool hasNameAt(const QString& text, qsizetype at, QLatin1StringView name)
{
    if (at + name.size() > text.size())
        return false;
    if (QStringView(text).mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype after = at + name.size();
    return after == text.size() || !isNameChar(text.at(after));
}

} // namespace

QString changeTagCase(const QString& text, bool upper, const QString& serverLanguage)
{
    const QChar symbol = serverLanguage == QLatin1String("ASP") ? u'%' : u'?';
    enum class State { Text, Tag, Quoted, Comment, Body, Server };
    State state = State::Text;
    State afterServer = State::Text;
    QChar quote;
    qsizetype tagStart = 0;
    // Declarations and processing instructions keep their case: "<!doctype
    // html public" or "<?XML VERSION" is no longer a valid XML prologue.
    bool convertTag = false;
    QLatin1StringView bodyName;

    QString out = text;
    QChar* data = out.data();
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : QChar(); };

    // Server code, and script and style bodies, are another language: a "<"
    // or a quote inside them says nothing about tags, and lower-casing them
    // rewrote PHP and JavaScript.
    auto enterServer = [&](qsizetype& i, State resume) {
        afterServer = resume;
        state = State::Server;
        ++i;  // the symbol after "<"
    };
    auto startTag = [&](qsizetype i) {
        state = State::Tag;
        tagStart = i;
        const QChar next = at(i + 1);
        convertTag = next != u'!' && next != u'?';
    };
    auto endTag = [&](qsizetype i) {
        state = State::Text;
        // "<script/>" opens no body.
        if (at(tagStart + 1) == u'/' || text.at(i - 1) == u'/')
            return;
        for (QLatin1StringView name : {QLatin1StringView("script"), QLatin1StringView("style")}) {
            if (hasNameAt(text, tagStart + 1, name)) {
                state = State::Body;
                bodyName = name;
                return;
            }
        }
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        switch (state) {
        case State::Text:
            if (c == u'<') {
                const QChar next = at(i + 1);
                if (next == symbol)
                    enterServer(i, State::Text);
                else if (QStringView(text).mid(i, 4) == u"<!--")
                    state = State::Comment;
                // "a < b" is text: converting up to the next ">" changed it.
                else if (next.isLetter() || next == u'/' || next == u'!' || next == u'?')
                    startTag(i);
            }
            break;
        case State::Tag:
            if (c == u'>') {
                endTag(i);
            } else if (c == u'"' || c == u'\'') {
                state = State::Quoted;
                quote = c;
            } else if (c == u'<') {
                const QChar next = at(i + 1);
                if (next == symbol)
                    enterServer(i, State::Tag);
                else if (QStringView(text).mid(i, 4) == u"<!--")
                    state = State::Comment;
                else if (next.isLetter() || next == u'/')
                    startTag(i);
            } else if (convertTag) {
                data[i] = upper ? c.toUpper() : c.toLower();
            }
            break;
        case State::Quoted:
            // A ">" ends the tag even inside quotes: with an unbalanced quote
            // the rest of the page would otherwise be taken for tag text.
            if (c == quote)
                state = State::Tag;
            else if (c == u'>')
                endTag(i);
            else if (c == u'<' && at(i + 1) == symbol)
                enterServer(i, State::Quoted);
            break;
        case State::Comment:
            if (c == u'>' && i >= 2 && text.at(i - 1) == u'-' && text.at(i - 2) == u'-')
                state = State::Text;
            else if (c == u'<' && at(i + 1) == symbol)
                enterServer(i, State::Comment);
            break;
        case State::Body:
            if (c == u'<') {
                if (at(i + 1) == symbol)
                    enterServer(i, State::Body);
                else if (at(i + 1) == u'/' && hasNameAt(text, i + 2, bodyName))
                    startTag(i);
            }
            break;
        case State::Server:
            if (c == symbol && at(i + 1) == u'>') {
                state = afterServer;
                ++i;
            }
            break;
        }
    }
    return out;
}

QString changeTagCase(const QString& text, bool upper)
{
    const EditorHost* editorHost = EditorHost::instance();
    return changeTagCase(text, upper, editorHost ? editorHost->typingPreferences().serverLanguage : QStringLiteral("ASP"));
}

namespace {

// The end of the stretch from `i` (before `end`) that both conversions copy
// unchanged; copying stretches rather than characters halves their time.
// `n` bounds the look at the blank after a blank.
template <bool Rich>
qsizetype copyableUntil(const QChar* s, qsizetype i, qsizetype end, qsizetype n)
{
    for (; i < end; ++i) {
        const char16_t c = s[i].unicode();
        if (c > u'>')
            continue;
        if (c == u'<' || c == u'>' || c == u'"' || c == u'\r')
            return i;
        if (c == u' ' && i + 1 < n && s[i + 1] == u' ')
            return i;
        if (Rich && (c == u'\t' || c == u'\n'))
            return i;
    }
    return i;
}

} // namespace

QString textToXhtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = copyableUntil<false>(s, i, n, n);
        out.append(QStringView(s + i, j - i));
        i = j;
        if (i == n)
            break;
        switch (s[i].unicode()) {
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u' ':
            out += u" &nbsp;";
            ++i;
            break;
        case u'\r':
            if (i + 1 < n && s[i + 1] == u'\n') {
                out += u"<br />\r\n";
                ++i;
            } else {
                out += s[i];
            }
            break;
        }
    }
    return out;
}

namespace {

// A character format with the document's defaults filled in.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString fontName;
    double fontSize = 0;
    quint32 color = 0;
};

Format resolve(const platform::CharFormat& f, const platform::RichDocument& doc)
{
    Format r;
    r.bold = f.bold;
    r.italic = f.italic;
    r.underline = f.underline;
    r.fontName = f.fontName.isEmpty() ? doc.defaultFontName : f.fontName;
    r.fontSize = f.fontSize > 0 ? f.fontSize : doc.defaultFontSize;
    r.color = f.color;
    return r;
}

// Font names come from imported files: escaped so that a name cannot end
// the style attribute and put markup into the page.
QString fontFamily(const QString& name)
{
    return name.toHtmlEscaped();
}

// The "&nbsp;" run a Tab becomes: about the width of eight blanks at the
// Tab's size; large text keeps the Tab.
QString tabReplacement(double points)
{
    int count = 0;
    if (points <= 10)
        count = 16;
    else if (points <= 12)
        count = 12;
    else if (points <= 14)
        count = 10;
    else if (points <= 18)
        count = 8;
    else if (points <= 24)
        count = 6;
    else if (points <= 36)
        count = 4;
    else
        return QStringLiteral("\t");
    return QStringLiteral("&nbsp;").repeated(count);
}

class XhtmlWriter {
public:
    explicit XhtmlWriter(qsizetype sizeHint) { out_.reserve(sizeHint); }

    void begin(const Format& f, const platform::ParagraphFormat& p)
    {
        out_ += u"<span style=\"font-weight: normal; font-style: normal; text-decoration: normal;\">\r\n";
        openDiv(f, p);
    }

    void newLine(const Format& f, const platform::ParagraphFormat& p)
    {
        out_ += u"&nbsp;</span>";
        closeItem();
        out_ += u"</div>\r\n";
        openDiv(f, p);
    }

    void change(const Format& f)
    {
        const bool bold = f.bold != current_.bold;
        const bool italic = f.italic != current_.italic;
        const bool underline = f.underline != current_.underline;
        const bool name = f.fontName != current_.fontName;
        const bool size = f.fontSize != current_.fontSize;
        const bool color = f.color != current_.color;
        current_ = f;
        if (!(bold || italic || underline || name || size || color))
            return;
        out_ += u"</span><span style=\"";
        if (bold)
            out_ += f.bold ? QStringView(u" font-weight: bold;") : QStringView(u" font-weight: normal;");
        if (italic)
            out_ += f.italic ? QStringView(u" font-style: italic;") : QStringView(u" font-style: normal;");
        if (underline)
            out_ += f.underline ? QStringView(u" text-decoration: underline;") : QStringView(u" text-decoration: normal;");
        if (name) {
            out_ += u" font-family: ";
            out_ += fontFamily(f.fontName);
            out_ += u';';
        }
        if (size) {
            out_ += u" font-size: ";
            out_ += numbertext::decimalText(f.fontSize);
            out_ += u"pt;";
        }
        if (color) {
            out_ += u" color: ";
            appendColor(f.color);
            out_ += u';';
        }
        out_ += u"\">";
    }

    void append(QStringView text) { out_ += text; }
    void append(QChar c) { out_ += c; }

    QString finish()
    {
        out_ += u"</span>\r\n";
        closeItem();
        out_ += u"</div>\r\n</span>";
        return std::move(out_);
    }

private:
    void openDiv(const Format& f, const platform::ParagraphFormat& p)
    {
        out_ += u"<div style=\"text-align: ";
        switch (p.alignment) {
        case platform::Alignment::Left: out_ += u"left"; break;
        case platform::Alignment::Right: out_ += u"right"; break;
        case platform::Alignment::Center: out_ += u"center"; break;
        // Justified paragraphs come from imported RTF; an empty value would
        // be no CSS at all.
        case platform::Alignment::Justify: out_ += u"justify"; break;
        }
        out_ += u';';
        if (f.bold)
            out_ += u" font-weight: bold;";
        if (f.italic)
            out_ += u" font-style: italic;";
        if (f.underline)
            out_ += u" text-decoration: underline;";
        // The line shows the size as a whole number, rounded half to even.
        // The exact size stays the current one, so that characters of that
        // size (8.5 points) do not each get a span of their own.
        out_ += QStringLiteral(" font-size: ") + QString::number(numbertext::roundToInt32(f.fontSize)) + QStringLiteral("pt;");
        out_ += QStringLiteral(" font-family: ") + fontFamily(f.fontName) + u';';
        out_ += u" color: ";
        appendColor(f.color);
        out_ += u";\">\r\n";
        current_ = f;
        if (p.bullet) {
            out_ += u"<li>";
            itemOpen_ = true;
        }
        out_ += u"<span>";
    }

    // Only the 24 colour bits count: a stray high byte would otherwise make
    // more than six digits.
    void appendColor(quint32 color) { out_ += *Universal::htmlColorText(color & 0xFFFFFF); }

    void closeItem()
    {
        if (itemOpen_) {
            out_ += u"</li>";
            itemOpen_ = false;
        }
    }

    QString out_;
    Format current_;
    bool itemOpen_ = false;
};

} // namespace

QString RichTextToXHTML(const platform::RichDocument& doc)
{
    const QString& text = doc.text;
    const qsizetype n = text.size();
    const platform::ParagraphFormat defaultParagraph;
    auto paragraph = [&](qsizetype line) -> const platform::ParagraphFormat& {
        if (doc.paragraphs.isEmpty())
            return defaultParagraph;
        return doc.paragraphs.at(std::min(line, doc.paragraphs.size() - 1));
    };
    const Format defaultFormat = resolve(platform::CharFormat{}, doc);

    // Resolved formats per run, made once: a page has far fewer runs than characters.
    QVector<Format> formats;
    formats.reserve(doc.runs.size());
    for (const platform::FormatRun& run : doc.runs)
        formats.append(resolve(run.format, doc));

    XhtmlWriter writer(n + n / 4 + 512);
    qsizetype runIndex = 0;
    // The run a position lies in, or -1 where the runs leave a gap.
    auto runAt = [&](qsizetype pos) -> qsizetype {
        while (runIndex < doc.runs.size() && doc.runs.at(runIndex).start + doc.runs.at(runIndex).length <= pos)
            ++runIndex;
        if (runIndex < doc.runs.size() && doc.runs.at(runIndex).start <= pos)
            return runIndex;
        return -1;
    };
    auto formatOf = [&](qsizetype run) -> const Format& { return run < 0 ? defaultFormat : formats.at(run); };

    qsizetype line = 0;         // line of the character at i
    qsizetype currentLine = -1;  // line of the open div
    qsizetype lastRun = -2;
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        const qsizetype run = runAt(i);
        const Format& f = formatOf(run);
        if (currentLine < 0) {
            writer.begin(f, paragraph(line));
            currentLine = line;
        } else if (line != currentLine) {
            writer.newLine(f, paragraph(line));
            currentLine = line;
        } else if (run != lastRun) {
            writer.change(f);
        }
        lastRun = run;

        const qsizetype runEnd = run >= 0 ? doc.runs.at(run).start + doc.runs.at(run).length
                                 : runIndex < doc.runs.size() ? doc.runs.at(runIndex).start
                                                               : n;
        const qsizetype j = copyableUntil<true>(s, i, std::min(runEnd, n), n);
        if (j > i) {
            writer.append(QStringView(s + i, j - i));
            i = j - 1;
            continue;
        }

        // Escapes take the format of the character they replace.
        switch (c.unicode()) {
        case u'<': writer.append(u"&lt;"); break;
        case u'>': writer.append(u"&gt;"); break;
        case u'"': writer.append(u"&quot;"); break;
        case u'\t': writer.append(tabReplacement(f.fontSize)); break;
        case u' ':
            writer.append(u"&nbsp; ");
            ++i;
            break;
        case u'\n':
            writer.append(c);
            ++line;
            break;
        case u'\r':
            writer.append(c);
            if (i + 1 >= n || s[i + 1] != u'\n')
                ++line;
            break;
        default: writer.append(c);
        }
    }

    if (currentLine < 0) {
        // No characters: the box reports the format it would type with.
        writer.begin(doc.runs.isEmpty() ? defaultFormat : formats.first(), paragraph(0));
    } else if (line != currentLine) {
        // A text ending in a line break has an empty last line with a div of
        // its own, in the format of the break before it.
        writer.newLine(formatOf(lastRun), paragraph(line));
    }
    return writer.finish();
}

} // namespace TextImport
