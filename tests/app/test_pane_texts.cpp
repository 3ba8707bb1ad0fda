// The widest text a status pane can show, found from the characters'
// advances, is as wide as the widest of all its texts measured whole.
#include "app/PaneTexts.h"
#include "app/StatusTexts.h"

#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

qreal WidestWhole(const QFont& font, int pane)
{
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString& text : PaneTexts::All(pane))
        widest = std::max(widest, fm.horizontalAdvance(text));
    return widest;
}

// The panes' own font; a proportional Japanese font, where the kana differ
// in width and do not kern; a Latin font that kerns, drawing the kana from
// a fallback.
struct PaneTextsTest : ::testing::TestWithParam<const char*> {
    QFont Font() const
    {
        QFont font = QLabel().font();
        if (*GetParam())
            font.setFamily(GetParam());
        return font;
    }
};

TEST_P(PaneTextsTest, WidestIsTheWidestOfEveryTextMeasuredWhole)
{
    const QFont font = Font();
    for (int pane : {StatusTexts::kPaneMoveNo, StatusTexts::kPaneSeat}) {
        const QString widest = PaneTexts::Widest(font, pane);
        EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(widest), WidestWhole(font, pane))
            << pane << " " << widest.toStdString();
    }
}

// The panes open with the likely widest texts, so in these fonts they open
// as wide as they stay.
TEST_P(PaneTextsTest, LikelyWidestIsTheWidest)
{
    const QFont font = Font();
    const QFontMetricsF fm(font);
    for (int pane : {StatusTexts::kPaneMoveNo, StatusTexts::kPaneSeat})
        EXPECT_EQ(fm.horizontalAdvance(PaneTexts::LikelyWidest(font, pane)),
                  fm.horizontalAdvance(PaneTexts::Widest(font, pane)))
            << pane;
}

INSTANTIATE_TEST_SUITE_P(Fonts, PaneTextsTest, ::testing::Values("", "IPAPGothic", "IPAGothic", "DejaVu Sans"),
                         [](const auto& info) {
                             std::string name = *info.param ? info.param : "PaneFont";
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// Every text the pane can show is one of a move number or a name of the
// full length with either suffix, and no other.
TEST(PaneTexts, AllHoldsEachMoveNumberAndBothTextsOfEveryName)
{
    EXPECT_EQ(PaneTexts::All(StatusTexts::kPaneMoveNo).size(), 52u);
    const std::vector<QString> seat = PaneTexts::All(StatusTexts::kPaneSeat);
    EXPECT_EQ(seat.size(), 2u * (95 + 63 + 86 + 92 + 94));
    const auto holds = [&](const char* text) {
        return std::find(seat.begin(), seat.end(), QString::fromUtf8(text)) != seat.end();
    };
    EXPECT_TRUE(holds("WWWWWWWWWWWWの番"));
    EXPECT_TRUE(holds("ｦｦｦｦｦｦｦｦｦｦｦｦがﾘｰﾄﾞ"));
    EXPECT_TRUE(holds("ヴヴヴヴヴヴの番"));
    EXPECT_TRUE(holds("ＷＷＷＷＷＷがﾘｰﾄﾞ"));
}

} // namespace
