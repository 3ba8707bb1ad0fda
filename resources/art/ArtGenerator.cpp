#include "ArtGenerator.h"
#include "ArtShapes.h"

#include <QFontInfo>
#include <QStringList>

namespace artgen {

namespace {

QString Id(int id) { return QString::number(id); }

// Suit-button captions in button order; suit numbers 3 (spades) down to 0.
const char* const kButtonCaptions[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};
const char kButtonStates[] = {'U', 'D', 'F', 'X'};

constexpr int kFirstBack = 300;
constexpr int kPlaceholderBack = 311;
constexpr int kFirstFace = 401;
constexpr int kLastFace = 452;

QImage NumberedPicture(int id, qreal scale)
{
    if (id >= kFirstFace && id <= kLastFace)
        return MaskedCard(Face(id - kFirstFace, scale), ShapeMask(scale));
    if (id >= kFirstBack && id < kPlaceholderBack)
        return MaskedCard(Back(id - kFirstBack, scale), ShapeMask(scale));
    switch (id) {
    case 251: return HoleMask(scale);
    case 252: return ShapeMask(scale);
    case kPlaceholderBack: return Back(id - kFirstBack, scale); // pasted over, so kept as drawn
    // 254 spade, 255 heart, 256 diamond, 257 club.
    case 254:
    case 255:
    case 256:
    case 257: return SuitIcon(257 - id, scale);
    case 250: return CheckMark(scale);
    case 253: return Logo(scale);
    case 128: return ToolbarStrip(scale);
    default: return {};
    }
}

QImage NamedPicture(const QString& name, qreal scale)
{
    if (name.startsWith(QLatin1String("icon-"))) {
        const int size = name.mid(5).toInt();
        for (int known : kIconSizes)
            if (size == known)
                return AppIcon(qRound(size * scale));
        return {};
    }
    for (int i = 0; i < 4; ++i)
        for (char state : kButtonStates)
            if (name == QString::fromLatin1(kButtonCaptions[i]) + QChar::fromLatin1(state))
                return SuitButton(3 - i, state, scale);
    return {};
}

QStringList AllNames()
{
    QStringList names{Id(251), Id(252)};
    for (int id = kFirstBack; id <= kPlaceholderBack; ++id)
        names << Id(id);
    for (int id = kFirstFace; id <= kLastFace; ++id)
        names << Id(id);
    names << Id(254) << Id(255) << Id(256) << Id(257) << Id(250) << Id(253) << Id(128);
    for (const char* caption : kButtonCaptions)
        for (char state : kButtonStates)
            names << QString::fromLatin1(caption) + QChar::fromLatin1(state);
    for (int size : kIconSizes)
        names << QStringLiteral("icon-%1").arg(size);
    return names;
}

} // namespace

QImage Generate(const QString& name, qreal scale)
{
    bool isNumber = false;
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
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const QImage mask = shapeMask.convertToFormat(QImage::Format_RGB32);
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
