#include "engine/ZelDoc.h"

// The document's commands: Start, and the sort and hint switches.

void CZelDoc::StartDeal()
{
    // Disabled during a deal: starting again would restart the move count.
    if (m_app.bPlaying)
        return;
    m_app.bPlaying = 1;
    MoveNo = 1;
    m_events.TurnBegins(CurSeat, MoveNo);
}

void CZelDoc::ToggleSort()
{
    m_app.Opt.bSort = m_app.Opt.bSort ? 0 : 1;
    if (!m_app.Opt.bSort)
        return;
    CPlayer& human = Human();
    human.Hand.SetHint(HINT_NONE);
    human.Hand.SortCards();
    m_events.HandChanged(kHumanSeat, HandChange::Sorted);
}

void CZelDoc::ToggleHint()
{
    m_app.Opt.Advise = m_app.Opt.Advise ? 0 : 1;
    // Switched on, the mark waits for the next request.
    if (m_app.Opt.Advise)
        return;
    Human().Hand.SetHint(HINT_NONE);
    m_advice.reset();
    m_events.HandChanged(kHumanSeat, HandChange::HintCleared);
}
