/*
 * Turns a picture name into a drawn picture. Generate sends a whole number to NumberedPicture and
 * other names to NamedPicture, which hands names with a slash on to TranslatedPicture; a name
 * without a match ends as a null image. GenerateAll draws the list from AllNames by that same
 * route without checking the results, so a name added to the list needs a matching branch in the
 * lookup. Faces and built-in backs pass through MaskedCard on the way out, with a shape mask kept
 * from one call to the next.
 */
#include "ArtGenerator.h"
#include "ArtShapes.h"
#include "resources/ResourceIds.h"

#include <QFontInfo>
#include <QStringList>

namespace artgen {

namespace {

QString Id(int id) { return QString::number(id); }

constexpr int kLastFaceId = kFirstFaceId + kFaceCount - 1;

// Every card of a scale is masked with the same shape mask: drawn once for
// the scale last asked for.
const QImage& ShapeMaskFor(qreal scale)
{
    static qreal drawnFor = 0;
    static QImage mask;
    // Scales are compared exactly; a call with another scale redraws the mask, and a reference
    // returned earlier then shows the new one.
    if (mask.isNull() || drawnFor != scale) {
        mask = ShapeMask(scale);
        drawnFor = scale;
    }
    return mask;
}

// Suit icons count against the suit numbers: 254 gives 3 - 0 = 3, spades, and 257 gives 3 - 3 = 0,
// clubs.
QImage NumberedPicture(int id, qreal scale)
{
    if (id >= kFirstFaceId && id <= kLastFaceId)
        return MaskedCard(Face(id - kFirstFaceId, scale), ShapeMaskFor(scale));
    if (id >= IDB_FIRST_BACK && id < IDB_PLACEHOLDER_BACK)
        return MaskedCard(Back(id - IDB_FIRST_BACK, scale), ShapeMaskFor(scale));
    // 254 spade, 255 heart, 256 diamond, 257 club.
    if (id >= IDB_FIRST_SUIT_ICON && id < IDB_FIRST_SUIT_ICON + 4)
        return SuitIcon(3 - (id - IDB_FIRST_SUIT_ICON), scale);
    switch (id) {
    case IDB_HOLE_MASK: return HoleMask(scale);
    case IDB_SHAPE_MASK: return ShapeMask(scale);
    case IDB_PLACEHOLDER_BACK: return Back(kCustomBackId, scale); // pasted over, so kept as drawn
    case IDB_CHECK_MARK: return CheckMark(scale);
    case IDB_LOGO: return Logo(scale);
    case IDR_MAINFRAME: return ToolbarStrip(scale);
    default: return {};
    }
}

// The pictures with words in another language, by their folder's name.
// The English placeholder asks for a picture to paste; the English logo
// has no second name under the title.
QImage TranslatedPicture(const QString& name, qreal scale)
{
    const QString language = name.section(u'/', 0, 0);
    const int id = name.section(u'/', 1).toInt();
    if (language != QLatin1String("en"))
        return {};
    if (id == IDB_PLACEHOLDER_BACK)
        return Placeholder(QStringLiteral("PASTE"), scale);
    if (id == IDB_LOGO)
        return Logo(scale, QString());
    return {};
}

QImage NamedPicture(const QString& name, qreal scale)
{
    if (name.contains(u'/'))
        return TranslatedPicture(name, scale);
    if (name.startsWith(QLatin1String("icon-"))) {
        const int size = name.mid(5).toInt();
        // A size outside the list, such as "icon-20", gives a null image. The name holds the
        // logical size: "icon-22" at scale 1.25 is 27.5, drawn at 28 pixels.
        for (int known : kIconSizes)
            if (size == known)
                return AppIcon(qRound(size * scale));
        return {};
    }
    for (int i = 0; i < 4; ++i)
        for (char state : kSuitButtonStates)
            if (name == QString::fromLatin1(kSuitButtonCaptions[i]) + QChar::fromLatin1(state))
                return SuitButton(3 - i, state, scale);
    return {};
}

QStringList AllNames()
{
    QStringList names{Id(IDB_HOLE_MASK), Id(IDB_SHAPE_MASK)};
    for (int id = IDB_FIRST_BACK; id <= IDB_PLACEHOLDER_BACK; ++id)
        names << Id(id);
    for (int id = kFirstFaceId; id <= kLastFaceId; ++id)
        names << Id(id);
    for (int i = 0; i < 4; ++i)
        names << Id(IDB_FIRST_SUIT_ICON + i);
    names << Id(IDB_CHECK_MARK) << Id(IDB_LOGO) << Id(IDR_MAINFRAME);
    for (const char* caption : kSuitButtonCaptions)
        for (char state : kSuitButtonStates)
            names << QString::fromLatin1(caption) + QChar::fromLatin1(state);
    for (int size : kIconSizes)
        names << QStringLiteral("icon-%1").arg(size);
    for (const char* language : kOtherLanguages)
        for (int id : kPicturesWithWords)
            names << QString::fromLatin1(language) + u'/' + Id(id);
    return names;
}

} // namespace

QImage Generate(const QString& name, qreal scale)
{
    bool isNumber = false;
    // toInt fails unless the whole text is a number, so "icon-32" and "en/311" both go on to
    // NamedPicture.
    const int id = name.toInt(&isNumber);
    return isNumber ? NumberedPicture(id, scale) : NamedPicture(name, scale);
}

std::vector<NamedImage> GenerateAll(qreal scale)
{
    std::vector<NamedImage> all;
    for (const QString& name : AllNames())
        all.push_back({name, Generate(name, scale)});
    return all;
}

QImage MaskedCard(const QImage& picture, const QImage& shapeMask)
{
    // An RGB32 pixel reads 0xffRRGGBB, so the AND keeps the top byte: 0xffd01020 is unchanged
    // under white (0xffffffff) and turns into 0xff000000 under black. Writing through scanLine
    // detaches out, so the caller's picture stays as it was.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const QImage mask = shapeMask.convertToFormat(QImage::Format_RGB32);
    // Masks the area the two pictures share; a part of the picture beyond the mask stays as drawn.
    const int w = std::min(out.width(), mask.width());
    for (int y = 0; y < std::min(out.height(), mask.height()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] &= m[x];
    }
    return out;
}

bool FontsAvailable(QString* missing)
{
    const QFont fonts[] = {RankFont(12), RankFont(12, true), JapaneseFont(13)};
    for (const QFont& f : fonts) {
        // QFontInfo tells which font is really used, so a different family means a substitute. The
        // first one found ends the search, and missing is left untouched when there is none.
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
