#pragma once

#include "cards/CardQueries.h"
#include "cards/InlineList.h"
#include "cards/Random.h"

#include <memory>
#include <span>
#include <vector>

// An ordered pile of cards, bottom first, that owns its cards and knows where
// they lie: a fanned pile (non-zero step) or a stacked one (step 0, 0) that
// climbs one pixel up and right every eight cards.
class CCardPile {
public:
    CCardPile() = default;
    virtual ~CCardPile() = default;
    CCardPile(const CCardPile&) = delete;
    CCardPile& operator=(const CCardPile&) = delete;

    using Storage = std::vector<std::unique_ptr<CCard>>;
    Storage::const_iterator begin() const { return m_cards.begin(); }
    Storage::const_iterator end() const { return m_cards.end(); }
    int GetCount() const { return static_cast<int>(m_cards.size()); }
    bool IsEmpty() const { return m_cards.empty(); }
    CCard* At(int index) const { return m_cards[static_cast<size_t>(index)].get(); }
    bool Contains(const CCard* card) const;
    // The card of that number in this pile; none when it lies elsewhere.
    CCard* FindCard(int number) const
    {
        for (const auto& c : m_cards)
            if (c->Number == number)
                return c.get();
        return nullptr;
    }

    CPoint Origin() const { return m_origin; }
    CPoint Step() const { return m_step; }
    bool IsStacked() const { return m_step.x == 0 && m_step.y == 0; }

    // Inline, as are FindCard and TakeTop: a search's playouts move cards
    // between piles all the time.
    void AddCard(std::unique_ptr<CCard>&& card)
    {
        if (m_placed)
            card->Pos = NextCardPos();
        m_cards.push_back(std::move(card));
    }
    CPoint NextCardPos() const;
    void TakeAllFrom(CCardPile& other);
    std::unique_ptr<CCard> RemoveCard(CCard* card);
    // The card of that number, out of the pile; none when it lies elsewhere.
    std::unique_ptr<CCard> TakeCard(int number);
    std::unique_ptr<CCard> TakeTop()
    {
        if (m_cards.empty())
            return nullptr;
        std::unique_ptr<CCard> taken = std::move(m_cards.back());
        m_cards.pop_back();
        return taken;
    }
    CCard* TopCard() const { return m_cards.back().get(); }
    void SetOrigin(int x, int y);
    void SetStep(int dx, int dy);
    void SortCards();
    void Shuffle(CRandom& random);
    void BuildPack(std::span<const int> faceIds, CRandom& random, uint32_t seed);
    void DeleteAll() { m_cards.clear(); }
    void SetFaceUp(int flag);
    void SetHint(int mark);
    // For a pile no one sees (a search's own table): from now on it works
    // out no places for its cards, which only the view and the glide read.
    void KeepNoPlaces() { m_placed = false; }
    CCard* HitTest(CPoint point) const;
    CRect GetPileRect(bool includeNext) const;

    ZEL_CARD_QUERIES

private:
    std::unique_ptr<CCard> TakeOut(Storage::iterator at);
    CPoint SlotPos(int index) const;
    CPoint AddedPos(int index) const;
    void Relay();
    void RelayAsAdded();

    Storage m_cards; // bottom first; the pile owns its cards
    // Set by the table layout (the document's LayoutTable and a seat's
    // SetArea). The deck's and the centre's step stays (0, 0): a stacked
    // pile, whose cards climb a little to show its height.
    CPoint m_origin;
    CPoint m_step;
    bool m_placed = true;
};

// A short ordered list of cards that belong to some pile; it owns nothing and
// holds at most one pack.
class CCardList {
public:
    CCardList() = default;
    template <class Range> explicit CCardList(const Range& cards)
    {
        for (const auto& c : cards)
            m_cards.push_back(&*c);
    }

    using Storage = CInlineList<CCard*, kCardCount>;
    Storage::const_iterator begin() const { return m_cards.begin(); }
    Storage::const_iterator end() const { return m_cards.end(); }
    int GetCount() const { return static_cast<int>(m_cards.size()); }
    bool IsEmpty() const { return m_cards.empty(); }
    CCard* At(int index) const { return m_cards[static_cast<size_t>(index)]; }
    void Add(CCard* card) { m_cards.push_back(card); }
    void AddIf(CCard* card, bool keep) { m_cards.push_back_if(card, keep); }
    void Remove(const CCard* card);

    ZEL_CARD_QUERIES

private:
    Storage m_cards;
};
