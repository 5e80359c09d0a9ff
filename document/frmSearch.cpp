/*
 * Runs one modeless Find and Replace dialog, kept in s_instance, made on demand with the main
 * window as owner and deleted when closed. Each button's handler fetches the active document's
 * editor through openEditor, asks SearchReplace where to go or what to write, and applies the
 * answer to that editor. Replace reuses Find Next to reach a match first, and Replace All runs the
 * form's undo calls before it changes any text. The replace widgets are enabled only while the
 * Replace With box is ticked.
 */
#include "document/frmSearch.h"

#include "document/DocumentWindow.h"
#include "document/SearchReplace.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "document/MainWindowServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The QPointer turns null once the dialog deletes itself on close, so instance() then builds a
// fresh one.
QPointer<frmSearch> frmSearch::s_instance;

namespace {

// The active document's editor when a document is open; otherwise shows
// `noDocuments` and gives nullptr.
platform::RichEditor* openEditor(const QString& noDocuments)
{
    MainWindowServices* main = MainWindowServices::instance();
    if (!main || main->openDocumentCount() == 0) {
        MsgBox(noDocuments);
        return nullptr;
    }
    // With documents counted but no active form, this gives nullptr without showing any message.
    DocumentWindow* form = main->ActiveForm();
    return form ? form->Text1 : nullptr;
}

} // namespace

frmSearch::frmSearch(QWidget* owner) : QDialog(owner)
{
    // Closing destroys the dialog, which clears s_instance; its fields and ticks do not survive a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Find"));

    Label2 = new QLabel(QStringLiteral("Text To Find:"), this);
    Text1 = new QLineEdit(this);
    Check1 = new QCheckBox(QStringLiteral("Match Case"), this);
    Check2 = new QCheckBox(QStringLiteral("Replace With:"), this);
    Text2 = new QLineEdit(this);
    Text2->setAutoFillBackground(true);
    Command2 = new QPushButton(QStringLiteral("&Find Next"), this);
    cmdReplace = new QPushButton(QStringLiteral("Replace"), this);
    cmdReplace->setToolTip(QStringLiteral("Replaces the text currently selected in the editor."));
    Command1 = new QPushButton(QStringLiteral("&Replace All"), this);
    Command3 = new QPushButton(QStringLiteral("&Done"), this);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    // Pressing Enter in the dialog runs Find Next.
    Command2->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(Check1, 1, 1);
    grid->addWidget(cmdReplace, 1, 2);
    grid->addWidget(Line1, 2, 0, 1, 2);
    grid->addWidget(Command1, 2, 2);
    grid->addWidget(Check2, 3, 0);
    grid->addWidget(Text2, 3, 1);
    grid->addWidget(Command3, 3, 2);

    connect(Check2, &QCheckBox::toggled, this, &frmSearch::Check2_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSearch::Command2_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmSearch::cmdReplace_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSearch::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSearch::Command3_Click);

    // Replace With starts unticked, so its widgets start disabled and grey.
    setReplaceControls(false);
}

frmSearch& frmSearch::instance()
{
    if (!s_instance)
        s_instance = new frmSearch(MainWindowServices::ownerWidget());
    return *s_instance;
}

frmSearch* frmSearch::existing() { return s_instance; }

void frmSearch::showFind()
{
    frmSearch& dialog = instance();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void frmSearch::showReplace()
{
    showFind();
    frmSearch& dialog = instance();
    // Ticking fires toggled only when the box was unticked; the explicit call below also covers a
    // box that was already ticked.
    dialog.Check2->setChecked(true);
    dialog.setReplaceControls(true);
}

void frmSearch::setReplaceControls(bool on)
{
    QPalette palette = Text2->palette();
    // White when on and grey when off, set in all three colour groups so that the disabled field
    // shows grey too.
    const QColor back = on ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, back);
    Text2->setPalette(palette);
    Text2->setEnabled(on);
    Command1->setEnabled(on);
    cmdReplace->setEnabled(on);
}

void frmSearch::Check2_Click() { setReplaceControls(Check2->isChecked()); }

void frmSearch::Command2_Click()
{
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open"));
    const QString needle = Text1->text();
    // The no-documents message has already appeared by now; an empty search text does nothing and
    // shows nothing.
    if (!editor || needle.isEmpty())
        return;
    const qsizetype at =
        SearchReplace::findNext(editor->Text(), needle, editor->SelStart(), Check1->isChecked());
    if (at < 0) {
        MsgBox(QStringLiteral("Text Not Found"));
        return;
    }
    // Selecting the match puts SelStart on it, so the next Find Next starts just past it and
    // Replace sees the selection as a match.
    editor->select(at, needle.size());
}

void frmSearch::cmdReplace_Click()
{
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open."));
    if (!editor)
        return;
    const QString needle = Text1->text();
    const bool matchCase = Check1->isChecked();
    // When the selection is not a match, one click first moves to the next match and then replaces
    // that match straight away.
    if (!SearchReplace::selectionIsMatch(editor->SelText(), needle, matchCase))
        Command2_Click();
    // Only a match is replaced: when the search found nothing, the user's
    // selection is not the text asked for and stays as it is.
    if (SearchReplace::selectionIsMatch(editor->SelText(), needle, matchCase))
        MainWindowServices::instance()->PortableColor(Text2->text());
}

void frmSearch::Command1_Click()
{
    platform::RichEditor* editor = openEditor(QStringLiteral("No Documents Open"));
    if (!editor)
        return;
    MainWindowServices* main = MainWindowServices::instance();
    DocumentWindow* form = main->ActiveForm();
    const bool matchCase = Check1->isChecked();
    const QString needle = Text1->text();
    const QString replacement = Text2->text();

    // These run before the text changes, so ProcessUndo and ResetRedo see the text as it was
    // before Replace All.
    form->usingKeys = false;
    form->ProcessUndo();
    form->ResetRedo();
    form->Saver = false;

    // Kept because setText and setSelText move the caret; it is put back afterwards.
    const qsizetype caret = editor->SelStart();
    // Unchanged text is not written back: that would only cost its colours.
    if (editor->SelLength() == 0) {
        const QString text = editor->Text();
        const QString replaced = SearchReplace::replaceAll(text, needle, replacement, matchCase);
        if (replaced != text) {
            // setText would otherwise scroll the view; the first visible line is restored after
            // it.
            const int firstLine = editor->firstVisibleLine();
            editor->setText(replaced);
            editor->setFirstVisibleLine(firstLine);
        }
    } else {
        const QString selected = editor->SelText();
        const QString replaced = SearchReplace::replaceAll(selected, needle, replacement, matchCase);
        if (replaced != selected)
            editor->setSelText(replaced);
    }
    // Smartcolor runs on both paths, including when nothing was replaced.
    main->Smartcolor();
    // Replacing can shorten the text below the saved caret: with the caret at 120 and the text now
    // 100 long, the caret stays where the change left it.
    if (caret <= editor->length())
        editor->setSelStart(caret);
}

void frmSearch::Command3_Click()
{
    // The keyboard goes back to the document: focusing the main window itself
    // left what the person typed next going nowhere.
    if (MainWindowServices* main = MainWindowServices::instance()) {
        main->mainWidget()->activateWindow();
        if (DocumentWindow* form = main->ActiveForm(); form && form->Text1)
            form->Text1->setFocus();
    }
    close();
}

void frmSearch::Form_Unload()
{
    // Any close, including the title bar's, leads here through closeEvent, so the main window is
    // always re-enabled.
    if (MainWindowServices* main = MainWindowServices::instance())
        main->mainWidget()->setEnabled(true);
}

void frmSearch::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}
