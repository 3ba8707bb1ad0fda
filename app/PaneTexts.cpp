#include "app/PaneTexts.h"

#include "app/StatusTexts.h"
#include "cards/Card.h"
#include "dialogs/PlayersSheet.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <iterator>

namespace PaneTexts {
namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

struct CharRange {
    char32_t first, last;
    int bytes; // in Shift-JIS
};
// ASCII and half-width katakana take one byte; of the two-byte characters a
// name is typed with, kana and the full-width forms (a Japanese font draws
// its ideographs as wide as its kana).
constexpr CharRange kNameChars[] = {
    {0x20, 0x7E, 1}, {0xFF61, 0xFF9F, 1}, {0x3041, 0x3096, 2}, {0x30A1, 0x30FC, 2}, {0xFF01, 0xFF5E, 2},
};

QString Name(char32_t c, const CharRange& range)
{
    return QString::fromUcs4(&c, 1).repeated(CPlayerDlg::kNameLimit / range.bytes);
}

void AddSeatTexts(std::vector<QString>& texts, const QString& name)
{
    const std::string utf8 = name.toStdString();
    texts.push_back(Text(StatusTexts::ToMove(utf8)));
    texts.push_back(Text(StatusTexts::Leads(utf8)));
}

// A range's characters shaped once as one line: whether a font that draws
// them adjusts the space between pairs of glyphs, and the first of the
// largest advance. Without kerning, a run of characters is exactly as wide
// as its characters one by one, and each advance is where the next
// character starts.
struct RangeMeasure {
    bool kerns = false;
    char32_t widest = 0;
};

RangeMeasure MeasureRange(const QFont& font, const CharRange& range)
{
    QString chars; // every range lies in the Basic Multilingual Plane
    for (char32_t c = range.first; c <= range.last; ++c)
        chars += QChar(static_cast<char16_t>(c));
    QTextLayout layout(chars, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    RangeMeasure measure{false, range.first};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont drawn = run.rawFont();
        measure.kerns |= !drawn.fontTable("kern").isEmpty() || !drawn.fontTable("GPOS").isEmpty();
    }
    qreal widestAdvance = -1;
    for (int i = 0; i < chars.size(); ++i) {
        if (const qreal advance = line.cursorToX(i + 1) - line.cursorToX(i); advance > widestAdvance) {
            measure.widest = range.first + static_cast<char32_t>(i);
            widestAdvance = advance;
        }
    }
    return measure;
}

// The texts of pane 2 one of which is the widest. Where the range's fonts
// do not kern, a name is its character's advance times its length, placed
// in the same text, so the widest character's names stand for the range
// (no range holds a combining mark, which a font may compose with the
// character before it); where they kern, every name of the range.
std::vector<QString> SeatTextsToMeasure(const QFont& font)
{
    std::vector<QString> texts;
    for (const CharRange& range : kNameChars) {
        if (const RangeMeasure measure = MeasureRange(font, range); !measure.kerns) {
            AddSeatTexts(texts, Name(measure.widest, range));
        } else {
            for (char32_t c = range.first; c <= range.last; ++c)
                AddSeatTexts(texts, Name(c, range));
        }
    }
    return texts;
}

QString WidestOf(const QFont& font, const std::vector<QString>& texts)
{
    const QFontMetricsF fm(font);
    QString widest;
    qreal widestAdvance = -1;
    for (const QString& text : texts) {
        if (const qreal advance = fm.horizontalAdvance(text); advance > widestAdvance) {
            widest = text;
            widestAdvance = advance;
        }
    }
    return widest;
}

QString MoveText(int move) { return Text(StatusTexts::MoveNo(static_cast<unsigned>(move))); }

std::vector<QString> MoveNumbers()
{
    std::vector<QString> texts;
    for (int move = 1; move <= kCardCount; ++move)
        texts.push_back(MoveText(move));
    return texts;
}

// Two-digit numbers holding every digit, the last move among them.
constexpr int kLikelyWidestMoves[] = {11, 22, 33, 44, 40, 46, 47, 48, 49, 52};
// Twelve of the widest ASCII characters are wider than six kana or
// full-width forms, or twelve half-width kana, in every font tried.
constexpr char32_t kLikelyWidestChars[] = {U'W', U'M', U'm', U'@'};

const CharRange& RangeOf(char32_t c)
{
    return *std::find_if(std::begin(kNameChars), std::end(kNameChars),
                         [c](const CharRange& range) { return range.first <= c && c <= range.last; });
}

std::vector<QString> LikelyWidestTexts(int pane)
{
    std::vector<QString> texts;
    if (pane == StatusTexts::kPaneMoveNo) {
        for (int move : kLikelyWidestMoves)
            texts.push_back(MoveText(move));
    } else {
        for (char32_t c : kLikelyWidestChars)
            AddSeatTexts(texts, Name(c, RangeOf(c)));
    }
    return texts;
}

} // namespace

std::vector<QString> All(int pane)
{
    if (pane == StatusTexts::kPaneMoveNo)
        return MoveNumbers();
    std::vector<QString> texts;
    for (const CharRange& range : kNameChars)
        for (char32_t c = range.first; c <= range.last; ++c)
            AddSeatTexts(texts, Name(c, range));
    return texts;
}

QString Widest(const QFont& font, int pane)
{
    return WidestOf(font, pane == StatusTexts::kPaneMoveNo ? MoveNumbers() : SeatTextsToMeasure(font));
}

QString LikelyWidest(const QFont& font, int pane) { return WidestOf(font, LikelyWidestTexts(pane)); }

} // namespace PaneTexts
