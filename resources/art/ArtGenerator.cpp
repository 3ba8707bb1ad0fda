#include "ArtGenerator.h"
#include "ArtShapes.h"
#include "resources/ResourceIds.h"

#include <QFontInfo>
#include <QStringList>

namespace artgen {

namespace {

QString Id(int id) { return QString::number(id); }

// Suit-button captions in button order; suit numbers 3 (spades) down to 0.
const char* const kButtonCaptions[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};

} // namespace

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::vector<NamedImage> GenerateAll(int scale)
{
    std::vector<NamedImage> all;
    all.push_back({Id(IDB_HOLE_MASK), HoleMask(scale)});
    all.push_back({Id(IDB_SHAPE_MASK), ShapeMask(scale)});
    for (int i = 0; i <= kCustomBackId; ++i)
        all.push_back({Id(IDB_FIRST_BACK + i), Back(i, scale)});
    for (int n = 0; n < 52; ++n)
        all.push_back({Id(kFirstFaceId + n), Face(n, scale)});
    // 254 spade, 255 heart, 256 diamond, 257 club.
    for (int i = 0; i < 4; ++i)
        all.push_back({Id(IDB_FIRST_SUIT_ICON + i), SuitIcon(3 - i, scale)});
    all.push_back({Id(IDB_CHECK_MARK), CheckMark(scale)});
    all.push_back({Id(IDB_LOGO), Logo(scale)});
    all.push_back({Id(IDR_MAINFRAME), ToolbarStrip(scale)});
    for (int i = 0; i < 4; ++i)
        for (char state : {'U', 'D', 'F', 'X'})
            all.push_back({QString::fromLatin1(kButtonCaptions[i]) + QChar::fromLatin1(state),
                           SuitButton(3 - i, state, scale)});
    for (int size : kIconSizes)
        all.push_back({QStringLiteral("icon-%1").arg(size), AppIcon(size * scale)});
    // The English placeholder asks for a picture to paste; the English logo
    // has no second name under the title.
    all.push_back({QStringLiteral("en/311"), Placeholder(QStringLiteral("PASTE"), scale)});
    all.push_back({QStringLiteral("en/253"), Logo(scale, QString())});
    return all;
}

bool FontsAvailable(QString* missing)
{
    const QFont fonts[] = {RankFont(12), RankFont(12, true), JapaneseFont(13)};
    for (const QFont& f : fonts) {
        const QFontInfo info(f);
        if (info.family() != f.family()) {
            if (missing)
                *missing = f.family();
            return false;
        }
    }
    return true;
}

} // namespace artgen
