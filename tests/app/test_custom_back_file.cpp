// The pasted backs kept in the data folder: the next start shows, at every
// scale, exactly the back shown before; a file that cannot be ours gives
// the placeholder, is set aside, and the next paste is kept again.
#include "app/CustomBackFile.h"
#include "tests/support/FileFaults.h"

#include "resources/ResourceIds.h"
#include "table/PaintResources.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

QImage Noise(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
    return bytes;
}

// The placeholder with nothing pasted, at that scale.
QImage Placeholder(qreal ratio) { return CPaintResources(kCustomBackId, 0, ratio).CustomBack(); }

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The same PNG claiming another size in its header, with a header that
// checks out.
QByteArray Resized(QByteArray png, uint32_t width, uint32_t height)
{
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
    return png;
}

// A picture of ours in all but what is asked: its size and its text.
QByteArray Png(QSize size, const QString& sizes, const char* format = "png")
{
    QImage sheet = Noise(size, 9);
    sheet.setText(QStringLiteral("Pastes"), sizes);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(sheet.save(&buffer, format));
    return bytes;
}

struct CustomBackFile : ::testing::Test {
    QTemporaryDir dir;
    const QString path = CCustomBackFile(dir.path()).Path();

    // The painting resources of one start, with their pastes kept in dir.
    std::unique_ptr<CPaintResources> Start(qreal ratio) const
    {
        auto res = std::make_unique<CPaintResources>(kCustomBackId, 0, ratio);
        res->KeepPastesIn(std::make_unique<CCustomBackFile>(dir.path()));
        return res;
    }
    QStringList Aside() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*.bad-*")}, QDir::AllEntries | QDir::System);
    }
    bool PathFree() const { return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink(); }
};

} // namespace

// Small pastes leave the placeholder showing, drawn for the screen, and
// each paste is scaled on its own: the stack is what comes back.
TEST_F(CustomBackFile, TheNextStartShowsTheStackedPastesAsShownAtEveryScale)
{
    const auto first = Start(1);
    first->PasteCustomBack(Noise({30, 70}, 1));
    first->PasteCustomBack(Noise({200, 20}, 2)); // its corner, a card wide
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        first->SetDevicePixelRatio(ratio);
        ASSERT_NE(first->CustomBack(), Placeholder(ratio));
        const auto next = Start(ratio);
        EXPECT_EQ(next->CustomBack(), first->CustomBack());
        EXPECT_EQ(next->BackInUse(), first->BackInUse());
    }

    // A paste after a start stacks over the kept ones, and all are kept.
    const auto second = Start(2);
    second->PasteCustomBack(Noise({5, 5}, 3));
    EXPECT_EQ(second->CustomBack().copy(20, 20, 40, 100), first->CustomBack().copy(20, 20, 40, 100));
    EXPECT_EQ(Start(2)->CustomBack(), second->CustomBack());
    EXPECT_TRUE(Aside().isEmpty());
}

// However often the player pastes, what the next start reads is what was
// shown: pastes that a later one covers are dropped, and beyond the most a
// file keeps the stack becomes the one back it shows.
TEST_F(CustomBackFile, ManyPastesComeBackAsShown)
{
    const auto same = Start(2);
    for (quint32 i = 0; i <= CPasteStore::kMaxPastes; ++i)
        same->PasteCustomBack(Noise({30, 30}, i));
    CPaintResources last(kCustomBackId, 0, 2);
    last.PasteCustomBack(Noise({30, 30}, CPasteStore::kMaxPastes));
    EXPECT_EQ(same->CustomBack(), last.CustomBack()) << "the placeholder was flattened with covered pastes";
    EXPECT_EQ(Start(2)->CustomBack(), last.CustomBack());

    // None of these lies inside a later one.
    const auto stacked = Start(1);
    for (int i = 0; i <= static_cast<int>(CPasteStore::kMaxPastes); ++i) {
        stacked->PasteCustomBack(Noise({71, 96 - i}, static_cast<quint32>(i)));
        if (i + 1 >= static_cast<int>(CPasteStore::kMaxPastes)) {
            EXPECT_EQ(Start(1)->CustomBack(), stacked->CustomBack()) << i + 1 << " pastes";
        }
    }
    EXPECT_TRUE(Aside().isEmpty());
}

// Each case puts something at the file's place: the next start shows the
// placeholder, whatever was there lies aside unchanged, and the next paste
// is kept again.
TEST_F(CustomBackFile, AFileThatCannotBeOursGivesThePlaceholderAndIsSetAside)
{
    QByteArray good;
    {
        const QTemporaryDir other;
        auto res = std::make_unique<CPaintResources>(kCustomBackId, 0, 1);
        res->KeepPastesIn(std::make_unique<CCustomBackFile>(other.path()));
        res->PasteCustomBack(Noise({71, 96}, 5));
        good = FileContents(CCustomBackFile(other.path()).Path());
    }
    ASSERT_TRUE(good.startsWith("\x89PNG"));
    const QString elsewhere = dir.filePath("elsewhere.png");
    const struct {
        const char* what;
        std::function<void(const QString&)> put;
    } cases[] = {
        {"truncated", [&](const QString& p) { PutFile(p, good.left(good.size() / 2)); }},
        {"garbage", [&](const QString& p) { PutFile(p, RandomBytes(5000)); }},
        {"not a PNG", [&](const QString& p) { PutFile(p, Png({71, 96}, "71x96", "bmp")); }},
        {"huge dimensions", [&](const QString& p) { PutFile(p, Resized(Png({71, 96}, "71x96"), 100000, 100000)); }},
        {"a card too wide", [&](const QString& p) { PutFile(p, Png({72, 96}, "72x96")); }},
        {"sizes that do not fill it", [&](const QString& p) { PutFile(p, Png({71, 96}, "71x95")); }},
        {"no sizes", [&](const QString& p) { PutFile(p, Png({71, 96}, "")); }},
        {"too many pastes", [&](const QString& p) {
             PutFile(p, Png({1, static_cast<int>(CPasteStore::kMaxPastes) + 1},
                            QStringList(static_cast<qsizetype>(CPasteStore::kMaxPastes) + 1, "1x1").join(' ')));
         }},
        {"too many bytes", [&](const QString& p) { PutFile(p, good + QByteArray(CCustomBackFile::kMaxBytes, '\0')); }},
        {"a folder", [&](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + "/inside")); }},
        {"a pipe", [&](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"a dangling link", [&](const QString& p) { ASSERT_TRUE(QFile::link(dir.filePath("gone"), p)); }},
        {"a link to a good file", [&](const QString& p) {
             PutFile(elsewhere, good);
             ASSERT_TRUE(QFile::link(elsewhere, p));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.put(path));
        const QFileInfo before(path);
        const QByteArray bytes = before.isFile() && !before.isSymLink() ? FileContents(path) : QByteArray();
        const auto res = Start(1);
        // A pipe that were opened would wait here for ever.
        alarm(20);
        EXPECT_EQ(res->CustomBack(), Placeholder(1));
        alarm(0);
        EXPECT_TRUE(PathFree()) << "still in the way";
        const QStringList aside = Aside();
        ASSERT_EQ(aside.size(), 1);
        const QString kept = dir.filePath(aside.front());
        if (!bytes.isEmpty()) {
            EXPECT_EQ(FileContents(kept), bytes);
        }

        res->PasteCustomBack(Noise({71, 96}, 7));
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        EXPECT_EQ(Start(1)->CustomBack(), res->CustomBack());
        if (QFileInfo::exists(elsewhere)) {
            EXPECT_EQ(FileContents(elsewhere), good) << "written through the link";
        }
        QFile::remove(path);
        QFile::remove(elsewhere);
        QDir(kept).removeRecursively();
        QFile::remove(kept);
    }
}

// A link that comes to the file's place after the kept back was read is
// not written through either.
TEST_F(CustomBackFile, APasteDoesNotWriteThroughALink)
{
    const auto res = Start(1);
    EXPECT_EQ(res->CustomBack(), Placeholder(1));
    const QString elsewhere = dir.filePath("elsewhere.png");
    ASSERT_NO_FATAL_FAILURE(PutFile(elsewhere, "mine"));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    res->PasteCustomBack(Noise({71, 96}, 8));
    EXPECT_EQ(FileContents(elsewhere), "mine");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_NE(res->CustomBack(), Placeholder(1)) << "the paste is shown all the same";
}

TEST_F(CustomBackFile, NoFolderKeepsNothing)
{
    CPaintResources res(kCustomBackId, 0, 1);
    res.KeepPastesIn(std::make_unique<CCustomBackFile>(QString()));
    res.PasteCustomBack(Noise({71, 96}, 1));
    EXPECT_NE(res.CustomBack(), Placeholder(1));
    CCustomBackFile none{QString()};
    EXPECT_TRUE(none.Load().empty());
    EXPECT_FALSE(none.Save({Noise({71, 96}, 1)}));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
