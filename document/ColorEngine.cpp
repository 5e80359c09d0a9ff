#include "document/ColorEngine.h"

#include "document/CaretContext.h"
#include "seams/SettingsKeys.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <sys/mman.h>

// The colouring is defined as three passes over the editor, each overwriting
// the one before: plain text between tags, then tags (with script and style
// bodies), then server blocks. Each pass yields its stretches left to right,
// so the three are run side by side as lazy layers and merged in a single
// sweep, the later pass winning where stretches overlap. Positions are 0-based
// and intervals half-open.

namespace ColorEngine {
namespace {

constexpr qsizetype kEndless = std::numeric_limits<qsizetype>::max();

struct Interval {
    qsizetype start = 0;
    qsizetype end = 0;
    quint32 color = 0;
};

qsizetype findChar(QStringView t, char16_t c, qsizetype from)
{
    return from >= t.size() ? -1 : t.indexOf(QChar(c), from);
}

// "<" + symbol starting at or after `from` and before `limit`. The symbol is
// far rarer than "<".
qsizetype findOpener(QStringView t, QChar sym, qsizetype from, qsizetype limit)
{
    // Partial mode looks no further than its range: past it the search would
    // cross the rest of the page on every keystroke.
    if (limit < t.size())
        t = t.first(limit + 1);
    for (qsizetype i = findChar(t, sym.unicode(), from + 1); i >= 0; i = findChar(t, sym.unicode(), i + 1))
        if (t[i - 1] == u'<')
            return i - 1;
    return -1;
}

// symbol + ">" starting at or after `from`.
qsizetype findCloser(QStringView t, QChar sym, qsizetype from)
{
    for (qsizetype i = findChar(t, sym.unicode(), from); i >= 0; i = findChar(t, sym.unicode(), i + 1))
        if (i + 1 < t.size() && t[i + 1] == u'>')
            return i;
    return -1;
}

bool commentOpensAt(QStringView t, qsizetype i)
{
    return i + 3 < t.size() && t[i] == u'<' && t[i + 1] == u'!' && t[i + 2] == u'-' && t[i + 3] == u'-';
}

// The first "-->" starting at or after `from`.
qsizetype findCommentClose(QStringView t, qsizetype from)
{
    for (qsizetype i = findChar(t, u'>', from + 2); i >= 0; i = findChar(t, u'>', i + 1))
        if (t[i - 1] == u'-' && t[i - 2] == u'-')
            return i - 2;
    return -1;
}

// Case is ignored for ASCII letters only: every name the rules look for is
// ASCII.
char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// `lowerNeedle` in ASCII lower case; case ignored.
qsizetype findNoCase(QStringView t, QLatin1StringView lowerNeedle, qsizetype from)
{
    const qsizetype n = lowerNeedle.size();
    for (qsizetype i = findChar(t, lowerNeedle[0].unicode(), from); i >= 0 && i + n <= t.size();
         i = findChar(t, lowerNeedle[0].unicode(), i + 1)) {
        qsizetype k = 1;
        while (k < n && upper(t[i + k].unicode()) == upper(lowerNeedle[k].unicode()))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

bool containsNoCase(QLatin1StringView hay, QStringView needle)
{
    for (qsizetype i = 0; i + needle.size() <= hay.size(); ++i) {
        qsizetype k = 0;
        while (k < needle.size() && upper(hay[i + k].unicode()) == upper(needle[k].unicode()))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

// ---- tag names ---------------------------------------------------------

enum Rule : quint8 { Guard = 2, Script, Style, Link, Table, Frame, Server, Other };

const QLatin1StringView kGuard(
    "<B<C<D<E<FRAM<G<H<IFRAM<J<K<L<M<NOFRAME<O<P<Q<R<S<TABL<TFOO<TBOD<U<V<W<X<Y<Z</B</C</D</E</FRAM"
    "</G</H</IFRAM</J</K</L</M</NOFRAME</O</P</Q</R</S</TABL</TFOO</TBOD</U</V</W</X</Y</Z");
const QLatin1StringView kLink("<A </A");
const QLatin1StringView kTable(
    "<TABLE<TD<TR<TFOOT<THEAD<COLGROUP<COL<TH<TBODY</TABLE</TD</TR</TFOOT</THEAD</COLGROUP</TH</TBODY");
const QLatin1StringView kFrame("<FRAMESET<FRAME<IFRAME<NOFRAMES</FRAMESET</IFRAME</NOFRAMES");
const QLatin1StringView kScript("<SCRIPT");
const QLatin1StringView kStyle("<STYLE");

// A name without a second "<" is a substring of a group exactly when it is a
// prefix of one of the group's "<..." pieces, and no piece is longer than nine
// characters after its "<". Such names are packed seven bits a character into
// one key and looked up in a small open-addressed table built from the groups:
// per tag that costs a few loads instead of substring searches.
class NameTable {
public:
    NameTable()
    {
        keys_.fill(kEmpty);
        const std::pair<QLatin1StringView, Rule> groups[] = {
            {kGuard, Guard}, {kScript, Script}, {kStyle, Style}, {kLink, Link}, {kTable, Table}, {kFrame, Frame}};
        for (const auto& [text, rule] : groups) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] != u'<')
                    continue;
                quint64 key = 0;
                insert(key, rule);
                for (qsizetype j = i + 1; j < text.size() && text[j] != u'<' && j - i <= kMaxChars; ++j) {
                    key = key * 128 + text[j].unicode();
                    insert(key, rule);
                }
            }
        }
    }

    // The rule of a name whose characters after "<" pack into `key`, or 0.
    Rule find(quint64 key) const
    {
        for (std::size_t h = slot(key);; h = (h + 1) & (kSize - 1)) {
            if (keys_[h] == key)
                return rules_[h];
            if (keys_[h] == kEmpty)
                return Rule(0);
        }
    }

    static constexpr qsizetype kMaxChars = 9;

private:
    static constexpr std::size_t kSize = 2048;
    static constexpr quint64 kEmpty = ~quint64(0);
    static std::size_t slot(quint64 key) { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 53) & (kSize - 1); }
    void insert(quint64 key, Rule rule)
    {
        std::size_t h = slot(key);
        while (keys_[h] != kEmpty && keys_[h] != key)
            h = (h + 1) & (kSize - 1);
        if (keys_[h] == kEmpty) {  // the first group listing a name wins
            keys_[h] = key;
            rules_[h] = rule;
        }
    }
    std::array<quint64, kSize> keys_;
    std::array<Rule, kSize> rules_{};
};

Rule classifyName(QStringView name, QChar sym)
{
    static const NameTable table;
    quint64 key = 0;
    bool secondOpen = false;
    bool packable = name.size() - 1 <= NameTable::kMaxChars;
    for (qsizetype i = 1; i < name.size() && packable; ++i) {
        const char16_t c = upper(name[i].unicode());
        if (c == u'<')
            secondOpen = true;
        if (c == 0 || c > 127)
            packable = false;
        key = key * 128 + c;
    }
    if (secondOpen || !packable) {
        if (containsNoCase(kGuard, name)) return Guard;
        if (containsNoCase(kScript, name)) return Script;
        if (containsNoCase(kStyle, name)) return Style;
        if (containsNoCase(kLink, name)) return Link;
        if (containsNoCase(kTable, name)) return Table;
        if (containsNoCase(kFrame, name)) return Frame;
        return Other;
    }
    if (const Rule r = table.find(key))
        return r;
    if (name.size() == 2 && name[1] == sym)
        return Server;
    return Other;
}

// ---- the three passes as layers -----------------------------------------

// Text between tags: before the first "<", from each ">" to the next "<",
// and after the last ">" (whole mode only).
class PlainLayer {
public:
    PlainLayer(QStringView t, quint32 color) : t_(t), color_(color) {}

    bool next(Interval& out)
    {
        Interval fresh;
        while (produce(fresh)) {
            if (!pending_) {
                held_ = fresh;
                pending_ = true;
            } else if (fresh.start <= held_.end) {
                held_.end = qMax(held_.end, fresh.end);
            } else {
                out = held_;
                held_ = fresh;
                return true;
            }
        }
        if (!pending_)
            return false;
        pending_ = false;
        out = held_;
        return true;
    }

private:
    bool produce(Interval& out)
    {
        while (!done_) {
            if (stage_ == 0) {
                stage_ = 1;
                const qsizetype first = findChar(t_, u'<', 0);
                if (first < 0) {
                    done_ = true;
                    out = {0, t_.size(), color_};
                    return !t_.isEmpty();
                }
                if (first > 0) {
                    out = {0, first, color_};
                    return true;
                }
                continue;
            }
            const qsizetype g = findChar(t_, u'>', p_);
            if (g < 0) {
                done_ = true;
                return false;
            }
            const qsizetype l = findChar(t_, u'<', g);
            if (l < 0) {
                done_ = true;
                out = {g, t_.size(), color_};
                return true;
            }
            p_ = l;
            if (l > g + 1) {
                out = {g + 1, l, color_};
                return true;
            }
        }
        return false;
    }

    QStringView t_;
    quint32 color_;
    int stage_ = 0;
    qsizetype p_ = 0;
    bool done_ = false;
    bool pending_ = false;
    Interval held_;
};

// Tags by their names, comments, and the bodies of script and style elements.
// Runs without colouring when colour coding is off, because the partial
// mode's caret depends on the tags it meets.
class TagLayer {
public:
    TagLayer(QStringView t, const ColorSettings& s, QChar sym, qsizetype from, qsizetype limit)
        : t_(t), s_(s), sym_(sym), n_(from), limit_(limit) {}

    bool next(Interval& out)
    {
        Interval fresh;
        while (produce(fresh)) {
            if (!pending_) {
                held_ = fresh;
                pending_ = true;
                continue;
            }
            // A tag may start on the last character of the body before it.
            held_.end = qMin(held_.end, fresh.start);
            const Interval ready = held_;
            held_ = fresh;
            if (ready.end > ready.start) {
                out = ready;
                return true;
            }
        }
        if (!pending_)
            return false;
        pending_ = false;
        out = held_;
        return out.end > out.start;
    }

    int tagCount = 0;
    qsizetype lastSelection = -1;

private:
    bool produce(Interval& out)
    {
        while (queued_ == 0 && !done_)
            step();
        if (queued_ == 0)
            return false;
        out = queue_[0];
        queue_[0] = queue_[1];
        --queued_;
        return true;
    }

    void push(qsizetype start, qsizetype end, quint32 color) { queue_[queued_++] = {start, end, color}; }

    // The ">" of an ordinary tag from "<" at l: the first ">" that no server
    // block opened inside the tag encloses.
    qsizetype ordinaryEnd(qsizetype l) const
    {
        qsizetype e = findChar(t_, u'>', l + 1);
        if (e < 0)
            return -1;
        qsizetype opener = lastOpener(l, e);
        if (opener < 0 || hasCloser(opener, e - 2))
            return e;
        // Inside a block: only the text past the previous ">" is new.
        for (;;) {
            const qsizetype prev = e;
            e = findChar(t_, u'>', e + 1);
            if (e < 0)
                return -1;
            const qsizetype o = lastOpener(prev + 1, e);
            if (o >= 0) {
                opener = o;
                if (hasCloser(opener, e - 2))
                    return e;
            } else if (hasCloser(qMax(opener, prev - 1), e - 2)) {
                return e;
            }
        }
    }

    // The last "<" + symbol starting in [from, end - 1].
    qsizetype lastOpener(qsizetype from, qsizetype end) const
    {
        for (qsizetype i = end; i > from; --i)
            if (t_[i] == sym_ && t_[i - 1] == u'<')
                return i - 1;
        return -1;
    }

    // A symbol + ">" starting in [from, lastStart].
    bool hasCloser(qsizetype from, qsizetype lastStart) const
    {
        for (qsizetype i = from; i <= lastStart; ++i)
            if (t_[i] == sym_ && t_[i + 1] == u'>')
                return true;
        return false;
    }

    void step()
    {
        const qsizetype l = findChar(t_, u'<', n_);
        if (l < 0 || l >= limit_) {
            done_ = true;
            return;
        }
        ++tagCount;
        qsizetype e;
        bool serverTag = false;
        if (l + 1 < t_.size() && t_[l + 1] == sym_) {
            e = findCloser(t_, sym_, l + 1);
            if (e >= 0)
                ++e;
            serverTag = true;
        } else if (commentOpensAt(t_, l)) {
            e = findCommentClose(t_, l + 1);
            if (e >= 0)
                e += 2;
        } else {
            e = ordinaryEnd(l);
        }
        if (e < 0 || e >= limit_) {
            done_ = true;
            return;
        }
        lastSelection = l;
        n_ = e;
        if (s_.OnOff)
            return;

        const QStringView tag = t_.sliced(l, e - l + 1);
        qsizetype nameEnd = tag.size() - 1;
        bool comment = false;
        for (qsizetype i = 1; i < tag.size() - 1; ++i) {
            const QChar c = tag[i];
            if ((c == u' ' || c == u'\t' || c == u'\r') && nameEnd == tag.size() - 1)
                nameEnd = i;
            if (c == u'<' && commentOpensAt(tag, i))
                comment = true;
        }
        if (comment || commentOpensAt(tag, 0)) {
            push(l, e + 1, s_.colors.commentsAndScripts);
            return;
        }
        const QStringView name = tag.first(nameEnd);
        const Rule rule = serverTag ? (name.size() == 2 ? Server : Other) : classifyName(name, sym_);
        switch (rule) {
        case Script:
        case Style: {
            push(l, e + 1, s_.colors.otherTags);
            // A start tag closed by "/>" has no body; without this the rest of
            // the page would take the comment colour.
            if (t_[e - 1] == u'/')
                return;
            const qsizetype body = e + 1;
            qsizetype close = findNoCase(t_, rule == Script ? QLatin1StringView("</script>")
                                                            : QLatin1StringView("</style>"), body);
            if (close < 0)
                close = t_.size();
            lastSelection = body;
            if (close > body)
                push(body, close, s_.colors.commentsAndScripts);
            // The search goes on one character early, at the last character of
            // the body, as the editor's positions were counted.
            n_ = qMax(close - 1, e);
            return;
        }
        case Link: push(l, e + 1, s_.colors.linkTags); return;
        case Table: push(l, e + 1, s_.colors.tableTags); return;
        case Frame: push(l, e + 1, s_.colors.frameTags); return;
        case Server: return;
        default: push(l, e + 1, s_.colors.otherTags); return;
        }
    }

    QStringView t_;
    const ColorSettings& s_;
    QChar sym_;
    qsizetype n_;
    qsizetype limit_;
    bool done_ = false;
    std::array<Interval, 2> queue_;
    int queued_ = 0;
    bool pending_ = false;
    Interval held_;
};

// Server blocks, from "<" + symbol to the next symbol + ">".
class ServerLayer {
public:
    ServerLayer(QStringView t, QChar sym, qsizetype from, qsizetype limit)
        : t_(t), sym_(sym), n_(from), limit_(limit) {}

    bool next(Interval& out)
    {
        if (done_ || n_ >= t_.size())
            return false;
        const qsizetype s = findOpener(t_, sym_, n_, limit_);
        const qsizetype e = s < 0 || s >= limit_ ? -1 : findCloser(t_, sym_, s + 1);
        if (e < 0 || e >= limit_) {
            done_ = true;
            return false;
        }
        lastSelection = s;
        n_ = e + 1;
        out = {s, e + 2, 0};
        return true;
    }

    qsizetype lastSelection = -1;

private:
    QStringView t_;
    QChar sym_;
    qsizetype n_;
    qsizetype limit_;
    bool done_ = false;
};

template <class Layer>
struct Cursor {
    explicit Cursor(Layer& l) : layer(l) {}
    Layer& layer;
    bool has = false;
    Interval cur;
    void skipTo(qsizetype x)
    {
        while (has && cur.end <= x)
            has = layer.next(cur);
    }
    void start() { has = layer.next(cur); }
};

struct NoLayer {
    bool next(Interval&) { return false; }
};

// The document's present colours, read left to right, a window of runs at a
// time when they come from the editor.
class Present {
public:
    Present(const platform::ColorRuns& runs, quint32 fore) : runs_(&runs), fore_(fore) {}
    Present(const PresentColors& source, quint32 fore) : source_(&source), runs_(&window_), fore_(fore) {}
    // Colour and weight at x, and where they may next change. x never
    // goes back.
    void at(qsizetype x, quint32& color, bool& bold, qsizetype& end)
    {
        if (source_) {
            if (!loaded_ || (x >= windowEnd_ && !exhausted_))
                load(x);
        } else if (i_ == 0) {  // partial mode starts mid-page: skip there at once
            i_ = std::partition_point(runs_->begin(), runs_->end(),
                                      [x](const platform::ColorRun& r) { return r.start + r.length <= x; })
                 - runs_->begin();
        }
        const platform::ColorRuns& runs = *runs_;
        while (i_ < runs.size() && runs[i_].start + runs[i_].length <= x)
            ++i_;
        if (i_ < runs.size() && runs[i_].start <= x) {
            color = runs[i_].color;
            bold = runs[i_].bold;
            end = runs[i_].start + runs[i_].length;
        } else {
            color = fore_;
            bold = false;
            end = i_ < runs.size() ? runs[i_].start : kEndless;
        }
    }

private:
    void load(qsizetype x)
    {
        window_ = (*source_)(x);
        loaded_ = true;
        exhausted_ = window_.isEmpty();
        windowEnd_ = exhausted_ ? x : window_.last().start + window_.last().length;
        i_ = 0;
    }

    const PresentColors* source_ = nullptr;
    platform::ColorRuns window_;
    const platform::ColorRuns* runs_;
    quint32 fore_;
    qsizetype i_ = 0;
    qsizetype windowEnd_ = 0;
    bool loaded_ = false;
    bool exhausted_ = false;
};

// Room for the runs of a whole text. A page of tags and text gives about
// one run for every eight characters; a little more is asked for, as growing
// past the room costs a move of everything written. A block of many
// megabytes is mapped afresh at each colouring, and the kernel hands it over
// a page at a time on first write; on a large page those faults cost more
// than the colouring itself, so such a block asks for large pages, which
// fault a few hundred times less often. Smaller blocks come from the heap,
// whose memory is reused, and are left as they are.
void reserveRuns(platform::ColorRuns& runs, qsizetype textLength)
{
    runs.reserve(textLength / 6 + 16);
#ifdef MADV_HUGEPAGE
    // The C library maps a block of this size on its own whatever it has
    // freed before.
    constexpr std::uintptr_t kOwnMapping = 32 * 1024 * 1024;
    constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
    const std::uintptr_t bytes = std::uintptr_t(runs.capacity()) * sizeof(platform::ColorRun);
    if (bytes < kOwnMapping)
        return;
    const auto from = reinterpret_cast<std::uintptr_t>(runs.data());
    const std::uintptr_t alignedFrom = (from + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t alignedTo = (from + bytes) & ~(kLargePage - 1);
    if (alignedTo > alignedFrom)
        madvise(reinterpret_cast<void*>(alignedFrom), alignedTo - alignedFrom, MADV_HUGEPAGE);
#endif
}

void appendRun(platform::ColorRuns& runs, qsizetype start, qsizetype end, quint32 color, bool bold)
{
    if (!runs.isEmpty()) {
        platform::ColorRun& last = runs.last();
        if (last.color == color && last.bold == bold && last.start + last.length == start) {
            last.length = end - last.start;
            return;
        }
    }
    runs.append({start, end - start, color, bold});
}

template <class Plain, class Tags>
void sweep(QStringView t, const ColorSettings& s, bool partial, qsizetype from, Plain& plainLayer,
           Tags& tagLayer, ServerLayer& serverLayer, Present& present, ColorResult& result)
{
    Cursor<Plain> plain(plainLayer);
    Cursor<Tags> tags(tagLayer);
    Cursor<ServerLayer> server(serverLayer);
    plain.start();
    tags.start();
    server.start();
    const qsizetype total = t.size();
    if (!partial)
        reserveRuns(result.runs, total);

    qsizetype x = from;
    for (;;) {
        plain.skipTo(x);
        tags.skipTo(x);
        server.skipTo(x);
        if (partial ? !(plain.has || tags.has || server.has) : x >= total)
            break;
        qsizetype boundary = partial ? kEndless : total;
        const auto bound = [&](const auto& c) {
            if (!c.has)
                return false;
            const bool active = c.cur.start <= x;
            boundary = qMin(boundary, active ? c.cur.end : c.cur.start);
            return active;
        };
        const bool inPlain = bound(plain);
        const bool inTag = bound(tags);
        const bool inServer = bound(server);

        quint32 color = 0;
        bool bold = false;
        bool colorKnown = true;
        if (inServer && !s.OnOff)
            color = s.colors.serverScripts;
        else if (inTag)
            color = tags.cur.color;
        else if (inPlain)
            color = s.ForeColor;
        else
            colorKnown = false;
        bool boldKnown = true;
        if (inServer && s.aspBold)
            bold = true;
        else if (partial)
            boldKnown = false;  // whole mode starts by switching bold off everywhere
        if (!colorKnown || !boldKnown) {
            quint32 c;
            bool b;
            qsizetype end;
            present.at(x, c, b, end);
            if (!colorKnown)
                color = c;
            if (!boldKnown)
                bold = b;
            boundary = qMin(boundary, end);
        }
        appendRun(result.runs, x, boundary, color, bold);
        x = boundary;
    }
}

} // namespace

void ColorSettings::readStoredColors()
{
    using namespace settings;
    ForeColor = quint32(qBound<double>(0, numbertext::leadingNumber(read(prefs::ForeColor)), 0xFFFFFF));
    OnOff = numbertext::boolFromText(read(prefs::OnOff));
    aspBold = numbertext::roundToInt32(numbertext::leadingNumber(read(prefs::AspBold))) == 1;
}

namespace {

ColorResult compute(QStringView text, const ColorSettings& s, Present& current)
{
    ColorResult result;
    const QChar sym = CaretContext::serverSymbol(s.ServerLanguage);
    const bool partial = !s.range.isWholeDocument();
    if (!partial) {
        PlainLayer plain(text, s.ForeColor);
        ServerLayer server(text, sym, 0, kEndless);
        if (s.OnOff) {
            NoLayer none;
            sweep(text, s, false, 0, plain, none, server, current, result);
        } else {
            TagLayer tags(text, s, sym, 0, kEndless);
            sweep(text, s, false, 0, plain, tags, server, current, result);
        }
        return result;
    }
    const qsizetype from = qBound<qsizetype>(0, s.range.start, text.size());
    const qsizetype limit = s.range.start + s.range.length;
    NoLayer plain;
    TagLayer tags(text, s, sym, from, limit);
    ServerLayer server(text, sym, from, limit);
    sweep(text, s, true, from, plain, tags, server, current, result);
    if (tags.tagCount != 2)
        result.caret = limit;
    else
        result.caret = server.lastSelection >= 0 ? server.lastSelection : tags.lastSelection;
    return result;
}

} // namespace

ColorResult computeColors(QStringView text, const ColorSettings& s, const platform::ColorRuns& current)
{
    Present present(current, s.ForeColor);
    return compute(text, s, present);
}

ColorResult computeColorsWith(QStringView text, const ColorSettings& s, const PresentColors& current)
{
    Present present(current, s.ForeColor);
    return compute(text, s, present);
}

} // namespace ColorEngine
