#pragma once

// Told when a step is about to change the table. No game event marks that
// moment: the turn's event comes at the end of the step before, and the
// sort and hint commands may still change the hand after it. Whatever keeps
// a match beyond the running program needs the last whole state before a
// move, should the move not be finished.
class CStepWatcher {
public:
    virtual ~CStepWatcher() = default;
    virtual void StepStarting() = 0;
};
