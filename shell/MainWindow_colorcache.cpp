// The main window's services over the colour cache: a document's colours
// kept at save and taken back at open.
#include "document/ColorCache.h"
#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/NumberText.h"
#include "shell/MainWindow.h"

#include <atomic>
#include <future>
#include <optional>
#include <system_error>

void MainWindow::PushColorCache(const QString& strFile) { pushColorCache(strFile, OpenedColours::Unknown); }

void MainWindow::pushColorCache(const QString& strFile, OpenedColours colours, const platform::ColorRuns* runs)
{
    const DocumentWindow* doc = activeDocumentWindow();
    if (!doc || !doc->sourceEditor)
        return;
    // Rewriting 9 MB of the same bytes only to date the file cost more than
    // the open saved by it.
    if (colours == OpenedColours::CurrentAndCached && ColorCache::touch(strFile))
        return;
    const QString text = doc->sourceEditor->Text();
    const QByteArray stamp =
        colours == OpenedColours::Unknown ? QByteArray() : ColorCache::coloursStamp(colorSettings(), text.size());
    ColorCache::write(strFile, text, runs ? *runs : doc->sourceEditor->colorRuns(), fontNameText, numbertext::leadingNumber(fontSizeText), stamp);
}

bool MainWindow::PopColorCache(const QString& strFile)
{
    OpenedColours colours = OpenedColours::Unknown;
    return openThroughColorCache(strFile, colours, false);
}

bool MainWindow::openThroughColorCache(const QString& strFile, OpenedColours& colours, bool cacheAsOpened)
{
    colours = OpenedColours::Unknown;
    DocumentWindow* doc = activeDocumentWindow();
    if (!doc || !doc->sourceEditor)
        return false;
    const ColorEngine::ColorSettings settings = colorSettings();

    // A copy stamped under the present settings is likely to hold the
    // file's text: it is read, and its colours made as the editor holds
    // them, while the file itself is read and the editor takes its text.
    // Only the file's text, handed over once read, makes the copy usable.
    struct Read {
        std::optional<ColorCache::Entry> entry;
        platform::ColorSnapshot colours;  // for the copy's text when it is the file's
    };
    // Cleared once the file shows that the editor will not take the copy's
    // text as it is read: its colours are then not made in advance.
    std::atomic<bool> coloursWanted{true};
    std::future<Read> reading;
    // Declared after `reading`: a promise left unkept when this returns
    // early is broken before the reading is waited for.
    std::promise<QString> fileTextGiven;
    const QByteArray peeked = ColorCache::peekStamp(strFile);
    if (!peeked.isEmpty() && peeked.startsWith(ColorCache::coloursStampPrefix(settings))) {
        try {
            reading = std::async(std::launch::async, [strFile, fileText = fileTextGiven.get_future(), &coloursWanted,
                                                      fore = doc->sourceEditor->defaultForeColor()]() mutable {
                Read r;
                std::optional<ColorCache::Entry> copy = ColorCache::readCopy(strFile);
                if (!copy)
                    return r;
                platform::ColorSnapshot colours;
                if (coloursWanted)
                    colours = platform::TextDocumentBox::colorsFor(copy->text, copy->runs, fore);
                const qsizetype copySize = copy->text.size();
                QString text;
                try {
                    text = fileText.get();
                } catch (const std::future_error&) {
                    return r;
                }
                r.entry = ColorCache::fresh(std::move(*copy), text);
                if (r.entry && copySize == text.size())
                    r.colours = std::move(colours);
                return r;
            });
        } catch (const std::system_error&) {
        }
    }
    const platform::TextFileContent file = platform::TextFile::read(strFile);
    fileTextGiven.set_value(file.ok ? file.text : QString());
    if (!file.ok) {
        coloursWanted = false;
        return false;
    }
    doc->FileEncoding = file.encoding;
    doc->FileCharset = file.charset;
    doc->FileLineEnds = file.lineEnds;

    // A copy stamped for a text of the file's length is likely to hold the
    // file's text: the editor takes it while the copy is checked.
    QString likely;
    if (reading.valid() && peeked == ColorCache::coloursStamp(settings, file.text.size()))
        likely = file.text;
    std::optional<ColorCache::Entry> cached;
    bool editorHasIt = false;
    // The copy's colours as the editor holds them, made beside the reading
    // for the text the editor takes meanwhile.
    platform::ColorSnapshot prepared;
    if (!likely.isNull()) {
        doc->sourceEditor->setText(likely);
        Read read = reading.get();
        cached = std::move(read.entry);
        prepared = read.colours;
        // A fresh copy of that length holds that very text.
        editorHasIt = cached && cached->text.size() == likely.size();
    } else if (reading.valid()) {
        coloursWanted = false;
        cached = reading.get().entry;
    } else {
        cached = ColorCache::read(strFile, file.text);
    }
    if (cached) {
        if (!editorHasIt)
            doc->sourceEditor->setText(cached->text);
        if (editorHasIt && !prepared.isNull())
            doc->sourceEditor->restoreColors(prepared);
        else
            doc->sourceEditor->applyColorRuns(cached->runs);
        // The stamp holds only for the text the colours were computed on;
        // the editor keeps a few characters in another form.
        if (cached->stamp == ColorCache::coloursStamp(settings, cached->text.size())
            && doc->sourceEditor->Text() == cached->text) {
            const bool sameFont = cached->fontName == fontNameText
                && qRound64(cached->fontSize * 20) == qRound64(numbertext::leadingNumber(fontSizeText) * 20);
            colours = sameFont ? OpenedColours::CurrentAndCached : OpenedColours::Current;
        }
        return true;
    }
    // A colouring leaves a script document as it is; anything else it
    // colours whole under the present settings. The colours are computed
    // from the file's text while the editor takes it: on a 5 MB page that
    // hides a tenth of the open.
    if (isScript()) {
        doc->sourceEditor->setText(file.text);
        recolour();
        return true;
    }
    // A new text has the editor's default colour throughout, not bold.
    const quint32 fore = doc->sourceEditor->defaultForeColor();
    struct Early {
        platform::ColorRuns runs;
        platform::ColorSnapshot colours;  // the runs as the editor holds them
        bool cached = false;
    };
    std::future<Early> early;
    try {
        // The copy openDocumentWindow caches next is this text in these colours, so it
        // is written here too, off the editor's time.
        early = std::async(std::launch::async, [text = file.text, settings, fore, strFile, cacheAsOpened,
                                                fontName = fontNameText, fontSize = numbertext::leadingNumber(fontSizeText)] {
            platform::ColorRuns present;
            if (!text.isEmpty())
                present.append(platform::ColorRun{0, text.size(), fore, false});
            Early out;
            out.runs = ColorEngine::computeColors(text, settings, present).runs;
            const platform::ColorRuns& runs = out.runs;
            const auto writeCache = [&] {
                return ColorCache::write(strFile, text, runs, fontName, fontSize,
                                         ColorCache::coloursStamp(settings, text.size()));
            };
            // The copy is written while the colours are made into the
            // editor's form: on a 1 MB page either costs a quarter of the
            // editor's taking the text.
            std::future<bool> writing;
            if (cacheAsOpened) {
                try {
                    writing = std::async(std::launch::async, writeCache);
                } catch (const std::system_error&) {
                }
            }
            out.colours = platform::TextDocumentBox::colorsFor(text, runs, fore);
            if (cacheAsOpened)
                out.cached = writing.valid() ? writing.get() : writeCache();
            return out;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the colours are computed after loading.
    }
    doc->sourceEditor->setText(file.text);
    platform::RichEditor* editor = doc->sourceEditor;
    colourActiveDocument(true, {}, [&] {
        colours = OpenedColours::Current;
        const bool computedEarly = early.valid();
        Early computed = computedEarly ? early.get() : Early();
        // The editor keeps a few characters in another form; its text then
        // is not the file's and is coloured as it is.
        if (!computedEarly || editor->Text() != file.text || editor->defaultForeColor() != fore)
            return ColorEngine::computeColors(editor->Text(), settings, editor->colorRuns()).runs;
        if (computed.cached)
            colours = OpenedColours::CurrentAndCached;
        // Given whole here: no run is left to lay over them.
        editor->restoreColors(computed.colours);
        return platform::ColorRuns();
    });
    return true;
}

void MainWindow::RefreshColorCache() { ColorCache::pruneFilesOlderThan15Days(); }
