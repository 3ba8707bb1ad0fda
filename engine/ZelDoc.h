#pragma once

#include "cards/CardPile.h"
#include "cards/Random.h"
#include "engine/AppState.h"
#include "engine/Clock.h"
#include "engine/FaceUpRule.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"
#include "engine/MoveRecord.h"
#include "engine/Player.h"
#include "engine/StepWatcher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CSearchLevel;

// Which seat ScoreDeal gives: the deal's winner or its loser.
constexpr int kDealWinner = 0;
constexpr int kDealLoser = 1;

class CSettingsStore;
struct CMatchSnapshot;

// The game document: the deck, the centre pile, the four seats and the state
// of the deal in progress. It lives as long as the program runs.
class CZelDoc {
public:
    // Builds the pack (seeding the random generator with seed) and creates
    // the seats from the settings store. What happens is told to events,
    // what a step must ask goes to questions.
    CZelDoc(CAppState& app, CSettingsStore& store, CGameEvents& events, CGameQuestions& questions, CClock& clock,
            uint32_t seed);
    // Saves the seats to the settings store.
    virtual ~CZelDoc();
    CZelDoc(const CZelDoc&) = delete;
    CZelDoc& operator=(const CZelDoc&) = delete;

    // Game state
    void CreateSeats();
    void SaveSeats();
    int ActiveCount() const;
    int NextSeat(int seat, int activeOnly) const;
    int RandomSeat(int activeOnly);
    void ClearScores();

    // Deal start
    void NewGame(); // the new-game command: DeleteContents, then OnNewDocument
    void DeleteContents() { GatherCards(); }
    void GatherCards();
    bool OnNewDocument();
    void DealCards();
    void ChooseNextLeader();

    // Playing a card. PlayCard is the game step as the turn driver and the
    // table call it, for the seat at CurSeat: a computer's move, the human's
    // card, or the hint when the human gives none. It passes on to the named
    // steps below, which do nothing while a step runs or no deal is played.
    void PlayCard(CCard* card, int toCentre);
    // The seat to move chooses its move at its skill and plays it.
    void PlayComputerMove();
    // The advisor's hint for the human, with Advise on: one card of the
    // hand is marked, nothing is played.
    void ShowHint();
    // A given card of the mover's hand, played face up (toCentre 1) or put
    // face down. Played face up, it names the suit as the human's card
    // does: through the suit chooser when the rules let it, else its own.
    void PlayMove(CCard* card, int toCentre);
    CFaceUpRule FaceUpRule() const;
    bool IsLegalPlay(const CCard& card) const;
    bool CanNameSuit(const CCard& card) const;
    bool InStep() const { return m_inStep; }
    // The move the running step carries out, once it is known; none
    // between steps and while the hint is shown.
    const std::optional<CStepMove>& MoveInStep() const { return m_stepMove; }
    // A move decided before this step: the move of a step cut short by the
    // end of the program, carried out again when the match is taken up.
    // Nothing happens unless move.Seat is to move and holds the card.
    void ReplayMove(const CStepMove& move);

    // Deal scoring and match end
    void EndDeal();
    int ScoreDeal(int wantLoser);
    int MatchTotals(std::array<unsigned, kSeatCount>& totals) const;
    void RevealPenalties();

    // Commands of the turn driver
    void StartDeal();
    void ToggleSort();
    void ToggleHint();

    // Computer move selection, for the seat at CurSeat
    CCard* ChooseMove(int& toCentre, int& namedSuit) const;

    // A match taken up again: the table as the snapshot holds it, laid out
    // and told to the listeners as a deal laid out at once (and, with a
    // deal in play, the turn beginning). False, and nothing changed, when
    // the snapshot does not fit this table.
    bool RestoreMatch(const CMatchSnapshot& snapshot);
    // Told before every step; none by default.
    void SetStepWatcher(CStepWatcher* watcher) { m_stepWatcher = watcher; }
    // Answers the seats at 達人; none by default, and then they play as
    // 名人. It must outlive the document or be taken back (nullptr) first.
    void SetSearchLevel(const CSearchLevel* level) { m_searchLevel = level; }
    const CSearchLevel* SearchLevel() const { return m_searchLevel; }

    // Table layout, for a table of cx by cy pixels; kept for the human's
    // area, which changes width at the deal's start and end.
    void LayoutTable(int cx, int cy);
    CRect SuitIndicatorRect(CSize icon = {21, 21}) const;

    CPlayer& Seat(int index) { return Seats[static_cast<size_t>(index)]; }
    const CPlayer& Seat(int index) const { return Seats[static_cast<size_t>(index)]; }
    CPlayer& Human() { return Seat(kHumanSeat); }
    CAppState& App() { return m_app; }
    const CAppState& App() const { return m_app; }
    int JackRule() const { return m_app.Opt.TrumpJ != 0; }

    // Every field below is written by the rules (the game steps in engine/)
    // only; the layout sets the piles' places, the glide and the painter
    // read them, the advisor and the computer players read them all.

    // The seat to move; between deals the seat that will lead the next one.
    int CurSeat = 0;
    // The number of the move about to be made, shown as "番手": 0 while the
    // cards are dealt, 1 from the Start command, raised after every move,
    // so 53 once all 52 cards have left the hands and the deal ends.
    unsigned MoveNo = 0;
    CCardPile Deck;   // stacked; dealt and drawn from the top
    CCardPile Centre; // stacked; its top card is the card played last
    // Each seat's hand and own pile; names, skills and taking part come
    // from the Players dialog and the settings.
    std::array<CPlayer, kSeatCount> Seats;
    // The suit in play, or SUIT_NONE before the deal's first card.
    int CurSuit = SUIT_NONE;
    // Per seat, the suit that was in play when the seat last put a card face
    // down, that is, a suit it could not or would not follow; SUIT_NONE when
    // it has not yet, and again once a computer seat names that suit itself.
    // Cleared for every seat when a deal is dealt. The intermediate player
    // reads it to favour naming a suit the others lack.
    std::array<int, kSeatCount> MissedSuit{SUIT_NONE, SUIT_NONE, SUIT_NONE, SUIT_NONE};
    CRandom Random; // the shuffle and the random seat; seeded once with the pack
    // What every seat could see of this deal's moves, in order: written by
    // the game step, cleared when a deal is dealt, read by the master.
    CMoveHistory History;

private:
    // Parts of the steps of PlayCard
    bool MayStep() const;
    int AdvisedSuitFor(const CCard& card) const;
    // The move decided: namedSuit is the suit a computer names with a card
    // played face up; none asks it as the human is asked.
    void CarryOut(CPlayer& seat, CCard* card, int toCentre, std::optional<int> namedSuit);
    void PlaceNamingSuit(std::unique_ptr<CCard> card, int namedSuit);
    void PlaceAskingSuit(std::unique_ptr<CCard> card);
    void PutFaceDown(CPlayer& seat, std::unique_ptr<CCard> card);
    void FitOwnPile(CPlayer& seat);
    void DrawFromDeck(CPlayer& seat);
    void AdvanceTurn();
    CRect HumanArea(int width) const;

    CAppState& m_app;
    CSettingsStore& m_store;
    CGameEvents& m_events;
    CGameQuestions& m_questions;
    CClock& m_clock;
    CSize m_tableSize;
    bool m_inStep = false;
    std::optional<CStepMove> m_stepMove;
    // The advisor's last whole advice to the human, card and suit from one
    // choice; none once the turn has passed.
    std::optional<CStepMove> m_advice;
    CStepWatcher* m_stepWatcher = nullptr;
    const CSearchLevel* m_searchLevel = nullptr;
};

// Asked many times on every move, so defined where the callers can inline them.

// With no seat taking part (only possible with hand-edited settings) the
// search gives the next seat in plain order instead of searching for ever.
inline int CZelDoc::NextSeat(int seat, int activeOnly) const
{
    for (int tries = 0; tries < kSeatCount; ++tries) {
        seat = (seat + 1) % kSeatCount;
        if (!activeOnly || Seat(seat).bActive)
            return seat;
    }
    return (seat + 1) % kSeatCount;
}

inline CFaceUpRule CZelDoc::FaceUpRule() const
{
    return {Centre.IsEmpty() ? 0 : Centre.TopCard()->Rank(), CurSuit, JackRule() != 0};
}

inline bool CZelDoc::IsLegalPlay(const CCard& card) const { return FaceUpRule().IsLegal(card.Suit(), card.Rank()); }

inline bool CZelDoc::CanNameSuit(const CCard& card) const { return FaceUpRule().NamesSuit(card.Rank()); }
