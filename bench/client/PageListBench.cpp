// The data browser's page selector when the count of a list of 1,000,000 rows lands (50,000
// pages of 20): the time the window's thread spends taking the count and showing the selector
// again, and opening its list, against the same done with one text item per page.
#include "PageListModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int PageCount = 1000000 / 20;

struct Selector
{
    QWidget window;
    QComboBox *pages = new QComboBox(&window);
    Selector()
    {
        pages->setMinimumWidth(80);
        (new QVBoxLayout(&window))->addWidget(pages);
        window.show();
        QApplication::processEvents();
    }
};

double MillisecondsOf(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The selector is made as the window makes it (prepare), then the count lands (fill).
void Measure(benchmark::State &state, const std::function<void(Selector &)> &prepare,
             const std::function<void(Selector &)> &fill)
{
    double filled = 0;
    double opened = 0;
    for (auto _ : state) {
        Selector selector;
        prepare(selector);
        QApplication::processEvents();
        filled = std::max(filled, MillisecondsOf([&] { fill(selector); }));
        opened = std::max(opened, MillisecondsOf([&] { selector.pages->showPopup(); }));
        selector.pages->hidePopup();
        if (selector.pages->count() != PageCount)
            state.SkipWithError("the selector does not hold every page");
    }
    state.counters["countLandsMs"] = filled;
    state.counters["openListMs"] = opened;
}

void BM_PageSelectorTakesTheCountOfAMillionRows(benchmark::State &state)
{
    PageListModel *model = nullptr;
    Measure(
        state, [&](Selector &selector) { model = PageListModel::install(*selector.pages); },
        [&](Selector &selector) {
            model->setPageCount(PageCount);
            selector.pages->setCurrentIndex(0);
        });
}
BENCHMARK(BM_PageSelectorTakesTheCountOfAMillionRows)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PageSelectorWithATextItemPerPage(benchmark::State &state)
{
    Measure(
        state, [](Selector &) {},
        [](Selector &selector) {
            QStringList items;
            for (int page = 1; page <= PageCount; ++page)
                items << PageListModel::itemText(page, PageCount);
            selector.pages->addItems(items);
            selector.pages->setCurrentIndex(0);
        });
}
BENCHMARK(BM_PageSelectorWithATextItemPerPage)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
