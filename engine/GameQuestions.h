#pragma once

// What a game step asks of the player or of the program around the game.
// Each question returns once it has been answered; the step goes on with
// the answer.
class CGameQuestions {
public:
    virtual ~CGameQuestions() = default;

    // The human's card may name the suit in play: the suit 0..3 named.
    // advised: the suit the advisor named with that card, SUIT_NONE when it
    // gave no such advice; the player still chooses freely.
    virtual int ChooseSuit(int advised) = 0;
    // The deal has been scored: the score table, until the player is done with it.
    virtual void ShowScores() = 0;
    // The match is over and the seat winner has won it: play another?
    virtual bool AskPlayAgain(int winner) = 0;
    // The program ends once the current step has returned.
    virtual void PostExit() = 0;
};
