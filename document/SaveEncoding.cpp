/*
 * Decides how a document is saved when its text holds characters that its encoding cannot hold.
 * plan() returns the text as it is when it fits. For a markup file in a non-Unicode encoding, it
 * first tries withCharacterReferences(), which turns each such character into a numeric reference,
 * but only where a browser reads references. Otherwise plan() asks through `ask` whether to save
 * as UTF-8, and in markup it also rewrites the charset declaration. showInEditor() then puts
 * rewritten text into the editor as an undoable step.
 */
#include "document/SaveEncoding.h"

#include "document/DocumentWindow.h"
#include "seams/DocumentsHost.h"
#include "seams/MarkupInsertion.h"
#include "platform/CharsetDeclaration.h"
#include "platform/RichEditor.h"

#include <QFileInfo>
#include <QSet>

namespace SaveEncoding {

namespace {

// Only a letter starts a tag, so "<1" or "a < b" stays text.
bool isTagStart(QChar c) { return c.isLetter(); }

// Elements whose body the browser reads as raw text: a reference there is
// read as the characters "&#…;" themselves (or ends a string in a script).
bool hasRawBody(const QString& name)
{
    static const QSet<QString> raw{QStringLiteral("script"),  QStringLiteral("style"),
                                   QStringLiteral("xmp"),     QStringLiteral("iframe"),
                                   QStringLiteral("noembed"), QStringLiteral("noframes"),
                                   QStringLiteral("plaintext")};
    // The name is lower-cased first, so "SCRIPT" and "Style" match as well.
    return raw.contains(name.toLower());
}

} // namespace

QString question(const QString& encodingName, bool declarationChanges)
{
    QString text = QStringLiteral("This document holds characters that its file's encoding (") + encodingName
        + QStringLiteral(") cannot hold.\nSave it as UTF-8 instead?");
    // The second sentence is added only when the UTF-8 save also rewrites a declaration.
    if (declarationChanges)
        text += QStringLiteral("\nThe page's charset declaration then says UTF-8 too (Undo takes it back).");
    return text;
}

QString displayName(platform::TextEncoding encoding, const QByteArray& charset)
{
    // Windows-1252 and explicit charsets get fixed or verbatim names; any other encoding gets its
    // charset name upper-cased.
    if (encoding == platform::TextEncoding::Windows1252)
        return QStringLiteral("Windows-1252");
    if (encoding == platform::TextEncoding::Charset)
        return QString::fromLatin1(charset);
    return platform::TextFile::charsetName(encoding, charset).toUpper();
}

bool isMarkupFile(const QString& path)
{
    static const QSet<QString> markup{
        QStringLiteral("htm"),  QStringLiteral("html"),  QStringLiteral("xhtml"), QStringLiteral("xht"),
        QStringLiteral("shtm"), QStringLiteral("shtml"), QStringLiteral("stm"),   QStringLiteral("xml"),
        QStringLiteral("xsl"),  QStringLiteral("xslt"),  QStringLiteral("svg"),   QStringLiteral("php"),
        QStringLiteral("php3"), QStringLiteral("php4"),  QStringLiteral("php5"),  QStringLiteral("phtml"),
        QStringLiteral("asp"),  QStringLiteral("aspx"),  QStringLiteral("jsp"),   QStringLiteral("cfm"),
        QStringLiteral("hta"),  QStringLiteral("rss"),   QStringLiteral("wml"),   QStringLiteral("smil")};
    // Only the text after the last dot counts, lower-cased: "Page.HTML" matches, and a file with
    // no extension never does.
    return markup.contains(QFileInfo(path).suffix().toLower());
}

std::optional<QString> withCharacterReferences(const QString& text, platform::CharacterFit& fit, int* count)
{
    const qsizetype n = text.size();
    QString out;
    out.reserve(n + 64);
    int written = 0;
    // Copies text[from, to): a character the encoding lacks becomes a
    // reference where `readsReferences`, else the whole text cannot.
    auto copy = [&](qsizetype from, qsizetype to, bool readsReferences) {
        for (qsizetype k = from; k < to; ++k) {
            const QChar c = text[k];
            // ASCII is copied as it is in every context, so only characters from 0x80 up can make
            // the result fail.
            if (c.unicode() < 0x80) {
                out += c;
                continue;
            }
            char32_t code = c.unicode();
            // A surrogate pair is joined into one code point only when both halves lie inside
            // [from, to).
            const bool pair = c.isHighSurrogate() && k + 1 < to && text[k + 1].isLowSurrogate();
            if (pair)
                code = QChar::surrogateToUcs4(c, text[k + 1]);
            if (fit.holds(code)) {
                out.append(text.constData() + k, pair ? 2 : 1);
            } else if (readsReferences && (pair || !c.isSurrogate())) {
                // Decimal references: U+4E2D becomes "&#20013;".
                out += QLatin1String("&#") + QString::number(quint32(code)) + QLatin1Char(';');
                ++written;
            } else {
                return false;
            }
            if (pair)
                ++k;
        }
        return true;
    };
    // The end of a construct that runs to `end`, or of the text.
    auto after = [&](qsizetype from, QLatin1String end) {
        const qsizetype e = text.indexOf(end, from);
        // An unterminated construct runs to the end of the text, so "<!-- x" takes everything
        // after it.
        return e < 0 ? n : e + end.size();
    };

    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0) {
            if (!copy(i, n, true))
                return std::nullopt;
            break;
        }
        if (!copy(i, lt, true))
            return std::nullopt;
        const QStringView rest = QStringView(text).sliced(lt);
        qsizetype end = -1;
        // "<!--" and "<![CDATA[" are tested before the general "<!", which would otherwise take
        // them and end them at the first ">".
        if (rest.startsWith(QLatin1String("<!--")))
            end = after(lt + 4, QLatin1String("-->"));
        else if (rest.startsWith(QLatin1String("<![CDATA[")))
            end = after(lt + 9, QLatin1String("]]>"));
        else if (rest.startsWith(QLatin1String("<?")))
            end = after(lt + 2, QLatin1String("?>"));
        else if (rest.startsWith(QLatin1String("<%")))
            end = after(lt + 2, QLatin1String("%>"));
        else if (rest.startsWith(QLatin1String("<!")))
            end = after(lt + 2, QLatin1String(">"));
        if (end >= 0) {
            if (!copy(lt, end, false))
                return std::nullopt;
            i = end;
            continue;
        }
        const bool endTag = rest.size() > 2 && rest[1] == u'/' && isTagStart(rest[2]);
        // A "<" that starts no tag is copied, and the scan resumes just after it.
        if (!endTag && !(rest.size() > 1 && isTagStart(rest[1]))) {
            out += u'<';  // a "<" of the text
            i = lt + 1;
            continue;
        }
        qsizetype k = lt + (endTag ? 2 : 1);
        // The name ends at a space, "/" or ">": "<br/>" gives "br", "</P>" gives "P".
        while (k < n && !text[k].isSpace() && text[k] != u'>' && text[k] != u'/')
            ++k;
        const QString name = text.mid(lt + (endTag ? 2 : 1), k - lt - (endTag ? 2 : 1));
        if (!copy(lt, k, false))
            return std::nullopt;
        while (k < n && text[k] != u'>') {
            const QChar c = text[k];
            // Quoted attribute values take references: title="é" saved as ASCII becomes
            // title="&#233;". An unclosed quote runs to the end, and no closing quote is added.
            if (c == u'"' || c == u'\'') {
                qsizetype close = text.indexOf(c, k + 1);
                if (close < 0)
                    close = n;
                out += c;
                if (!copy(k + 1, close, true))
                    return std::nullopt;
                if (close < n)
                    out += c;
                k = std::min(close + 1, n);
            } else {
                // Unquoted parts of a tag take no references, so a lacking character there fails
                // the whole text.
                qsizetype e = k;
                while (e < n && text[e] != u'>' && text[e] != u'"' && text[e] != u'\'')
                    ++e;
                if (!copy(k, e, false))
                    return std::nullopt;
                k = e;
            }
        }
        // A tag is self-closing when the character before ">" is "/".
        const bool selfClosing = k < n && text[k - 1] == u'/';
        if (k < n)
            out += u'>';
        i = std::min(k + 1, n);
        // The body of a raw-text element is copied without references up to "</name", matched in
        // any case. "<script>s='é'" saved as ASCII therefore fails, and plan() falls back to the
        // UTF-8 question.
        if (!endTag && !selfClosing && hasRawBody(name)) {
            qsizetype close = text.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            if (close < 0)
                close = n;
            if (!copy(i, close, false))
                return std::nullopt;
            i = close;
        }
    }
    if (count)
        *count = written;
    return out;
}

std::optional<Plan> plan(const QString& text, const QString& path, platform::TextEncoding encoding,
                         const QByteArray& charset, const std::function<bool(const QString&)>& ask)
{
    Plan p{text, encoding, charset, QString()};
    // Text that fits is returned with its encoding kept and an empty status.
    if (platform::TextFile::canEncode(text, encoding, charset))
        return p;
    const bool markup = isMarkupFile(path);
    const QString name = displayName(encoding, charset);
    // References are tried only for markup in a non-Unicode encoding.
    if (markup && !platform::TextFile::isUnicode(encoding)) {
        platform::CharacterFit fit(encoding, charset);
        int count = 0;
        if (std::optional<QString> withReferences = withCharacterReferences(text, fit, &count)) {
            p.text = *withReferences;
            p.status = QString::number(count) + QStringLiteral(" characters that ") + name
                + QStringLiteral(" lacks were saved as character references.");
            return p;
        }
    }
    int declarations = 0;
    // Only markup gets its declaration rewritten; declarations counts the rewrites and decides the
    // wording of the question and the status.
    const QString declared =
        markup ? platform::withDeclaredCharset(text, QStringLiteral("utf-8"), &declarations) : text;
    // If the user declines, the result is no plan at all.
    if (!ask(question(name, declarations > 0)))
        return std::nullopt;
    p.text = declared;
    p.encoding = platform::TextEncoding::Utf8;
    // The charset is cleared, since a UTF-8 plan carries none.
    p.charset.clear();
    p.status = declarations > 0 ? QStringLiteral("Saved as UTF-8; the page's charset declaration now says utf-8.")
                                : QStringLiteral("Saved as UTF-8.");
    return p;
}

void showInEditor(DocumentWindow& doc, const QString& text)
{
    platform::RichTextBox* editor = doc.sourceEditor;
    // When there is no editor or the text is unchanged, nothing happens and no undo step is made.
    if (!editor || editor->Text() == text)
        return;
    doc.usingKeys = false;
    // The step is recorded before the text is replaced, so that Undo brings back the text as it
    // was before the save.
    doc.recordUndoStep();
    doc.clearRedo();
    doc.hideCompletionPopup();
    const qsizetype caret = editor->SelStart();
    const int firstLine = editor->firstVisibleLine();
    editor->setText(text);
    editor->setFirstVisibleLine(firstLine);
    // The caret is clamped to the new length, in case the rewritten text is shorter than where the
    // caret was.
    editor->setSelStart(std::min<qsizetype>(caret, editor->length()));
    DocumentsHost* host = DocumentsHost::instance();
    // Recolouring happens only when this document is the active window.
    if (MarkupInsertion* insertion = MarkupInsertion::instance(); host && insertion && host->activeDocumentWindow() == &doc)
        insertion->recolour();
}

} // namespace SaveEncoding

