// The master's decisions, one core: decisions per second over every position
// of a few whole deals, and how the single decisions spread (median, 99th
// percentile and slowest, in milliseconds of the thread's processor time).
// Then the review of a whole deal's moves of one seat, on one core.
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "players/master/Master.h"
#include "players/master/Review.h"
#include "players/master/Playout.h"
#include "players/master/Sampler.h"
#include "tests/support/FakeGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <ctime>
#include <random>

namespace {

// The calling thread's own processor time: the machine may be busy with
// other work, and a decision is measured as if it had a core to itself.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A table where the levels play every seat: seats 1 to 3 as 名人, seat 4
// at the level given; each deal is the first of a match.
struct CLevelTable {
    CAppState app;
    CMemorySettings store;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;

    CLevelTable(CGameEvents& events, int lastSkill, uint32_t seed)
    {
        app.Opt.AnimationSpeed = 0;
        app.DealNo = 1;
        for (int i = 1; i <= 4; ++i)
            store.WriteInt("Players", "Skill" + std::to_string(i), i < 4 ? 2 : lastSkill);
        doc = std::make_unique<CZelDoc>(app, store, events, questions, clock, seed);
        doc->Seat(kHumanSeat).bComputer = 1;
    }
    void Deal()
    {
        app.DealNo = 1;
        doc->NewGame();
        doc->StartDeal();
    }
};

// Every position met in the deals, seen by the seat to move, as a master.
std::vector<CVisibleGame> Positions(int deals)
{
    std::vector<CVisibleGame> views;
    CGameEvents events; // nothing here listens
    CLevelTable table(events, 2, 2024);
    CZelDoc& doc = *table.doc;
    for (int deal = 0; deal < deals; ++deal) {
        table.Deal();
        while (table.app.bPlaying) {
            views.push_back(SeeGame(doc, doc.CurSeat));
            views.back().Seats[static_cast<size_t>(doc.CurSeat)].Skill = 3;
            doc.PlayCard(nullptr, 1);
        }
    }
    return views;
}

void BM_MasterDecision(benchmark::State& state)
{
    const std::vector<CVisibleGame> views = Positions(8);
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : state) {
        const double start = ThreadMs();
        benchmark::DoNotOptimize(ChooseMasterMove(views[next]));
        ms.push_back(ThreadMs() - start);
        next = (next + 1) % views.size();
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
    state.counters["decisions"] = benchmark::Counter(static_cast<double>(ms.size()), benchmark::Counter::kIsRate);
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

// Seat 3's view at the last move of each deal, as the game keeps it for the
// review: the levels play every seat, seat 3 as 入門, which errs most.
class CLastView : public CGameEvents {
public:
    const CZelDoc* doc = nullptr;
    CVisibleGame seen;
    void CardMoved(const CCard&, const CCardPile&, const CCardPile&) override
    {
        if (doc && doc->App().bPlaying)
            seen = SeeGame(*doc, kHumanSeat);
    }
};

std::vector<CVisibleGame> WholeDeals(int deals)
{
    std::vector<CVisibleGame> seen;
    CLastView events;
    CLevelTable table(events, kBeginnerSkill, 2025);
    events.doc = table.doc.get();
    for (int deal = 0; deal < deals; ++deal) {
        table.Deal();
        while (table.app.bPlaying)
            table.doc->PlayCard(nullptr, 1);
        seen.push_back(events.seen);
    }
    return seen;
}

void BM_DealReview(benchmark::State& state)
{
    const std::vector<CVisibleGame> deals = WholeDeals(6);
    const std::atomic<bool> go{false};
    std::vector<double> ms;
    double moves = 0;
    double errors = 0;
    double costly = 0;
    size_t next = 0;
    for (auto _ : state) {
        const double start = ThreadMs();
        const auto review = ReviewDeal(deals[next], go);
        ms.push_back(ThreadMs() - start);
        for (const CMoveReview& m : review->Moves) {
            moves += 1;
            errors += m.Error;
            costly += m.Cost > 0 ? 1 : 0;
        }
        next = (next + 1) % deals.size();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["moves_per_deal"] = moves / static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["mean_error_costly"] = costly > 0 ? errors / costly : 0;
    state.counters["costly_moves"] = costly / moves;
}

// One playout is one sampled deal played to its end from one candidate
// move: the unit of the master's search.
void BM_Playout(benchmark::State& state)
{
    const std::vector<CVisibleGame> views = Positions(8);
    struct Trial {
        const CVisibleGame* View;
        CDealSampler Sampler;
        CSampledDeal Deal;
        CMove First;
    };
    std::vector<Trial> trials;
    std::mt19937_64 rng(7);
    for (const CVisibleGame& view : views) {
        if (view.Hand.empty())
            continue;
        CDealSampler sampler(view);
        const CSampledDeal deal = sampler.Sample(0, rng);
        trials.push_back({&view, sampler, deal, MasterCandidates(view).front()});
    }
    CPlayoutTable table;
    size_t next = 0;
    for (auto _ : state) {
        const Trial& t = trials[next];
        benchmark::DoNotOptimize(table.PlayOut(*t.View, t.Sampler.MissedSuits(), t.Deal, t.First));
        next = (next + 1) % trials.size();
    }
    state.counters["playouts"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The master's samples read against the play at every position of a few
// deals where a level has moved: each position's 128 samples taken anew, as
// a decision takes them. `agreed` is the share of samples that agree with
// every move read, `placed` how many of the cards in the other hands each
// puts in the right hand, against `placed_unread` for deals drawn unread.
void BM_PlayReading(benchmark::State& state)
{
    std::vector<CVisibleGame> views;
    std::vector<std::array<uint64_t, kSeatCount>> hands;
    CGameEvents events; // nothing here listens
    CLevelTable table(events, 2, 2024);
    CZelDoc& doc = *table.doc;
    for (int deal = 0; deal < 8; ++deal) {
        table.Deal();
        for (; table.app.bPlaying; doc.PlayCard(nullptr, 1)) {
            CVisibleGame view = SeeGame(doc, doc.CurSeat);
            view.Seats[static_cast<size_t>(doc.CurSeat)].Skill = 3;
            if (!CDealSampler(view).Reader().HasEvidence())
                continue;
            views.push_back(view);
            auto& held = hands.emplace_back();
            for (int i = 0; i < kSeatCount; ++i)
                for (const auto& c : doc.Seat(i).Hand)
                    held[static_cast<size_t>(i)] |= uint64_t{1} << c->Number;
        }
    }
    auto placed = [](const CSampledDeal& deal, const std::array<uint64_t, kSeatCount>& held) {
        int right = 0;
        for (size_t i = 0; i < held.size(); ++i)
            for (int c : deal.Hands[i])
                right += static_cast<int>(held[i] >> c & 1);
        return right;
    };
    double samples = 0;
    double agreed = 0;
    double right = 0;
    double unread = 0;
    size_t next = 0;
    std::mt19937_64 rng(11);
    for (auto _ : state) {
        const CDealSampler sampler(views[next]);
        for (int s = 0; s < kMasterSamples; ++s) {
            right += placed(sampler.Sample(s, rng), hands[next]);
            agreed += sampler.Disagreements(s) == 0 ? 1 : 0;
            unread += placed(sampler.Draw(rng), hands[next]);
            samples += 1;
        }
        next = (next + 37) % views.size(); // over every stage of the deals
    }
    state.counters["positions"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["agreed"] = agreed / samples;
    state.counters["placed"] = right / samples;
    state.counters["placed_unread"] = unread / samples;
}

} // namespace

BENCHMARK(BM_PlayReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DealReview)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_Playout);
BENCHMARK(BM_MasterDecision)->Unit(benchmark::kMillisecond)->Iterations(2000);

BENCHMARK_MAIN();
