#pragma once

#include <QByteArray>
#include <QImage>

// Opaque pictures are stored as their pixels, ready to paint: once its
// bytes are in memory a picture is shown from where they lie, with nothing
// decoded. A file is a 16-byte header ("ZPIX", then width, height and the
// QImage format, each a little-endian 32-bit number) followed by the rows,
// four bytes a pixel, nothing between rows.
namespace PixelFile {

inline constexpr char kSuffix[] = ".pixels";

// An opaque picture as RGB32; an empty array for a picture with an alpha
// channel.
QByteArray Encode(const QImage& picture);

// The picture of a file's bytes, using them in place when they lie on a
// four-byte boundary (the caller keeps them for the picture's life) and a
// copy otherwise; a null image for bytes that are not such a file.
QImage Wrap(const uchar* data, qsizetype size);

// The same for bytes of the picture's own, such as a file just unpacked:
// the picture holds on to them and is shown from where they lie.
QImage Adopt(QByteArray file);

} // namespace PixelFile
