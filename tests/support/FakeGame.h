#pragma once

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "engine/Clock.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A listener for tests: writes every event into a short log in the game's
// own words, "moved 3H hand3>centre", "turn 0 9", "named 0 2", and counts
// them by kind.
class CFakeEvents : public CGameEvents {
public:
    // Names a pile in the log; "pile" when the test gives no names.
    std::function<std::string(const CCardPile&)> pileName;
    std::vector<std::string> log;
    std::function<void(const CCard&, const CCardPile&, const CCardPile&)> onCardMoving;

    // The entries that start with the given word.
    int Count(const std::string& kind) const
    {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& e) {
            return e.compare(0, kind.size(), kind) == 0 && (e.size() == kind.size() || e[kind.size()] == ' ');
        }));
    }
    std::vector<std::string> Of(const std::string& kind) const
    {
        std::vector<std::string> found;
        for (const std::string& e : log)
            if (e.compare(0, kind.size(), kind) == 0 && (e.size() == kind.size() || e[kind.size()] == ' '))
                found.push_back(e);
        return found;
    }

    void DealStarting(unsigned dealNo) override { log.push_back("dealing " + std::to_string(dealNo)); }
    void DealDealt() override { log.push_back("dealt"); }
    void CardMoving(const CCard& card, const CCardPile& from, const CCardPile& to) override
    {
        log.push_back("moving " + Move(card, from, to));
        if (onCardMoving)
            onCardMoving(card, from, to);
    }
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override
    {
        log.push_back("moved " + Move(card, from, to));
    }
    void HandChanged(int seat, HandChange change) override
    {
        const char* what = change == HandChange::Sorted ? "sorted" : change == HandChange::HintShown ? "hint" : "unhint";
        log.push_back(std::string(what) + " " + std::to_string(seat));
    }
    void OwnPileLaidOut(int seat, const CRect&) override { log.push_back("tightened " + std::to_string(seat)); }
    void TurnBegins(int seat, unsigned moveNo) override
    {
        log.push_back("turn " + std::to_string(seat) + " " + std::to_string(moveNo));
    }
    void SuitNamed(int seat, int suit) override
    {
        log.push_back("named " + std::to_string(seat) + " " + std::to_string(suit));
    }
    void IllegalPlay(int seat, const CCard& card) override
    {
        log.push_back("illegal " + std::to_string(seat) + " " + Name(card));
    }
    void DealEnded(unsigned dealNo) override { log.push_back("ended " + std::to_string(dealNo)); }
    void MatchEnded(int winner) override { log.push_back("match " + std::to_string(winner)); }

    // "3H", "TC", "AS": rank then suit, as the tests write cards.
    static std::string Name(const CCard& card)
    {
        static const char ranks[] = "A23456789TJQK";
        static const char suits[] = "CDHS";
        return {ranks[card.Number % 13], suits[card.Number / 13]};
    }

private:
    std::string Move(const CCard& card, const CCardPile& from, const CCardPile& to) const
    {
        const auto name = [this](const CCardPile& p) { return pileName ? pileName(p) : std::string("pile"); };
        return Name(card) + " " + name(from) + ">" + name(to);
    }
};

// The questions for tests: answered from fields the test sets, counted.
class CFakeQuestions : public CGameQuestions {
public:
    int suitAnswer = SUIT_SPADES;
    bool playAgainAnswer = false;
    // Called from inside ChooseSuit / ShowScores, to test re-entry.
    std::function<void()> onChooseSuit;
    std::function<void()> onShowScores;

    int suitQuestions = 0;
    int scoreShowings = 0;
    int playAgainQuestions = 0;
    int lastAdvisedSuit = -2; // what the last suit question was advised; -2 before any
    int lastWinner = -1;
    int exitPosted = 0;

    int ChooseSuit(int advised) override
    {
        ++suitQuestions;
        lastAdvisedSuit = advised;
        if (onChooseSuit)
            onChooseSuit();
        return suitAnswer;
    }
    void ShowScores() override
    {
        ++scoreShowings;
        if (onShowScores)
            onShowScores();
    }
    bool AskPlayAgain(int winner) override
    {
        ++playAgainQuestions;
        lastWinner = winner;
        return playAgainAnswer;
    }
    void PostExit() override { ++exitPosted; }
};

// A clock the test moves by hand.
class CFakeClock : public CClock {
public:
    uint32_t now = 0;
    uint32_t TickCount() override { return now; }
};
