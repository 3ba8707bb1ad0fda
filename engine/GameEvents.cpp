/*
 * Hands each game event to the registered listeners one after another on the caller's stack, so a
 * slow listener holds up both the later ones and the game step.
 */
#include "engine/GameEvents.h"

#include <algorithm>

void CGameEventList::Remove(const CGameEvents& listener)
{
    // Compares addresses and drops every match, so a listener added twice goes entirely; one not
    // in the list changes nothing.
    std::erase(m_listeners, &listener);
}

void CGameEventList::DealStarting(unsigned dealNo)
{
    // Here and in the loops below, a listener must not call Add or Remove on this list, which
    // could invalidate the running iteration.
    for (CGameEvents* l : m_listeners)
        l->DealStarting(dealNo);
}

void CGameEventList::DealDealt()
{
    for (CGameEvents* l : m_listeners)
        l->DealDealt();
}

void CGameEventList::CardMoving(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    // While dealing, the card is in neither pile during this call.
    for (CGameEvents* l : m_listeners)
        l->CardMoving(card, from, to);
}

void CGameEventList::CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    for (CGameEvents* l : m_listeners)
        l->CardMoved(card, from, to);
}

void CGameEventList::HandChanged(int seat, HandChange change)
{
    for (CGameEvents* l : m_listeners)
        l->HandChanged(seat, change);
}

void CGameEventList::OwnPileLaidOut(int seat, const CRect& before)
{
    for (CGameEvents* l : m_listeners)
        l->OwnPileLaidOut(seat, before);
}

void CGameEventList::TurnBegins(int seat, unsigned moveNo)
{
    for (CGameEvents* l : m_listeners)
        l->TurnBegins(seat, moveNo);
}

void CGameEventList::SuitNamed(int seat, int suit)
{
    for (CGameEvents* l : m_listeners)
        l->SuitNamed(seat, suit);
}

void CGameEventList::IllegalPlay(int seat, const CCard& card)
{
    for (CGameEvents* l : m_listeners)
        l->IllegalPlay(seat, card);
}

void CGameEventList::DealEnded(unsigned dealNo)
{
    // EndDeal has already raised the counter: after the twelfth deal dealNo is 12 while DealNo
    // reads 13.
    for (CGameEvents* l : m_listeners)
        l->DealEnded(dealNo);
}

void CGameEventList::MatchEnded(int winner)
{
    for (CGameEvents* l : m_listeners)
        l->MatchEnded(winner);
}
