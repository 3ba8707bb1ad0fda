// Paints a table in the middle of a deal, as the window would show it.
// Usage: zelvine-table-shot <out.png> [width height]
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "tests/support/FakeGame.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// Moves the deck's top card into the hand, ownership included. The deck must not be empty, as the
// card is used unchecked; MidDeal takes 5 * kSeatCount + 15 cards in all.
void Deal(CZelDoc& doc, CPlayer& seat, int faceUp)
{
    std::unique_ptr<CCard> card = doc.Deck.TakeTop();
    card->bFaceUp = faceUp;
    seat.Hand.AddCard(std::move(card));
}

// Five cards each, then a few moves: some to the centre, some face down.
void MidDeal(CZelDoc& doc)
{
    for (int round = 0; round < 5; ++round)
        for (int s = 0; s < kSeatCount; ++s)
            Deal(doc, doc.Seat(s), s == kHumanSeat);
    for (int move = 0; move < 15; ++move) {
        CPlayer& seat = doc.Seat(move % kSeatCount);
        // Every move ends by dealing a replacement, so the hand holds five cards here and the
        // index is move % 5: move 7 takes the card at index 2.
        CCard* chosen = seat.Hand.At(move % seat.Hand.GetCount());
        std::unique_ptr<CCard> card = seat.Hand.RemoveCard(chosen);
        // Moves 2, 5, 8, 11 and 14 go face down; the other ten go to the centre.
        if (move % 3 == 2) {
            card->bFaceUp = 0;
            seat.OwnPile.AddCard(std::move(card));
        } else {
            card->bFaceUp = 1;
            // The suit is read before the card is moved away, and the last centre card, from move
            // 13, decides the final value.
            doc.CurSuit = card->Suit();
            doc.Centre.AddCard(std::move(card));
        }
        Deal(doc, seat, &seat == &doc.Human());
    }
    for (int s = 0; s < kSeatCount - 1; ++s)
        doc.Seat(s).Hand.SortCards();
    doc.Human().Hand.SortCards();
    doc.Human().Hand.SetFaceUp(1);
    // Marked after sorting, so the hint sits on the second card as shown.
    doc.Human().Hand.At(1)->Hint = HINT_PLAY;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvine-table-shot <out.png> [width height]\n");
        return 2;
    }
    // A size counts only when both numbers are given; a width alone leaves both defaults in place.
    const int cx = argc > 3 ? std::atoi(argv[2]) : Option::WndWidth.Default;
    const int cy = argc > 3 ? std::atoi(argv[3]) : Option::WndHeight.Default;
    CAppState state;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc(state, store, events, questions, clock, 12345);
    doc.LayoutTable(cx, cy);
    MidDeal(doc);

    const uint32_t felt = 0x00206000; // RGB (0, 96, 32)
    CPaintResources res(0, felt);
    QImage table(cx, cy, QImage::Format_RGB32);
    // The felt is laid first, and the table is then painted over it.
    table.fill(res.TableColor());
    QPainter p(&table);
    PaintTable(p, doc, res);
    p.end();
    return table.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
