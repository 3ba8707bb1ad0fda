#include "Simulator.h"

#include "engine/ZelDoc.h"
#include "players/master/MasterLevel.h"
#include "players/master/Review.h"
#include "players/master/WorkerPool.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace {

constexpr unsigned kMovesPerDeal = 52;
// Nothing records the simulator's matches, but a snapshot that is read
// back needs an id, and 0 stands for no match.
constexpr uint64_t kMatchId = 1;

constexpr double kZ95 = 1.959964; // two-sided 95% of the normal distribution

// Wilson's interval for a share of won matches, in percent.
std::pair<double, double> ShareInterval(unsigned won, unsigned matches)
{
    if (matches == 0)
        return {0, 0};
    const double n = matches;
    const double p = won / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {100 * (centre - half), 100 * (centre + half)};
}

std::string SeatValue(const CPlayer& seat, unsigned value)
{
    return seat.bActive ? std::to_string(value) : "-";
}

// Refills out in place, so that its storage is reused move after move.
void CopyNumbers(const CCardPile& pile, std::vector<int>& out)
{
    out.clear();
    for (const auto& c : pile)
        out.push_back(c->Number);
}

} // namespace

CSimulator::CSimulator(const SimOptions& options, std::ostream& log, const CSearchLevel* searchLevel)
    : m_options(options), m_log(log), m_searchLevel(searchLevel)
{
    const std::string& section = StringTable::Name(IDS_SEC_PLAYERS);
    for (int i = 0; i < kSeatCount; ++i) {
        const std::string n = std::to_string(i + 1);
        m_store.WriteInt(section, StringTable::Name(IDS_VAL_SKILL) + n, options.skills[static_cast<size_t>(i)]);
        m_store.WriteInt(section, StringTable::Name(IDS_VAL_ACTIVE) + n, options.active[static_cast<size_t>(i)]);
    }
    CSettingsRecord& opt = m_app.Opt;
    opt.AnimationSpeed = 0;
    opt.bAutoStart = 1;
    opt.Advise = 0;
    opt.bSort = options.sort;
    opt.Lead = options.lead;
    opt.TrumpJ = options.trumpJ;
    const uint32_t seed = options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
    CGameEvents& events = *this;
    CGameQuestions& questions = *this;
    CClock& clock = *this;
    m_doc = std::make_unique<CZelDoc>(m_app, m_store, events, questions, clock, seed);
    m_doc->SetStepWatcher(this);
    m_doc->SetSearchLevel(m_searchLevel);
    m_doc->LayoutTable(kTableSize.cx, kTableSize.cy);
    if (options.review && options.jobs > 1)
        m_reviewPool = std::make_unique<CWorkerPool>(options.jobs);
    // As at start-up: the first deal is prepared and waits for Start.
    m_app.DealNo = 1;
    m_doc->NewGame();
}

CSimulator::~CSimulator() = default;

bool CSimulator::Run()
{
    while (PlayDeal()) {
    }
    FlushLog();
    return !m_failed;
}

// A step's lines are held back until it has ended: a step that the break
// cuts short is made again and logged then.
void CSimulator::FlushLog()
{
    if (m_pending.tellp() <= 0)
        return;
    m_log << m_pending.str();
    m_pending.str("");
}

bool CSimulator::PlayDeal()
{
    const uint64_t ended = m_dealsEnded;
    while (!Finished() && m_dealsEnded == ended)
        Step();
    return !Finished();
}

// One Start command or one move. Deal 1 of a match is started as the
// Start command starts it; later deals start by themselves.
void CSimulator::Step()
{
    FlushLog();
    if (AtBreakPoint(!m_app.bPlaying ? "start" : "move"))
        TakeUp(TakeSnapshot(*m_doc, kMatchId));
    if (Finished())
        return;
    CZelDoc& doc = *m_doc;
    if (!m_app.bPlaying) {
        doc.StartDeal();
        return;
    }
    m_before.seat = doc.CurSeat;
    m_before.moveNo = doc.MoveNo;
    m_before.suit = doc.CurSuit;
    m_before.topCard = doc.Centre.IsEmpty() ? -1 : doc.Centre.TopCard()->Number;
    m_before.hand.clear();
    if (m_options.check)
        CopyNumbers(doc.Seat(doc.CurSeat).Hand, m_before.hand);
    m_moveSeen = false;
    m_dealEndedInStep = false;
    const int movesBefore = m_movesThisDeal;
    if (doc.Seat(doc.CurSeat).bComputer) {
        doc.PlayComputerMove();
    } else {
        // The human's seat is the advisor's: its card, clicked with the left
        // button to play it or the right one to put it down.
        const CMove move = doc.ChooseMove();
        m_advisedSuit = move.NamedSuit;
        doc.PlayCard(doc.MoverCard(move), move.ToCentre);
    }
    // The program ended while a question was open: the move is made again
    // from the state before it, in the match taken up.
    if (m_abandoning) {
        m_pending.str("");
        m_movesThisDeal = movesBefore;
        TakeUp(m_beforeStep);
        return;
    }
    if (Finished())
        return;
    if (!m_moveSeen) {
        Fail("seat " + std::to_string(m_before.seat) + " made no move");
        return;
    }
    if (m_options.check && !m_dealEndedInStep)
        CheckAfterMove();
}

// A move is a card from the mover's hand to the centre or to its own pile;
// the deal's cards and the drawn ones come from the deck.
void CSimulator::CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    if (m_failed || m_abandoning || !m_app.bPlaying)
        return;
    const CPlayer& mover = m_doc->Seat(m_doc->CurSeat);
    if (&from == &mover.Hand && (&to == &m_doc->Centre || &to == &mover.OwnPile))
        MoveMade(card, to);
    if (m_options.review)
        m_seen = SeeGame(*m_doc, kHumanSeat);
}

void CSimulator::MoveMade(const CCard& card, const CCardPile& dest)
{
    const CZelDoc& doc = *m_doc;
    const bool faceUp = &dest == &doc.Centre;
    m_moveSeen = true;
    ++m_movesThisDeal;
    if (m_options.check)
        CheckMove(card, faceUp);
    if (m_options.log && !m_failed)
        m_pending << "move " << m_app.DealNo << ' ' << doc.MoveNo << ' ' << doc.CurSeat << ' ' << card.Number << ' '
                  << (faceUp ? "up" : "down") << ' ' << doc.CurSuit << '\n';
}

void CSimulator::DealDealt()
{
    if (m_failed || m_abandoning)
        return;
    const CZelDoc& doc = *m_doc;
    m_movesThisDeal = 0;
    m_seen.reset();
    if (m_options.check) {
        CheckPiles();
        CheckSeatsThatSitOut();
        const int dealt = kHandSize * doc.ActiveCount();
        if (doc.Deck.GetCount() != kCardCount - dealt)
            Fail("the deck holds " + std::to_string(doc.Deck.GetCount()) + " cards after dealing");
        for (const CPlayer& seat : doc.Seats)
            if (seat.bActive && seat.Hand.GetCount() != kHandSize)
                Fail("seat " + std::to_string(seat.SeatNo - 1) + " was dealt " + std::to_string(seat.Hand.GetCount()));
        if (!doc.Seat(doc.CurSeat).bActive)
            Fail("the leader sits out");
        if (doc.CurSuit != SUIT_NONE || !doc.Centre.IsEmpty())
            Fail("a suit in play before the first move");
    }
    if (!m_options.log || m_failed)
        return;
    m_pending << "deal " << m_match << ' ' << m_app.DealNo << " leader " << doc.CurSeat << '\n';
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& seat = doc.Seat(i);
        if (!seat.bActive)
            continue;
        m_pending << "hand " << i;
        for (const auto& c : seat.Hand)
            m_pending << ' ' << c->Number;
        m_pending << '\n';
    }
}

// Penalties recorded, the next leader chosen, the penalty cards turned up
// in the hands.
void CSimulator::DealEnded(unsigned deal)
{
    const CZelDoc& doc = *m_doc;
    m_dealEndedInStep = true;
    ++m_dealsEnded;
    if (m_options.check)
        CheckDealEnd();
    if (m_failed)
        return;
    if (m_options.log) {
        m_pending << "end " << deal;
        for (const CPlayer& seat : doc.Seats)
            m_pending << ' ' << SeatValue(seat, seat.DealScore[deal - 1]);
        m_pending << " next " << doc.CurSeat << '\n';
    }
    if (m_options.review && !m_abandoning)
        WriteReview(deal);
}

// "review D M played CARD up|down best CARD up|down cost X", a line a move.
void CSimulator::WriteReview(unsigned deal)
{
    if (!m_seen)
        return;
    const std::atomic<bool> go{false};
    const auto review = ReviewDeal(*m_seen, go, {}, m_reviewPool.get());
    if (!review)
        return Fail("seat 3's moves could not be reviewed");
    const auto move = [](const CMove& m) { return std::to_string(m.Card) + (m.ToCentre ? " up" : " down"); };
    for (const CMoveReview& m : review->Moves) {
        // Rounded first, so that a cost a hair below zero reads 0.0.
        const double cost = std::round(m.Cost * 10) / 10 + 0.0;
        m_pending << "review " << deal << ' ' << m.MoveNo << " played " << move(m.Played) << " best " << move(m.Best)
                  << " cost " << std::fixed << std::setprecision(1) << cost << std::defaultfloat << '\n';
    }
}

int CSimulator::ChooseSuit(int)
{
    if (!m_abandoning && AtBreakPoint("suit"))
        m_abandoning = true;
    return m_advisedSuit;
}

void CSimulator::ShowScores()
{
    if (!m_abandoning && AtBreakPoint("scores"))
        m_abandoning = true;
}

// The match counts once the question is answered: a step the break cuts
// short while it is open is made again, and the match ends again then.
bool CSimulator::AskPlayAgain(int winner)
{
    if (!m_abandoning && AtBreakPoint("again"))
        m_abandoning = true;
    // Whatever the cut-short step does next is thrown away.
    if (m_abandoning)
        return true;
    if (m_failed)
        return false;
    CountMatch(winner);
    if (m_match >= m_options.matches)
        return false;
    ++m_match;
    return true;
}

void CSimulator::MatchEnded(int winner)
{
    if (m_failed || m_abandoning || !m_options.log)
        return;
    std::array<unsigned, 4> totals{};
    m_doc->MatchTotals(totals);
    m_pending << "match " << m_match << " winner " << winner;
    for (int i = 0; i < kSeatCount; ++i)
        m_pending << ' ' << SeatValue(m_doc->Seat(i), totals[static_cast<size_t>(i)]);
    m_pending << '\n';
}

void CSimulator::CountMatch(int winner)
{
    std::array<unsigned, 4> totals{};
    m_doc->MatchTotals(totals);
    ++m_wins[static_cast<size_t>(winner)];
    for (int i = 0; i < kSeatCount; ++i)
        if (m_doc->Seat(i).bActive)
            m_totals[static_cast<size_t>(i)].push_back(totals[static_cast<size_t>(i)]);
}

bool CSimulator::AtBreakPoint(const char* kind)
{
    if (!m_options.breakAt || m_broken || m_failed)
        return false;
    if (!m_options.breakOn.empty() && m_options.breakOn != kind)
        return false;
    if (++m_points < *m_options.breakAt)
        return false;
    m_breakKind = kind;
    return true;
}

// As the program keeps the last whole state, whatever the step then does.
void CSimulator::StepStarting()
{
    if (m_options.breakAt && !m_broken)
        m_beforeStep = TakeSnapshot(*m_doc, kMatchId);
}

// The snapshot goes through its text into a document built afresh, with a
// seed of its own that the snapshot's generator state then replaces. The
// table it lays out is not a deal dealt: the events it tells are not heard.
void CSimulator::TakeUp(const CMatchSnapshot& snapshot)
{
    m_broken = true;
    m_abandoning = true;
    std::string error;
    const auto read = ParseSnapshot(SnapshotText(snapshot), error);
    CGameEvents& events = *this;
    CGameQuestions& questions = *this;
    CClock& clock = *this;
    auto doc = std::make_unique<CZelDoc>(m_app, m_store, events, questions, clock, snapshot.randomState ^ 0x5bd1e995u);
    doc->SetStepWatcher(this);
    doc->SetSearchLevel(m_searchLevel);
    doc->LayoutTable(kTableSize.cx, kTableSize.cy);
    const bool restored = read && doc->RestoreMatch(*read);
    m_doc = std::move(doc);
    m_abandoning = false;
    if (!read)
        return Fail("the match text does not read back: " + error);
    if (!restored || TakeSnapshot(*m_doc, kMatchId) != snapshot)
        return Fail("the match was not taken up as it stood");
    if (m_options.log)
        m_pending << "resume " << m_breakKind << '\n';
}

void CSimulator::Fail(const std::string& what)
{
    if (m_failed)
        return;
    m_failed = true;
    std::ostringstream msg;
    msg << "match " << m_match << ", deal " << m_app.DealNo << ", move " << m_before.moveNo << ": " << what;
    m_error = msg.str();
}

// Every card in exactly one of the ten piles.
void CSimulator::CheckPiles()
{
    const CZelDoc& doc = *m_doc;
    std::array<int, kCardCount> seen{};
    auto count = [&](const CCardPile& pile) {
        for (const auto& c : pile)
            if (c->Number >= 0 && c->Number < kCardCount)
                ++seen[static_cast<size_t>(c->Number)];
    };
    count(doc.Deck);
    count(doc.Centre);
    for (const CPlayer& seat : doc.Seats) {
        count(seat.Hand);
        count(seat.OwnPile);
    }
    for (int n = 0; n < kCardCount; ++n)
        if (seen[static_cast<size_t>(n)] != 1)
            return Fail("card " + std::to_string(n) + " lies in " + std::to_string(seen[static_cast<size_t>(n)]) +
                        " piles");
}

void CSimulator::CheckSeatsThatSitOut()
{
    for (const CPlayer& seat : m_doc->Seats) {
        if (seat.bActive)
            continue;
        const bool scored = std::any_of(seat.DealScore.begin(), seat.DealScore.end(), [](unsigned v) { return v; });
        if (!seat.Hand.IsEmpty() || !seat.OwnPile.IsEmpty() || scored)
            return Fail("seat " + std::to_string(seat.SeatNo - 1) + " sits out but holds cards or a score");
    }
}

// Seen while the card is placed: the suit in play is set, the move not yet
// counted.
void CSimulator::CheckMove(const CCard& card, bool faceUp)
{
    const CZelDoc& doc = *m_doc;
    const Before& b = m_before;
    const std::string c = "card " + std::to_string(card.Number);
    if (doc.CurSeat != b.seat || doc.MoveNo != b.moveNo)
        return Fail("the mover or move number changed during the move");
    if (b.moveNo < 1 || b.moveNo > kMovesPerDeal)
        return Fail("move number " + std::to_string(b.moveNo));
    if (std::find(b.hand.begin(), b.hand.end(), card.Number) == b.hand.end())
        return Fail(c + " was not in seat " + std::to_string(b.seat) + "'s hand");
    if (card.bFaceUp != (faceUp ? 1 : 0))
        return Fail(c + " lies the wrong way up");
    if (!faceUp) {
        if (doc.CurSuit != b.suit || doc.MissedSuit[static_cast<size_t>(b.seat)] != b.suit)
            return Fail("a card put down changed the suit in play or was not recorded as missed");
        return;
    }
    const bool jack = doc.JackRule() && card.IsJack();
    const bool sameRank = b.topCard >= 0 && RankOf(b.topCard) == card.Rank();
    const bool legal = b.topCard < 0 || card.Suit() == b.suit || jack || sameRank;
    if (!legal)
        return Fail(c + " played face up against the rules");
    const bool namesSuit = b.topCard >= 0 && (jack || sameRank);
    const bool human = b.seat == kHumanSeat;
    int expected = card.Suit();
    if (namesSuit && human && b.moveNo < kMovesPerDeal)
        expected = m_advisedSuit;
    if (namesSuit && !human) {
        if (doc.CurSuit < 0 || doc.CurSuit > 3)
            return Fail(c + " named suit " + std::to_string(doc.CurSuit));
        return;
    }
    if (doc.CurSuit != expected)
        return Fail(c + " left suit " + std::to_string(doc.CurSuit) + " in play, not " + std::to_string(expected));
}

void CSimulator::CheckAfterMove()
{
    const CZelDoc& doc = *m_doc;
    if (doc.MoveNo != m_before.moveNo + 1)
        return Fail("the move number did not go up by one");
    if (doc.CurSeat != doc.NextSeat(m_before.seat, kActiveSeatsOnly))
        return Fail("the turn went to seat " + std::to_string(doc.CurSeat));
    CheckPiles();
    CheckSeatsThatSitOut();
    if (doc.Deck.IsEmpty())
        return;
    for (const CPlayer& seat : doc.Seats)
        if (seat.bActive && seat.Hand.GetCount() != kHandSize)
            return Fail("seat " + std::to_string(seat.SeatNo - 1) + " holds " + std::to_string(seat.Hand.GetCount()) +
                        " cards while the deck lasts");
}

// The penalty cards now lie in the hands, face up.
void CSimulator::CheckDealEnd()
{
    const CZelDoc& doc = *m_doc;
    const unsigned deal = m_app.DealNo - 1;
    if (m_movesThisDeal != static_cast<int>(kMovesPerDeal))
        return Fail("the deal had " + std::to_string(m_movesThisDeal) + " moves");
    if (doc.MoveNo != kMovesPerDeal + 1)
        return Fail("the deal ended at move number " + std::to_string(doc.MoveNo));
    if (deal < 1 || deal > kDealsPerMatch)
        return Fail("deal number " + std::to_string(deal));
    CheckPiles();
    CheckSeatsThatSitOut();
    for (const CPlayer& seat : doc.Seats) {
        if (!seat.bActive)
            continue;
        const auto penalty = static_cast<unsigned>(seat.Hand.SumRanks(SUIT_NONE, kNoRank));
        if (seat.DealScore[deal - 1] != penalty)
            return Fail("seat " + std::to_string(seat.SeatNo - 1) + " scored " +
                        std::to_string(seat.DealScore[deal - 1]) + ", its own pile holds " + std::to_string(penalty));
    }
    if (!doc.Seat(doc.CurSeat).bActive)
        Fail("the next leader sits out");
}

void CSimulator::WriteSummary(std::ostream& out) const
{
    const char* names[] = {"left", "across", "right", "human"};
    const auto matches = static_cast<uint32_t>(m_totals[kHumanSeat].size());
    out << matches << (matches == 1 ? " match" : " matches") << ", lead rule " << m_options.lead << ", J rule "
        << m_options.trumpJ << ", sort " << m_options.sort << '\n';
    out << "seat      skill    won   share  mean total  spread  share 95%      mean total 95%\n";
    out << std::fixed << std::setprecision(1);
    for (int i = 0; i < kSeatCount; ++i) {
        const auto& totals = m_totals[static_cast<size_t>(i)];
        out << i << ' ' << std::left << std::setw(8) << names[i] << std::right;
        if (!m_options.active[static_cast<size_t>(i)]) {
            out << "sits out\n";
            continue;
        }
        double mean = 0;
        for (unsigned t : totals)
            mean += t;
        mean = totals.empty() ? 0 : mean / static_cast<double>(totals.size());
        double var = 0;
        for (unsigned t : totals)
            var += (t - mean) * (t - mean);
        const auto n = static_cast<double>(totals.size());
        const double spread = totals.empty() ? 0 : std::sqrt(var / n);
        // The mean's interval from the sample's own spread (n - 1).
        const double meanHalf = totals.size() > 1 ? kZ95 * std::sqrt(var / (n - 1) / n) : 0;
        const unsigned won = m_wins[static_cast<size_t>(i)];
        const double share = matches ? 100.0 * won / matches : 0;
        const auto [shareLow, shareHigh] = ShareInterval(won, matches);
        std::ostringstream shareRange;
        shareRange << std::fixed << std::setprecision(1) << shareLow << '-' << shareHigh << '%';
        std::ostringstream meanRange;
        meanRange << std::fixed << std::setprecision(1) << mean - meanHalf << '-' << mean + meanHalf;
        out << std::setw(5) << m_options.skills[static_cast<size_t>(i)] << std::setw(7) << won << std::setw(7)
            << share << '%' << std::setw(12) << mean << std::setw(8) << spread << "  " << std::left << std::setw(13)
            << shareRange.str() << "  " << meanRange.str() << std::right << '\n';
    }
}

int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseSimOptions(args, error);
    if (!options) {
        err << "zelvine-sim: " << error << '\n';
        return 2;
    }
    // Seats at skill 3 search, on the run's threads, which end with it.
    const CMasterLevel master(options->jobs);
    CSimulator sim(*options, out, &master);
    const bool ok = sim.Run();
    out.flush();
    if (!ok) {
        err << "zelvine-sim: " << sim.Error() << '\n';
        return 1;
    }
    if (!options->log)
        sim.WriteSummary(out);
    return 0;
}
