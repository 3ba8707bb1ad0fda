#include "cards/CardPile.h"

#include <algorithm>
#include <numeric>

bool CCardPile::Contains(const CCard* card) const
{
    return std::any_of(m_cards.begin(), m_cards.end(), [card](const auto& c) { return c.get() == card; });
}

CPoint CCardPile::SlotPos(int index) const
{
    if (IsStacked())
        return {m_origin.x + index / 8, m_origin.y - index / 8};
    return {m_origin.x + index * m_step.x, m_origin.y + index * m_step.y};
}

void CCardPile::Relay()
{
    if (!m_placed)
        return;
    for (int i = 0; i < GetCount(); ++i)
        At(i)->Pos = SlotPos(i);
}

// Where the card at index lands when the pile is built card by card from the
// bottom: index + 1, not index, on a stack, which therefore steps at its
// eighth card, one earlier than a re-lay does.
CPoint CCardPile::AddedPos(int index) const
{
    if (IsStacked())
        return {m_origin.x + (index + 1) / 8, m_origin.y - (index + 1) / 8};
    return SlotPos(index);
}

// The same places as adding the cards again one by one, bottom first.
void CCardPile::RelayAsAdded()
{
    if (!m_placed)
        return;
    for (int i = 0; i < GetCount(); ++i)
        At(i)->Pos = AddedPos(i);
}

CPoint CCardPile::NextCardPos() const
{
    if (m_cards.empty())
        return m_origin;
    if (!IsStacked()) {
        const CPoint top = TopCard()->Pos;
        return {top.x + m_step.x, top.y + m_step.y};
    }
    return AddedPos(GetCount());
}

void CCardPile::TakeAllFrom(CCardPile& other)
{
    while (!other.IsEmpty())
        AddCard(other.TakeTop());
}

std::unique_ptr<CCard> CCardPile::TakeOut(Storage::iterator at)
{
    if (at == m_cards.end())
        return nullptr;
    std::unique_ptr<CCard> taken = std::move(*at);
    m_cards.erase(at);
    Relay();
    return taken;
}

std::unique_ptr<CCard> CCardPile::RemoveCard(CCard* card)
{
    return TakeOut(std::find_if(m_cards.begin(), m_cards.end(), [card](const auto& c) { return c.get() == card; }));
}

std::unique_ptr<CCard> CCardPile::TakeCard(int number)
{
    return TakeOut(
        std::find_if(m_cards.begin(), m_cards.end(), [number](const auto& c) { return c->Number == number; }));
}

void CCardPile::SetOrigin(int x, int y)
{
    m_origin = {x, y};
    Relay();
}

void CCardPile::SetStep(int dx, int dy)
{
    if (m_step.x == dx && m_step.y == dy)
        return;
    m_step = {dx, dy};
    Relay();
}

// The highest number at the bottom; equal numbers (never in one pack) end up
// in reverse order, as when the smallest was pulled out again and again and
// the cards were put back top first. Inserting each card in front of its
// equals keeps that order without a scratch pile. The sorted cards' lowest
// number stays that of the last one in place, however many go in front of it.
void CCardPile::SortCards()
{
    const auto higher = [](const auto& a, const auto& b) { return a->Number > b->Number; };
    if (!m_cards.empty()) {
        int lowest = m_cards.front()->Number;
        for (auto it = m_cards.begin() + 1; it != m_cards.end(); ++it) {
            if ((*it)->Number < lowest)
                lowest = (*it)->Number;
            else
                std::rotate(std::lower_bound(m_cards.begin(), it, *it, higher), it, it + 1);
        }
    }
    RelayAsAdded();
}

// Draws a card at random until none is left and puts them back in reverse
// drawing order: the first card drawn ends on top. Rotating each drawn card
// to the top of the cards still to draw does the same in place; the draws
// are worked out on the cards' places, which move far more cheaply than the
// cards' owners.
void CCardPile::Shuffle(CRandom& random)
{
    std::vector<int> order(m_cards.size());
    std::iota(order.begin(), order.end(), 0);
    for (auto left = order.end(); left != order.begin(); --left) {
        const auto r = random.Next() % (left - order.begin());
        std::rotate(order.begin() + r, order.begin() + r + 1, left);
    }
    Storage shuffled;
    shuffled.reserve(m_cards.size());
    for (int place : order)
        shuffled.push_back(std::move(m_cards[static_cast<size_t>(place)]));
    m_cards = std::move(shuffled);
    RelayAsAdded();
}

void CCardPile::BuildPack(std::span<const int> faceIds, CRandom& random, uint32_t seed)
{
    DeleteAll();
    for (size_t i = 0; i < faceIds.size(); ++i)
        AddCard(std::make_unique<CCard>(static_cast<int>(i), faceIds[i]));
    random.Seed(seed);
}

void CCardPile::SetFaceUp(int flag)
{
    for (auto& c : m_cards)
        c->bFaceUp = flag;
}

void CCardPile::SetHint(int mark)
{
    for (auto& c : m_cards)
        c->Hint = mark;
}

CCard* CCardPile::HitTest(CPoint point) const
{
    for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it)
        if ((*it)->CardRect().Contains(point))
            return it->get();
    return nullptr;
}

CRect CCardPile::GetPileRect(bool includeNext) const
{
    if (m_cards.empty())
        return {m_origin.x, m_origin.y, m_origin.x + kCardWidth, m_origin.y + kCardHeight};
    const CRect bottom = m_cards.front()->CardRect();
    if (includeNext) {
        const CPoint next = NextCardPos();
        return bottom.United({next.x, next.y, next.x + kCardWidth, next.y + kCardHeight});
    }
    return bottom.United(m_cards.back()->CardRect());
}

void CCardList::Remove(const CCard* card)
{
    const auto it = std::find(m_cards.begin(), m_cards.end(), card);
    if (it != m_cards.end())
        m_cards.erase(it);
}
