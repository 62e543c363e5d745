// Times CBoard's ComputerMove and CheckResult against two baselines, on empty and mid-game
// boards of 15 x 15, 20 x 20 and 25 x 25, and ends with a table of the time ratios. The
// baselines are CReferenceBoard, the step-by-step transcription whose every cell read is
// bounds-checked, and CPlainBoard, the same steps reading and writing the arrays directly.

#include "bench/BenchmarkGeneration.h"
#include "bench/engine/PlainBoard.h"
#include "engine/Board.h"
#include "reference/ReferenceBoard.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct CPiece {
    int nX;
    int nY;
    int nSide;
};

struct CPosition {
    std::string strName;
    int nSize;
    std::vector<CPiece> pieces;
};

// The computer plays O and is to move in every position.
constexpr int g_nComputerSide = SIDE_O;

bool MakesFive(CReferenceBoard& board, const CPiece& piece) {
    board.SetCell(piece.nX, piece.nY, piece.nSide);
    const bool five = board.CheckResult(piece.nSide) == piece.nSide;
    board.SetCell(piece.nX, piece.nY, SIDE_NONE);
    return five;
}

// pieceCount pieces, X and O in turn, scattered over the middle two thirds of the board the way
// a game grows from the centre. A fixed seed and raw generator output keep the position the
// same on every run; a piece that would complete five goes elsewhere.
CPosition MidGamePosition(int size, int pieceCount) {
    CPosition position{std::to_string(size) + "x" + std::to_string(size) + "/mid" +
                           std::to_string(pieceCount),
                       size,
                       {}};
    std::mt19937 generator(static_cast<unsigned>(1000 + size));
    const int spread = size * 2 / 3;
    const int offset = (size - spread) / 2;
    CReferenceBoard board;
    board.Reset(g_nComputerSide, g_nComputerSide, size, size);
    while (static_cast<int>(position.pieces.size()) < pieceCount) {
        const CPiece piece{offset + static_cast<int>(generator() % spread),
                           offset + static_cast<int>(generator() % spread),
                           position.pieces.size() % 2 == 0 ? SIDE_X : SIDE_O};
        if (board.GetCell(piece.nX, piece.nY) != SIDE_NONE || MakesFive(board, piece))
            continue;
        board.SetCell(piece.nX, piece.nY, piece.nSide);
        position.pieces.push_back(piece);
    }
    return position;
}

CPosition EmptyPosition(int size) {
    return {std::to_string(size) + "x" + std::to_string(size) + "/empty", size, {}};
}

void SetUp(CBoard& board, const CPosition& position) {
    board.Reset(g_nComputerSide, g_nComputerSide, position.nSize, position.nSize);
    for (const CPiece& piece : position.pieces) {
        if (board.GetToMove() != piece.nSide)
            board.NextTurn();
        board.PlaceMove(piece.nX, piece.nY);
    }
    if (board.GetToMove() != g_nComputerSide)
        board.NextTurn();
}

// The baselines put pieces straight on their cells.
template <class Baseline> void SetUp(Baseline& board, const CPosition& position) {
    board.Reset(g_nComputerSide, g_nComputerSide, position.nSize, position.nSize);
    for (const CPiece& piece : position.pieces)
        board.SetCell(piece.nX, piece.nY, piece.nSide);
}

struct CMoveOutcome {
    int nX = -1;
    int nY = -1;
    int nResult = -1;
    std::vector<int> scores;
    friend bool operator==(const CMoveOutcome&, const CMoveOutcome&) = default;
};

// ComputerMove on a fresh copy of the position after srand(seed): the cell, the result and
// every score.
template <class Board> CMoveOutcome MoveOnce(const CPosition& position, unsigned seed) {
    Board board;
    SetUp(board, position);
    std::srand(seed);
    CMoveOutcome outcome;
    outcome.nResult = board.ComputerMove(&outcome.nX, &outcome.nY);
    for (int y = 0; y < position.nSize; ++y) {
        for (int x = 0; x < position.nSize; ++x)
            outcome.scores.push_back(board.GetScore(x, y));
    }
    return outcome;
}

void Refuse(const CPosition& position, const char* pWhy) {
    std::fprintf(stderr, "position %s: %s\n", position.strName.c_str(), pWhy);
    std::exit(1);
}

// A benchmark position must keep ComputerMove's preconditions, no five and an empty cell, and
// the three boards must judge it, score it and pick from it alike: a baseline that computed
// something else would measure nothing.
void CheckPosition(const CPosition& position) {
    CBoard board;
    SetUp(board, position);
    CReferenceBoard reference;
    SetUp(reference, position);
    CPlainBoard plain;
    SetUp(plain, position);
    for (int side : {SIDE_X, SIDE_O}) {
        if (board.CheckResult(side) != MOVE_PLAYED || reference.CheckResult(side) != MOVE_PLAYED ||
            plain.CheckResult(side) != MOVE_PLAYED)
            Refuse(position, "not a game in progress");
    }
    for (unsigned seed : {1u, 2u, 3u}) {
        const CMoveOutcome outcome = MoveOnce<CBoard>(position, seed);
        if (MoveOnce<CReferenceBoard>(position, seed) != outcome ||
            MoveOnce<CPlainBoard>(position, seed) != outcome)
            Refuse(position, "the boards do not move alike");
    }
}

// ComputerMove plays a piece, so each call gets a fresh copy of the position. The copies are
// made in batches outside the timing; a batch small enough to stay in cache keeps each call as
// close as it gets to one in a game.
template <class Board> void TimeComputerMove(benchmark::State& state, const CPosition* pPosition) {
    constexpr int batch = 32;
    auto boards = std::make_unique<Board[]>(batch);
    int next = batch;
    for (auto _ : state) {
        if (next == batch) {
            state.PauseTiming();
            for (int i = 0; i < batch; ++i)
                SetUp(boards[i], *pPosition);
            next = 0;
            state.ResumeTiming();
        }
        int x = -1;
        int y = -1;
        benchmark::DoNotOptimize(boards[next++].ComputerMove(&x, &y));
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}

template <class Board> void TimeCheckResult(benchmark::State& state, const CPosition* pPosition) {
    Board board;
    SetUp(board, *pPosition);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.CheckResult(SIDE_X));
        benchmark::ClobberMemory();
    }
}

// ComputerMove should take at most half the plain baseline's time on the two largest boards in
// mid-game.
const char* const g_apszTargetCases[] = {"ComputerMove/20x20/mid60", "ComputerMove/25x25/mid80"};
constexpr double g_dTargetRatio = 0.5;

const char* const g_pszReference = "reference";
const char* const g_pszPlain = "plain";
const char* const g_pszEngine = "engine";

bool IsTargeted(const std::string& caseName) {
    for (const char* pTarget : g_apszTargetCases) {
        if (caseName == pTarget)
            return true;
    }
    return false;
}

// Prints what the console reporter prints, then for each case the engine's time over each
// baseline's. With repetitions the medians are compared.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (RunHasNoTime(run))
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* pOut = stdout;
        std::fprintf(pOut, "\n%-28s %12s %12s %12s %10s %10s\n", "case", "reference ns", "plain ns",
                     "engine ns", "/reference", "/plain");
        for (const auto& [name, engine] : m_times) {
            const std::string suffix = std::string("/") + g_pszEngine;
            if (name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string base = name.substr(0, name.size() - suffix.size());
            const auto reference = m_times.find(base + "/" + g_pszReference);
            const auto plain = m_times.find(base + "/" + g_pszPlain);
            if (reference == m_times.end() || plain == m_times.end())
                continue;
            const double ratio = engine / plain->second;
            std::fprintf(pOut, "%-28s %12.1f %12.1f %12.1f %10.3f %10.3f%s\n", base.c_str(),
                         reference->second, plain->second, engine, engine / reference->second,
                         ratio,
                         !IsTargeted(base)         ? ""
                         : ratio <= g_dTargetRatio ? "  (target met)"
                                                   : "  (target missed)");
        }
        std::fprintf(pOut, "target: at most %.1f of the plain baseline's time on", g_dTargetRatio);
        for (const char* pTarget : g_apszTargetCases)
            std::fprintf(pOut, " %s", pTarget);
        std::fprintf(pOut, "\n");
        std::fflush(pOut);
    }

private:
    std::map<std::string, double> m_times;
};

template <class Board>
void Register(const std::string& operation, const CPosition& position, const char* pVariant) {
    const std::string name = operation + "/" + position.strName + "/" + pVariant;
    if (operation == "ComputerMove")
        benchmark::RegisterBenchmark(name.c_str(), TimeComputerMove<Board>, &position)
            ->Unit(benchmark::kNanosecond);
    else
        benchmark::RegisterBenchmark(name.c_str(), TimeCheckResult<Board>, &position)
            ->Unit(benchmark::kNanosecond);
}

} // namespace

int main(int argc, char** argv) {
    static const std::vector<CPosition> positions = {EmptyPosition(15), MidGamePosition(15, 40),
                                                     EmptyPosition(20), MidGamePosition(20, 60),
                                                     EmptyPosition(25), MidGamePosition(25, 80)};
    for (const CPosition& position : positions)
        CheckPosition(position);

    for (const CPosition& position : positions) {
        for (const char* pOperation : {"ComputerMove", "CheckResult"}) {
            Register<CReferenceBoard>(pOperation, position, g_pszReference);
            Register<CPlainBoard>(pOperation, position, g_pszPlain);
            Register<CBoard>(pOperation, position, g_pszEngine);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
