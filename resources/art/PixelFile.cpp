#include "PixelFile.h"

#include <QtEndian>

#include <cstring>

namespace PixelFile {
namespace {

constexpr char kMagic[4] = {'Z', 'P', 'I', 'X'};
constexpr qsizetype kHeaderSize = 16;
constexpr quint32 kMaxSide = 1 << 14;

quint32 Field(const uchar* data, int index) { return qFromLittleEndian<quint32>(data + 4 * index); }

} // namespace

QByteArray Encode(const QImage& picture)
{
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
    if (!data || size < kHeaderSize || std::memcmp(data, kMagic, 4) != 0)
        return {};
    const quint32 width = Field(data, 1);
    const quint32 height = Field(data, 2);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || Field(data, 3) != QImage::Format_RGB32)
        return {};
    const qsizetype row = qsizetype(width) * 4;
    if (size != kHeaderSize + row * qsizetype(height))
        return {};
    const uchar* pixels = data + kHeaderSize;
    const QImage inPlace(pixels, int(width), int(height), row, QImage::Format_RGB32);
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? inPlace : inPlace.copy();
}

} // namespace PixelFile
