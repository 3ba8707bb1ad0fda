#pragma once

// Told of the two moments that whatever keeps a match beyond the running
// program needs: the last whole state before a move, and the final totals.
class CMatchWatcher {
public:
    virtual ~CMatchWatcher() = default;
    // A step is about to change the table: the state now is the last one
    // that a match can be taken up from, should the step not be finished.
    virtual void StepStarting() = 0;
    // The twelfth deal has been scored; the totals are final. Runs before
    // the play-again question.
    virtual void MatchEnded() = 0;
};
