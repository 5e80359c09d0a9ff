// Colour coding and caret context of the active document: the colours are
// computed as plain data (ColorEngine) and laid onto the editor in one step.
#include "document/CaretContext.h"
#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/NumberText.h"
#include "shell/MainWindow.h"
#include "shell/WaitCursor.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"

#include <QApplication>

#include <algorithm>

namespace {

// Pauses painting and shows the hourglass for the length of one colouring,
// and undoes both on every way out.
class PaintPause {
public:
    explicit PaintPause(QWidget* editor) : m_editor(editor), m_wasEnabled(editor->updatesEnabled())
    {
        m_editor->setUpdatesEnabled(false);
    }
    ~PaintPause() { m_editor->setUpdatesEnabled(m_wasEnabled); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    WaitCursor m_wait;
    QWidget* m_editor;
    bool m_wasEnabled;
};

// Characters of present colours read from the editor at a time: a tag
// closed by ">" needs a few dozen; reading 16K of them cost a third of the
// key.
constexpr qsizetype PresentStretch = 1024;

// The present colours of the editor's text from `base` on, a stretch at a
// time: a colouring near the caret never copies the page's runs. Positions
// count from `base`.
ColorEngine::PresentColors presentColors(const platform::RichTextBox& editor, qsizetype base)
{
    return [&editor, base](qsizetype from) {
        platform::ColorRuns runs = editor.colorRuns(base + from, PresentStretch);
        for (platform::ColorRun& r : runs)
            r.start -= base;
        return runs;
    };
}

ColorEngine::ColorResult colourWhole(const platform::RichTextBox& editor, const ColorEngine::ColorSettings& s)
{
    return ColorEngine::computeColorsWith(editor.Text(), s, presentColors(editor, 0));
}

// Characters past a partial colouring's range that it is given to read: a
// few first, which a tag or a comment mostly ends within, then more.
constexpr qsizetype RangeMargins[] = {4 * 1024, 64 * 1024};

// A partial colouring reads from its range on, and past the range only to
// find where a tag, a comment or a server block that starts in it ends: it is
// given the text from the range to a margin past it, so that a keystroke
// never reads the whole page. Only a script or style body that runs to the
// end of that stretch can lie beyond it; then a wider margin is tried, and
// past that the rest of the page is read.
ColorEngine::ColorResult colourRange(const platform::RichTextBox& editor, ColorEngine::ColorSettings s)
{
    const qsizetype n = editor.length();
    const qsizetype base = std::clamp<qsizetype>(s.range.start, 0, n);
    for (const qsizetype margin : RangeMargins) {
        const qsizetype end = std::min(n, std::max(base, s.range.start + s.range.length) + margin);
        if (end >= n)
            break;
        ColorEngine::ColorSettings local = s;
        local.range.start -= base;
        const QString stretch = editor.textRange(base, end - base);
        ColorEngine::ColorResult result = ColorEngine::computeColorsWith(stretch, local, presentColors(editor, base));
        const bool reachesEnd =
            !result.runs.isEmpty() && result.runs.last().start + result.runs.last().length >= stretch.size();
        if (!reachesEnd) {
            for (platform::ColorRun& r : result.runs)
                r.start += base;
            if (result.caret >= 0)
                result.caret += base;
            return result;
        }
    }
    return ColorEngine::computeColorsWith(editor.Text(), s, presentColors(editor, 0));
}

} // namespace

ColorEngine::ColorSettings MainWindow::colorSettings() const
{
    ColorEngine::ColorSettings s;
    s.colors = typing.colors;
    s.ServerLanguage = typing.serverLanguage;
    s.readStoredColors();
    return s;
}

void MainWindow::recolour(ColorRange range) { colourActiveDocument(true, range); }

void MainWindow::colourActiveDocument(bool compute, ColorRange range,
                                      const std::function<platform::ColorRuns()>& computed)
{
    DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return;
    platform::RichEditor* editor = form->sourceEditor;

    // Script, style-sheet and text files stay as they are, caret and view
    // included.
    if (isScript()) {
        editor->setFocus();
        return;
    }

    const bool partial = !range.isWholeDocument();
    if (partial)
        compute = true;
    ColorEngine::ColorSettings s = colorSettings();
    if (partial) {
        s.range.start = std::max<qsizetype>(0, range.start);
        s.range.length = range.length;
    }

    const int firstLine = editor->firstVisibleLine();
    {
        // A keystroke's colouring pauses the text area alone: resuming the
        // whole editor would repaint its frame, scroll bars and the window
        // behind them on every ">" typed.
        PaintPause pause(partial ? editor->viewport() : static_cast<QWidget*>(editor));

        const quint32 back = quint32(std::clamp<qint64>(
            numbertext::int32FromText(settings::read(settings::prefs::BackColor), 16777215), 0, 0xFFFFFF));
        if (editor->defaultBackColor() != back)
            editor->setDefaultFormat(editor->defaultFontName(), editor->defaultFontSize(),
                                     editor->defaultForeColor(), back);

        const qsizetype caret = editor->SelStart();
        if (!partial)
            mainStatusBar->setPanelText(4, QStringLiteral("Color Coding"));

        // Whole colouring is idempotent: colours that a whole colouring
        // under these settings gave are what it would give again.
        ColorEngine::ColorResult result;
        if (compute) {
            if (computed && !partial)
                result.runs = computed();
            else
                result = partial ? colourRange(*editor, s) : colourWhole(*editor, s);
            editor->applyColorRuns(result.runs);
        }

        if (partial) {
            editor->setSelStart(result.caret >= 0 ? result.caret : s.range.start + s.range.length);
        } else {
            editor->setSelStart(caret);
            mainStatusBar->setPanelText(4, QString());
        }
        // Putting the caret back scrolls it into view; the user's view is
        // the one the colouring found.
        if (!partial && editor->firstVisibleLine() != firstLine)
            editor->setFirstVisibleLine(firstLine);
    }
    editor->setFocus();
}

CaretContext::Context MainWindow::caretContextAt(const QString& text, qsizetype position)
{
    return CaretContext::caretContextAt(text, position, typing.serverLanguage);
}

bool MainWindow::isScript()
{
    const DocumentWindow* form = activeDocumentWindow();
    return form && CaretContext::isScriptCaption(form->caption());
}
