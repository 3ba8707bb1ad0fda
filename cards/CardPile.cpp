#include "cards/CardPile.h"

#include <algorithm>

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
    for (int i = 0; i < GetCount(); ++i)
        At(i)->Pos = SlotPos(i);
}

CPoint CCardPile::NextCardPos() const
{
    if (m_cards.empty())
        return m_origin;
    if (!IsStacked()) {
        const CPoint top = TopCard()->Pos;
        return {top.x + m_step.x, top.y + m_step.y};
    }
    // n + 1, not n: a stack built card by card steps at its eighth card,
    // one earlier than a re-lay does.
    const int n = GetCount();
    return {m_origin.x + (n + 1) / 8, m_origin.y - (n + 1) / 8};
}

void CCardPile::AddCard(std::unique_ptr<CCard> card)
{
    card->Pos = NextCardPos();
    m_cards.push_back(std::move(card));
}

void CCardPile::TakeAllFrom(CCardPile& other)
{
    while (!other.IsEmpty())
        AddCard(other.TakeTop());
}

std::unique_ptr<CCard> CCardPile::RemoveCard(CCard* card)
{
    const auto it = std::find_if(m_cards.begin(), m_cards.end(), [card](const auto& c) { return c.get() == card; });
    if (it == m_cards.end())
        return nullptr;
    std::unique_ptr<CCard> taken = std::move(*it);
    m_cards.erase(it);
    Relay();
    return taken;
}

std::unique_ptr<CCard> CCardPile::TakeTop()
{
    if (m_cards.empty())
        return nullptr;
    std::unique_ptr<CCard> taken = std::move(m_cards.back());
    m_cards.pop_back();
    return taken;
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

void CCardPile::SortCards()
{
    // Pull out the smallest number each time; taking the scratch pile back
    // top first leaves the highest number at the bottom.
    CCardPile scratch;
    while (!m_cards.empty()) {
        auto smallest = std::min_element(m_cards.begin(), m_cards.end(),
                                         [](const auto& a, const auto& b) { return a->Number < b->Number; });
        CCard* card = smallest->get();
        scratch.m_cards.push_back(RemoveCard(card));
    }
    TakeAllFrom(scratch);
}

void CCardPile::Shuffle(CRandom& random)
{
    Storage drawn;
    while (!m_cards.empty()) {
        const int r = random.Next() % GetCount();
        drawn.push_back(RemoveCard(At(r)));
    }
    while (!drawn.empty()) {
        AddCard(std::move(drawn.back()));
        drawn.pop_back();
    }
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
