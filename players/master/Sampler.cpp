/*
 * Turns one seat's view of the game into random deals of the cards it cannot see. The constructor
 * lists those cards and reads the move history once into slots, places in the other seats' hands
 * and piles with the cards they cannot hold. Draw shuffles the unseen cards, fills the restricted
 * slots before the free ones and leaves the rest as the deck. When the reader finds evidence,
 * Sample instead continues one of several walks, each begun from a Draw and kept with its deals in
 * state that copies of the sampler share.
 */
#include "players/master/Sampler.h"

#include "cards/Card.h"
#include "engine/FaceUpRule.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <optional>

namespace {

// The cards that would have been legal at that move.
uint64_t PlayableThen(const CFaceUpRule& rule)
{
    uint64_t mask = 0;
    for (int card = 0; card < kCardCount; ++card)
        if (rule.IsLegal(SuitOf(card), RankOf(card)))
            mask |= CardBit(card);
    return mask;
}

// A seat that puts a card down although it could play is the human, or a
// master weighing the cost.
bool PutsDownOnlyWhenStuck(const CVisibleGame::Seat& seat) { return seat.Computer && seat.Skill <= kExpertSkill; }

std::vector<int> UnseenCards(const CVisibleGame& view)
{
    uint64_t seen = 0;
    for (int n : view.Hand)
        seen |= CardBit(n);
    for (int n : view.OwnPile)
        seen |= CardBit(n);
    for (int n : view.Centre)
        seen |= CardBit(n);
    std::vector<int> unseen;
    for (int n = 0; n < kCardCount; ++n)
        if (!(seen & CardBit(n)))
            unseen.push_back(n);
    return unseen;
}

} // namespace

struct CDealSampler::Walks {
    // Deals and Disagreements grow together, so the same position in both belongs to the same
    // sample. Lock guards the walk as well as both lists.
    struct One {
        std::mutex Lock;
        std::optional<CPlayReader::CWalk> Walk;
        std::vector<CSampledDeal> Deals;
        std::vector<int> Disagreements;
    };
    uint64_t Seed = 0;
    std::array<One, kReadWalks> Each;
};

// m_unseen is declared before m_reader, so it is already filled when the reader is built from it.
// ReadHistory has to come before the first Draw, which works from the slots it makes.
CDealSampler::CDealSampler(const CVisibleGame& view) : m_unseen(UnseenCards(view)), m_reader(view, m_unseen)
{
    ReadHistory(view);
    if (m_reader.HasEvidence()) {
        m_walks = std::make_shared<Walks>();
        m_walks->Seed = view.Digest();
    }
}

CSampledDeal CDealSampler::Sample(int index, std::mt19937_64& rng) const
{
    if (!m_walks)
        return Draw(rng);
    // The walks take turns: with 8 of them, sample 19 is entry 2 of walk 3 (19 % 8 and 19 / 8).
    const auto walk = static_cast<size_t>(index) % kReadWalks;
    const auto at = static_cast<size_t>(index) / kReadWalks;
    Walks::One& one = m_walks->Each[walk];
    const std::lock_guard<std::mutex> lock(one.Lock);
    // Earlier entries of the same walk are made first, so asking for sample 19 before 3 and 11
    // still gives the deal that serial order would give.
    while (one.Deals.size() <= at) {
        if (!one.Walk) {
            one.Walk.emplace(m_walks->Seed + walk);
            m_reader.Start(*one.Walk, Draw(one.Walk->Random()));
            m_reader.Walk(*one.Walk, kFirstReadSteps);
        } else {
            m_reader.Walk(*one.Walk, kReadStepsBetween);
        }
        one.Deals.push_back(m_reader.DealOf(*one.Walk));
        one.Disagreements.push_back(m_reader.Disagreements(*one.Walk));
    }
    return one.Deals[at];
}

int CDealSampler::Disagreements(int index) const
{
    if (!m_walks)
        return 0;
    Walks::One& one = m_walks->Each[static_cast<size_t>(index) % kReadWalks];
    const std::lock_guard<std::mutex> lock(one.Lock);
    const auto at = static_cast<size_t>(index) / kReadWalks;
    // -1 tells a sample not taken yet from one that disagrees with no move.
    return at < one.Disagreements.size() ? one.Disagreements[at] : -1;
}

void CDealSampler::ReadHistory(const CVisibleGame& view)
{
    const unsigned lastDraw = LastDrawingMove(view);

    struct PutDown {
        uint64_t Playable = 0;
        int Kept = 0; // hand cards still held from that move on, at least
    };
    std::array<std::vector<PutDown>, kSeatCount> putDowns;
    std::array<std::vector<uint64_t>, kSeatCount> pileMasks;
    int topRank = 0;
    const auto& history = view.History;
    for (size_t i = 0; i < history.size(); ++i) {
        const CMoveRecord& m = history[i];
        const auto seat = static_cast<size_t>(m.Seat);
        // A record holds only the suit before its move, so the suit after it comes from the next
        // record, or from the view for the latest move.
        const int suitAfter = i + 1 < history.size() ? history[i + 1].SuitBefore : view.CurSuit;
        if (m.FaceUp) {
            topRank = RankOf(m.Card);
            if (view.Seats[seat].Computer && m_missed[seat] == suitAfter)
                m_missed[seat] = -1;
            continue;
        }
        m_missed[seat] = m.SuitBefore;
        if (m.Seat == view.Me)
            continue;
        uint64_t playable = 0;
        // A zero mask means that nothing can be concluded: no card was face up yet, or the seat
        // may put cards down by choice.
        if (topRank != 0 && PutsDownOnlyWhenStuck(view.Seats[seat]))
            playable = PlayableThen({topRank, m.SuitBefore, view.TrumpJ != 0});
        // Pushed even when zero, so that entry k stays in step with the seat's k-th face-down
        // card.
        pileMasks[seat].push_back(playable);
        if (!playable)
            continue;
        // Counts the seat's draws from this move on, its own included. If it now holds 5 cards and
        // drew 2 since, at least 3 were in its hand at this move, as at most 2 of the 5 can be
        // newer.
        int draws = 0;
        for (size_t j = i; j < history.size(); ++j)
            if (history[j].Seat == m.Seat && history[j].MoveNo <= lastDraw)
                ++draws;
        putDowns[seat].push_back({playable, view.Seats[seat].HandCount - draws});
    }

    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (seat == view.Me || !view.Seats[static_cast<size_t>(seat)].Active)
            continue;
        const auto s = static_cast<size_t>(seat);
        // The index is no real position in the hand. The first Kept places stand for the kept
        // cards: with Kept at 3, places 0 to 2 take on the mask, and several put-downs add up on
        // the low places.
        for (int j = 0; j < view.Seats[s].HandCount; ++j) {
            uint64_t forbidden = 0;
            for (const PutDown& p : putDowns[s])
                if (p.Kept > j)
                    forbidden |= p.Playable;
            (forbidden ? m_constrained : m_free).push_back({seat, false, j, forbidden});
        }
        for (int k = 0; k < view.Seats[s].PileCount; ++k) {
            const uint64_t forbidden = k < static_cast<int>(pileMasks[s].size()) ? pileMasks[s][static_cast<size_t>(k)] : 0;
            (forbidden ? m_constrained : m_free).push_back({seat, true, k, forbidden});
        }
    }
    // Places with the fewest possible cards choose first, while the pool is still full; served
    // later, they might find all their fitting cards gone.
    std::stable_sort(m_constrained.begin(), m_constrained.end(), [](const Slot& a, const Slot& b) {
        return std::popcount(a.Forbidden) > std::popcount(b.Forbidden);
    });
}

CSampledDeal CDealSampler::Draw(std::mt19937_64& rng) const
{
    std::vector<int> pool = m_unseen;
    for (size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1], pool[static_cast<size_t>(rng() % i)]);

    CSampledDeal deal;
    auto place = [&deal](const Slot& slot, int card) {
        auto& pile = slot.Pile ? deal.Piles[static_cast<size_t>(slot.Seat)] : deal.Hands[static_cast<size_t>(slot.Seat)];
        // Slots come in order of restriction, not of index, so the vector may have to grow past
        // places not yet served. These hold -1 until their own slot comes.
        if (pile.size() <= static_cast<size_t>(slot.Index))
            pile.resize(static_cast<size_t>(slot.Index) + 1, -1);
        pile[static_cast<size_t>(slot.Index)] = card;
    };
    // The first card of the shuffled pool that fits; when the facts leave no
    // card for a place (they are only lower bounds), any card.
    for (const Slot& slot : m_constrained) {
        auto it = std::find_if(pool.begin(), pool.end(), [&](int c) { return !(slot.Forbidden & CardBit(c)); });
        if (it == pool.end())
            it = pool.begin();
        if (it == pool.end())
            break;
        place(slot, *it);
        pool.erase(it);
    }
    for (const Slot& slot : m_free) {
        if (pool.empty())
            break;
        place(slot, pool.back());
        pool.pop_back();
    }
    // The cards left over are still in shuffled order, so they serve as the deck as they are.
    deal.Deck = std::move(pool);
    return deal;
}
