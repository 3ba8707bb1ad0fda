// Reading the play: the hidden cards the master samples must follow what the
// levels' moves this deal have shown, from what its seat may see alone.

#include "players/master/Inference.h"
#include "players/master/Master.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include "tests/master/LevelsDeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> numbers;
    for (const auto& c : pile)
        numbers.push_back(c->Number);
    return numbers;
}

// The deal's true course, as the document dealt and drew it.
CDealCourse TrueCourse(const CZelDoc& doc)
{
    CDealCourse course;
    std::vector<CDraw> drawn;
    for (int i = 0; i < kSeatCount; ++i) {
        for (const CDraw& d : doc.Seat(i).Draws)
            if (d.MoveNo == 0)
                course.Dealt[static_cast<size_t>(i)].push_back(d.Card);
            else
                drawn.push_back(d);
        course.PutDown[static_cast<size_t>(i)] = Numbers(doc.Seat(i).OwnPile);
    }
    std::sort(drawn.begin(), drawn.end(), [](const CDraw& a, const CDraw& b) { return a.MoveNo > b.MoveNo; });
    course.Deck = Numbers(doc.Deck);
    for (const CDraw& d : drawn)
        course.Deck.push_back(d.Card);
    return course;
}

class PlayReading : public ::testing::Test, protected CLevelsDeal {
protected:
    CGameEvents events; // nothing here listens

    void Deal(uint32_t seed, int trumpJ, std::array<int, 4> skills, int leftActive = 1)
    {
        MakeDoc(events, nullptr, seed, trumpJ, skills, leftActive);
        StartDeal();
    }

    // The view of the seat to move, as a master sees it.
    CVisibleGame MasterView() const
    {
        CVisibleGame view = SeeGame(*doc, doc->CurSeat);
        view.Seats[static_cast<size_t>(doc->CurSeat)].Skill = 3;
        return view;
    }
};

// The course the table really took agrees with every move of every level:
// the replay rebuilds each past table as the levels saw it (hands sorted,
// the next draw, the missed suits, the suit in play), at every stage.
TEST_F(PlayReading, TheTrueCourseAgreesWithEveryMove)
{
    int read = 0;
    int swayed = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        for (int moves : {1, 9, 30, 38, 51}) {
            Deal(seed, static_cast<int>(seed % 2), {static_cast<int>(seed % 3), 2, 1, 0}, seed % 4 ? 1 : 0);
            Advance(moves);
            const CVisibleGame view = MasterView();
            const CDealSampler sampler(view);
            CDealCourse course = TrueCourse(*doc);
            EXPECT_EQ(sampler.Reader().Disagreements(course), 0) << "seed " << seed << " after " << moves << " moves";
            read += sampler.Reader().HasEvidence() ? 1 : 0;
            // The across seat dealt the deck's first draw in place of a card
            // of its own: its level would often have played otherwise, or
            // the table could not have gone as it went.
            std::swap(course.Dealt[1].front(), course.Deck.back());
            swayed += sampler.Reader().Disagreements(course) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(read, 70);
    EXPECT_GT(swayed, 30);
}

} // namespace
