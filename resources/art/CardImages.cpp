#include "resources/art/CardImages.h"

#include "resources/art/ArtGenerator.h"
#include "resources/art/PixelFile.h"
#include "translations/UiLanguage.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace {

// Screen scales come as floating-point values such as 1.25 or 1.5000001.
bool SameScale(qreal a, qreal b) { return qAbs(a - b) < 0.001; }

// Packed pixels are unpacked into bytes the picture keeps and is shown
// from; pixels stored as they are are shown from the program's resources
// where they lie. PNG is read in place, with the format named so that no
// image plugin is asked.
QImage DecodeBuilt(const QString& name, qreal scale)
{
    const QString path = ImageResourcePath(name, scale);
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (path.endsWith(QLatin1String(PixelFile::kSuffix))) {
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            return PixelFile::Wrap(resource.data(), static_cast<qsizetype>(resource.size()));
        return PixelFile::Adopt(resource.uncompressedData());
    }
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                               static_cast<qsizetype>(resource.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The language's own picture where the art has one: the built pictures of
// every scale have the same names, so scale 1 answers for all of them.
QString InLanguage(const QString& name)
{
    const QString translated = UiLanguage::Current() + u'/' + name;
    return ImageResourcePath(translated).isEmpty() ? name : translated;
}

} // namespace

bool IsBuiltScale(qreal scale)
{
    for (qreal built : kBuiltScales)
        if (SameScale(built, scale))
            return true;
    return false;
}

QString ImageResourcePath(const QString& name, qreal scale)
{
    const QString stem = QStringLiteral(":/art/%1x/%2").arg(QString::number(scale), name);
    for (const QString& path : {stem + QLatin1String(PixelFile::kSuffix), stem + QStringLiteral(".png")})
        if (QResource(path).isValid())
            return path;
    return {};
}

QImage LoadImage(const QString& name, qreal scale)
{
    const QString art = InLanguage(name);
    QImage image;
    for (qreal built : kBuiltScales)
        if (SameScale(built, scale))
            image = DecodeBuilt(art, built);
    if (!IsBuiltScale(scale))
        image = artgen::Generate(art, scale);
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage LoadImage(int id, qreal scale) { return LoadImage(QString::number(id), scale); }

QIcon LoadAppIcon(qreal scale)
{
    // The window manager picks the size it shows from the pixels it is
    // given; the large sizes serve the installed icon of the desktop entry,
    // and decoding and sending them would cost more start-up time than the
    // rest of the window's decoration.
    QIcon icon;
    for (int size : artgen::kIconSizes)
        if (size <= kLargestWindowIcon * scale)
            icon.addPixmap(QPixmap::fromImage(DecodeBuilt(QStringLiteral("icon-%1").arg(size), 1)));
    return icon;
}
