// Resident memory of the game over many whole games at a device pixel ratio: the real frame,
// driven through the window system as a person plays, every game to its outcome box.
//
//   games_memory_bench [games] [device pixel ratio]
//
// The board is made 5 x 5 through the settings dialog so that games are short; each game clicks
// the cells in a random order until the outcome is announced, then starts a new one with "Uj".
// VmRSS is read after a few games, once the caches Qt fills on first use are full, and then every
// tenth of the games; the growth per game is taken over everything after those first games. It
// runs on Qt's offscreen platform.

#include "bench/startup/BenchGame.h"
#include "tests/support/ResidentMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int g_nDefaultGames = 1000;
constexpr double g_dDefaultRatio = 2.0;
constexpr int g_nBoardSize = 5;
constexpr int g_nWarmUpGames = 20;
constexpr int g_nReadings = 10;

int g_nOutcomes = 0;

// Clicks the cells in a random order until the outcome box has been answered; a click on a
// cell the computer took is refused and changes nothing. False if no outcome came.
bool PlayOneGame(CWnd& frame, std::mt19937& generator) {
    std::vector<int> cells(g_nBoardSize * g_nBoardSize);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), generator);
    const int outcomesBefore = g_nOutcomes;
    for (const int cell : cells) {
        const CPoint centre(
            StandardScreen::g_nMargin + (cell % g_nBoardSize) * StandardScreen::g_nCell +
                StandardScreen::g_nCell / 2,
            StandardScreen::g_nMargin + (cell / g_nBoardSize) * StandardScreen::g_nCell +
                StandardScreen::g_nCell / 2);
        AfxTest::ClickClient(frame, centre);
        AfxTest::ProcessEvents();
        if (g_nOutcomes > outcomesBefore)
            break;
    }
    AfxTest::ChooseMenuItem(frame, ID_GAME_NEW);
    AfxTest::ProcessEvents();
    return g_nOutcomes > outcomesBefore;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int games =
        argc > 1 ? std::max(g_nWarmUpGames + g_nReadings, std::atoi(argv[1])) : g_nDefaultGames;
    const double ratio = argc > 2 ? std::atof(argv[2]) : g_dDefaultRatio;
    int status = 0;
    {
        AfxTest::CGuiSession session(argc, argv);
        if (!StartGameWithBoard(g_nBoardSize, ratio, &g_nOutcomes)) {
            std::fprintf(stderr, "the game did not start\n");
            return 1;
        }
        CWnd& frame = *theApp.m_pMainWnd;
        std::mt19937 generator(1); // the same games on every run
        const int step = (games - g_nWarmUpGames) / g_nReadings;
        long first = 0;
        long last = 0;
        std::printf("device pixel ratio %.2f, %d x %d board, %d games\n", ratio, g_nBoardSize,
                    g_nBoardSize, games);
        for (int game = 1; game <= games; ++game) {
            if (!PlayOneGame(frame, generator)) {
                std::fprintf(stderr, "game %d ended without an outcome\n", game);
                status = 1;
                break;
            }
            if (game == g_nWarmUpGames ||
                (game > g_nWarmUpGames && (game - g_nWarmUpGames) % step == 0)) {
                last = AfxTest::ResidentKiB();
                if (game == g_nWarmUpGames)
                    first = last;
                std::printf("after %5d games: VmRSS %ld KiB\n", game, last);
                std::fflush(stdout);
            }
        }
        if (status == 0)
            std::printf("growth after the first %d games: %ld KiB, %.2f KiB a game\n",
                        g_nWarmUpGames, last - first,
                        static_cast<double>(last - first) / (games - g_nWarmUpGames));
        EndBenchGame();
    }
    return status;
}
