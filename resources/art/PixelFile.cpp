/*
 * Converts opaque pictures to a file of raw pixels and back. Encode writes a header and the packed
 * rows; Wrap and Adopt both check the bytes with PictureSize and then lay a QImage directly over
 * them, copying only when the pixels are not aligned. They differ in who keeps the bytes alive:
 * the caller for Wrap, the picture itself for Adopt.
 */
#include "PixelFile.h"

#include <QtEndian>

#include <cstring>

namespace PixelFile {
namespace {

constexpr char kMagic[4] = {'Z', 'P', 'I', 'X'};
constexpr qsizetype kHeaderSize = 16;
// With sides up to 16384 the pixels take at most 2^30 bytes, so the size computed in PictureSize
// cannot overflow.
constexpr quint32 kMaxSide = 1 << 14;

// The index counts four-byte words from the start of the file; word 0 is the magic, so the width
// is word 1.
quint32 Field(const uchar* data, int index) { return qFromLittleEndian<quint32>(data + 4 * index); }

// The size of the picture in a file's bytes; an empty size for bytes that
// are not such a file.
QSize PictureSize(const uchar* data, qsizetype size)
{
    if (!data || size < kHeaderSize || std::memcmp(data, kMagic, 4) != 0)
        return {};
    const quint32 width = Field(data, 1);
    const quint32 height = Field(data, 2);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || Field(data, 3) != QImage::Format_RGB32)
        return {};
    // The length must match exactly, so a cut-off file is refused, and so is one with extra bytes.
    // A 2 by 3 picture needs 16 + 24 = 40.
    if (size != kHeaderSize + qsizetype(width) * 4 * qsizetype(height))
        return {};
    return QSize(int(width), int(height));
}

// QImage needs 32-bit pixel rows to start on a four-byte boundary.
bool InPlace(const uchar* pixels) { return reinterpret_cast<quintptr>(pixels) % 4 == 0; }

QImage View(const uchar* pixels, QSize size, QImageCleanupFunction cleanup = nullptr, void* info = nullptr)
{
    return QImage(pixels, size.width(), size.height(), qsizetype(size.width()) * 4, QImage::Format_RGB32, cleanup,
                  info);
}

} // namespace

QByteArray Encode(const QImage& picture)
{
    // The empty array is also how main learns that a picture has to be written as PNG.
    if (picture.isNull() || picture.hasAlphaChannel())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray file(kHeaderSize + row * image.height(), Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(file.data());
    std::memcpy(out, kMagic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + kHeaderSize + row * y, image.constScanLine(y), size_t(row));
    return file;
}

QImage Wrap(const uchar* data, qsizetype size)
{
    const QSize picture = PictureSize(data, size);
    if (picture.isEmpty())
        return {};
    const QImage inPlace = View(data + kHeaderSize, picture);
    // The copy owns its pixels and no longer depends on the caller's bytes.
    return InPlace(data + kHeaderSize) ? inPlace : inPlace.copy();
}

QImage Adopt(QByteArray file)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const QSize picture = PictureSize(data, file.size());
    if (picture.isEmpty())
        return {};
    // The array dies when this function returns, so the view must be copied before then.
    if (!InPlace(data + kHeaderSize))
        return View(data + kHeaderSize, picture).copy();
    // Moving the array keeps its bytes where they are.
    auto* kept = new QByteArray(std::move(file));
    // The cleanup function frees the array once the last QImage sharing these pixels is gone.
    return View(data + kHeaderSize, picture, [](void* info) { delete static_cast<QByteArray*>(info); }, kept);
}

} // namespace PixelFile
