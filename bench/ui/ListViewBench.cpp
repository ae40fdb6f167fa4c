#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

struct ListForm : ui::Form {
    ListForm() : Form("Bench")
    {
        ClientSize(9000, 6000);
        ListView1 = add<ui::ListView>("ListView1");
        ListView1->Move(0, 0, 9000, 6000);
        const char* titles[] = {"Codigo", "Descripcion", "Cuenta", "Fecha", "Saldo"};
        for (const char* t : titles)
            ListView1->ColumnHeaders().Add(-1, {}, t, 1500);
    }
    void fill()
    {
        ui::ListItemList& items = ListView1->ListItems();
        for (int i = 0; i < kRows; ++i) {
            const int n = (i * 7919) % kRows;
            ui::ListItem* it = items.Add(-1, {}, QStringLiteral("A%1").arg(n, 6, 10, QLatin1Char('0')));
            it->SubItems(1, QStringLiteral("Descripción del artículo %1").arg(n % 977));
            it->SubItems(2, QStringLiteral("1.1.%1.%2").arg(n % 9).arg(n % 97));
            it->SubItems(3, QStringLiteral("%1/%2/2024").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(1 + n % 12, 2, 10, QLatin1Char('0')));
            it->SubItems(4, QString::number(n * 1.25, 'f', 2));
        }
        ListView1->ensureReady();
    }
    ui::ListView* ListView1;
};

void BM_ListViewFill(benchmark::State& state)
{
    for (auto _ : state) {
        ListForm f;
        f.fill();
        benchmark::DoNotOptimize(f.ListView1->ListItems().Count());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListViewFill)->Unit(benchmark::kMillisecond);

void BM_ListViewFillAndSort(benchmark::State& state)
{
    for (auto _ : state) {
        ListForm f;
        f.fill();
        f.ListView1->SortKey(1);
        f.ListView1->Sorted(true);
        benchmark::DoNotOptimize(f.ListView1->ListItems(1));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListViewFillAndSort)->Unit(benchmark::kMillisecond);

void BM_ListViewResortShown(benchmark::State& state)
{
    ListForm f;
    f.fill();
    f.Show();
    QCoreApplication::processEvents();
    int order = 0;
    for (auto _ : state) {
        f.ListView1->SortKey(order % 5);
        f.ListView1->SortOrder(order % 2);
        f.ListView1->Sorted(true);
        benchmark::DoNotOptimize(f.ListView1->ListItems(1));
        ++order;
    }
    f.Unload();
}
BENCHMARK(BM_ListViewResortShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
