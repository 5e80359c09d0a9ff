// The insertion service every dialog, palette item and command writes
// through: one undo step, the caret line's indentation, and the colour of
// the place the text lands in.
#include "document/DocumentWindow.h"
#include "document/TextImport.h"
#include "platform/RichEditor.h"
#include "document/KeystrokeLogic.h"
#include "platform/NumberText.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"

namespace {

// The Tabs that open the caret's line, counted up to the caret only.
// `text` is the text before the caret.
qsizetype leadingTabs(QStringView text, qsizetype caret)
{
    qsizetype i = caret > 0 ? text.lastIndexOf(u'\n', caret - 1) + 1 : 0;
    qsizetype tabs = 0;
    while (i < caret && i < text.size() && text[i] == u'\t') {
        ++tabs;
        ++i;
    }
    return tabs;
}

} // namespace

QString MainWindow::insertMarkup(const QString& Stringer)
{
    using namespace settings;
    QString inserted = Stringer;
    DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return inserted;
    platform::RichEditor* editor = form->sourceEditor;

    form->recordUndoStep();
    form->clearRedo();
    // An empty insertion counts as a change as well.
    form->markUnsaved();

    // The inserted lines continue the caret line's indentation; the first
    // one continues the caret line itself.
    const qsizetype caret = editor->SelStart();
    if (numbertext::leadingNumber(read(prefs::AutoTab)) == 1 && caret != 0) {
        const qsizetype tabs = leadingTabs(editor->textView(0, caret), caret);
        if (tabs > 0)
            inserted.replace(QLatin1String("\r\n"), QLatin1String("\r\n") + QString(tabs, u'\t'));
    }

    // A dialog that disabled the main window never leaves it disabled.
    setEnabled(true);

    form->caretContext.reset();
    const CaretContext::Context context = keystrokes::contextAt(*editor, caret + 1, typing.serverLanguage);
    const quint32 foreColor = quint32(std::clamp<double>(numbertext::leadingNumber(read(prefs::ForeColor)), 0, 0xFFFFFF));
    const bool coloringOff = numbertext::boolFromText(read(prefs::OnOff));

    form->usingKeys = false;
    form->hideCompletionPopup();

    bool colourAfter = false;
    if (context.kind == CaretContext::Kind::Text) {
        editor->setSelColor(foreColor);
        editor->setSelBold(false);
        colourAfter = true;
    } else if (context.kind == CaretContext::Kind::Tag) {
        // Text typed into a tag takes the tag's colour, read from its "<".
        const std::optional<quint32> now = editor->SelColor();
        if (now && *now != typing.colors.tableTags && *now != typing.colors.frameTags && *now != typing.colors.linkTags
            && *now != typing.colors.otherTags) {
            const qsizetype tagStart = context.start;
            const qsizetype selLength = editor->SelLength();
            const bool painting = editor->updatesEnabled();
            editor->setUpdatesEnabled(false);
            editor->setSelStart(tagStart);
            const std::optional<quint32> tagColor = editor->SelColor();
            editor->select(caret, selLength);
            if (tagColor)
                editor->setSelColor(*tagColor);
            editor->setUpdatesEnabled(painting);
        }
    } else if (context.kind == CaretContext::Kind::Comment || context.kind == CaretContext::Kind::ScriptOrStyleBody) {
        if (!coloringOff)
            editor->setSelColor(typing.colors.commentsAndScripts);
    } else if (context.kind == CaretContext::Kind::ServerBlock) {
        if (!coloringOff)
            editor->setSelColor(typing.colors.serverScripts);
    }

    editor->setSelText(inserted);
    editor->setFocus();
    if (colourAfter)
        recolour({caret, inserted.size()});
    return inserted;
}

void MainWindow::wrapSelection(const QString& FirstTag, const QString& LastTag)
{
    const DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return;
    insertMarkup(LastTag.isEmpty() ? FirstTag : FirstTag + form->sourceEditor->SelText() + LastTag);
}

// Server blocks, script and style bodies, comments and quoted values keep
// their case: the server code and the scripts are case-sensitive programs.
QString MainWindow::ChangeCase(const QString& Moder, QString& Maintext)
{
    if (Moder == QLatin1String("UCase"))
        Maintext = TextImport::changeTagCase(Maintext, true, typing.serverLanguage);
    else if (Moder == QLatin1String("LCase"))
        Maintext = TextImport::changeTagCase(Maintext, false, typing.serverLanguage);
    return Maintext;
}
