#pragma once

// Told when a step is about to change the table, and when it is over. No
// game event marks those moments: the turn's event comes at the end of the
// step before, and the sort and hint commands may still change the hand
// after it. Whatever keeps a match beyond the running program needs the
// last whole state before a move, should the move not be finished, and the
// whole state after it.
class CStepWatcher {
public:
    virtual ~CStepWatcher() = default;
    virtual void StepStarting() = 0;
    virtual void StepFinished() {}
};
