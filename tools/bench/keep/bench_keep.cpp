// What keeping the match costs after every step: the snapshot and its text,
// taken on the window's thread, and the file replaced on the save thread.
#include "app/MatchFiles.h"
#include "engine/MatchSnapshot.h"
#include "tests/support/LastMoveMatch.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A deal in play half-way, in a document of its own.
struct MidDeal {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 21};

    MidDeal()
    {
        doc.LayoutTable(954, 640);
        app.DealNo = 1;
        doc.NewGame();
        doc.StartDeal();
        while (doc.MoveNo < 26)
            PlayAdvisedMove(doc, questions);
    }
};

void BM_SnapshotText(benchmark::State& state)
{
    MidDeal table;
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotText(TakeSnapshot(table.doc, 4242)));
}

void BM_SaveMatchFile(benchmark::State& state)
{
    MidDeal table;
    QTemporaryDir dir;
    CMatchFiles files(dir.path());
    const std::string text = SnapshotText(TakeSnapshot(table.doc, 4242));
    for (auto _ : state)
        if (!files.SaveMatchText(text))
            state.SkipWithError("the save failed");
}

} // namespace

BENCHMARK(BM_SnapshotText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveMatchFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
