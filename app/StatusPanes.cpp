#include "app/StatusPanes.h"

#include "engine/ZelDoc.h"

void CStatusPanes::ShowLeader()
{
    m_setPane(StatusTexts::kPaneSeat, StatusTexts::Leads(m_doc.Seat(m_doc.CurSeat).Name));
    m_setPane(StatusTexts::kPaneMoveNo, "");
}

// The leader shows while the cards are dealt.
void CStatusPanes::DealStarting(unsigned) { ShowLeader(); }

void CStatusPanes::TurnBegins(int seat, unsigned moveNo)
{
    m_setPane(StatusTexts::kPaneSeat, m_moveTexts.ToMove(seat, m_doc.Seat(seat).Name));
    m_setPane(StatusTexts::kPaneMoveNo, m_moveTexts.MoveNo(moveNo));
    // Play starting is shown at once, even inside a step that goes on.
    if (moveNo == 1)
        m_showNow();
}

// Blank while the score table is shown.
void CStatusPanes::DealEnded(unsigned)
{
    m_setPane(StatusTexts::kPaneMoveNo, "");
    m_setPane(StatusTexts::kPaneSeat, "");
}
