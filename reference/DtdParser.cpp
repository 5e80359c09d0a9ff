#include "reference/DtdParser.h"

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace reference {

namespace {

// A parameter entity that refers to itself, directly or through others, would
// otherwise be expanded without end; real DTDs need a few dozen steps for one
// declaration.
constexpr int MaxExpansions = 200;
// Mutually doubling entities grow the text exponentially long before the
// step count is reached.
constexpr qsizetype MaxTextLength = 1024 * 1024;
// External files pulled in, all nestings together.
constexpr int MaxSplices = 32;

const QString ElementMarker = QStringLiteral("<!ELEMENT ");
const QString AttlistMarker = QStringLiteral("<!ATTLIST ");
const QString PeMarker = QStringLiteral("<!ENTITY % ");

// The value of the parameter-entity declaration at d: the text between its
// first quote and the last quote of the same kind before the declaration's
// ">". An external entity gives its identifiers. No quotes give "".
QString entityValue(const QString& text, qsizetype d)
{
    const qsizetype ee = text.indexOf(u'>', d);
    if (ee < 0)
        return {};
    QChar quote = u'"';
    qsizetype q = text.indexOf(quote, d);
    if (q < 0 || q > ee) {
        quote = u'\'';
        q = text.indexOf(quote, d);
    }
    if (q < 0 || q > ee)
        return {};
    const qsizetype q2 = text.lastIndexOf(quote, ee);
    if (q2 <= q)
        return {};
    return text.mid(q + 1, q2 - q - 1);
}

enum class Expansion { Done, Failed, Capped };

// Expands the references of an element declaration, in the declaration and in
// the whole text (later declarations see the expanded form). `e`, the
// declaration's start in the whole text, follows the replacements made before
// it.
Expansion expandDeclaration(QString& decl, QString& text, qsizetype& e)
{
    for (int steps = 0;; ++steps) {
        const qsizetype r = decl.indexOf(u'%');
        if (r < 0)
            return Expansion::Done;
        if (steps >= MaxExpansions || decl.size() > MaxTextLength || text.size() > MaxTextLength)
            return Expansion::Capped;
        const qsizetype semi = decl.indexOf(u';', r);
        if (semi < 0)
            return Expansion::Failed;
        const QString ref = decl.mid(r, semi - r + 1);
        const QString name = ref.mid(1, ref.size() - 2);
        qsizetype d = text.indexOf(PeMarker + name + u' ');
        if (d < 0)
            d = text.indexOf(PeMarker + name + u'\r');
        if (d < 0)
            return Expansion::Failed;
        const QString value = entityValue(text, d);
        decl.replace(ref, value);
        QString before = text.left(e);
        QString after = text.mid(e);
        before.replace(ref, value);
        after.replace(ref, value);
        e = before.size();
        text = before + after;
    }
}

// Expands the references of an attribute-list text in that text alone. The
// declaration searched for is the first whose name begins with the reference's
// name; an undeclared one becomes "ErrorNotFound".
void expandAttributeList(QString& list, const QString& text)
{
    for (int steps = 0;; ++steps) {
        const qsizetype r = list.indexOf(u'%');
        if (r < 0)
            return;
        const qsizetype semi = list.indexOf(u';', r);
        // A "%" with no reference after it (a percentage in a default value)
        // ends the expansion; the lines are read as they stand.
        if (semi < 0)
            return;
        const QString ref = list.mid(r, semi - r + 1);
        if (steps >= MaxExpansions || list.size() > MaxTextLength) {
            // A reference that never resolves stands for nothing rather than
            // for an attribute named after it.
            list.replace(ref, QString());
            continue;
        }
        const QString name = ref.mid(1, ref.size() - 2);
        const qsizetype d = text.indexOf(PeMarker + name);
        if (d < 0) {
            list.replace(ref, QStringLiteral("ErrorNotFound"));
            continue;
        }
        QString value = entityValue(text, d);
        // A group of definitions over several lines starts on a line of its
        // own; a multi-line enumeration stays on its attribute's line.
        if (value.contains(u'\n') && !value.startsWith(u'('))
            value.prepend(QStringLiteral("\r\n"));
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
            if (!QFileInfo(path).isFile())
                continue;
            const QRegularExpression use(QStringLiteral("(?:^|\\n)[ \\t]*(%%1;)")
                                             .arg(QRegularExpression::escape(name)));
            const auto u = use.match(text, m.capturedEnd());
            done.insert(name);
            if (!u.hasMatch())
                continue;
            QString inserted = platform::readDataFile(path);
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

// Position of the first `a` in the text, else of the first `b` (-1: neither).
qsizetype firstOf(const QString& text, const QString& a, const QString& b)
{
    const qsizetype i = text.indexOf(a);
    return i >= 0 ? i : text.indexOf(b);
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

    // First pass: the element names in order of first declaration.
    QStringList names;
    QSet<QString> seen;
    qsizetype pos = 0;
    for (;;) {
        qsizetype e = text.indexOf(ElementMarker, pos);
        if (e < 0)
            break;
        const qsizetype g = text.indexOf(u'>', e);
        if (g < 0)
            break;
        QString decl = text.mid(e, g - e + 1);
        const Expansion x = expandDeclaration(decl, text, e);
        if (x == Expansion::Failed) {
            result.failed = true;
            return result;
        }
        // Resume after this declaration as it now reads: the expansion moved
        // the text, and the old end could lie inside the next declaration.
        const qsizetype end = text.indexOf(u'>', e);
        pos = end < 0 ? text.size() : end;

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

    // Second pass: each element with its attributes.
    for (const QString& name : std::as_const(names)) {
        const qsizetype e = firstOf(text, ElementMarker + name + u' ', ElementMarker + name + u'\r');
        if (e < 0)
            continue;
        qsizetype g = text.indexOf(u'>', e);
        if (g < 0)
            g = text.size() - 1;
        const bool empty = text.mid(e, g - e + 1).toUpper().contains(QStringLiteral("EMPTY"));
        result.nodes.append({0, empty ? name + EmptyMarker : name, false});
        const int element = int(result.nodes.size());

        const QString oneLine = AttlistMarker + name + u' ';
        const QString ownLine = AttlistMarker + name + u'\r';
        if (text.contains(oneLine))
            text.replace(oneLine, ownLine);
        const qsizetype a = text.indexOf(ownLine);
        if (a < 0)
            continue;
        const qsizetype agt = text.indexOf(u'>', a);
        QString list = text.mid(a, agt < 0 ? -1 : agt - a + 1);
        expandAttributeList(list, text);

        qsizetype c = list.indexOf(u'\r');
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
            qsizetype b = list.indexOf(u' ', s);
            if (b < 0)
                break;
            const qsizetype cr = list.indexOf(u'\r', s);
            if (cr >= 0 && cr < b)
                b = cr;
            result.nodes[element - 1].sorted = true;
            const QString attribute = list.mid(s, b - s);
            if (attribute != QStringLiteral(">")) {
                const qsizetype o = list.lastIndexOf(u'(', s);
                const qsizetype k = o >= 0 ? list.indexOf(u')', o) : -1;
                const bool continuation = o >= 0 && k >= 0 && o < s && s < k;
                if (!continuation)
                    result.nodes.append({element, attribute + u'=', false});
            }
            c = list.indexOf(u'\r', b);
        }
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
        const qsizetype start = d + marker.size();
        qsizetype stop = text.indexOf(u' ', start);
        const qsizetype tab = text.indexOf(u'\t', start);
        if (tab >= 0 && (stop < 0 || tab < stop))
            stop = tab;
        if (stop < 0 || stop > g)
            stop = g;
        const QString name = text.mid(start, stop - start);

        const qsizetype q1 = text.indexOf(u'"', d);
        const qsizetype q2 = text.lastIndexOf(u'"', g);
        const QString value = (q1 >= 0 && q2 > q1) ? text.mid(q1 + 1, q2 - q1 - 1) : QString();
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
