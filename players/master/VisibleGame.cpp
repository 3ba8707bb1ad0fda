/*
 * Copies what one seat may see out of the game table and condenses such a view into one number.
 * SeeGame takes card numbers from the seat's own hand and pile and from the centre, and for each
 * seat only flags, level, counts and scores. Digest feeds the view's fields in a fixed order to
 * CDigest, and the sampler seeds its walks with the result.
 */
#include "players/master/VisibleGame.h"

#include "engine/GameTable.h"

namespace {

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(pile.GetCount()));
    for (const auto& c : pile)
        numbers.push_back(c->Number);
    return numbers;
}

// FNV-1a over 64-bit words: stable across platforms and builds.
class CDigest {
public:
    void Add(uint64_t value)
    {
        // Shifting takes the lowest byte first whatever the machine's byte order.
        for (int byte = 0; byte < 8; ++byte) {
            m_hash ^= (value >> (8 * byte)) & 0xFFu;
            m_hash *= 0x100000001B3ull;
        }
    }
    // Widened with its sign, so -1 gives eight 0xFF bytes.
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void Add(unsigned value) { Add(static_cast<uint64_t>(value)); }
    void Add(const std::vector<int>& values)
    {
        // The length goes in first, so that a card moving from the end of one list to the start of
        // the next changes the digest.
        Add(static_cast<uint64_t>(values.size()));
        for (int v : values)
            Add(v);
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

} // namespace

CVisibleGame SeeGame(const CGameTable& table, int me)
{
    CVisibleGame view;
    view.Me = me;
    view.MoveNo = table.MoveNo;
    view.DealNo = table.App().DealNo;
    view.CurSuit = table.CurSuit;
    view.MissedSuitOfMe = table.MissedSuit[static_cast<size_t>(me)];
    view.TrumpJ = table.JackRule();
    view.DeckCount = table.Deck.GetCount();
    view.Hand = Numbers(table.Seat(me).Hand);
    view.OwnPile = Numbers(table.Seat(me).OwnPile);
    view.Centre = Numbers(table.Centre);
    view.History = table.History;
    view.MyDraws = table.Seat(me).Draws;
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& p = table.Seat(i);
        CVisibleGame::Seat& s = view.Seats[static_cast<size_t>(i)];
        s.Active = p.bActive;
        s.Computer = p.bComputer;
        s.Skill = p.Skill;
        s.HandCount = p.Hand.GetCount();
        s.PileCount = p.OwnPile.GetCount();
        s.DealScore = p.DealScore;
    }
    return view;
}

// Reordering, adding or dropping a field here changes the seeds, and with them the deals sampled
// for the same position.
uint64_t CVisibleGame::Digest() const
{
    CDigest d;
    d.Add(Me);
    d.Add(MoveNo);
    d.Add(DealNo);
    d.Add(CurSuit);
    d.Add(MissedSuitOfMe);
    d.Add(TrumpJ);
    d.Add(DeckCount);
    d.Add(Hand);
    d.Add(OwnPile);
    d.Add(Centre);
    for (const CMoveRecord& m : History) {
        d.Add(m.Seat);
        d.Add(m.MoveNo);
        d.Add(m.FaceUp);
        d.Add(m.SuitBefore);
        d.Add(m.Card);
    }
    for (const Seat& s : Seats) {
        d.Add(s.Active);
        d.Add(s.Computer);
        d.Add(s.Skill);
        d.Add(s.HandCount);
        d.Add(s.PileCount);
        for (unsigned score : s.DealScore)
            d.Add(score);
    }
    return d.Value();
}
