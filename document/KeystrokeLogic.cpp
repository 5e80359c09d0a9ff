// The keystroke logic: typing runs and shortcuts on key down, colours, tag
// completion and indentation on key press, the caret context and the
// completion popup on key up. The module keeps no state: everything lives in
// the document window the key reached and the services around it.
#include "document/KeystrokeLogic.h"

#include "reference/CompletionPopup.h"

#include "document/CaretContext.h"
#include "document/DocumentWindow.h"
#include "document/TextImport.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "platform/NumberText.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "seams/CaretServices.h"
#include "seams/EditorHost.h"
#include "seams/MarkupInsertion.h"

#include <QList>
#include <QListWidget>

#include <algorithm>
#include <optional>

namespace keystrokes {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString CharacterSets = QStringLiteral("Character Sets");

// The window a key reached, and the services around it.
struct Active {
    CaretServices* caret = nullptr;
    MarkupInsertion* insertion = nullptr;
    EditorHost* host = nullptr;
    DocumentWindow* form = nullptr;
    platform::RichEditor* ed = nullptr;
    explicit operator bool() const { return ed != nullptr; }
    const TypingPreferences& prefs() const { return host->typingPreferences(); }
};

Active active(DocumentWindow& form)
{
    Active a;
    a.caret = CaretServices::instance();
    a.insertion = MarkupInsertion::instance();
    a.host = EditorHost::instance();
    // Without the window around it a document has no services to type with.
    if (!a.caret || !a.insertion || !a.host)
        return a;
    a.form = &form;
    a.ed = form.sourceEditor;
    return a;
}

using CompletionPopup::listTag;
using CompletionPopup::setListTag;
using CompletionPopup::shown;
using CaretContext::Kind;

quint32 colorSetting(const settings::Key& key)
{
    return quint32(std::clamp<double>(numbertext::leadingNumber(settings::read(key)), 0, 0xFFFFFF));
}

bool differs(const std::optional<quint32>& now, quint32 colour) { return !now || *now != colour; }

// Pauses painting of the text where the editor's selection wanders for a
// moment; hiding the focused editor would move the focus. Only the text area
// pauses: painting resumed on the whole editor repaints its frame, its
// scroll bars and the document window behind them, which tripled the cost
// of a ">" that completes a tag.
class PaintPause {
public:
    explicit PaintPause(platform::RichEditor* editor) : PaintPause(editor->viewport()) {}
    explicit PaintPause(QWidget* w) : m_w(w), m_was(w->updatesEnabled()) { m_w->setUpdatesEnabled(false); }
    ~PaintPause() { m_w->setUpdatesEnabled(m_was); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* m_w;
    bool m_was;
};

// The caret context at the caret, stored on the window and returned.
CaretContext::Context refreshContext(const Active& a)
{
    // A key asks for the context as it goes down and again as it comes up,
    // and the next key asks at the same place: the answer for one text, one
    // caret and one server language is worked out once.
    struct Asked {
        const platform::RichEditor* editor = nullptr;
        quint64 revision = 0;
        qsizetype position = -1;
        QString serverLanguage;
        CaretContext::Context context;
        // What the search found, for the next one where the text is as it was.
        CaretContext::ScanMemo memo;
    };
    static Asked last;
    const qsizetype position = a.ed->SelStart() + 1;
    if (last.editor != a.ed || last.revision != a.ed->textRevision() || last.position != position
        || last.serverLanguage != a.prefs().serverLanguage) {
        const qsizetype unchanged = last.editor == a.ed ? a.ed->unchangedSince(last.revision) : -1;
        last.context = contextAt(*a.ed, position, a.prefs().serverLanguage, &last.memo, unchanged);
        last.editor = a.ed;
        last.revision = a.ed->textRevision();
        last.position = position;
        last.serverLanguage = a.prefs().serverLanguage;
    }
    a.form->caretContext = last.context;
    return last.context;
}

// A stale context is none of the kinds.
bool isIn(const std::optional<CaretContext::Context>& context, Kind kind)
{
    return context && context->kind == kind;
}

// Start of the line holding `pos`: just after the last CR LF lying wholly
// before it.
qsizetype lineStartBefore(QStringView text, qsizetype pos)
{
    if (pos < 2)
        return 0;
    const qsizetype p = text.lastIndexOf(CrLf, pos - 2);
    return p < 0 ? 0 : p + 2;
}

void selectByPrefix(QListWidget* list, const QString& prefix)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(prefix, Qt::CaseSensitive)) {
            list->setCurrentRow(i);
            list->scrollToItem(list->item(i));
            return;
        }
    }
    list->setCurrentRow(-1);
}

// The bold top-level node of the reference tree: the current document type.
platform::TreeNode currentDocumentType(platform::TreeView* tree)
{
    if (!tree)
        return {};
    platform::TreeNode node = tree->Nodes().Item(1);
    while (node && !node.Bold()) {
        if (node == node.LastSibling())
            return {};
        node = node.Next();
    }
    return node;
}

// ---------------------------------------------------------------- key down

bool endsTypingRun(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Control: case Qt::Key_Pause: case Qt::Key_CapsLock: case Qt::Key_Escape:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Select: case Qt::Key_Printer: case Qt::Key_Print: case Qt::Key_Help:
    case Qt::Key_NumLock:
        return true;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F12;
    }
}

// The modifiers the shortcuts are told apart by.
Qt::KeyboardModifiers shortcutModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Moves the popup list's selection by one for Up and Down; true when a move
// applied.
bool movePopup(DocumentWindow& form, Qt::Key key)
{
    bool moved = false;
    auto step = [&](QListWidget* list) {
        if (!shown(list))
            return;
        const int row = list->currentRow();
        int to = row;
        if (key == Qt::Key_Up && row > 0)
            to = row - 1;
        else if (key == Qt::Key_Down && row < list->count() - 1)
            to = row + 1;
        if (to == row)
            return;
        list->setCurrentRow(to);
        list->setFocus();
        moved = true;
    };
    step(form.attributesList);
    step(form.tagsList);
    return moved;
}

// ---------------------------------------------------------------- key press

// Tab over several lines: one Tab at the start of every selected line. The
// Tabs go in one by one, from the last line up, so that the colours of the
// lines stay as they are and the positions still to visit do not move.
void blockIndent(platform::RichEditor& ed)
{
    const qsizetype end = ed.SelStart() + ed.SelLength();
    qsizetype blockStart = 0;
    QList<qsizetype> starts;
    {
        // Read in place, up to the selection's end, before the first edit
        // moves it.
        const QStringView text = ed.textView(0, end);
        blockStart = lineStartBefore(text, ed.SelStart());
        starts.append(blockStart);
        // A line break right at the selection's end starts the line after
        // the selection, which the user did not select: it stays as it is.
        for (qsizetype found = text.indexOf(CrLf, blockStart); found >= 0 && found + 2 < end;
             found = text.indexOf(CrLf, found + 2))
            starts.append(found + 2);
    }
    for (qsizetype i = starts.size() - 1; i >= 0; --i) {
        ed.select(starts[i], 0);
        ed.setSelText(QStringLiteral("\t"));
    }
    ed.select(blockStart, end + starts.size() - blockStart);
}

// Shift+Tab: one leading Tab off every selected line (the caret's line when
// nothing is selected).
void blockOutdent(platform::RichEditor& ed)
{
    const qsizetype end = ed.SelStart() + ed.SelLength();
    qsizetype blockStart = 0;
    QList<qsizetype> tabs;
    {
        // As for indenting; the character after the selection is read as
        // well, the caret's line's first when nothing is selected.
        const QString selected = ed.SelText();
        const QStringView text = ed.textView(0, end + 1);
        blockStart = lineStartBefore(text, ed.SelStart());
        if (text.mid(blockStart, 1) == QLatin1String("\t"))
            tabs.append(blockStart);
        const QString lineBreakTab = CrLf + QLatin1Char('\t');
        if (selected.contains(lineBreakTab)) {
            // As for indenting, the line that starts at the selection's end
            // is not part of the block.
            for (qsizetype found = text.indexOf(lineBreakTab, blockStart + tabs.size());
                 found >= 0 && found + 2 < end; found = text.indexOf(lineBreakTab, found + 3))
                tabs.append(found + 2);
        }
    }
    for (qsizetype i = tabs.size() - 1; i >= 0; --i) {
        ed.select(tabs[i], 1);
        ed.setSelText(QString());
    }
    ed.select(blockStart, std::max(qsizetype(0), end - tabs.size() - blockStart));
}

// Enter: the new line starts with the Tabs that open the caret's line.
void newLineWithIndent(platform::RichEditor& ed)
{
    const qsizetype caret = ed.SelStart();
    // The Tabs are read from the line alone, a few at a time: the whole
    // text is never copied or read on Enter.
    qsizetype tabs = 0;
    const qsizetype lineStart = ed.lineStart(ed.GetLineFromChar(caret));
    for (bool more = true; more && lineStart + tabs < caret;) {
        const QString chunk = ed.textRange(lineStart + tabs, std::min<qsizetype>(64, caret - lineStart - tabs));
        more = !chunk.isEmpty();
        for (QChar c : chunk) {
            if (c != QLatin1Char('\t')) {
                more = false;
                break;
            }
            ++tabs;
        }
    }
    ed.setSelText(CrLf + QString(tabs, QLatin1Char('\t')));
}

// ">" that closes a tag: lower case, " />" or an end tag, coloured.
int completeTag(const Active& a, const std::optional<CaretContext::Context>& context, QChar marker)
{
    platform::RichEditor& ed = *a.ed;
    const TypingPreferences& prefs = a.prefs();
    // The selection of the typed tag, the completed text, its colouring and
    // the highlighted end tag reach the editor as one caret move.
    platform::RichEditor::CaretBatch batch(ed);
    const qsizetype caret = ed.SelStart();
    const Kind kind = context ? context->kind : Kind::Text;
    const qsizetype start = context ? context->start : 0;
    if (caret < 2 || kind == Kind::Text || kind == Kind::ScriptOrStyleBody || start < 1 || start - 1 > caret) {
        ed.setFocus();
        return '>';
    }
    // The two characters before the caret and the one after it.
    const QString around = ed.textRange(caret - 2, 3);
    if ((kind == Kind::Comment && QStringView(around).left(2) != QLatin1String("--"))
        || (kind == Kind::ServerBlock && around[1] != marker)) {
        ed.setFocus();
        return '>';
    }
    const QString next = around.mid(2, 1);

    PaintPause pause(a.ed);
    const qsizetype tagPos = start - 1;
    ed.select(tagPos, caret - tagPos);
    QString tagText = ed.SelText() + QLatin1Char('>');

    const platform::TreeView* tree = a.caret->referenceTree();
    const platform::TreeNode first = tree ? tree->Nodes().Item(1) : platform::TreeNode();
    if (prefs.xml.lowerCaseTags == 1 && first && first.Bold() && !tagText.startsWith(QLatin1String("<!DOCTYPE")))
        tagText = TextImport::changeTagCase(tagText, false, prefs.serverLanguage);

    qsizetype nameEnd = -1;
    for (QChar c : {QChar(u' '), QChar(u'\t'), QChar(u'\r')}) {
        const qsizetype p = tagText.indexOf(c);
        if (p > 0 && (nameEnd < 0 || p < nameEnd))
            nameEnd = p;
    }
    if (nameEnd < 0)
        nameEnd = tagText.indexOf(QLatin1Char('>'));
    QString name = tagText.mid(1, nameEnd - 1);
    // "<br/" names br: a closing slash is no part of the element's name.
    if (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);

    const bool empty = isEmptyElement(name);
    if (tagText.size() > 2 && prefs.xml.emptyTagSlash == 1 && empty && !tagText.endsWith(QLatin1String("/>"))) {
        tagText.chop(1);
        tagText += QStringLiteral(" />");
    }
    QString endTag;
    const bool spaceAfter = next.isEmpty() || next == QLatin1String(" ") || next == QLatin1String("\t")
                            || next == QLatin1String("\n") || next == QLatin1String("\r");
    if (prefs.xml.endTags == 1 && !empty && !name.isEmpty()
        && !QStringLiteral("%?!/").contains(name[0])
        && (prefs.xml.endTagsOnSpaceOnly != 1 || spaceAfter)) {
        endTag = QStringLiteral("</") + name + QLatin1Char('>');
        tagText += endTag;
    }

    const ColorRange typed{ed.SelStart(), tagText.size()};
    ed.setSelText(tagText);
    a.insertion->recolour(typed);
    if (!endTag.isEmpty() && prefs.xml.highlightEndTags == 1)
        ed.setSelLength(endTag.size());
    ed.setFocus();
    return 0;
}

} // namespace

bool keyDown(DocumentWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const Active a = active(window);
    if (!a)
        return true;
    DocumentWindow& form = *a.form;
    modifiers = shortcutModifiers(modifiers);
    form.keyModifiers = modifiers;
    bool goesOn = true;
    form.keyFromPress = -3;
    if (!form.caretContext)
        refreshContext(a);

    if (endsTypingRun(key)) {
        form.usingKeys = false;
        if (shown(form.completionPopup) && !form.strAtt.isEmpty() && (key == Qt::Key_Up || key == Qt::Key_Down)
            && movePopup(form, key)) {
            goesOn = false;
            form.usingKeys = true;
        }
        return goesOn;
    }

    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool alt = modifiers == Qt::AltModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool undo = (key == Qt::Key_Z && ctrl) || (key == Qt::Key_Backspace && alt);
    const bool redo = (key == Qt::Key_R && ctrl) || (key == Qt::Key_Insert && alt);
    const bool cut = (key == Qt::Key_X && ctrl) || (key == Qt::Key_Delete && shift);
    const bool copy = (key == Qt::Key_C && ctrl) || (key == Qt::Key_Insert && ctrl);
    const bool paste = (key == Qt::Key_V && ctrl) || (key == Qt::Key_Insert && shift);
    if (undo || redo) {
        if (undo)
            form.undoStep();
        else
            form.redoStep();
        a.caret->hideAttributeList();
        return false;
    }
    if (cut) {
        a.insertion->mnuCutItem_Click();
        return false;
    }
    if (copy) {
        a.insertion->mnuCopyItem_Click();
        return false;
    }
    if (paste) {
        a.insertion->mnuItemPaste_Click();
        return false;
    }

    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!form.usingKeys)
            form.recordUndoStep();
        form.usingKeys = true;
    }
    return goesOn;
}

int keyPress(DocumentWindow& window, int typedChar)
{
    using namespace settings;
    const Active a = active(window);
    if (!a)
        return typedChar;
    CaretServices& services = *a.caret;
    const TypingPreferences& prefs = a.prefs();
    DocumentWindow& form = *a.form;
    platform::RichEditor& ed = *a.ed;

    std::optional<CaretContext::Context> context = form.caretContext;
    switch (typedChar) {
    case '<': case '>': case '%': case '?': case '-': case '\b':
        context = refreshContext(a);
        break;
    default:
        break;
    }
    const auto in = [&context](Kind kind) { return isIn(context, kind); };

    const QChar marker = CaretContext::serverSymbol(prefs.serverLanguage);
    int result = typedChar;
    const qsizetype start = context ? context->start : 0;
    form.keyFromPress = int16_t(typedChar);
    const quint32 foreColor = colorSetting(prefs::ForeColor);
    // Every typed key counts as a change, one that types nothing too.
    form.markUnsaved();
    const bool colouringOff = numbertext::boolFromText(read(prefs::OnOff));
    const bool autoTab = numbertext::leadingNumber(read(prefs::AutoTab)) == 1;
    const bool script = services.isScript();
    const bool inPlainText = in(Kind::Text);

    const bool indentBlock =
        typedChar == '\t' && form.keyModifiers != Qt::ShiftModifier && autoTab && ed.SelText().contains(CrLf);
    const bool outdentBlock = typedChar == '\t' && form.keyModifiers == Qt::ShiftModifier && autoTab;

    // Plain text. A selection about to be indented or outdented keeps its
    // colours: painting it plain would strip the colour of every tag in it.
    if (inPlainText && !(ed.SelLength() > 0 && (indentBlock || outdentBlock))) {
        if (differs(ed.SelColor(), foreColor))
            ed.setSelColor(foreColor);
        if (ed.SelBold() != std::optional<bool>(false))
            ed.setSelBold(false);
    }

    // Colour of the context the character lands in.
    if (ed.SelLength() == 0 && !script) {
        if (inPlainText && typedChar == '\r' && shown(form.completionPopup) && shown(form.attributesList)
            && listTag(form.attributesList) == CharacterSets && form.attributesList->currentRow() != -1) {
            form.onAttributesListDoubleClicked();
            return 0;
        }
        if (in(Kind::Tag)) {
            const std::optional<quint32> now = ed.SelColor();
            if (differs(now, prefs.colors.tableTags) && differs(now, prefs.colors.frameTags) && differs(now, prefs.colors.linkTags)
                && differs(now, prefs.colors.otherTags)) {
                // Text typed into a tag takes the tag's colour, read just after its "<".
                PaintPause pause(a.ed);
                const qsizetype caret = ed.SelStart();
                ed.setSelStart(start);
                const std::optional<quint32> tagColour = ed.SelColor();
                ed.setSelStart(caret);
                if (tagColour)
                    ed.setSelColor(*tagColour);
            }
            if (typedChar == '\r') {
                if (shown(form.completionPopup) && !form.strAtt.isEmpty() && form.attributesList->currentRow() != -1) {
                    form.onAttributesListDoubleClicked();
                    return 0;
                }
                if (shown(form.completionPopup) && shown(form.tagsList) && form.tagsList->currentRow() != -1) {
                    form.onTagsListDoubleClicked();
                    return 0;
                }
            }
            if (ed.SelBold() == std::optional<bool>(true))
                ed.setSelBold(false);
        } else if (in(Kind::Comment) || in(Kind::ScriptOrStyleBody)) {
            if (!colouringOff && differs(ed.SelColor(), prefs.colors.commentsAndScripts))
                ed.setSelColor(prefs.colors.commentsAndScripts);
            if (ed.SelBold() == std::optional<bool>(true))
                ed.setSelBold(false);
        } else if (in(Kind::ServerBlock)) {
            if (!colouringOff && differs(ed.SelColor(), prefs.colors.serverScripts))
                ed.setSelColor(prefs.colors.serverScripts);
            const bool bold = read(prefs::AspBold) == QLatin1String("1");
            if (ed.SelBold() != std::optional<bool>(bold))
                ed.setSelBold(bold);
        }
    }

    if (indentBlock) {
        blockIndent(ed);
        ed.setFocus();
        return 0;
    }
    if (outdentBlock) {
        blockOutdent(ed);
        ed.setFocus();
        return 0;
    }
    if (typedChar == '\r' && autoTab && ed.SelStart() != 0) {
        newLineWithIndent(ed);
        result = 0;
    }

    if (script)
        return result;

    const qsizetype caret = ed.SelStart();
    const qsizetype selLength = ed.SelLength();
    // What the rules below read of the text: the stretches they look at,
    // never the whole text.
    const bool commentOpener =
        typedChar == '-' && caret > 2 && ed.textRange(caret - 3, 3) == QLatin1String("<!-");
    const bool serverOpener =
        typedChar == marker.unicode() && caret > 0 && ed.textRange(caret - 1, 1) == QLatin1String("<");
    bool evenQuotes = false;
    if (typedChar == '=' && start >= 1) {
        const qsizetype typed = std::max(qsizetype(0), caret - start + 1);
        evenQuotes = ed.textRange(start - 1, typed).count(QLatin1Char('"')) % 2 == 0;
    }

    if (typedChar == '-' && commentOpener && !in(Kind::ScriptOrStyleBody) && !in(Kind::ServerBlock)) {
        ed.select(caret - 3, 3);
        ed.setSelColor(prefs.colors.commentsAndScripts);
        ed.select(caret, selLength);
    }

    if (typedChar == marker.unicode() && serverOpener) {
        PaintPause pause(a.ed);
        ed.select(caret - 1, 1);
        if (!colouringOff)
            ed.setSelColor(prefs.colors.serverScripts);
        if (read(prefs::AspBold) == QLatin1String("1"))
            ed.setSelBold(true);
        ed.select(caret, selLength);
    }

    if (typedChar == '<' && inPlainText) {
        if (!colouringOff)
            ed.setSelColor(prefs.colors.otherTags);
        ed.setSelBold(false);
    }

    if (typedChar == '=' && in(Kind::Tag) && differs(ed.SelColor(), foreColor)
        && prefs.xml.quoteAttributes == 1 && start >= 1) {
        if (evenQuotes) {
            ed.setSelText(QStringLiteral("=\"\""));
            ed.setSelStart(ed.SelStart() - 1);
            services.showAttributeList(start);
            return 0;
        }
    }

    if (typedChar != '>') {
        ed.setFocus();
        return result;
    }
    return completeTag(a, context, marker);
}

void keyUp(DocumentWindow& window, Qt::Key key, Qt::KeyboardModifiers)
{
    using namespace settings;
    const Active a = active(window);
    if (!a || a.caret->isScript() || key == Qt::Key_Shift)
        return;
    CaretServices& services = *a.caret;
    const TypingPreferences& prefs = a.prefs();
    DocumentWindow& form = *a.form;
    platform::RichEditor& ed = *a.ed;

    const int keyPass = form.keyFromPress;
    const QChar marker = CaretContext::serverSymbol(prefs.serverLanguage);
    std::optional<CaretContext::Context> context = form.caretContext;

    switch (keyPass < 0 ? '>' : keyPass) {
    case '<': case '>': case '%': case '?': case '-': case '\b': case '\r': case '\n':
        context = refreshContext(a);
        break;
    default:
        break;
    }
    const auto in = [&context](Kind kind) { return isIn(context, kind); };

    if (StatusBar* status = a.host->statusPanels())
        status->setPanelText(6, QString::number(ed.GetLineFromChar(ed.SelStart()) + 1));

    if (!in(Kind::Tag)) {
        const bool terminator = keyPass == ' ' || keyPass == '\t' || keyPass == '\r' || keyPass == '\b'
                                || keyPass == '"' || keyPass == '>' || keyPass == ';' || keyPass == '-'
                                || keyPass == marker.unicode() || keyPass == -3;
        if (terminator && shown(form.completionPopup))
            services.hideAttributeList();
        if (!ed.SelText().isEmpty())
            return;
        if (in(Kind::Text))
            ed.setSelColor(colorSetting(prefs::ForeColor));
        if (in(Kind::Text) && keyPass == '&') {
            QListWidget* list = form.attributesList;
            list->clear();
            // Without a document type "Character Sets" is the first root;
            // looking from the first root keeps the list working then too.
            platform::TreeView* tree = services.referenceTree();
            platform::TreeNode sets = tree ? tree->Nodes().Item(1) : platform::TreeNode();
            while (sets && sets.Text() != CharacterSets)
                sets = sets.Next();
            if (sets) {
                const platform::TreeNode after = sets.Next();
                const int last = after ? after.Index() : tree->Nodes().Count();
                for (int i = sets.Index(); i <= last; ++i) {
                    const QString entry = tree->Nodes().Item(i).Text();
                    if (entry.startsWith(QLatin1Char('&')))
                        list->addItem(entry);
                }
            }
            form.placeCompletionPopup();
            form.tagsList->hide();
            list->show();
            form.completionPopup->show();
            setListTag(list, CharacterSets);
        }
        if (listTag(form.attributesList) == CharacterSets && shown(form.attributesList)) {
            // Read in place: the text before the caret, where typing left
            // the room for edits, without a copy of the page per key.
            const qsizetype caret = ed.SelStart();
            const QStringView before = ed.textView(0, caret);
            const qsizetype amp = caret > 0 ? before.lastIndexOf(QLatin1Char('&')) : -1;
            if (amp >= 0)
                form.strAtt = before.mid(amp).toString();
            selectByPrefix(form.attributesList, form.strAtt);
        }
    } else {
        const qsizetype start = context->start;
        form.strAtt = services.attributeWordAt(start);
        if (!ed.SelText().isEmpty()) {
            services.hideAttributeList();
            return;
        }
        const bool reopening = keyPass == ' ' || keyPass == '\t' || keyPass == '\r' || keyPass == '\b'
                               || keyPass == '"' || keyPass == '>' || keyPass == '<' || keyPass == -3;
        if (reopening && numbertext::leadingNumber(read(prefs::PopupTag)) == 1)
            services.showAttributeList(start);
        if (!form.strAtt.isEmpty()) {
            if (form.attributesList->count() > 0 && shown(form.attributesList))
                selectByPrefix(form.attributesList, form.strAtt);
            if (form.tagsList->count() > 0 && shown(form.tagsList))
                selectByPrefix(form.tagsList, form.strAtt);
        } else {
            form.attributesList->setCurrentRow(-1);
            form.tagsList->setCurrentRow(-1);
        }
    }

    if (shown(form.completionPopup))
        form.placeCompletionPopup();
}

CaretContext::Context contextAt(const platform::RichEditor& editor, qsizetype position,
                                const QString& serverLanguage, CaretContext::ScanMemo* memo,
                                qsizetype unchangedBefore)
{
    // Only the stretch the caret context examines is read: reading the
    // whole text after an edit costs a move of all the text after it.
    const CaretContext::Window w = CaretContext::contextWindow(editor.length(), position);
    const QStringView window = editor.textView(w.start, w.length);
    return memo ? CaretContext::caretContextInWindow(window, w.start, position, serverLanguage, *memo, unchangedBefore)
                : CaretContext::caretContextInWindow(window, w.start, position, serverLanguage);
}

bool isEmptyElement(const QString& name)
{
    if (name.isEmpty())
        return false;
    // The DOCTYPE node carries the EMPTY marker too; a declaration must never
    // be closed like an element ("<!DOCTYPE … />").
    if (name.startsWith(QLatin1Char('!')))
        return false;
    const CaretServices* caret = CaretServices::instance();
    const platform::TreeNode dtd = currentDocumentType(caret ? caret->referenceTree() : nullptr);
    if (!dtd || dtd.Children() == 0)
        return false;
    // The marker first: few children carry it, and the name is then looked
    // for as a word of the text without building padded copies of each.
    for (platform::TreeNode child = dtd.Child(); child; child = child.Next()) {
        const QString text = child.Text();
        if (!text.contains(QLatin1String("EMPTY")))
            continue;
        for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
            const qsizetype after = at + name.size();
            if ((at == 0 || text[at - 1] == QLatin1Char(' ')) && (after == text.size() || text[after] == QLatin1Char(' ')))
                return true;
        }
    }
    return false;
}

} // namespace keystrokes
