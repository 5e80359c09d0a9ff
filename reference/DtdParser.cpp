#include "reference/DtdParser.h"

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace reference {

namespace {

// A reference met again while it is being expanded (a self-reference, direct
// or through others) is unrolled this deep and then left as written; real
// DTDs nest a few levels.
constexpr int MaxDepth = 200;
// Bounds of the whole parse, as XML parsers bound entity amplification: the
// characters expansion writes (declarations, entity values, the expanded text
// together) and the characters it reads and copies, a floor or a multiple of
// the text read, whichever is larger. Of the W3C DTDs, SVG 1.0 writes the most
// (3.6 M characters, 59 times its 60 K) and reads 7.1 M. Mutually doubling
// entities reach any bound within a few steps, so the bound is checked as the
// text grows, never after a step.
constexpr qsizetype ProducedFloor = 16 * 1024 * 1024;
constexpr qsizetype ProducedPerCharacter = 128;
constexpr qsizetype WorkPerProduced = 4;
// Expansion steps of one attribute list; a reference still left after them
// stands for nothing.
constexpr int MaxAttributeSteps = 200;
// An attribute list longer than this stops expanding (the references left
// stand for nothing); external files that would take the text past it are
// not pulled in.
constexpr qsizetype MaxTextLength = 1024 * 1024;
// External files pulled in, all nestings together.
constexpr int MaxSplices = 32;

const QString ElementMarker = QStringLiteral("<!ELEMENT ");
const QString AttlistMarker = QStringLiteral("<!ATTLIST ");
const QString PeMarker = QStringLiteral("<!ENTITY % ");

class Budget {
public:
    explicit Budget(qsizetype textSize)
        : m_maxProduced(std::max(ProducedFloor, ProducedPerCharacter * textSize)),
          m_maxWork(WorkPerProduced * m_maxProduced)
    {
    }
    bool over() const { return m_over; }
    bool produce(qsizetype chars)
    {
        m_produced += chars;
        m_over = m_over || m_produced > m_maxProduced;
        return spend(chars);
    }
    bool spend(qsizetype chars)
    {
        m_work += chars;
        m_over = m_over || m_work > m_maxWork;
        return !m_over;
    }

private:
    qsizetype m_maxProduced;
    qsizetype m_maxWork;
    qsizetype m_produced = 0;
    qsizetype m_work = 0;
    bool m_over = false;
};

// The value of the parameter-entity declaration at d: the text between its
// first quote and the last quote of the same kind before the declaration's
// ">". An external entity gives its identifiers. No quotes give "".
QString entityValue(QStringView text, qsizetype d)
{
    const qsizetype ee = text.indexOf(u'>', d);
    if (ee < 0)
        return {};
    const QStringView decl = text.mid(d, ee - d);
    QChar quote = u'"';
    qsizetype q = decl.indexOf(quote);
    if (q < 0) {
        quote = u'\'';
        q = decl.indexOf(quote);
    }
    if (q < 0)
        return {};
    const qsizetype q2 = decl.lastIndexOf(quote);
    if (q2 <= q)
        return {};
    return decl.mid(q + 1, q2 - q - 1).toString();
}

// Where the declarations of one kind start, by the name that follows their
// marker: found once, so that finding a declaration costs nothing like a
// search of the whole text.
class DeclarationIndex {
public:
    DeclarationIndex(const QString& text, const QString& marker, Budget& budget)
        : m_text(text), m_marker(marker), m_budget(budget)
    {
        for (qsizetype p = text.indexOf(marker); p >= 0; p = text.indexOf(marker, p + 1)) {
            const qsizetype start = p + marker.size();
            // The next marker holds a blank, so these scans never overlap.
            qsizetype blank = text.indexOf(u' ', start);
            const QStringView head = QStringView(text).mid(start, blank < 0 ? -1 : blank - start);
            const qsizetype cr = head.indexOf(u'\r');
            if (blank >= 0) {
                const QString name = head.toString();
                m_byBlank.try_emplace(name, p);
                m_allByBlank[name].append(p);
            }
            if (cr >= 0)
                m_byLineEnd.try_emplace(head.left(cr).toString(), p);
            m_heads.push_back({head.toString(), p});
        }
    }

    // The first "marker name " in the text, else the first "marker name" and
    // CR; -1 for neither.
    qsizetype find(const QString& name) const
    {
        qsizetype p = -1;
        if (!name.contains(u' ')) {
            const auto b = m_byBlank.find(name);
            p = b == m_byBlank.end() ? -1 : b->second;
        } else if (m_budget.spend(m_text.size())) {
            p = m_text.indexOf(m_marker + name + u' ');
        }
        return p >= 0 ? p : findLineEnd(name);
    }

    // The first "marker name" and CR.
    qsizetype findLineEnd(const QString& name) const
    {
        if (!name.contains(u' ') && !name.contains(u'\r')) {
            const auto c = m_byLineEnd.find(name);
            return c == m_byLineEnd.end() ? -1 : c->second;
        }
        return m_budget.spend(m_text.size()) ? m_text.indexOf(m_marker + name + u'\r') : -1;
    }

    // The first marker directly followed by text that begins with `name`.
    qsizetype findPrefix(const QString& name)
    {
        if (name.contains(u' ')) {
            m_budget.spend(m_text.size());
            return m_text.indexOf(m_marker + name);
        }
        if (!m_sorted) {
            std::sort(m_heads.begin(), m_heads.end());
            m_sorted = true;
        }
        qsizetype first = -1;
        auto it = std::lower_bound(m_heads.begin(), m_heads.end(), std::pair<QString, qsizetype>{name, -1});
        for (; it != m_heads.end() && it->first.startsWith(name) && m_budget.spend(1); ++it)
            if (first < 0 || it->second < first)
                first = it->second;
        return first;
    }

    // The places of every "marker name ".
    QVector<qsizetype> allFollowedByBlank(const QString& name) const
    {
        const auto it = m_allByBlank.find(name);
        return it == m_allByBlank.end() ? QVector<qsizetype>() : it->second;
    }

private:
    const QString& m_text;
    const QString m_marker;
    Budget& m_budget;
    std::unordered_map<QString, qsizetype> m_byBlank;
    std::unordered_map<QString, qsizetype> m_byLineEnd;
    std::unordered_map<QString, QVector<qsizetype>> m_allByBlank;
    std::vector<std::pair<QString, qsizetype>> m_heads;   // the text after each marker up to a blank
    bool m_sorted = false;
};

enum class Expansion { Done, Failed, Capped };

// Expands the parameter-entity references of element declarations. Each
// reference stands for its entity's value with the references in it expanded
// in turn; the text as a whole takes the same expansion wherever the reference
// stands (later attribute lists and entity values see the expanded form).
// Every entity is expanded once and its expansion reused.
class WholeTextExpander {
public:
    WholeTextExpander(const QString& text, Budget& budget)
        : m_text(text), m_budget(budget), m_entities(text, PeMarker, budget)
    {
    }

    Expansion expand(QStringView in, QString& out, int depth = 0)
    {
        Expansion status = Expansion::Done;
        qsizetype i = 0;
        for (;;) {
            const qsizetype r = in.indexOf(u'%', i);
            const QStringView literal = in.mid(i, r < 0 ? -1 : r - i);
            out += literal;
            if (!m_budget.produce(literal.size()))
                return Expansion::Failed;
            if (r < 0)
                return status;
            const qsizetype semi = in.indexOf(u';', r);
            if (semi < 0)
                return Expansion::Failed;
            const QStringView ref = in.mid(r, semi - r + 1);
            i = semi + 1;
            const QString name = ref.mid(1, ref.size() - 2).toString();
            QString sub;
            bool capped = false;
            if (const auto done = m_done.find(name); done != m_done.end()) {
                sub = done->second;
            } else if (const auto c = m_capped.find(name); c != m_capped.end()) {
                sub = c->second;
                capped = true;
            } else if (depth >= MaxDepth) {
                sub = ref.toString();
                capped = true;
            } else {
                const qsizetype d = m_entities.find(name);
                if (d < 0 || m_budget.over())
                    return Expansion::Failed;
                const Expansion x = expand(entityValue(m_text, d), sub, depth + 1);
                if (x == Expansion::Failed)
                    return x;
                capped = x == Expansion::Capped;
                if (!capped)
                    m_done.try_emplace(name, sub);
                else if (depth == 0)
                    m_capped.try_emplace(name, sub);
                m_used.try_emplace(name, sub);
            }
            if (capped)
                status = Expansion::Capped;
            out += sub;
            if (!m_budget.produce(sub.size()))
                return Expansion::Failed;
        }
    }

    // The text with every reference expanded so far replaced by its expansion.
    QString expandedText()
    {
        qsizetype longest = 0;
        for (const auto& [name, sub] : m_used)
            longest = std::max(longest, name.size());
        QString out;
        qsizetype copied = 0;
        qsizetype semi = -1;
        for (qsizetype r = m_text.indexOf(u'%'); r >= 0 && !m_budget.over(); r = m_text.indexOf(u'%', r + 1)) {
            if (semi < r)
                semi = m_text.indexOf(u';', r);
            if (semi < 0)
                break;
            if (semi - r - 1 > longest || !m_budget.spend(semi - r))
                continue;
            const auto it = m_used.find(m_text.mid(r + 1, semi - r - 1));
            if (it == m_used.end())
                continue;
            out += QStringView(m_text).mid(copied, r - copied);
            out += it->second;
            m_budget.produce(r - copied + it->second.size());
            copied = semi + 1;
            r = semi;
        }
        out += QStringView(m_text).mid(copied);
        m_budget.produce(m_text.size() - copied);
        return out;
    }

private:
    const QString& m_text;
    Budget& m_budget;
    DeclarationIndex m_entities;
    std::unordered_map<QString, QString> m_done;     // complete expansions
    std::unordered_map<QString, QString> m_capped;   // expansions cut at the depth bound
    std::unordered_map<QString, QString> m_used;     // what each reference became in the text
};

// Expands the references of an attribute-list text in that text alone. The
// declaration searched for is the first whose name begins with the reference's
// name; an undeclared one becomes "ErrorNotFound".
void expandAttributeList(QString& list, const QString& text, DeclarationIndex& entities,
                         std::unordered_map<QString, qsizetype>& found, Budget& budget)
{
    for (int steps = 0; budget.spend(list.size()); ++steps) {
        const qsizetype r = list.indexOf(u'%');
        if (r < 0)
            return;
        const qsizetype semi = list.indexOf(u';', r);
        // A "%" with no reference after it (a percentage in a default value)
        // ends the expansion; the lines are read as they stand.
        if (semi < 0)
            return;
        const QString ref = list.mid(r, semi - r + 1);
        QString value;
        if (steps >= MaxAttributeSteps || list.size() > MaxTextLength) {
            // A reference that never resolves stands for nothing rather than
            // for an attribute named after it.
        } else {
            const QString name = ref.mid(1, ref.size() - 2);
            auto it = found.find(name);
            if (it == found.end())
                it = found.try_emplace(name, entities.findPrefix(name)).first;
            if (it->second < 0) {
                value = QStringLiteral("ErrorNotFound");
            } else {
                value = entityValue(text, it->second);
                // A group of definitions over several lines starts on a line
                // of its own; a multi-line enumeration stays on its
                // attribute's line.
                if (value.contains(u'\n') && !value.startsWith(u'('))
                    value.prepend(QStringLiteral("\r\n"));
            }
        }
        // Checked before the text is made: a few doubling steps would
        // otherwise take all memory at once.
        const qsizetype grown = list.size() + list.count(ref) * (value.size() - ref.size());
        if (!budget.produce(grown))
            return;
        list.replace(ref, value);
    }
}

// Pulls in the files of external parameter entities referenced between
// declarations, when the file named by the system identifier is in `folder`:
// the XML Schema DTD declares its datatypes in a second file.
void spliceExternalEntities(QString& text, const QString& folder)
{
    if (folder.isEmpty())
        return;
    static const QRegularExpression declaration(
        QStringLiteral(R"(<!ENTITY\s+%\s+(\S+)\s+(?:PUBLIC|SYSTEM)\s([^>]*)>)"));
    static const QRegularExpression quoted(QStringLiteral(R"((["'])([^"']*)\1)"));
    QSet<QString> done;
    int splices = 0;
    bool again = true;
    while (again && splices < MaxSplices) {
        again = false;
        auto it = declaration.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString name = m.captured(1);
            if (done.contains(name))
                continue;
            QString systemId;
            auto q = quoted.globalMatch(m.captured(2));
            while (q.hasNext())
                systemId = q.next().captured(2);
            const QString file = QFileInfo(systemId).fileName();
            if (file.isEmpty())
                continue;
            const QString path = QDir(folder).filePath(file);
            const QRegularExpression use(QStringLiteral("(?:^|\\n)[ \\t]*(%%1;)")
                                             .arg(QRegularExpression::escape(name)));
            const auto u = use.match(text, m.capturedEnd());
            done.insert(name);
            if (!u.hasMatch())
                continue;
            // The room left is checked by the file's size before anything is
            // read: a 1 GB sparse entity file was read whole (47 s, 3.2 GB)
            // only to be skipped. No encoding takes more than three bytes
            // for a character of the text.
            bool read = false;
            QString inserted = platform::readDataFile(path, &read, 3 * (MaxTextLength - text.size()));
            if (!read)
                continue;
            inserted.replace(u'\t', u' ');
            if (text.size() + inserted.size() > MaxTextLength)
                continue;
            text.replace(u.capturedStart(1), u.capturedLength(1), inserted);
            ++splices;
            again = true;
            break;
        }
    }
}

QString doctypeText(const QString& text)
{
    QString doc = QStringLiteral("!DOCTYPE");
    // A header line that is the last of the file reads to the end of the text.
    auto toLineEnd = [&text](qsizetype from) {
        const qsizetype cr = text.indexOf(u'\r', from);
        return text.mid(from, cr < 0 ? -1 : cr - from);
    };
    const qsizetype pub = text.indexOf(QStringLiteral("PUBLIC \""));
    if (pub >= 0)
        doc += u' ' + toLineEnd(pub);
    const qsizetype sys = text.indexOf(QStringLiteral("SYSTEM \""));
    if (sys >= 0)
        doc += u' ' + toLineEnd(sys + 6);
    if (doc.endsWith(u'>'))
        doc.chop(1);
    const qsizetype lt = text.indexOf(QStringLiteral("<!DOCTYPE"));
    if (lt >= 0) {
        const qsizetype gt = text.indexOf(u'>', lt);
        if (gt >= 0)
            doc = text.mid(lt + 1, gt - lt - 1);
    }
    return doc;
}

// The first `ch` at or after a position that never moves back: what was found
// is kept, so no part of the text is searched twice.
class ForwardSearch {
public:
    ForwardSearch(const QString& text, QChar ch) : m_text(text), m_ch(ch) {}
    qsizetype from(qsizetype position)
    {
        if (m_found == Unknown || (m_found >= 0 && m_found < position))
            m_found = m_text.indexOf(m_ch, position);
        return m_found;
    }

private:
    static constexpr qsizetype Unknown = -2;
    const QString& m_text;
    QChar m_ch;
    qsizetype m_found = Unknown;
};

// The attribute lines of an attribute-list text: the node texts of the
// attributes, in order. Returns false when no attribute line was read.
bool readAttributeLines(const QString& list, QStringList& attributes)
{
    bool read = false;
    ForwardSearch blank(list, u' ');
    ForwardSearch lineEnd(list, u'\r');
    ForwardSearch close(list, u')');
    qsizetype open = -1;   // the last "(" at or before s
    qsizetype scanned = 0;
    qsizetype c = lineEnd.from(0);
    while (c >= 0) {
        qsizetype s = c + 1;
        for (int skipped = 0; skipped < 101 && s < list.size(); ++skipped, ++s) {
            const QChar ch = list.at(s);
            if (ch != u' ' && ch != u'\r' && ch != u'\n')
                break;
        }
        if (s >= list.size())
            break;
        // A name alone on its line ends at the line end; it must not take
        // in the next line's name up to that line's first blank.
        qsizetype b = blank.from(s);
        if (b < 0)
            break;
        const qsizetype cr = lineEnd.from(s);
        if (cr >= 0 && cr < b)
            b = cr;
        read = true;
        const QString attribute = list.mid(s, b - s);
        if (attribute != QStringLiteral(">")) {
            for (; scanned <= s; ++scanned)
                if (list.at(scanned) == u'(')
                    open = scanned;
            const qsizetype k = open >= 0 ? close.from(open) : -1;
            const bool continuation = open >= 0 && k >= 0 && open < s && s < k;
            if (!continuation)
                attributes << attribute + u'=';
        }
        c = lineEnd.from(b);
    }
    return read;
}

} // namespace

DtdResult parseDtd(QString text, const QString& folder)
{
    DtdResult result;
    text.replace(u'\t', u' ');

    const QString doc = doctypeText(text);
    if (doc != QStringLiteral("!DOCTYPE"))
        result.nodes.append({0, doc + EmptyMarker, false});

    spliceExternalEntities(text, folder);

    // A DTD over the bounds gives no nodes at all, as a missing file does.
    Budget budget(text.size());
    const auto overBound = [] {
        DtdResult over;
        over.failed = true;
        return over;
    };

    // First pass: the element names in order of first declaration.
    WholeTextExpander expander(text, budget);
    QStringList names;
    QSet<QString> seen;
    for (qsizetype e = text.indexOf(ElementMarker); e >= 0;) {
        const qsizetype g = text.indexOf(u'>', e);
        if (g < 0)
            break;
        QString decl;
        const Expansion x = expander.expand(QStringView(text).mid(e, g - e + 1), decl);
        if (budget.over())
            return overBound();
        if (x == Expansion::Failed) {
            result.failed = true;
            return result;
        }
        e = text.indexOf(ElementMarker, g);

        const qsizetype start = ElementMarker.size();
        qsizetype stop = decl.indexOf(u' ', start);
        const qsizetype lf = decl.indexOf(u'\n', start);
        if (lf >= 0 && (stop < 0 || lf < stop))
            stop = lf - 1;
        if (stop < 0)
            stop = decl.size() - 1;   // "<!ELEMENT name>": the name ends at the ">"
        const QString name = decl.mid(start, stop - start);
        // An expansion stopped at its bound may leave the name unresolved.
        if (x == Expansion::Capped && name.contains(u'%'))
            continue;
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    if (names.isEmpty()) {
        result.failed = true;
        return result;
    }
    text = expander.expandedText();
    if (budget.over())
        return overBound();

    // Second pass: each element with its attributes.
    const DeclarationIndex elements(text, ElementMarker, budget);
    const DeclarationIndex attributeLists(text, AttlistMarker, budget);
    DeclarationIndex entities(text, PeMarker, budget);
    std::unordered_map<QString, qsizetype> entityFound;
    for (const QString& name : std::as_const(names)) {
        const qsizetype e = elements.find(name);
        if (e < 0)
            continue;
        qsizetype g = text.indexOf(u'>', e);
        if (g < 0)
            g = text.size() - 1;
        if (!budget.spend(g - e + 1))
            return overBound();
        const bool empty = text.mid(e, g - e + 1).toUpper().contains(QStringLiteral("EMPTY"));
        result.nodes.append({0, empty ? name + EmptyMarker : name, false});
        const int element = int(result.nodes.size());

        // "<!ATTLIST name attr…" reads as if the first attribute stood on a
        // line of its own.
        qsizetype a = -1;
        for (const qsizetype p : attributeLists.allFollowedByBlank(name)) {
            text[p + AttlistMarker.size() + name.size()] = u'\r';
            a = a < 0 ? p : std::min(a, p);
        }
        const qsizetype ownLine = attributeLists.findLineEnd(name);
        if (ownLine >= 0)
            a = a < 0 ? ownLine : std::min(a, ownLine);
        if (a < 0)
            continue;
        const qsizetype agt = text.indexOf(u'>', a);
        QString list = text.mid(a, agt < 0 ? -1 : agt - a + 1);
        if (!budget.produce(list.size()))
            return overBound();
        expandAttributeList(list, text, entities, entityFound, budget);
        if (budget.over())
            return overBound();

        QStringList attributes;
        if (readAttributeLines(list, attributes))
            result.nodes[element - 1].sorted = true;
        for (const QString& attribute : std::as_const(attributes))
            result.nodes.append({element, attribute, false});
    }
    return result;
}

QStringList parseEntitySet(const QString& text)
{
    QStringList nodes;
    const QString marker = QStringLiteral("<!ENTITY ");
    qsizetype d = text.indexOf(marker);
    while (d >= 0) {
        const qsizetype g = text.indexOf(u'>', d);
        if (g < 0)
            break;
        // Every search stays inside the declaration: one that ran on to the
        // end of the text made a long set quadratic.
        const qsizetype start = d + marker.size();
        const QStringView decl = QStringView(text).mid(d, g - d + 1);
        const QStringView head = decl.mid(marker.size());
        qsizetype stop = head.indexOf(u' ');
        const qsizetype tab = head.indexOf(u'\t');
        if (tab >= 0 && (stop < 0 || tab < stop))
            stop = tab;
        const QString name = text.mid(start, stop < 0 ? g - start : stop);

        const qsizetype q1 = decl.indexOf(u'"');
        const qsizetype q2 = decl.lastIndexOf(u'"');
        const QString value = (q1 >= 0 && q2 > q1) ? decl.mid(q1 + 1, q2 - q1 - 1).toString() : QString();
        if (value.startsWith(u'&')) {
            // The decimal code of "&#NNN;"; a value such as "&#38;#60;" gives
            // the code of its first reference.
            const QString digits = value.left(value.size() - 1).mid(2);
            qsizetype n = 0;
            while (n < digits.size() && digits.at(n).isDigit() && digits.at(n).unicode() < 128)
                ++n;
            QString character = value;
            if (n > 0) {
                bool ok = false;
                const qlonglong v = digits.left(std::min<qsizetype>(n, 12)).toLongLong(&ok);
                if (ok && v < 256)
                    character = platform::charFromCp1252(static_cast<unsigned char>(v));
            }
            if (name == QStringLiteral("lt"))
                character = QStringLiteral("<");
            // At least one blank, so the reference can always be cut off at it.
            const qsizetype pad = std::max<qsizetype>(1, 10 - name.size());
            nodes << u'&' + name + u';' + QString(pad, u' ') + character;
        }
        d = text.indexOf(marker, g);
    }
    return nodes;
}

} // namespace reference
