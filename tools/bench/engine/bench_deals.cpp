// Whole deals as the simulator plays them: four expert seats, the human's
// seat played by the advisor, animation off.
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <sstream>

namespace {

void BM_ExpertDeals(benchmark::State& state)
{
    SimOptions options;
    options.seed = 12345;
    options.matches = std::numeric_limits<uint32_t>::max();
    options.skills = {2, 2, 2, 2};
    options.check = state.range(0) != 0;
    std::ostringstream log;
    CSimulator sim(options, log, nullptr); // no seat plays at 達人
    for (auto _ : state)
        if (!sim.PlayDeal())
            state.SkipWithError(sim.Error().c_str());
    state.counters["deals"] = benchmark::Counter(static_cast<double>(sim.DealsPlayed()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ExpertDeals)->ArgName("check")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
