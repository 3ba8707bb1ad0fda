#pragma once

#include "engine/AppState.h"
#include "engine/Clock.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"
#include "engine/GameTable.h"
#include "engine/Move.h"
#include "engine/MoveRecord.h"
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

// The game document: the table (the deck, the centre pile, the four seats and
// the state of the deal in progress) with the steps that change it. It lives
// as long as the program runs.
class CZelDoc : public CGameTable {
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

    // Computer move selection, for the seat at CurSeat; no move when its
    // hand is empty.
    CMove ChooseMove() const;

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

    using CGameTable::App;
    CAppState& App() { return m_app; }

private:
    // Parts of the steps of PlayCard
    bool MayStep() const;
    int AdvisedSuitFor(const CCard& card) const;
    // Who names the suit when a card goes face up: the move itself (a
    // computer's choice), or the player, asked as the human is.
    enum class SuitFrom { Move, Question };
    void CarryOut(CPlayer& seat, const CMove& move, SuitFrom suit);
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
