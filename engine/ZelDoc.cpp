#include "engine/ZelDoc.h"

#include "engine/SettingsStore.h"

#include <numeric>

namespace {

std::array<int, kCardCount> FaceIds()
{
    std::array<int, kCardCount> ids{};
    std::iota(ids.begin(), ids.end(), kFirstFaceId);
    return ids;
}

} // namespace

CZelDoc::CZelDoc(CAppState& app, CSettingsStore& store, CGameUi& ui, CClock& clock, uint32_t seed)
    : m_app(app), m_store(store), m_ui(ui), m_clock(clock)
{
    const auto ids = FaceIds();
    Deck.BuildPack(ids, Random, seed);
    CreateSeats();
}

CZelDoc::~CZelDoc()
{
    SaveSeats();
}

int CZelDoc::ActiveCount() const
{
    int n = 0;
    for (const CPlayer& p : Seats)
        n += p.bActive ? 1 : 0;
    return n;
}

// With no seat taking part (only possible with hand-edited settings) the
// search gives the next seat in plain order instead of searching for ever.
int CZelDoc::NextSeat(int seat, int activeOnly) const
{
    for (int tries = 0; tries < kSeatCount; ++tries) {
        seat = (seat + 1) % kSeatCount;
        if (!activeOnly || Seat(seat).bActive)
            return seat;
    }
    return (seat + 1) % kSeatCount;
}

// Draws until a seat that takes part comes up; with none taking part the
// first draw stands.
int CZelDoc::RandomSeat(int activeOnly)
{
    const bool anyActive = ActiveCount() > 0;
    for (;;) {
        const int r = Random.Next() % kSeatCount;
        if (!activeOnly || !anyActive || Seat(r).bActive)
            return r;
    }
}

void CZelDoc::ClearScores()
{
    for (CPlayer& p : Seats)
        p.DealScore.fill(0);
}

bool CZelDoc::IsLegalPlay(const CCard& card) const
{
    if (Centre.IsEmpty())
        return true;
    if (card.Suit() == CurSuit)
        return true;
    if (JackRule() && card.IsJack())
        return true;
    return card.Rank() == Centre.TopCard()->Rank();
}

bool CZelDoc::CanNameSuit(const CCard& card) const
{
    if (Centre.IsEmpty())
        return false;
    if (JackRule() && card.IsJack())
        return true;
    return card.Rank() == Centre.TopCard()->Rank();
}
