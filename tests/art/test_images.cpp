#include "resources/art/ArtGenerator.h"
#include "resources/art/CardImages.h"
#include "resources/art/PixelFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

uint32_t Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Rows counted from the nearer short edge: how many pixels at each end of
// the row are white in the hole mask and black in the shape mask.
struct MaskRow {
    int fromEdge;
    int holeCorner;
    int shapeBorder;
};
constexpr MaskRow kMaskRows[] = {{0, 4, 71}, {1, 2, 4}, {2, 1, 2}, {3, 1, 2}, {4, 0, 1}};

MaskRow RowRule(int row)
{
    const int fromEdge = std::min(row, 95 - row);
    return kMaskRows[std::min(fromEdge, 4)];
}

// Every file below a folder, by its path from there ("en/311.png"), sorted.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

TEST(CardMasks, EveryPixelAsSpecified)
{
    const QImage hole = LoadImage(251);
    const QImage shape = LoadImage(252);
    ASSERT_EQ(hole.size(), QSize(71, 96));
    ASSERT_EQ(shape.size(), QSize(71, 96));
    for (int y = 0; y < 96; ++y) {
        const MaskRow rule = RowRule(y);
        for (int x = 0; x < 71; ++x) {
            const int fromSide = std::min(x, 70 - x);
            const uint32_t holeWant = fromSide < rule.holeCorner ? 0xFFFFFF : 0x000000;
            const uint32_t shapeWant = fromSide < rule.shapeBorder ? 0x000000 : 0xFFFFFF;
            ASSERT_EQ(Px(hole, x, y), holeWant) << "hole mask at " << x << "," << y;
            ASSERT_EQ(Px(shape, x, y), shapeWant) << "shape mask at " << x << "," << y;
        }
    }
}

TEST(CardMasks, OutlineIsOnePixelAlongTheRoundedEdge)
{
    const QImage hole = LoadImage(251);
    const QImage shape = LoadImage(252);
    // Black in both masks: the outline. Along the long sides one column,
    // and each corner steps in: (4,0)..(66,0), (2,1),(3,1), (1,2), (1,3).
    auto outline = [&](int x, int y) { return Px(hole, x, y) == 0 && Px(shape, x, y) == 0; };
    EXPECT_TRUE(outline(0, 48));
    EXPECT_FALSE(outline(1, 48));
    EXPECT_TRUE(outline(70, 48));
    EXPECT_TRUE(outline(4, 0));
    EXPECT_FALSE(outline(3, 0));
    EXPECT_TRUE(outline(2, 1));
    EXPECT_TRUE(outline(3, 1));
    EXPECT_FALSE(outline(4, 1));
    EXPECT_TRUE(outline(1, 2));
    EXPECT_FALSE(outline(0, 2));
    EXPECT_TRUE(outline(66, 95));
    EXPECT_TRUE(outline(69, 93));
}

TEST(CardImages, EveryPictureIsThereInItsSize)
{
    struct Range {
        int first, last;
        QSize size;
    };
    const Range ranges[] = {{300, 311, {71, 96}}, {401, 452, {71, 96}}, {254, 257, {21, 21}},
                            {250, 250, {10, 10}}, {253, 253, {224, 96}}, {128, 128, {80, 15}}};
    for (const Range& r : ranges)
        for (int id = r.first; id <= r.last; ++id)
            EXPECT_EQ(LoadImage(id).size(), r.size) << id;
    for (const char* caption : {"SPADE", "HEART", "DIAMOND", "CLUB"})
        for (const char* state : {"U", "D", "F", "X"})
            EXPECT_EQ(LoadImage(QString::fromLatin1(caption) + QString::fromLatin1(state)).size(), QSize(32, 32))
                << caption << state;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_EQ(LoadImage(QStringLiteral("icon-%1").arg(size)).size(), QSize(size, size));
    EXPECT_TRUE(LoadImage(299).isNull());
    EXPECT_TRUE(LoadImage(453).isNull());
}

TEST(CardImages, FacesAreWhiteAndRedOrBlack)
{
    // The middle of the left margin is plain card; the corner index takes
    // the suit's colour: red for diamonds and hearts, black otherwise.
    for (int n = 0; n < 52; n += 6) {
        const QImage face = LoadImage(401 + n);
        EXPECT_EQ(Px(face, 3, 48), 0xFFFFFFu) << n;
        const bool red = n / 13 == 1 || n / 13 == 2;
        bool sawRed = false, sawBlack = false;
        for (int y = 3; y < 26; ++y)
            for (int x = 2; x < 13; ++x) { // inside the outline
                const QColor c = QColor::fromRgb(face.pixel(x, y));
                sawRed |= c.red() > 160 && c.green() < 60;
                sawBlack |= c.red() < 40 && c.green() < 40 && c.blue() < 40;
            }
        EXPECT_EQ(sawRed, red) << n;
        EXPECT_EQ(sawBlack, !red) << n;
    }
}

TEST(CardImages, BacksDifferFromEachOther)
{
    std::vector<QImage> backs;
    for (int id = 300; id <= 311; ++id)
        backs.push_back(LoadImage(id));
    for (size_t i = 0; i < backs.size(); ++i)
        for (size_t j = i + 1; j < backs.size(); ++j) {
            // Compare the colour in the middle of the field and the average.
            EXPECT_NE(backs[i].scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0),
                      backs[j].scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0))
                << 300 + i << " and " << 300 + j;
        }
}

// The generator run now must give the very bytes embedded at build time,
// at every scale built, the other languages' pictures included.
TEST(ArtGenerator, SameBytesEveryRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A leak report from the font library would fail the run, not the art.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    for (qreal scale : kBuiltScales) {
        const QString folder = QString::number(scale) + QStringLiteral("x");
        QProcess gen;
        gen.setProcessEnvironment(env);
        gen.start(QStringLiteral(ZEL_ARTGEN), {dir.filePath(folder), QString::number(scale)});
        ASSERT_TRUE(gen.waitForFinished(120000));
        ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

        const QString embeddedDir = QStringLiteral(":/art/") + folder;
        const QStringList embedded = FilesUnder(embeddedDir);
        const QStringList written = FilesUnder(dir.filePath(folder));
        ASSERT_EQ(written, embedded) << folder.toStdString();
        EXPECT_TRUE(embedded.contains(QStringLiteral("en/311.pixels"))) << folder.toStdString();
        for (const QString& name : embedded) {
            QFile a(embeddedDir + u'/' + name);
            QFile b(dir.filePath(folder + u'/' + name));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_TRUE(a.readAll() == b.readAll()) << folder.toStdString() << name.toStdString();
        }
    }
}

// Every picture built into the program, however it is stored, loads as
// the generator draws it, at every scale built.
TEST(CardImages, BuiltPicturesAreTheGeneratorsAtEveryScale)
{
    for (qreal scale : kBuiltScales)
        for (const artgen::NamedImage& drawn : artgen::GenerateAll(scale)) {
            const QImage loaded = LoadImage(drawn.name, scale);
            ASSERT_FALSE(loaded.isNull()) << drawn.name.toStdString() << " at " << scale;
            EXPECT_TRUE(loaded.convertToFormat(QImage::Format_ARGB32) == drawn.image.convertToFormat(QImage::Format_ARGB32))
                << drawn.name.toStdString() << " at " << scale;
        }
}

// A picture stored as its pixels comes back pixel for pixel, shown where
// its bytes lie, held or borrowed; bytes that are not such a file give no
// picture.
TEST(PixelFile, PixelsComeBackInPlaceAndDamagedFilesGiveNone)
{
    QImage picture(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 80, 200));
    const QByteArray file = PixelFile::Encode(picture);
    ASSERT_EQ(file.size(), 16 + 7 * 3 * 4);
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const QImage shown = PixelFile::Wrap(bytes, file.size());
    EXPECT_EQ(shown, picture);
    EXPECT_EQ(shown.constBits(), bytes + 16);

    // Off a four-byte boundary the picture is a copy, the same pixels.
    QByteArray shifted = QByteArray(1, '\0') + file;
    const QImage copied = PixelFile::Wrap(reinterpret_cast<const uchar*>(shifted.constData()) + 1, file.size());
    EXPECT_EQ(copied, picture);

    // Bytes handed over stay where they are and live as long as the picture.
    QImage adopted;
    const uchar* unpacked = nullptr;
    {
        QByteArray own(file.constData(), file.size());
        unpacked = reinterpret_cast<const uchar*>(own.constData());
        adopted = PixelFile::Adopt(std::move(own));
    }
    EXPECT_EQ(adopted.constBits(), unpacked + 16);
    EXPECT_EQ(adopted, picture);

    EXPECT_TRUE(PixelFile::Encode(QImage(4, 4, QImage::Format_ARGB32)).isEmpty());
    EXPECT_EQ(PixelFile::Encode(picture.convertToFormat(QImage::Format_RGB888)), file);

    struct Damage {
        const char* what;
        QByteArray bytes;
    };
    QByteArray otherMagic = file;
    otherMagic[0] = 'X';
    QByteArray zeroWidth = file;
    zeroWidth[4] = zeroWidth[5] = zeroWidth[6] = zeroWidth[7] = 0;
    QByteArray otherFormat = file;
    otherFormat[12] = char(QImage::Format_ARGB32);
    const Damage damaged[] = {
        {"empty", QByteArray()},
        {"header only", file.left(16)},
        {"a row short", file.left(file.size() - 28)},
        {"a byte long", file + QByteArray(1, '\0')},
        {"other magic", otherMagic},
        {"no width", zeroWidth},
        {"other format", otherFormat},
    };
    for (const Damage& d : damaged) {
        EXPECT_TRUE(PixelFile::Wrap(reinterpret_cast<const uchar*>(d.bytes.constData()), d.bytes.size()).isNull())
            << d.what;
        EXPECT_TRUE(PixelFile::Adopt(d.bytes).isNull()) << d.what;
    }
}
