// Plays the opening moves of a match with gliding cards through the whole
// program and prints a checksum of the table as the window shows it (the
// keyboard's marks included) at every paint, each new picture once: two
// builds that print the same film show the same pictures in the same order.
// Usage: zelvine-glide-film [--keys] <seed> <moves> [speed [folder]]
// With --keys the human's moves are made with the keyboard: the selection
// frame is walked to the card and the card played from under it.
// With a folder, each picture is also written there as a numbered PNG.
// The glides' clock moves on one picture at each display frame, so every
// picture of a glide is shown, whatever the machine's speed.
#include "app/ZelProgram.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/Painter.h"
#include "table/ZelView.h"
#include "tests/support/AnswerModal.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QTimer>
#include <QTransform>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The view's part of the picture Qt keeps of the window, which is what the
// screen shows; null while the window has none.
QImage Shown(const QWidget& view)
{
    const QWidget* frame = view.window();
    QPaintDevice* device = frame->backingStore() ? frame->backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* window = static_cast<const QImage*>(device);
    const qreal ratio = window->devicePixelRatio();
    const QRect area(view.mapTo(frame, QPoint(0, 0)), view.size());
    return window->copy(DeviceRect(QTransform::fromScale(ratio, ratio), area)).convertToFormat(QImage::Format_RGB32);
}

// Prints the view's picture each time it is painted, when it differs from the last one printed.
class CFilm : public QObject {
public:
    CFilm(const CZelView& view, QString folder) : m_view(view), m_folder(std::move(folder)) {}
    // The picture as the paint leaves it on the screen: the view paints
    // first, then the film takes it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inPaint)
            return false;
        m_inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        m_inPaint = false;
        Take();
        return true;
    }
    void Take()
    {
        const QImage s = Shown(m_view);
        const quint16 sum = qChecksum(QByteArrayView(reinterpret_cast<const char*>(s.constBits()), s.sizeInBytes()));
        const QString shot = QStringLiteral("%1x%2 %3").arg(s.width()).arg(s.height()).arg(sum);
        if (shot == m_last)
            return;
        m_last = shot;
        std::printf("%s\n", qPrintable(shot));
        if (!m_folder.isEmpty())
            s.save(QStringLiteral("%1/%2.png").arg(m_folder).arg(m_count, 5, 10, QLatin1Char('0')));
        ++m_count;
    }

private:
    const CZelView& m_view;
    QString m_folder;
    QString m_last;
    bool m_inPaint = false;
    int m_count = 0;
};

// A clock that has moved on by one glide picture each time it is read: the
// glide reads it as it starts and at each display frame.
class CPictureClock : public CClock {
public:
    uint32_t TickCount() override { return m_now += CZelView::kMsPerPicture; }

private:
    uint32_t m_now = 0;
};

// Presses a key on the view as the human would, and lets it repaint.
void Press(CZelView& view, int key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    QCoreApplication::processEvents();
}

// The card played through the keys: Home, then right up to the card, then
// Up to play it face up or Down face down.
void PlayByKeys(CZelView& view, const CCardPile& hand, const CCard& card, int toCentre)
{
    Press(view, Qt::Key_Home);
    for (int i = 0; i < hand.GetCount() && hand.At(i) != &card; ++i)
        Press(view, Qt::Key_Right);
    Press(view, toCentre ? Qt::Key_Up : Qt::Key_Down);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool keys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    if (keys) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelvine-glide-film [--keys] <seed> <moves> [speed [folder]]\n");
        return 2;
    }
    const auto seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const unsigned moves = static_cast<unsigned>(std::atoi(argv[2]));
    const int speed = argc > 3 ? std::atoi(argv[3]) : 1;
    auto store = std::make_unique<CMemorySettings>();
    // No hints: when one shows would depend on the machine's speed.
    const std::string& view = LoadString(IDS_SEC_VIEW);
    store->WriteInt(view, LoadString(IDS_VAL_THINKINGTIME), 1);
    store->WriteInt(view, LoadString(IDS_VAL_ANIMATIONSPEED), speed);
    store->WriteInt(view, LoadString(IDS_VAL_ADVISE), 0);
    CZelProgram program(std::move(store), seed);
    if (!program.InitInstance())
        return 1;
    CPictureClock clock;
    program.View()->SetClock(clock);
    CFilm film(*program.View(), argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    program.View()->installEventFilter(&film);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] { AnswerAnyModal(); });
    answer.start();

    // The first deal is laid out at once; the second is dealt card by card.
    CZelDoc& doc = *program.Doc();
    unsigned played = 0;
    while (played < moves && !program.Ended()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (doc.InStep() || QApplication::activeModalWidget())
            continue;
        if (!program.State().bPlaying) {
            program.OnCommand(ID_GAME_START);
            continue;
        }
        if (doc.Seat(doc.CurSeat).bComputer)
            continue;
        const CMove move = doc.ChooseMove();
        CCard* card = doc.MoverCard(move);
        const unsigned before = doc.MoveNo;
        if (keys && card) {
            PlayByKeys(*program.View(), doc.Seat(doc.CurSeat).Hand, *card, move.ToCentre);
        } else {
            doc.PlayCard(card, move.ToCentre);
            program.AfterEvent();
        }
        if (doc.MoveNo != before)
            played += 1;
        film.Take();
    }
    film.Take();
    return 0;
}
