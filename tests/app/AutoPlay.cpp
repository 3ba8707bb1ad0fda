// The whole program playing by itself until it is killed: the advisor's
// move on the human's turn, every question answered, every deal started.
// After each step it prints the match's progress, "progress <match id>
// <deal> <move>", so that whoever kills it knows how far play had come.
// Usage: zelvine-autoplay <data folder> <seed>
#include "app/ZelProgram.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "tests/support/AnswerModal.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <tuple>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto store = std::make_unique<CMemorySettings>();
    store->WriteInt("View", "ThinkingTime", 1);
    store->WriteInt("View", "AnimationSpeed", 0);
    CZelProgram program(std::move(store), static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                        QString::fromLocal8Bit(argv[1]));
    if (!program.InitInstance())
        return 1;
    // A question opens inside the step that asks it, and so inside the
    // player's own timer, which does not fire again until the step is done:
    // another timer answers it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] { AnswerAnyModal(); });
    answer.start(1);
    std::tuple<uint64_t, unsigned, unsigned> shown{0, 0, 0};
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, [&] {
        CZelDoc& doc = *program.Doc();
        if (doc.InStep() || QApplication::activeModalWidget())
            return;
        const std::tuple<uint64_t, unsigned, unsigned> now{program.MatchId(), program.State().DealNo, doc.MoveNo};
        if (now != shown) {
            shown = now;
            std::printf("progress %llu %u %u\n", static_cast<unsigned long long>(std::get<0>(now)), std::get<1>(now),
                        std::get<2>(now));
            std::fflush(stdout);
        }
        if (!program.State().bPlaying) {
            program.OnCommand(ID_GAME_START);
        } else if (doc.CurSeat == kHumanSeat) {
            const CMove move = doc.ChooseMove();
            if (CCard* card = doc.MoverCard(move))
                doc.PlayCard(card, move.ToCentre);
        }
    });
    play.start(1);
    return app.exec();
}
