/*
 * Follows the human's view through a deal and reviews the moves on a worker thread once it is
 * over. The worker has its own copy of the view and never touches m_reviewed or m_result: it
 * queues each report to this object's thread, which applies it only if the run number still
 * matches.
 */
#include "app/DealReviewer.h"

#include "engine/ZelDoc.h"

#include <QMetaObject>

CDealReviewer::CDealReviewer(const CZelDoc& doc) : m_doc(doc) {}

CDealReviewer::~CDealReviewer() { Stop(); }

// Face-down cards leave the own piles when the deal ends, so the view is
// kept as the last card lands.
void CDealReviewer::CardMoved(const CCard&, const CCardPile&, const CCardPile&)
{
    if (m_doc.App().bPlaying)
        m_seen = SeeGame(m_doc, kHumanSeat);
}

void CDealReviewer::TurnBegins(int, unsigned moveNo)
{
    if (moveNo > 1 || !m_ended)
        return;
    Stop();
    m_ended.reset();
    m_moves = -1;
}

void CDealReviewer::DealEnded(unsigned)
{
    Stop();
    // Emptying m_seen keeps this deal's view from being taken for the next one's.
    m_ended = std::exchange(m_seen, std::nullopt);
    const auto views = m_ended ? ViewsBeforeOwnMoves(*m_ended) : std::nullopt;
    m_moves = views ? static_cast<int>(views->size()) : -1;
    Start();
}

void CDealReviewer::Start()
{
    // A thread that has finished stays joinable until Stop joins it, so a completed review is not
    // begun again.
    if (!m_ended || m_moves < 0 || m_thread.joinable())
        return;
    const unsigned run = ++m_run;
    m_cancel = false;
    m_thread = std::thread([this, run, seen = *m_ended] {
        const auto told = [this, run](auto&& apply) {
            QMetaObject::invokeMethod(
                this,
                [this, run, apply] {
                    if (run != m_run)
                        return;
                    apply();
                    emit Progress();
                },
                Qt::QueuedConnection);
        };
        const auto result = ReviewDeal(seen, m_cancel, [&](const CMoveReview& move) {
            told([this, move] { m_reviewed.push_back(move); });
        });
        if (result)
            told([this, result] { m_result = result; });
    });
}

void CDealReviewer::Cancel() { Stop(); }

// The join comes before the results are cleared, and a new run can start only after it.
void CDealReviewer::Stop()
{
    ++m_run; // whatever is still on its way is of a run that is over
    if (m_thread.joinable()) {
        m_cancel = true;
        m_thread.join();
    }
    m_reviewed.clear();
    m_result.reset();
}
