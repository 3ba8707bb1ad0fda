#include "app/MatchKeeper.h"

#include "engine/ZelDoc.h"

#include <QRandomGenerator>

#include <optional>

namespace {

// Never 0, which the record reads as no match.
uint64_t NewMatchId() { return QRandomGenerator::global()->generate64() | 1u; }

} // namespace

CMatchKeeper::CMatchKeeper(QString dataFolder) : m_files(std::move(dataFolder)) {}

CMatchKeeper::~CMatchKeeper() { Stop(); }

bool CMatchKeeper::Start(CZelDoc& doc)
{
    Stop();
    m_doc = &doc;
    doc.SetStepWatcher(this);
    m_stats = m_files.LoadStatistics();
    const std::optional<CMatchSnapshot> kept = m_files.LoadMatch(doc);
    if (kept && doc.RestoreMatch(*kept)) {
        m_matchId = kept->matchId;
        return true;
    }
    NewMatch();
    return false;
}

void CMatchKeeper::Stop()
{
    if (m_doc)
        m_doc->SetStepWatcher(nullptr);
    m_doc = nullptr;
}

void CMatchKeeper::NewMatch() { m_matchId = NewMatchId(); }

void CMatchKeeper::StepStarting() { m_beforeStep = TakeSnapshot(*m_doc, m_matchId); }

void CMatchKeeper::MatchEnded(int winner)
{
    if (!m_doc)
        return;
    std::array<unsigned, kSeatCount> totals{};
    m_doc->MatchTotals(totals);
    std::array<int, kSeatCount> byseat{-1, -1, -1, -1};
    for (int i = 0; i < kSeatCount; ++i)
        if (m_doc->Seat(i).bActive)
            byseat[static_cast<size_t>(i)] = static_cast<int>(totals[static_cast<size_t>(i)]);
    if (m_stats.RecordMatch(CStatistics::TableKey(*m_doc), m_matchId, byseat, winner))
        m_files.SaveStatistics(m_stats);
    NewMatch();
}

// Between two steps the match is kept as it stands; while a step runs (the
// end came with a question open) as it stood before that step, which is
// also what is kept when the step was cut short into a position no game
// reaches. A finished match leaves nothing to take up.
void CMatchKeeper::Keep()
{
    if (!m_doc)
        return;
    const unsigned dealNo = m_doc->App().DealNo;
    if (dealNo < 1 || dealNo > kDealsPerMatch) {
        m_files.ForgetMatch();
        return;
    }
    CMatchSnapshot snapshot = m_doc->InStep() ? m_beforeStep : TakeSnapshot(*m_doc, m_matchId);
    std::string error;
    if (!SnapshotFits(snapshot, *m_doc, error))
        snapshot = m_beforeStep;
    if (SnapshotFits(snapshot, *m_doc, error))
        m_files.SaveMatch(snapshot);
}

// Its finished deals count, for the table it was played at.
void CMatchKeeper::GiveUp(const std::string& table)
{
    if (!m_doc)
        return;
    const unsigned dealNo = m_doc->App().DealNo;
    if (dealNo > 1 && m_stats.RecordUnfinished(table, m_matchId, dealNo - 1))
        m_files.SaveStatistics(m_stats);
}

void CMatchKeeper::ReplaceRecord(const CStatistics& stats)
{
    m_stats = stats;
    m_files.SaveStatistics(m_stats);
}
