// Colouring a document window's editor end to end, inserting through the
// insertion service and taking undo steps, on the generated 5 MB page or
// --page FILE. The editor is shown (offscreen platform), as a user has it.
#include "bench/BenchSupport.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchWindow : public DocumentWindow {
public:
    BenchWindow()
    {
        auto* layout = new QVBoxLayout(this);
        sourceEditor = new platform::RichEditor(this);
        layout->addWidget(sourceEditor);
    }
    bool hasPreviewPane() const override { return true; }
    QString caption() const override { return QStringLiteral("New 1"); }
    void setCaption(const QString&) override {}
    void placeCompletionPopup() override {}
    void fitPanes() override {}
    void onAttributesListDoubleClicked() override {}
    void onTagsListDoubleClicked() override {}
};

const QString& page()
{
    static const QString text = benchsupport::pageText();
    return text;
}

struct Session {
    std::unique_ptr<MainWindow> main;
    BenchWindow* form = nullptr;

    Session()
    {
        main = std::make_unique<MainWindow>();
        form = new BenchWindow;
        QMdiSubWindow* sub = main->MDIArea->addSubWindow(form);
        main->show();
        sub->showMaximized();
        main->MDIArea->setActiveSubWindow(sub);
        form->sourceEditor->setDefaultFormat(QStringLiteral("Courier New"), 10, 0, 0xFFFFFF);
        // Sized while empty so that the page, once in, shows in
        // editorViewport beside the scroll bar it brings.
        benchsupport::sizeViewport(main.get(), form->sourceEditor->viewport(),
                                   benchsupport::emptyViewport(form->sourceEditor));
    }
    // The text area measured, printed once, after the page is in.
    void printViewport()
    {
        if (!viewportPrinted)
            benchsupport::printViewport("document window", ed().viewport()->size());
        viewportPrinted = true;
    }
    bool viewportPrinted = false;
    platform::RichEditor& ed() { return *form->sourceEditor; }
    // The page loaded and coloured once, the view painted.
    void openColoured()
    {
        ed().setText(page());
        main->recolour();
        QApplication::processEvents();
        printViewport();
    }
};

void BM_LoadPageText(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        s.ed().setText(page());
        QApplication::processEvents();
        s.printViewport();
    }
    state.SetBytesProcessed(state.iterations() * page().size());
}
BENCHMARK(BM_LoadPageText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenAndColourPage(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        s.ed().setText(page());
        s.main->recolour();
        QApplication::processEvents();
    }
    state.counters["runs"] = double(s.ed().colorRuns().size());
    state.SetBytesProcessed(state.iterations() * page().size());
}
BENCHMARK(BM_OpenAndColourPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ColourUnchangedPageAgain(benchmark::State& state)
{
    Session s;
    s.openColoured();
    for (auto _ : state) {
        s.main->recolour();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ColourUnchangedPageAgain)->Unit(benchmark::kMillisecond)->Iterations(5);

// A 10-line table into the middle of the page: undo step, insertion, partial
// colouring.
void BM_InsertMarkupTableIntoTheMiddle(benchmark::State& state)
{
    Session s;
    s.openColoured();
    const QString table = QStringLiteral(
        "<table border=\"1\">\r\n<tr>\r\n<td>a</td>\r\n<td>b</td>\r\n</tr>\r\n<tr>\r\n"
        "<td>c</td>\r\n<td>d</td>\r\n</tr>\r\n</table>\r\n");
    const qsizetype middle = page().indexOf(QLatin1String("\r\n"), page().size() / 2) + 2;
    for (auto _ : state) {
        s.ed().setSelStart(middle);
        s.main->insertMarkup(table);
    }
}
BENCHMARK(BM_InsertMarkupTableIntoTheMiddle)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoSnapshot(benchmark::State& state)
{
    Session s;
    s.openColoured();
    for (auto _ : state)
        s.form->recordUndoStep();
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond)->Iterations(40);

} // namespace

LORVANE_BENCHMARK_MAIN()
