// The cost of a full table paint at the default window size and of one
// glide picture, at screen scale 1 and 2 (the benchmark's argument, in
// hundredths), and of reading the pictures a first table needs against
// drawing them. The same on a full 3840 x 2160 screen, where the table is
// shown at its table scale.
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "resources/art/ArtGenerator.h"
#include "resources/art/CardImages.h"
#include "resources/art/PictureIds.h"
#include "table/Animation.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableLayout.h"
#include "tests/support/DealtTable.h"
#include "tests/support/FakeGame.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = Option::WndWidth.Default;
constexpr int kHeight = Option::WndHeight.Default;

// Four seats of five cards with a few face down each, a centre pile, and
// the rest of the pack in the deck.
struct BusyTable {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 99};

    explicit BusyTable(CSize client = {kWidth, kHeight})
    {
        doc.LayoutTable(client.cx, client.cy);
        DealHandsAndOwnPiles(doc, 5, 3);
        for (int i = 0; i < 8; ++i) {
            auto card = doc.Deck.TakeTop();
            card->bFaceUp = 1;
            doc.Centre.AddCard(std::move(card));
        }
        doc.CurSuit = SUIT_HEARTS;
        doc.Human().Hand.At(2)->Hint = HINT_PLAY;
    }
};

qreal Scale(const benchmark::State& state) { return static_cast<qreal>(state.range(0)) / 100; }

QImage Surface(qreal scale)
{
    QImage surface(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_RGB32);
    surface.setDevicePixelRatio(scale);
    return surface;
}

void BM_FullTablePaint(benchmark::State& state)
{
    BusyTable table;
    const CPaintResources res(0, 0x00206000, Scale(state));
    QImage surface = Surface(Scale(state));
    for (auto _ : state) {
        QPainter p(&surface);
        p.fillRect(QRect(0, 0, kWidth, kHeight), res.TableColor());
        PaintTable(p, table.doc, res);
    }
    state.counters["deck"] = table.doc.Deck.GetCount();
}
BENCHMARK(BM_FullTablePaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The parts of a table paint, to see where the time goes.
void BM_OneCard(benchmark::State& state)
{
    const CPaintResources res(0, 0x00206000);
    QImage surface(200, 200, QImage::Format_RGB32);
    CCard card(5, kFirstFaceId + 5);
    card.bFaceUp = 1;
    card.Pos = {10, 10};
    QPainter p(&surface);
    for (auto _ : state)
        DrawCard(p, card, res);
}
BENCHMARK(BM_OneCard)->Unit(benchmark::kMicrosecond);

void BM_OneName(benchmark::State& state)
{
    BusyTable table;
    QImage surface(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&surface);
    for (auto _ : state)
        DrawName(p, table.doc.Human(), QColor(0, 96, 32));
}
BENCHMARK(BM_OneName)->Unit(benchmark::kMicrosecond);

// A surface that never waits, so only our own work is timed.
struct Offscreen : CImageSurface {
    explicit Offscreen(qreal scale) : CImageSurface(Surface(scale)) {}
};

// The longest usual glide: from the deck to the far corner of a side seat's
// own pile. The time of one glide is divided by its pictures.
void BM_GlidePicture(benchmark::State& state)
{
    BusyTable table;
    const CPaintResources res(0, 0x00206000, Scale(state));
    Offscreen screen(Scale(state));
    const int frames = 80;
    CCard& card = *table.doc.Deck.TopCard();
    const CPoint from = card.Pos;
    const CPoint to = table.doc.Seat(2).OwnPile.NextCardPos();
    for (auto _ : state) {
        card.Pos = from;
        AnimateTo(screen, card, to, frames, res);
    }
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_GlidePicture)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// What a first table costs in pictures: masks, one back, five faces.
const int kFirstTablePictures[] = {IDB_HOLE_MASK,     IDB_SHAPE_MASK,    IDB_FIRST_BACK,    kFirstFaceId,
                                   kFirstFaceId + 14, kFirstFaceId + 28, kFirstFaceId + 42, kFirstFaceId + 51};

// Read from the pictures drawn at build time.
void BM_ReadFirstTablePictures(benchmark::State& state)
{
    for (auto _ : state)
        for (int id : kFirstTablePictures)
            benchmark::DoNotOptimize(LoadImage(QString::number(id), Scale(state)));
}
BENCHMARK(BM_ReadFirstTablePictures)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Drawn by the generator at start instead.
void BM_DrawFirstTablePictures(benchmark::State& state)
{
    for (auto _ : state)
        for (int id : kFirstTablePictures)
            benchmark::DoNotOptimize(artgen::Generate(QString::number(id), Scale(state)));
}
BENCHMARK(BM_DrawFirstTablePictures)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Every picture of a scale, as a start that drew them all would.
void BM_DrawAllPictures(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(artgen::GenerateAll(Scale(state)));
}
BENCHMARK(BM_DrawAllPictures)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 3840 x 2160 screen filled by the table, at screen scale 1 and 2: the
// table scale is the largest that leaves the layout its room, and the
// pictures have that times the screen's scale.
struct FullScreen4K {
    static constexpr QSize kPixels{3840, 2160};
    qreal screen;
    QSize client;
    qreal tableScale;
    QSize table;
    explicit FullScreen4K(const benchmark::State& state)
        : screen(Scale(state)), client((QSizeF(kPixels) / screen).toSize()),
          tableScale(TableLayout::TableScale({client.width(), client.height()})),
          table((QSizeF(client) / tableScale).toSize())
    {
    }
    qreal PictureScale() const { return tableScale * screen; }
    QImage Surface() const
    {
        QImage surface(kPixels, QImage::Format_RGB32);
        surface.setDevicePixelRatio(PictureScale());
        return surface;
    }
    void Count(benchmark::State& state) const
    {
        state.counters["table scale"] = tableScale;
        state.counters["picture scale"] = PictureScale();
    }
};

void BM_FullTablePaint4K(benchmark::State& state)
{
    const FullScreen4K screen(state);
    BusyTable table({screen.table.width(), screen.table.height()});
    const CPaintResources res(0, 0x00206000, screen.PictureScale());
    QImage surface = screen.Surface();
    const auto paint = [&] {
        QPainter p(&surface);
        p.fillRect(QRect(QPoint(0, 0), screen.table), res.TableColor());
        PaintTable(p, table.doc, res);
    };
    paint(); // the pictures drawn, as a new scale's first paint does
    for (auto _ : state)
        paint();
    screen.Count(state);
}
BENCHMARK(BM_FullTablePaint4K)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_GlidePicture4K(benchmark::State& state)
{
    const FullScreen4K screen(state);
    BusyTable table({screen.table.width(), screen.table.height()});
    const CPaintResources res(0, 0x00206000, screen.PictureScale());
    CImageSurface shown(screen.Surface());
    const int frames = 80;
    CCard& card = *table.doc.Deck.TopCard();
    const CPoint from = card.Pos;
    const CPoint to = table.doc.Seat(2).OwnPile.NextCardPos();
    res.Face(card.FaceID);
    for (auto _ : state) {
        card.Pos = from;
        AnimateTo(shown, card, to, frames, res);
    }
    state.SetItemsProcessed(state.iterations() * frames);
    screen.Count(state);
}
BENCHMARK(BM_GlidePicture4K)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The first paint at a scale not built in: every picture the table shows
// is drawn by the generator first.
void BM_FirstTablePaintAtNewScale(benchmark::State& state)
{
    const FullScreen4K screen(state);
    BusyTable table({screen.table.width(), screen.table.height()});
    QImage surface = screen.Surface();
    for (auto _ : state) {
        const CPaintResources res(0, 0x00206000, screen.PictureScale());
        QPainter p(&surface);
        p.fillRect(QRect(QPoint(0, 0), screen.table), res.TableColor());
        PaintTable(p, table.doc, res);
    }
    state.counters["built"] = IsBuiltScale(screen.PictureScale());
    screen.Count(state);
}
BENCHMARK(BM_FirstTablePaintAtNewScale)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
