#include "table/ClipboardPicture.h"

#include "table/ImageAllocationLimit.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QRect>

namespace {

// A picture handed over inside this program, already decoded.
const QString kDecodedPictureType = QStringLiteral("application/x-qt-image");

// How much a picture may take once decoded, in megabytes, where its format
// cannot be read in part and must be decoded whole to reach its corner.
// Qt's own limit (128) refuses an 8000 x 8000 picture; this one takes
// 11000 x 11000 at 8 bits a channel and 8000 x 8000 at 16.
constexpr int kLargestDecodedPictureMB = 512;

// The first encoded picture type offered that Qt can decode, in the order
// the clipboard's owner prefers them.
QString ReadableType(const QStringList& offered)
{
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : offered)
        if (readable.contains(type.toLatin1()))
            return type;
    return {};
}

QImage Corner(const QImage& picture, QSize size) { return picture.copy(QRect(QPoint(0, 0), picture.size().boundedTo(size))); }

// Formats that can be read in part (JPEG) decode only the corner; the
// others are decoded whole within the raised limit and cut.
QImage ReadCorner(QByteArray encoded, QSize size)
{
    QBuffer buffer(&encoded);
    QImageReader reader(&buffer);
    const QSize whole = reader.size();
    if (whole.isValid())
        reader.setClipRect(QRect(QPoint(0, 0), whole.boundedTo(size)));
    const CImageAllocationLimit limit(kLargestDecodedPictureMB);
    return Corner(reader.read(), size);
}

} // namespace

CClipboardPicture::CClipboardPicture()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        m_holdsPicture.reset();
        emit Changed();
    });
}

bool CClipboardPicture::HoldsPicture()
{
    if (!m_holdsPicture) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const QStringList offered = data ? data->formats() : QStringList();
        m_holdsPicture = offered.contains(kDecodedPictureType) || !ReadableType(offered).isEmpty();
    }
    return *m_holdsPicture;
}

QImage CClipboardPicture::TopLeft(QSize size) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    const QStringList offered = data->formats();
    if (const QString type = ReadableType(offered); !type.isEmpty())
        return ReadCorner(data->data(type), size);
    if (offered.contains(kDecodedPictureType))
        return Corner(qvariant_cast<QImage>(data->imageData()), size);
    return {};
}
