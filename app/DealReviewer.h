#pragma once

#include "engine/GameEvents.h"
#include "players/master/Review.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class CZelDoc;

// Reviews the human's moves of the deal just over, on a thread of its own
// so that the window keeps answering: it keeps what the human saw as each
// card landed, starts when the deal ends (while the score table is read)
// and is dropped when the next deal starts. Cancel stops it; Start begins
// it again, with the same result, since the review depends on the deal alone.
class CDealReviewer final : public QObject, public CGameEvents {
    Q_OBJECT
public:
    explicit CDealReviewer(const CZelDoc& doc);
    ~CDealReviewer() override;
    CDealReviewer(const CDealReviewer&) = delete;
    CDealReviewer& operator=(const CDealReviewer&) = delete;

    // A deal is over and not yet followed by the next one's start.
    bool Available() const { return m_ended.has_value(); }
    // Its moves cannot be rebuilt (a match kept without the draws).
    bool Unreviewable() const { return Available() && m_moves < 0; }
    int MoveCount() const { return m_moves; }
    const std::vector<CMoveReview>& Reviewed() const { return m_reviewed; }
    const std::optional<CDealReview>& Result() const { return m_result; }
    bool Running() const { return m_thread.joinable() && !m_result; }

    void Start();
    // Stops and forgets the moves reviewed so far.
    void Cancel();

    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void DealEnded(unsigned dealNo) override;

signals:
    // A move more is reviewed, or the whole deal.
    void Progress();

private:
    void Stop();

    const CZelDoc& m_doc;
    std::optional<CVisibleGame> m_seen;  // the deal in play
    std::optional<CVisibleGame> m_ended; // the deal over
    int m_moves = -1;
    std::vector<CMoveReview> m_reviewed;
    std::optional<CDealReview> m_result;
    // What the thread reports is dropped unless it is of the run under way.
    unsigned m_run = 0;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
