#include "app/PaneTexts.h"

#include "app/StatusTexts.h"
#include "cards/Card.h"
#include "dialogs/PlayersSheet.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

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

QString Every(const CharRange& range)
{
    QString all;
    for (char32_t c = range.first; c <= range.last; ++c)
        all += QString::fromUcs4(&c, 1);
    return all;
}

// Whether a font that draws these characters adjusts the space between
// pairs of glyphs. Without that, a run of characters is exactly as wide as
// its characters one by one.
bool DrawnWithKerning(const QFont& font, const QString& chars)
{
    QTextLayout layout(chars, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont drawn = run.rawFont();
        if (!drawn.fontTable("kern").isEmpty() || !drawn.fontTable("GPOS").isEmpty())
            return true;
    }
    return false;
}

// The first character of the range with the largest advance: one glyph
// advance each, no shaping. Every range lies in the Basic Multilingual Plane.
char32_t WidestChar(const QFontMetricsF& fm, const CharRange& range)
{
    char32_t widest = range.first;
    qreal widestAdvance = -1;
    for (char32_t c = range.first; c <= range.last; ++c) {
        if (const qreal advance = fm.horizontalAdvance(QChar(static_cast<char16_t>(c))); advance > widestAdvance) {
            widest = c;
            widestAdvance = advance;
        }
    }
    return widest;
}

// The texts of pane 2 one of which is the widest. Where the range's fonts
// do not kern, a name is its character's advance times its length, placed
// in the same text, so the widest character's names stand for the range
// (no range holds a combining mark, which a font may compose with the
// character before it); where they kern, every name of the range.
std::vector<QString> SeatTextsToMeasure(const QFont& font)
{
    const QFontMetricsF fm(font);
    std::vector<QString> texts;
    for (const CharRange& range : kNameChars) {
        if (DrawnWithKerning(font, Every(range))) {
            for (char32_t c = range.first; c <= range.last; ++c)
                AddSeatTexts(texts, Name(c, range));
        } else {
            AddSeatTexts(texts, Name(WidestChar(fm, range), range));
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

std::vector<QString> MoveNumbers()
{
    std::vector<QString> texts;
    for (int move = 1; move <= kCardCount; ++move)
        texts.push_back(Text(StatusTexts::MoveNo(static_cast<unsigned>(move))));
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

} // namespace PaneTexts
