// Drives a board through any sequence of its operations, with any sizes, side codes and
// coordinates, and compares it after every step with the plain reference of the rules.
// The heap grants no single request above 64 KiB, so that sizes too large
// for memory fail their allocation on every machine, and quickly.

#include "engine/Board.h"
#include "reference/ReferenceBoard.h"
#include "tests/support/AllocationFailure.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t g_nHeapLimit = std::size_t{1} << 16;
constexpr int g_nMaxSteps = 64;

enum EStep : int {
    STEP_RESET,
    STEP_PLACE_MOVE,
    STEP_NEXT_TURN,
    STEP_CHECK_RESULT,
    STEP_GET_CELL,
    STEP_COMPUTER_MOVE,
    STEP_LAST = STEP_COMPUTER_MOVE
};

// The board's arrays, and the candidate list of its ComputerMove, come from that heap: a cell
// takes a byte, a score four and a candidate two ints. The reference needs to know no heap.
std::uint64_t CellCount(int width, int height) {
    return width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) : 0;
}

bool ArraysFit(int width, int height) {
    return CellCount(width, height) * sizeof(int) <= g_nHeapLimit;
}

bool CandidatesFit(const CReferenceBoard& model) {
    return CellCount(model.GetWidth(), model.GetHeight()) * 2 * sizeof(int) <= g_nHeapLimit;
}

[[noreturn]] void Mismatch(const char* what, long long engine, long long model) {
    std::fprintf(stderr, "board and reference differ: %s: board %lld, reference %lld\n", what,
                 engine, model);
    std::abort();
}

void Expect(const char* what, long long engine, long long model) {
    if (engine != model)
        Mismatch(what, engine, model);
}

int SideCode(FuzzedDataProvider& input) {
    static constexpr int sides[] = {SIDE_X, SIDE_O, SIDE_NONE, 3,   4,       -1,
                                    255,    256,    257,       511, INT_MIN, INT_MAX};
    return input.ConsumeBool() ? input.PickValueInArray(sides) : input.ConsumeIntegral<int>();
}

int Size(FuzzedDataProvider& input) {
    static constexpr int sizes[] = {0, -1, 1, 4, 5, 64, 65, 68, 69, 46341, 65536, INT_MIN, INT_MAX};
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.ConsumeIntegralInRange(-2, 30);
    case 1:
        return input.ConsumeIntegralInRange(0, 200);
    case 2:
        return input.PickValueInArray(sizes);
    default:
        return input.ConsumeIntegral<int>();
    }
}

// Mostly on the board or just off it, sometimes anywhere.
int Coordinate(FuzzedDataProvider& input, int size) {
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeIntegral<int>();
    return input.ConsumeIntegralInRange(-2, (size > 0 && size < INT_MAX - 2 ? size : 0) + 2);
}

// The whole board, one cell beyond it on every side, and what the board answers about itself.
void ExpectSameBoard(const CBoard& board, const CReferenceBoard& model) {
    Expect("side to move", board.GetToMove(), model.GetToMove());
    Expect("opponent", board.GetOpponent(), model.GetOpponent());
    Expect("full", board.IsFull(), model.IsFull());
    // A board without cells may still be ever so wide: a few cells around its corner serve.
    const bool hasCells = model.GetWidth() > 0 && model.GetHeight() > 0;
    const int width = hasCells ? model.GetWidth() : 1;
    const int height = hasCells ? model.GetHeight() : 1;
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            Expect("cell", board.GetCell(x, y), model.GetCell(x, y));
            Expect("score", board.GetScore(x, y), model.GetScore(x, y));
        }
    }
    Expect("result for the side to move", board.CheckResult(board.GetToMove()),
           model.CheckResult(model.GetToMove()));
}

void Reset(CBoard& board, CReferenceBoard& model, FuzzedDataProvider& input) {
    const int computer = SideCode(input);
    const int toMove = SideCode(input);
    const int width = Size(input);
    const int height = Size(input);
    bool reset = true;
    try {
        board.Reset(computer, toMove, width, height);
    } catch (const std::bad_alloc&) {
        reset = false;
    }
    const bool fits = ArraysFit(width, height);
    if (fits)
        model.Reset(computer, toMove, width, height);
    Expect("Reset got its arrays", reset, fits);
}

void ComputerMove(CBoard& board, CReferenceBoard& model, FuzzedDataProvider& input) {
    // Both draw from the generator seeded alike.
    const auto seed = input.ConsumeIntegral<unsigned>();

    constexpr int untouched = INT_MIN + 7;
    int x = untouched;
    int y = untouched;
    if (model.IsFull() == 0 && !CandidatesFit(model)) {
        bool thrown = false;
        try {
            std::srand(seed);
            board.ComputerMove(&x, &y);
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        Expect("ComputerMove without room for its candidates throws", thrown, true);
        model.ScoreBoard(); // the scores are written before the list is asked for
        Expect("column untouched after the throw", x, untouched);
        return;
    }
    std::srand(seed);
    const int result = board.ComputerMove(&x, &y);
    int expectedX = untouched;
    int expectedY = untouched;
    std::srand(seed);
    const int expected = model.ComputerMove(&expectedX, &expectedY);
    Expect("ComputerMove result", result, expected);
    Expect("chosen column", x, expectedX);
    Expect("chosen row", y, expectedY);
}

void Step(CBoard& board, CReferenceBoard& model, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, STEP_LAST)) {
    case STEP_RESET:
        Reset(board, model, input);
        break;
    case STEP_PLACE_MOVE: {
        const int x = Coordinate(input, model.GetWidth());
        const int y = Coordinate(input, model.GetHeight());
        Expect("PlaceMove result", board.PlaceMove(x, y), model.PlaceMove(x, y));
        break;
    }
    case STEP_NEXT_TURN:
        board.NextTurn();
        model.NextTurn();
        break;
    case STEP_CHECK_RESULT: {
        const int side = SideCode(input);
        Expect("CheckResult", board.CheckResult(side), model.CheckResult(side));
        break;
    }
    case STEP_GET_CELL: {
        const int x = input.ConsumeIntegral<int>();
        const int y = input.ConsumeIntegral<int>();
        Expect("GetCell anywhere", board.GetCell(x, y), model.GetCell(x, y));
        Expect("GetScore anywhere", board.GetScore(x, y), model.GetScore(x, y));
        break;
    }
    case STEP_COMPUTER_MOVE:
        ComputerMove(board, model, input);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const CAllocationFailure heap = CAllocationFailure::RequestsAbove(g_nHeapLimit);
    CBoard board;
    CReferenceBoard model;
    ExpectSameBoard(board, model);
    for (int step = 0; step < g_nMaxSteps && input.remaining_bytes() > 0; ++step) {
        Step(board, model, input);
        ExpectSameBoard(board, model);
    }
    return 0;
}
