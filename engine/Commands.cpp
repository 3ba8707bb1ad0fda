#include "engine/StatusTexts.h"
#include "engine/ZelDoc.h"

// The document's commands: Start, and the sort and hint switches.

void CZelDoc::StartDeal()
{
    // Disabled during a deal: starting again would restart the move count.
    if (m_app.bPlaying)
        return;
    m_app.bPlaying = 1;
    MoveNo = 1;
    m_ui.SetPaneText(StatusTexts::kPaneSeat, StatusTexts::ToMove(Seat(CurSeat).Name));
    m_ui.SetPaneText(StatusTexts::kPaneMoveNo, StatusTexts::MoveNo(MoveNo));
    m_ui.UpdateStatusBar();
}

void CZelDoc::ToggleSort()
{
    m_app.Opt.bSort = m_app.Opt.bSort ? 0 : 1;
    if (!m_app.Opt.bSort)
        return;
    CPlayer& human = Human();
    human.Hand.SetHint(HINT_NONE);
    human.Hand.SortCards();
    m_ui.DrawSeat(kHumanSeat);
}

void CZelDoc::ToggleHint()
{
    m_app.Opt.Advise = m_app.Opt.Advise ? 0 : 1;
    if (!m_app.Opt.Advise)
        Human().Hand.SetHint(HINT_NONE);
    m_ui.DrawSeat(kHumanSeat);
}
