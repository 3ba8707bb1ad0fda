#include "players/master/Inference.h"

#include "players/MoveChooser.h"

#include <algorithm>

CPlayInference::CPlayInference(const CVisibleGame& view) : m_view(view)
{
    m_lastDraw = LastDraw(view);
    m_missedBefore = MissedSuitsBefore(view);
    const CMoveHistory& history = view.History;

    // Back as far as the longest read, but not past a move of this seat's whose
    // draw it does not remember (a match taken up starts the draws afresh).
    m_first = history.size();
    while (m_first > 0 && history.size() - m_first < kReadLengths.front()) {
        const CMoveRecord& m = history[m_first - 1];
        if (m.Seat == view.Me && m.MoveNo <= m_lastDraw && MyDrawAt(m.MoveNo) < 0)
            break;
        --m_first;
    }
    for (size_t i = m_first; i < history.size(); ++i)
        m_evidence += ReadsSeat(history[i].Seat) ? 1 : 0;
    m_centreTopBefore.assign(history.size() + 1, -1);
    for (size_t i = 0; i < history.size(); ++i)
        m_centreTopBefore[i + 1] = history[i].FaceUp ? history[i].Card : m_centreTopBefore[i];
}

bool CPlayInference::ReadsSeat(int seat) const
{
    const auto& s = m_view.Seats[static_cast<size_t>(seat)];
    return seat != m_view.Me && s.Computer && s.Skill <= kExpertSkill;
}

int CPlayInference::MyDrawAt(unsigned moveNo) const
{
    for (const CDraw& d : m_view.MyDraws)
        if (d.MoveNo == moveNo)
            return d.Card;
    return -1;
}

namespace {

bool Take(std::vector<int>& cards, int card)
{
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end())
        return false;
    cards.erase(it);
    return true;
}

} // namespace

// Back: each move undone, its draw first. The cards as they lay before the
// move at `first` of each read length are kept.
size_t CPlayInference::MovesAgreed(CSampledDeal& deal, CSampleRandom& rng, CPlayoutTable& table) const
{
    if (m_evidence == 0)
        return 0;
    const CMoveHistory& history = m_view.History;
    const auto me = static_cast<size_t>(m_view.Me);
    CSampledDeal cards = deal;
    cards.Hands[me] = m_view.Hand;
    cards.Piles[me] = m_view.OwnPile;

    std::vector<int> putDown(history.size(), -1);
    std::array<CSampledDeal, kReadLengths.size()> before;
    for (size_t i = history.size(); i-- > m_first;) {
        const CMoveRecord& m = history[i];
        auto& hand = cards.Hands[static_cast<size_t>(m.Seat)];
        if (m.MoveNo <= m_lastDraw) {
            int drawn = -1;
            if (m.Seat == m_view.Me)
                drawn = MyDrawAt(m.MoveNo);
            else if (!hand.empty())
                drawn = hand[static_cast<size_t>(rng() % hand.size())];
            if (drawn < 0 || !Take(hand, drawn))
                return 0;
            cards.Deck.push_back(drawn);
        }
        if (m.FaceUp) {
            hand.push_back(m.Card);
        } else {
            auto& pile = cards.Piles[static_cast<size_t>(m.Seat)];
            if (pile.empty())
                return 0;
            putDown[i] = pile.back();
            hand.push_back(pile.back());
            pile.pop_back();
        }
        for (size_t r = 0; r < kReadLengths.size(); ++r)
            if (i == FirstRead(r))
                before[r] = cards;
    }
    // The longest read that agrees.
    for (size_t r = 0; r < kReadLengths.size(); ++r) {
        const size_t first = FirstRead(r);
        if (first < m_first || (r > 0 && first == FirstRead(r - 1)))
            continue;
        if (Replay(first, before[r], putDown, table)) {
            for (int s = 0; s < kSeatCount; ++s) {
                if (s == m_view.Me)
                    continue;
                deal.Hands[static_cast<size_t>(s)] = CardNumbers(table.Table().Seat(s).Hand);
                deal.Piles[static_cast<size_t>(s)] = before[r].Piles[static_cast<size_t>(s)];
            }
            deal.Deck = CardNumbers(table.Table().Deck);
            return history.size() - first;
        }
    }
    return 0;
}

size_t CPlayInference::FirstRead(size_t r) const
{
    const size_t size = m_view.History.size();
    return std::max(m_first, size - std::min(size, kReadLengths[r]));
}

// On again from the move at `first`: the levels choose, the others move as
// seen. The cards put down are added to the piles of `cards`.
bool CPlayInference::Replay(size_t first, CSampledDeal& cards, const std::vector<int>& putDown,
                            CPlayoutTable& table) const
{
    const CMoveHistory& history = m_view.History;
    const CMoveRecord& start = history[first];
    table.LayOut(m_view, cards, start.Seat, start.MoveNo, m_centreTopBefore[first], start.SuitBefore,
                 m_missedBefore[first]);
    CGameTable& t = table.Table();
    for (size_t i = first; i < history.size(); ++i) {
        const CMoveRecord& m = history[i];
        const int suitAfter = i + 1 < history.size() ? history[i + 1].SuitBefore : m_view.CurSuit;
        if (t.CurSeat != m.Seat)
            return false;
        CMove move = m.FaceUp ? CMove::Play(m.Card, suitAfter) : CMove::PutDown(putDown[i]);
        if (ReadsSeat(m.Seat)) {
            const CMove chosen = CMoveChooser(t).ChooseMove();
            if (m.FaceUp ? chosen != move : chosen.IsNone() || chosen.ToCentre)
                return false;
            move = chosen;
        }
        if (!t.MoverCard(move))
            return false;
        if (!move.ToCentre)
            cards.Piles[static_cast<size_t>(m.Seat)].push_back(move.Card);
        table.Play(move);
        t.CurSuit = suitAfter;
        t.MissedSuit = m_missedBefore[i + 1];
    }
    return true;
}
