// Times a person's click on a 25 x 25 board until it is answered: the press through the window
// system, the X drawn, the computer's choice and its O drawn, both on screen when the click
// returns. The game runs on Qt's offscreen platform, on a 768-pixel screen (cells of 25 pixels).
//
// Each timed click goes to an empty cell read from the screen beforehand, picked at random;
// afterwards the screen must show one more X and one more O (or the game's end), or the benchmark
// stops with an error. A finished game is followed by a new one, outside the timing.

#include "bench/startup/BenchGame.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/StandardScreen.h"
#include "tests/support/TestDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int g_nCell = StandardScreen::g_nCell;
constexpr int g_nMargin = StandardScreen::g_nMargin;
constexpr int g_nBoardSize = 25;

// What the screen shows of each cell: 'X', 'O', '.' or '?', row by row.
std::string BoardOnScreen(CWnd& frame) {
    const FrameTest::BoardPicture picture(
        AfxTest::GrabClientArea(frame), FrameTest::BoardGeometry{g_nCell, g_nMargin, g_nBoardSize});
    std::string cells;
    for (int row = 0; row < g_nBoardSize; ++row) {
        for (int column = 0; column < g_nBoardSize; ++column)
            cells += picture.At(FrameTest::Cell{column, row});
    }
    return cells;
}

long Count(const std::string& cells, char piece) {
    return static_cast<long>(std::count(cells.begin(), cells.end(), piece));
}

// Counts the outcome messages. The game is started once for the whole program, and every run
// of the benchmark plays on in the same window.
int g_nMessageBoxes = 0;

// A cell the screen shows empty, picked at random so that games grow over the whole board, as
// they do when a person plays, rather than along its first row.
size_t RandomEmptyCell(const std::string& cells, std::mt19937& generator) {
    std::vector<size_t> empty;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] == '.')
            empty.push_back(cell);
    }
    return empty[generator() % empty.size()];
}

// Starts the game and makes the board 25 x 25; true once the screen shows it.
bool StartGameOnLargeBoard() {
    if (!StartGameWithBoard(g_nBoardSize, 1.0, &g_nMessageBoxes))
        return false;
    const AfxTest::ClientImage image = AfxTest::GrabClientArea(*theApp.m_pMainWnd);
    return image.width >= 2 * g_nMargin + g_nBoardSize * g_nCell &&
           image.height >= 2 * g_nMargin + g_nBoardSize * g_nCell;
}

void BM_ClickAnsweredOnLargeBoard(benchmark::State& state) {
    if (theApp.m_pMainWnd == nullptr) {
        state.SkipWithError("the game did not start with a 25 x 25 board");
        return;
    }
    CWnd& frame = *theApp.m_pMainWnd;
    std::mt19937 generator(1); // the same clicks on every run
    long games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string before = BoardOnScreen(frame);
        if (g_nMessageBoxes > 0) {
            AfxTest::ChooseMenuItem(frame, ID_GAME_NEW);
            AfxTest::ProcessEvents();
            g_nMessageBoxes = 0;
            ++games;
            before = BoardOnScreen(frame);
        }
        const size_t empty = RandomEmptyCell(before, generator);
        const CPoint point(
            g_nMargin + static_cast<int>(empty % g_nBoardSize) * g_nCell + g_nCell / 2,
            g_nMargin + static_cast<int>(empty / g_nBoardSize) * g_nCell + g_nCell / 2);
        state.ResumeTiming();

        AfxTest::ClickClient(frame, point);

        state.PauseTiming();
        const std::string after = BoardOnScreen(frame);
        const bool answered = after[empty] == 'X' && Count(after, 'X') == Count(before, 'X') + 1 &&
                              Count(after, 'O') == Count(before, 'O') + 1;
        const bool ended = g_nMessageBoxes > 0 && after[empty] == 'X';
        if (!answered && !ended) {
            state.SkipWithError("a click was not answered with one X and one O on screen");
            state.ResumeTiming();
            break;
        }
        state.ResumeTiming();
    }
    state.counters["games_ended"] = static_cast<double>(games);
}
BENCHMARK(BM_ClickAnsweredOnLargeBoard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxTest::CGuiSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!StartGameOnLargeBoard()) {
        std::fprintf(stderr, "the game did not start with a 25 x 25 board\n");
        EndBenchGame();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndBenchGame();
    return 0;
}
