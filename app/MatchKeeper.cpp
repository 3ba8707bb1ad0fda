#include "app/MatchKeeper.h"

#include "engine/ZelDoc.h"

#include <QRandomGenerator>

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
        m_moveUnderWay = kept->stepMove;
        m_keptText = SnapshotText(*kept);
        return true;
    }
    NewMatch();
    return false;
}

std::optional<CStepMove> CMatchKeeper::TakeMoveUnderWay() { return std::exchange(m_moveUnderWay, std::nullopt); }

void CMatchKeeper::Stop()
{
    if (m_doc)
        m_doc->SetStepWatcher(nullptr);
    m_doc = nullptr;
}

void CMatchKeeper::NewMatch() { m_matchId = NewMatchId(); }

void CMatchKeeper::StepStarting() { m_beforeStep = TakeSnapshot(*m_doc, m_matchId); }

void CMatchKeeper::StepFinished() { Keep(); }

// The match counts once its twelfth deal is scored, before the score table
// waits for the player.
void CMatchKeeper::DealEnded(unsigned dealNo)
{
    if (m_doc && !m_final && dealNo == kDealsPerMatch)
        RecordMatch();
}

void CMatchKeeper::MatchEnded(int)
{
    if (m_doc && !m_final)
        NewMatch();
}

void CMatchKeeper::RecordMatch()
{
    std::array<unsigned, kSeatCount> totals{};
    const int winner = m_doc->MatchTotals(totals);
    std::array<int, kSeatCount> byseat{-1, -1, -1, -1};
    for (int i = 0; i < kSeatCount; ++i)
        if (m_doc->Seat(i).bActive)
            byseat[static_cast<size_t>(i)] = static_cast<int>(totals[static_cast<size_t>(i)]);
    if (m_stats.RecordMatch(CStatistics::TableKey(*m_doc), m_matchId, byseat, winner))
        SaveStatistics();
}

// A finished match leaves nothing to take up. A step cut short into a
// position no game reaches is kept as it stood before the step.
void CMatchKeeper::Keep()
{
    if (!m_doc || m_final)
        return;
    CMatchSnapshot snapshot;
    if (m_doc->InStep()) {
        snapshot = m_beforeStep;
        snapshot.stepMove = m_doc->MoveInStep();
    } else {
        const unsigned dealNo = m_doc->App().DealNo;
        if (dealNo < 1 || dealNo > kDealsPerMatch) {
            ForgetMatch();
            return;
        }
        snapshot = TakeSnapshot(*m_doc, m_matchId);
    }
    std::string error;
    if (!SnapshotFits(snapshot, *m_doc, error)) {
        snapshot = m_beforeStep;
        snapshot.stepMove.reset();
    }
    if (SnapshotFits(snapshot, *m_doc, error))
        SaveMatch(snapshot);
}

void CMatchKeeper::KeepForTheEnd()
{
    Keep();
    m_final = true;
    m_saves.Flush();
}

// Its finished deals count, for the table it was played at.
void CMatchKeeper::GiveUp(const std::string& table)
{
    if (!m_doc)
        return;
    const unsigned dealNo = m_doc->App().DealNo;
    if (dealNo > 1 && m_stats.RecordUnfinished(table, m_matchId, dealNo - 1))
        SaveStatistics();
}

void CMatchKeeper::ReplaceRecord(const CStatistics& stats)
{
    m_stats = stats;
    SaveStatistics();
}

// The same text is not written again; a save that failed is tried again
// with the next change.
void CMatchKeeper::SaveMatch(const CMatchSnapshot& snapshot)
{
    std::string text = SnapshotText(snapshot);
    if (!m_files.Enabled() || text == m_keptText)
        return;
    m_keptText = text;
    m_saves.Post(kMatchFile, [this, text = std::move(text)] { return m_files.SaveMatchText(text); });
}

void CMatchKeeper::ForgetMatch()
{
    if (!m_files.Enabled() || (m_keptText && m_keptText->empty()))
        return;
    m_keptText = std::string();
    m_saves.Post(kMatchFile, [this] { return m_files.ForgetMatch(); });
}

void CMatchKeeper::SaveStatistics()
{
    if (!m_files.Enabled())
        return;
    m_saves.Post(kStatisticsFile, [this, text = m_stats.Text()] { return m_files.SaveStatisticsText(text); });
}
