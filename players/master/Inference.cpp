/*
 * Looks for courses of the deal that fit the recorded moves, by replaying a guess and altering it
 * step by step. The constructor turns the history into steps, which every later replay runs over.
 * Start undoes them from a sampled deal with Back, then Play runs them forward, leaving a mark
 * before each move and one after the last. StepOn alters a copy of the course through Propose,
 * which also gives the first move that could notice, and Play resumes from the mark there. A
 * course that does no worse replaces the walk's. Start has to come before Walk, and DealOf takes
 * the hands from the last mark.
 */
#include "players/master/Inference.h"

#include "cards/Card.h"
#include "players/MoveChooser.h"
#include "players/master/Playout.h"

#include <algorithm>
#include <bit>

namespace {

uint64_t CardsIn(const CCardPile& pile, uint64_t among = ~uint64_t{0})
{
    uint64_t mask = 0;
    for (const auto& c : pile)
        mask |= CardBit(c->Number);
    return mask & among;
}

// The card of the n-th set bit.
int NthCard(uint64_t mask, unsigned n)
{
    // Each round clears the lowest set bit, so n counts from 0 and must stay below the number of
    // set bits. With bits 1, 2 and 4 set, n = 1 clears bit 1 and gives card 2.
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
    for (auto& hand : course.Hands)
        swapIn(hand);
    swapIn(course.Deck);
    // A card put down also stands in a hand or the deck, where it came from. Both entries must
    // change, or the replay would put down a card the seat never held.
    for (auto& pile : course.PutDown)
        swapIn(pile);
}

} // namespace

CPlayReader::CPlayReader(const CVisibleGame& view, const std::vector<int>& unseen)
    : m_view(view), m_unseenCards(unseen)
{
    // The hidden cards are kept twice: as a mask for quick tests, as a list for random picks.
    for (int n : unseen)
        m_unseen |= CardBit(n);
    const unsigned lastDraw = LastDrawingMove(view);
    std::array<int, kSeatCount> missed{SUIT_NONE, SUIT_NONE, SUIT_NONE, SUIT_NONE};
    const CMoveHistory& history = view.History;
    // The deck as dealt is what is left plus one card for each recorded move that drew: 10 left
    // after 6 such moves means 16.
    m_deckSize = static_cast<size_t>(view.DeckCount);
    for (const CMoveRecord& m : history)
        m_deckSize += m.MoveNo <= lastDraw ? 1 : 0;
    int top = -1;
    for (size_t i = 0; i < history.size(); ++i) {
        const CMoveRecord& m = history[i];
        const auto seat = static_cast<size_t>(m.Seat);
        const auto& s = view.Seats[seat];
        Step step;
        step.Seat = m.Seat;
        step.MoveNo = m.MoveNo;
        step.SuitBefore = m.SuitBefore;
        // The suit a move left is read from the next record, or from the view after the last one.
        step.SuitAfter = i + 1 < history.size() ? history[i + 1].SuitBefore : view.CurSuit;
        // The history does not tell which card was put down, so -1 stands here until Play takes
        // one from the course.
        step.Move = m.FaceUp ? CMove::Play(m.Card, step.SuitAfter) : CMove::PutDown(-1);
        step.Draws = m.MoveNo <= lastDraw;
        step.Read = m.Seat != view.Me && s.Computer && s.Skill <= kExpertSkill;
        step.TopBefore = top;
        // Copied before this move changes it, because the level chose while the old values stood.
        step.MissedBefore = missed;
        top = m.FaceUp ? m.Card : top;
        // A missed suit is set by a card put down and cleared when a
        // computer seat names that suit itself.
        if (!m.FaceUp)
            missed[seat] = m.SuitBefore;
        else if (s.Computer && missed[seat] == step.SuitAfter)
            missed[seat] = SUIT_NONE;
        step.MissedAfter = missed;
        step.DrawsBefore = m_drawnAfter.size();
        // The deck lies bottom first, so draws take places from the end: of 16 cards the first
        // draw is place 15, the next 14. Both lists rely on sizes read before they grow, and the
        // step's own index is m_steps.size() only until it is pushed.
        if (step.Draws && m_drawnAfter.size() < m_deckSize) {
            m_drawn[seat].push_back(m_deckSize - 1 - m_drawnAfter.size());
            m_drawnAfter.push_back(m_steps.size());
        }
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
    // This seat's cards come from the view, not from the sampled deal.
    hands[me] = m_view.Hand;
    piles[me] = m_view.OwnPile;
    CDealCourse course;
    course.Deck = deal.Deck;
    for (size_t i = m_steps.size(); i-- > 0;) {
        const Step& step = m_steps[i];
        const auto seat = static_cast<size_t>(step.Seat);
        auto& hand = hands[seat];
        // The drawn card leaves before the played one returns; the other way round, a card could
        // be drawn after the move that played it.
        if (step.Draws && !hand.empty()) {
            const auto drawn = hand.begin() + static_cast<std::ptrdiff_t>(rng() % hand.size());
            course.Deck.push_back(*drawn);
            hand.erase(drawn);
        }
        if (step.Move.ToCentre) {
            // A card put down with no pile left to take it from is skipped here; Play then runs
            // out of cards for that seat and returns -1.
            hand.push_back(step.Move.Card);
        } else if (!piles[seat].empty()) {
            hand.push_back(piles[seat].back());
            course.PutDown[seat].push_back(piles[seat].back());
            piles[seat].pop_back();
        }
    }
    // Undoing met the last card put down first, while Play needs them in the order of play.
    for (auto& pile : course.PutDown)
        std::reverse(pile.begin(), pile.end());
    course.Hands = std::move(hands);
    return course;
}

int CPlayReader::Disagreements(CDealCourse& course) const
{
    // One table for each thread, laid out anew by every replay.
    thread_local CPlayoutTable table;
    return Play(course, table, 0, nullptr).Disagreements;
}

CPlayReader::Replay CPlayReader::Play(CDealCourse& course, CPlayoutTable& table, size_t from, Marks* marks,
                                      int bound) const
{
    // The change lies where no recorded move looks, so the result at the end mark still holds.
    if (from >= m_steps.size())
        return marks ? (*marks)[m_steps.size()].So : Replay{};
    const Step& start = m_steps[from];
    Replay replay;
    std::array<size_t, kSeatCount> downs{};
    if (from == 0) {
        table.LayOutAt(m_view, course.Hands, course.Deck, start.Seat, start.MoveNo, start.TopBefore);
    } else {
        const Mark& mark = (*marks)[from];
        thread_local std::array<std::vector<int>, kSeatCount> hands;
        for (size_t i = 0; i < hands.size(); ++i) {
            hands[i].clear();
            for (uint64_t m = mark.Hands[i]; m; m &= m - 1)
                hands[i].push_back(std::countr_zero(m));
        }
        // Cards already drawn are cut off the end: with 16 dealt and 3 draws before this move, the
        // lowest 13 are laid out.
        const size_t deck = m_deckSize - start.DrawsBefore;
        table.LayOutAt(m_view, hands, std::span<const int>(course.Deck.data(), deck), start.Seat, start.MoveNo,
                       start.TopBefore);
        replay = mark.So;
        downs = mark.Downs;
    }
    // The layout is not given the suit in play or the missed suits, yet the levels choose by them.
    CGameTable& t = table.Table();
    t.CurSuit = start.SuitBefore;
    t.MissedSuit = start.MissedBefore;
    auto keep = [&](size_t k) {
        if (!marks)
            return;
        Mark& mark = (*marks)[k];
        for (size_t i = 0; i < mark.Hands.size(); ++i)
            mark.Hands[i] = CardsIn(t.Seats[i].Hand);
        mark.Downs = downs;
        mark.So = replay;
    };
    for (size_t k = from; k < m_steps.size(); ++k) {
        const Step& step = m_steps[k];
        const auto seat = static_cast<size_t>(step.Seat);
        // The turn order on the table must match the record, or the course cannot be played.
        if (t.CurSeat != step.Seat)
            return {-1};
        // Kept before anything of this move is settled, so that a replay resumed here makes the
        // choice again.
        keep(k);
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
            if (!agrees && !move.ToCentre && !chosen.IsNone() && !chosen.ToCentre && (m_unseen & CardBit(chosen.Card))) {
                // If the course puts down 7 now and 12 later, and the level picks 12, the list
                // becomes 12 now and 7 later. Without this, 12 would be put down twice.
                std::replace(putDown.begin() + static_cast<std::ptrdiff_t>(downs[seat]) + 1, putDown.end(), chosen.Card,
                             move.Card);
                putDown[downs[seat]] = chosen.Card;
                move.Card = chosen.Card;
                agrees = true;
            }
            // The count is compared before it rises: with a bound of 2, the third disagreement
            // stops the replay and 3 is returned, which StepOn rejects.
            if (!agrees && replay.Disagreements++ == bound)
                return replay;
            // Later disagreements may only follow from the first, so the first alone guides the
            // next proposal. A replay resumed after it keeps the one in the mark.
            if (!agrees && replay.Disagreements == 1) {
                replay.Seat = step.Seat;
                replay.At = k;
                // Where the level would play the same card but name another suit, there is no
                // offender.
                if (chosen.Card != move.Card && (m_unseen & CardBit(chosen.Card)))
                    replay.Offender = chosen.Card;
                // 名人 weighs every hand and the next draw; the others their own hand.
                if (t.Seat(step.Seat).Skill == kExpertSkill) {
                    for (const CPlayer& p : t.Seats)
                        replay.Suspects |= CardsIn(p.Hand, m_unseen);
                    if (!t.Deck.IsEmpty())
                        replay.Suspects |= CardBit(t.Deck.TopCard()->Number) & m_unseen;
                } else {
                    replay.Suspects = CardsIn(t.Seat(step.Seat).Hand, m_unseen);
                }
            }
        }
        if (!move.ToCentre)
            ++downs[seat];
        // The course may bring a card into the hand too late for the move that plays it; such a
        // course fails.
        if (!t.MoverCard(move))
            return {-1};
        table.Play(move);
        // The recorded values replace whatever the table worked out, so that the next choice is
        // made on the position that really arose.
        t.CurSuit = step.SuitAfter;
        t.MissedSuit = step.MissedAfter;
    }
    // The mark past the last move holds the final hands, so the marks need one entry more than
    // there are steps.
    keep(m_steps.size());
    return replay;
}

// A card in a hand when the reading begins is seen from the first move on; a
// card drawn, as the next draw from the move it is drawn after (名人 looks
// at it); any other is never seen.
size_t CPlayReader::FirstSeen(const CDealCourse& course, int card) const
{
    for (const auto& hand : course.Hands)
        if (std::find(hand.begin(), hand.end(), card) != hand.end())
            return 0;
    const auto at = std::find(course.Deck.begin(), course.Deck.end(), card);
    return at == course.Deck.end() ? m_steps.size() : FirstSeenAt(static_cast<size_t>(at - course.Deck.begin()));
}

size_t CPlayReader::FirstSeenAt(size_t deckPlace) const
{
    // The reverse of the places in m_drawn: with 16 dealt, place 13 is draw 2 counted from 0.
    // Places below the last draw give m_steps.size(), which means no move sees them.
    const size_t draw = m_deckSize - 1 - deckPlace;
    return draw < m_drawnAfter.size() ? m_drawnAfter[draw] : m_steps.size();
}

// Two hidden cards exchanged, the one often the card the disagreeing level
// would have played instead, or one from where it looked; or two of its
// cards exchange the times they came into its hand, that card often one.
std::optional<size_t> CPlayReader::Propose(CDealCourse& course, const Replay& last, std::mt19937_64& rng) const
{
    // Kinds 0 to 2 exchange two hidden cards between places; 3 and 4, two times in five, change
    // when one seat's own cards came in.
    const uint64_t kind = rng() % 5;
    if (kind >= 3) {
        // 名人 looks at this seat's hand too, whose draws are guessed alike;
        // with none disagreeing, any seat's.
        size_t seat = rng() % kSeatCount;
        if (last.Seat >= 0)
            seat = static_cast<size_t>(
                m_view.Seats[static_cast<size_t>(last.Seat)].Skill == kExpertSkill && rng() % 2 ? m_view.Me : last.Seat);
        auto& hand = course.Hands[seat];
        const auto& drawn = m_drawn[seat];
        const size_t entries = hand.size() + drawn.size();
        if (entries < 2)
            return std::nullopt;
        // Entries run through the dealt hand, then the draws: with 5 dealt and 3 drawn, entry 6 is
        // the second draw. The swap leaves PutDown alone, since the seat gets the same cards in
        // another order.
        auto at = [&](size_t e) -> int& { return e < hand.size() ? hand[e] : course.Deck[drawn[e - hand.size()]]; };
        auto seen = [&](size_t e) { return e < hand.size() ? 0 : FirstSeenAt(drawn[e - hand.size()]); };
        size_t a = rng() % entries;
        for (size_t e = 0; kind == 3 && e < entries; ++e)
            if (at(e) == last.Offender)
                a = e;
        // The offset runs from 1 to entries - 1, so b never equals a: with 5 entries and a = 3, b
        // is 4, 0, 1 or 2.
        const size_t b = (a + 1 + rng() % (entries - 1)) % entries;
        std::swap(at(a), at(b));
        return std::min(seen(a), seen(b));
    }
    // With fewer than two hidden cards the search for a different b below would never end.
    if (m_unseenCards.size() < 2)
        return std::nullopt;
    int a = 0;
    // Kind 0 takes the offender, kind 1 a suspect and kind 2 any hidden card; a kind whose source
    // is empty falls through to the next.
    if (kind == 0 && last.Offender >= 0)
        a = last.Offender;
    else if (kind <= 1 && last.Suspects)
        a = NthCard(last.Suspects, static_cast<unsigned>(rng() % static_cast<uint64_t>(std::popcount(last.Suspects))));
    else
        a = m_unseenCards[rng() % m_unseenCards.size()];
    int b = a;
    while (b == a)
        b = m_unseenCards[rng() % m_unseenCards.size()];
    Exchange(course, a, b);
    // The exchange fills the same two places, so the earlier sighting is the same before and after
    // it.
    return std::min(FirstSeen(course, a), FirstSeen(course, b));
}

CSampledDeal CPlayReader::DealOf(const CDealCourse& course, const Mark& end) const
{
    CSampledDeal deal;
    for (size_t i = 0; i < deal.Hands.size(); ++i) {
        // This seat's own hand and pile stay empty, as Back fills them from the view.
        if (static_cast<int>(i) == m_view.Me || !m_view.Seats[i].Active)
            continue;
        // The hands come from the end mark, not from the sampled deal, because Play may have
        // changed which card was put down and which was kept.
        for (uint64_t m = end.Hands[i]; m; m &= m - 1)
            deal.Hands[i].push_back(std::countr_zero(m));
        deal.Piles[i] = course.PutDown[i];
    }
    // Draws came off the end, so the undrawn cards are the front part: 16 dealt and 6 drawn leave
    // the first 10.
    const size_t left = m_deckSize - m_drawnAfter.size();
    deal.Deck.assign(course.Deck.begin(), course.Deck.begin() + static_cast<std::ptrdiff_t>(left));
    return deal;
}

void CPlayReader::Start(CWalk& walk, const CSampledDeal& deal) const
{
    thread_local CPlayoutTable table;
    walk.m_kept.resize(m_steps.size() + 1);
    walk.m_course = Back(deal, walk.m_rng);
    walk.m_last = Play(walk.m_course, table, 0, &walk.m_kept);
}

// Each replay takes up the last kept one from the first move it may change.
bool CPlayReader::StepOn(CWalk& walk) const
{
    thread_local CPlayoutTable table;
    thread_local CDealCourse tried; // its lists keep their room from step to step
    thread_local Marks trial;
    // All changes go to a copy, so a rejected proposal leaves the walk as it was, apart from its
    // random numbers.
    tried = walk.m_course;
    const std::optional<size_t> from = Propose(tried, walk.m_last, walk.m_rng);
    if (!from)
        return false;
    trial.resize(m_steps.size() + 1);
    // Play reads one mark, the one it resumes from. Earlier entries of trial may be left over from
    // another step and are never copied back.
    trial[*from] = walk.m_kept[*from];
    const Replay replay = Play(tried, table, *from, &trial, walk.m_last.Disagreements);
    // An equal count is accepted too, which lets the walk move on where no exchange improves it.
    if (replay.Disagreements < 0 || replay.Disagreements > walk.m_last.Disagreements)
        return false;
    std::swap(walk.m_course, tried);
    std::copy(trial.begin() + static_cast<std::ptrdiff_t>(*from), trial.end(),
              walk.m_kept.begin() + static_cast<std::ptrdiff_t>(*from));
    walk.m_last = replay;
    return true;
}

void CPlayReader::Walk(CWalk& walk, int steps) const
{
    // Every playable course counts 0 or more, which is above -1, so no step could be accepted from
    // here.
    if (walk.m_last.Disagreements < 0)
        return;
    for (int t = 0; t < steps; ++t)
        StepOn(walk);
}

CSampledDeal CPlayReader::DealOf(const CWalk& walk) const
{
    // The end mark is written by a replay that reaches the end, so the deal is meaningful while
    // Disagreements(walk) is not negative.
    return DealOf(walk.m_course, walk.m_kept.back());
}

int CPlayReader::Disagreements(const CWalk& walk) const
{
    // Either -1 from Start on, or a count that never rises as the walk goes on.
    return walk.m_last.Disagreements;
}
