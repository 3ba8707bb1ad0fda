// How long the player waits for the table in the real window: a deal dealt
// card by card and one glide from the deck to a side seat's own pile, at
// animation speeds 1, 8 and 10, and how soon a click during the dealing
// ends it. Run on an X display (tools/bench/glide/glide-times.sh starts
// Xvfb and openbox); prints one line per figure, in milliseconds.
#include "app/MainFrame.h"
#include "app/ZelProgram.h"
#include "cards/Card.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "table/ZelView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

struct Program {
    std::unique_ptr<CZelProgram> program;
    explicit Program(int speed)
    {
        auto store = std::make_unique<CMemorySettings>();
        store->WriteInt("View", "AnimationSpeed", speed);
        store->WriteInt("View", "ThinkingTime", 1);
        program = std::make_unique<CZelProgram>(std::move(store), 7);
        if (!program->InitInstance() || !QTest::qWaitForWindowExposed(program->Frame()))
            std::fprintf(stderr, "the window did not show\n");
        QTest::qWait(200);
    }
    ~Program() { program->Frame()->close(); }
    CZelDoc& Doc() const { return *program->Doc(); }
    CZelView& View() const { return *program->View(); }
    // Deals deal 2, which is dealt card by card; act runs at its first glide.
    double Deal(const std::function<void()>& act = {})
    {
        program->State().DealNo = 2;
        QTimer probe;
        probe.setInterval(1);
        bool acted = false;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (act && !acted && View().Gliding()) {
                acted = true;
                act();
            }
        });
        probe.start();
        QElapsedTimer timer;
        timer.start();
        Doc().NewGame();
        return Ms(timer);
    }
    double Glide()
    {
        CCard glider(0, kFirstFaceId);
        glider.Pos = Doc().Deck.NextCardPos();
        QElapsedTimer timer;
        timer.start();
        View().AnimateTo(glider, Doc().Seat(2).OwnPile.NextCardPos(), View().GlideFrames());
        return Ms(timer);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (int speed : {1, 8, 10}) {
        Program p(speed);
        const double deal = p.Deal();
        double glide = 0;
        for (int i = 0; i < 5; ++i)
            glide += p.Glide() / 5;
        std::printf("speed %2d: dealing %7.1f ms, one glide %6.1f ms (%d pictures)\n", speed, deal, glide,
                    p.View().GlideFrames());
    }
    Program p(8);
    QElapsedTimer sinceClick;
    const double deal = p.Deal([&] {
        QTest::mouseClick(p.program->Frame()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 80));
        sinceClick.start();
    });
    std::printf("speed  8: dealing with a click at its first glide %.1f ms, ended %.1f ms after the click\n", deal,
                Ms(sinceClick));
    return 0;
}
