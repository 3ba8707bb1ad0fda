/*
 * Builds the pack from consecutive face ids and creates the seats when the document starts, saves
 * the seats when it ends, and in between draws random seats and clears deal scores.
 */
#include "engine/ZelDoc.h"

#include "engine/SettingsStore.h"
#include "resources/ResourceIds.h"

#include <numeric>

namespace {

std::array<int, kCardCount> FaceIds()
{
    std::array<int, kCardCount> ids{};
    std::iota(ids.begin(), ids.end(), kFirstFaceId);
    return ids;
}

} // namespace

CZelDoc::CZelDoc(CAppState& app, CSettingsStore& store, CGameEvents& events, CGameQuestions& questions,
                 CClock& clock, uint32_t seed)
    : CGameTable(app), m_app(app), m_store(store), m_events(events), m_questions(questions), m_clock(clock)
{
    const auto ids = FaceIds();
    Deck.BuildPack(ids, Random, seed);
    CreateSeats();
}

CZelDoc::~CZelDoc()
{
    // The settings store must still exist here.
    SaveSeats();
}

// Draws until a seat that takes part comes up; with none taking part the
// first draw stands.
int CZelDoc::RandomSeat(int activeOnly)
{
    // Without this test, a draw among active seats only would loop forever when none takes part.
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

