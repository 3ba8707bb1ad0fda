#include "players/master/Inference.h"

#include "cards/Card.h"
#include "players/MoveChooser.h"
#include "players/master/Playout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

uint64_t Bit(int card) { return uint64_t{1} << card; }

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(pile.GetCount()));
    for (const auto& c : pile)
        numbers.push_back(c->Number);
    return numbers;
}

uint64_t HiddenIn(const CCardPile& pile, uint64_t unseen)
{
    uint64_t mask = 0;
    for (const auto& c : pile)
        mask |= Bit(c->Number);
    return mask & unseen;
}

// The card of the n-th set bit.
int NthCard(uint64_t mask, unsigned n)
{
    for (; n > 0; --n)
        mask &= mask - 1;
    return std::countr_zero(mask);
}

// Every place the one card lies, the other lies instead: both hidden, each
// takes the other's course.
void Exchange(CDealCourse& course, int a, int b)
{
    auto swapIn = [a, b](std::vector<int>& cards) {
        for (int& c : cards)
            c = c == a ? b : c == b ? a : c;
    };
    for (auto& hand : course.Dealt)
        swapIn(hand);
    swapIn(course.Deck);
    for (auto& pile : course.PutDown)
        swapIn(pile);
}

} // namespace

CPlayReader::CPlayReader(const CVisibleGame& view, const std::vector<int>& unseen)
    : m_view(view), m_unseenCards(unseen)
{
    for (int n : unseen)
        m_unseen |= Bit(n);
    int active = 0;
    for (const auto& s : view.Seats)
        active += s.Active ? 1 : 0;
    // Every move draws a card while the deck that was left after dealing lasts.
    const auto lastDraw = static_cast<unsigned>(kCardCount - kHandSize * active);
    const size_t deckSize = lastDraw;

    std::array<int, kSeatCount> missed{SUIT_NONE, SUIT_NONE, SUIT_NONE, SUIT_NONE};
    const CMoveHistory& history = view.History;
    size_t draws = 0;
    for (size_t i = 0; i < history.size(); ++i) {
        const CMoveRecord& m = history[i];
        const auto seat = static_cast<size_t>(m.Seat);
        const auto& s = view.Seats[seat];
        Step step;
        step.Seat = m.Seat;
        step.SuitAfter = i + 1 < history.size() ? history[i + 1].SuitBefore : view.CurSuit;
        step.Move = m.FaceUp ? CMove::Play(m.Card, step.SuitAfter) : CMove::PutDown(-1);
        step.Draws = m.MoveNo <= lastDraw;
        step.Read = m.Seat != view.Me && s.Computer && s.Skill <= kExpertSkill;
        // A missed suit is set by a card put down and cleared when a
        // computer seat names that suit itself.
        if (!m.FaceUp)
            missed[seat] = m.SuitBefore;
        else if (s.Computer && missed[seat] == step.SuitAfter)
            missed[seat] = SUIT_NONE;
        step.MissedAfter = missed;
        if (step.Draws && draws < deckSize)
            m_drawn[seat].push_back(deckSize - 1 - draws++);
        m_evidence += step.Read ? 1 : 0;
        m_steps.push_back(step);
    }
}

// Each move undone, last first: the card drawn after it, any card of the
// hand it went to, goes back onto the deck, and the card played comes back
// into the hand.
CDealCourse CPlayReader::Back(const CSampledDeal& deal, std::mt19937_64& rng) const
{
    const auto me = static_cast<size_t>(m_view.Me);
    std::array<std::vector<int>, kSeatCount> hands = deal.Hands;
    std::array<std::vector<int>, kSeatCount> piles = deal.Piles;
    hands[me] = m_view.Hand;
    piles[me] = m_view.OwnPile;
    CDealCourse course;
    course.Deck = deal.Deck;
    for (size_t i = m_steps.size(); i-- > 0;) {
        const Step& step = m_steps[i];
        const auto seat = static_cast<size_t>(step.Seat);
        auto& hand = hands[seat];
        if (step.Draws && !hand.empty()) {
            const auto drawn = hand.begin() + static_cast<std::ptrdiff_t>(rng() % hand.size());
            course.Deck.push_back(*drawn);
            hand.erase(drawn);
        }
        if (step.Move.ToCentre) {
            hand.push_back(step.Move.Card);
        } else if (!piles[seat].empty()) {
            hand.push_back(piles[seat].back());
            course.PutDown[seat].push_back(piles[seat].back());
            piles[seat].pop_back();
        }
    }
    for (auto& pile : course.PutDown)
        std::reverse(pile.begin(), pile.end());
    course.Dealt = std::move(hands);
    return course;
}

int CPlayReader::Disagreements(CDealCourse& course) const
{
    thread_local CPlayoutTable table;
    return Play(course, table).Disagreements;
}

CPlayReader::Replay CPlayReader::Play(CDealCourse& course, CPlayoutTable& table) const
{
    Replay replay;
    if (m_steps.empty())
        return replay;
    const CMoveRecord& first = m_view.History.front();
    table.LayOutDeal(m_view, course.Dealt, course.Deck, first.Seat, first.MoveNo);
    CGameTable& t = table.Table();
    std::array<size_t, kSeatCount> downs{};
    for (const Step& step : m_steps) {
        const auto seat = static_cast<size_t>(step.Seat);
        if (t.CurSeat != step.Seat)
            return {-1};
        CMove move = step.Move;
        auto& putDown = course.PutDown[seat];
        if (!move.ToCentre) {
            if (downs[seat] >= putDown.size())
                return {-1};
            move.Card = putDown[downs[seat]];
        }
        if (step.Read) {
            const CMove chosen = CMoveChooser(t).ChooseMove();
            bool agrees = chosen == move;
            // Another hidden card put down: the course's card stays in the
            // hand and takes over the chosen card's course from here.
            if (!agrees && !move.ToCentre && !chosen.IsNone() && !chosen.ToCentre && (m_unseen & Bit(chosen.Card))) {
                std::replace(putDown.begin() + static_cast<std::ptrdiff_t>(downs[seat]) + 1, putDown.end(), chosen.Card,
                             move.Card);
                putDown[downs[seat]] = chosen.Card;
                move.Card = chosen.Card;
                agrees = true;
            }
            if (!agrees && replay.Disagreements++ == 0) {
                replay.Seat = step.Seat;
                // 名人 weighs every hand and the next draw; the others their own hand.
                if (t.Seat(step.Seat).Skill == kExpertSkill) {
                    for (const CPlayer& p : t.Seats)
                        replay.Suspects |= HiddenIn(p.Hand, m_unseen);
                    if (!t.Deck.IsEmpty())
                        replay.Suspects |= Bit(t.Deck.TopCard()->Number) & m_unseen;
                } else {
                    replay.Suspects = HiddenIn(t.Seat(step.Seat).Hand, m_unseen);
                }
            }
        }
        if (!move.ToCentre)
            ++downs[seat];
        if (!t.MoverCard(move))
            return {-1};
        table.Play(move);
        t.CurSuit = step.SuitAfter;
        t.MissedSuit = step.MissedAfter;
    }
    return replay;
}

// Two hidden cards exchanged, the one often from where the first
// disagreement looked; or two of the disagreeing seat's cards exchange the
// times they came into its hand.
bool CPlayReader::Propose(CDealCourse& course, const Replay& last, std::mt19937_64& rng) const
{
    const uint64_t kind = rng() % 3;
    if (kind == 2 && last.Seat >= 0) {
        const auto seat = static_cast<size_t>(last.Seat);
        const auto& drawn = m_drawn[seat];
        const size_t entries = course.Dealt[seat].size() + drawn.size();
        if (entries < 2)
            return false;
        auto at = [&](size_t e) -> int& {
            return e < course.Dealt[seat].size() ? course.Dealt[seat][e]
                                                 : course.Deck[drawn[e - course.Dealt[seat].size()]];
        };
        const size_t a = rng() % entries;
        const size_t b = (a + 1 + rng() % (entries - 1)) % entries;
        std::swap(at(a), at(b));
        return true;
    }
    if (m_unseenCards.size() < 2)
        return false;
    int a = 0;
    if (kind == 0 && last.Suspects)
        a = NthCard(last.Suspects, static_cast<unsigned>(rng() % static_cast<uint64_t>(std::popcount(last.Suspects))));
    else
        a = m_unseenCards[rng() % m_unseenCards.size()];
    int b = a;
    while (b == a)
        b = m_unseenCards[rng() % m_unseenCards.size()];
    Exchange(course, a, b);
    return true;
}

CSampledDeal CPlayReader::DealOf(const CDealCourse& course, const CPlayoutTable& table) const
{
    const CGameTable& t = table.Table();
    CSampledDeal deal;
    for (int i = 0; i < kSeatCount; ++i) {
        if (i == m_view.Me || !m_view.Seats[static_cast<size_t>(i)].Active)
            continue;
        deal.Hands[static_cast<size_t>(i)] = Numbers(t.Seat(i).Hand);
        deal.Piles[static_cast<size_t>(i)] = course.PutDown[static_cast<size_t>(i)];
    }
    deal.Deck = Numbers(t.Deck);
    return deal;
}

// Metropolis over the courses: an exchange that disagrees with no more
// moves is kept, one that disagrees with more only by the odds.
int CPlayReader::Read(CSampledDeal& deal, std::mt19937_64& rng) const
{
    if (!HasEvidence())
        return 0;
    thread_local CPlayoutTable table;
    CDealCourse course = Back(deal, rng);
    Replay last = Play(course, table);
    if (last.Disagreements < 0)
        return last.Disagreements;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (int t = 0; t < kReadTries && last.Disagreements > 0; ++t) {
        CDealCourse tried = course;
        if (!Propose(tried, last, rng))
            continue;
        const Replay replay = Play(tried, table);
        if (replay.Disagreements < 0)
            continue;
        const int worse = replay.Disagreements - last.Disagreements;
        if (worse <= 0 || chance(rng) < std::pow(kDisagreementOdds, worse)) {
            course = std::move(tried);
            last = replay;
        }
    }
    Play(course, table);
    deal = DealOf(course, table);
    return last.Disagreements;
}
