/*
 * Keeps the pasted pictures as one PNG sheet whose text entry lists their sizes, and cuts the
 * sheet up again on loading. Save stacks the pastes through Encode and has the bytes written
 * whole; Load reads at most kMaxBytes and passes them to Decode. Both ways walk the pastes in the
 * same order with a running y, so the order of the sizes alone tells where each paste lies.
 */
#include "app/CustomBackFile.h"

#include "app/DataFiles.h"
#include "cards/Card.h"
#include "table/ImageAllocationLimit.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

using namespace DataFiles;

const QString kName = QStringLiteral("custom-back.png");
const QString kSizesKey = QStringLiteral("Pastes"); // "71x96 10x10", the oldest first
// The largest sheet takes under half a megabyte once decoded.
constexpr int kDecodedLimitMB = 4;

QString SizesText(const std::vector<QImage>& pastes)
{
    QStringList sizes;
    for (const QImage& paste : pastes)
        sizes << QStringLiteral("%1x%2").arg(paste.width()).arg(paste.height());
    return sizes.join(u' ');
}

// Both numbers must parse and lie between 1 and the card's measure: "71x96" passes, while "0x5",
// "72x10" and "71x96x1" do not.
std::optional<QSize> ParseSize(const QString& text)
{
    const QStringList parts = text.split(u'x');
    bool wide = false;
    bool high = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&wide), parts[1].toInt(&high)) : QSize();
    if (!wide || !high || size.isEmpty() || size.width() > kCardWidth || size.height() > kCardHeight)
        return std::nullopt;
    return size;
}

// The sizes fill the sheet exactly, as wide as the widest and as high as
// all together, so the sheet is no larger than the most pastes.
std::optional<std::vector<QSize>> ParseSizes(const QString& text, QSize sheet)
{
    // An empty text splits into one empty word, which ParseSize refuses, so a PNG without the
    // sizes entry is refused too.
    const QStringList words = text.split(u' ');
    if (words.size() > static_cast<qsizetype>(CPasteStore::kMaxPastes))
        return std::nullopt;
    std::vector<QSize> sizes;
    int width = 0;
    int height = 0;
    for (const QString& word : words) {
        const std::optional<QSize> size = ParseSize(word);
        if (!size)
            return std::nullopt;
        sizes.push_back(*size);
        width = std::max(width, size->width());
        height += size->height();
    }
    // "71x96 10x10" needs a sheet of 71 by 106. The invalid size a reader gives for an unreadable
    // header never matches, as each accepted size is at least 1 by 1.
    if (QSize(width, height) != sheet)
        return std::nullopt;
    return sizes;
}

QByteArray Encode(const std::vector<QImage>& pastes)
{
    int width = 0;
    int height = 0;
    for (const QImage& paste : pastes) {
        width = std::max(width, paste.width());
        height += paste.height();
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    // A new image's pixels are undefined, and the strip beside a narrower paste is not painted
    // below.
    sheet.fill(Qt::black);
    {
        QPainter p(&sheet);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        int y = 0;
        for (const QImage& paste : pastes) {
            p.drawImage(QPoint(0, y), paste);
            y += paste.height();
        }
    }
    sheet.setText(kSizesKey, SizesText(pastes));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "png");
    return writer.write(sheet) ? bytes : QByteArray();
}

// The sheet's size and the sizes in its text are checked before any pixel
// is decoded.
std::optional<std::vector<QImage>> Decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    // Only the PNG decoder is tried, whatever the bytes look like.
    reader.setAutoDetectImageFormat(false);
    const QSize sheetSize = reader.size();
    const std::optional<std::vector<QSize>> sizes = ParseSizes(reader.text(kSizesKey), sheetSize);
    if (!sizes)
        return std::nullopt;
    const CImageAllocationLimit limit(kDecodedLimitMB);
    const QImage sheet = reader.read().convertToFormat(QImage::Format_RGB32);
    // A failed read gives a null image of size 0 by 0, which cannot equal the size ParseSizes
    // accepted, so this catches it as well.
    if (sheet.size() != sheetSize)
        return std::nullopt;
    std::vector<QImage> pastes;
    int y = 0;
    // With "71x96 10x10" the second paste is cut out at y = 96.
    for (const QSize size : *sizes) {
        pastes.push_back(sheet.copy(QRect(QPoint(0, y), size)));
        y += size.height();
    }
    return pastes;
}

// A link is never followed: not to read another file as the back, nor to
// write over it.
bool IsLink(const QString& path) { return QFileInfo(path).isSymLink(); }

} // namespace

CCustomBackFile::CCustomBackFile(QString folder) : m_folder(std::move(folder)) {}

QString CCustomBackFile::Path() const { return m_folder + u'/' + kName; }

std::vector<QImage> CCustomBackFile::Load()
{
    if (m_folder.isEmpty())
        return {};
    RemoveStaleScratch(m_folder, kName);
    QByteArray bytes;
    // The link is turned away before the read, because ReadSmallFile would follow one that leads
    // to a regular file.
    const ReadResult read = IsLink(Path()) ? ReadResult::Bad : ReadSmallFile(Path(), kMaxBytes, bytes);
    if (read == ReadResult::Missing)
        return {};
    std::optional<std::vector<QImage>> pastes;
    if (read == ReadResult::Read)
        pastes = Decode(std::move(bytes));
    if (!pastes) {
        KeepAside(Path());
        return {};
    }
    return std::move(*pastes);
}

bool CCustomBackFile::Save(const std::vector<QImage>& pastes)
{
    // The limits on count and bytes are those Load applies, so a file beyond them is not written
    // only to be refused at the next start. An empty list leaves the existing file as it is.
    if (m_folder.isEmpty() || pastes.empty() || pastes.size() > kMaxPastes || IsLink(Path()))
        return false;
    const QByteArray bytes = Encode(pastes);
    return !bytes.isEmpty() && bytes.size() <= kMaxBytes && WriteWhole(Path(), bytes);
}
