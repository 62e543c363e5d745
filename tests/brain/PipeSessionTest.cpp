// Scripted sessions with the real pbrain-vornu through its pipes: the input goes in whole, the
// input is closed, and the brain must write exactly the expected answers, in order, and exit
// with status 0.

#include "tests/brain/BrainProcess.h"
#include "tests/brain/SessionScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

struct CSessionCase {
    const char* pName;
    std::string strInput;
    std::vector<std::string> answers;
};

void PrintTo(const CSessionCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

class ScriptedSession : public testing::TestWithParam<CSessionCase> {};

TEST_P(ScriptedSession, AnswersAsExpected) {
    const CSessionCase& c = GetParam();
    CBrainProcess brain;
    brain.Send(c.strInput);
    brain.CloseInput();
    const std::string output = brain.ReadRest();
    EXPECT_EQ(brain.WaitForExit(), 0);

    EXPECT_TRUE(output.empty() || output.back() == '\n') << "last answer not ended by LF";
    const std::vector<std::string> answers = SplitLines(output);
    ASSERT_EQ(answers.size(), c.answers.size()) << "output:\n" << output;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_TRUE(std::regex_match(answers[i], std::regex(c.answers[i])))
            << "answer " << i << " is \"" << answers[i] << "\", expected " << c.answers[i];
    }
}

// A 5 x 5 board with every cell but (4, 4) taken and no five of either side.
const std::vector<std::string> g_allButOneCell = {"ooxxo", "xxoox", "ooxxo", "xxoox", "ooxx."};

std::vector<CSessionCase> SizeCases() {
    return {
        {"SizesFiveTwentyAndTwentyFiveAccepted",
         Lines({"START 5", "START 20", "START 25", "RECTSTART 5,25", "RECTSTART 25,5",
                "RECTSTART 20,15", "TURN 19,14", "TURN 19,15"}),
         {g_pszAnswerOk, g_pszAnswerOk, g_pszAnswerOk, g_pszAnswerOk, g_pszAnswerOk, g_pszAnswerOk,
          g_pszAnswerMove, "ERROR 19,15 is outside the board"}},
        {"SizesFourAndTwentySixRefused",
         Lines({"START 4", "START 26", "START 0", "RECTSTART 4,20", "RECTSTART 20,26", "TURN 1,1"}),
         {"ERROR .*4x4.*5 to 25", "ERROR .*26x26.*", "ERROR .*0x0.*", "ERROR .*4x20.*",
          "ERROR .*20x26.*", "ERROR no board yet: START first"}},
        // A refused size keeps the board that was there: its stone is still on it.
        {"RefusedSizeKeepsTheGame",
         Lines({"START 20", "TURN 19,19", "START 26", "TURN 19,19"}),
         {g_pszAnswerOk, g_pszAnswerMove, "ERROR .*26x26.*", "ERROR 19,19 is taken already"}},
    };
}

std::vector<CSessionCase> LineEndCases() {
    const std::vector<std::string> session = {"START 20", "TURN 10,10", "TURN 10,10", "ABOUT"};
    const std::vector<std::string> answers = {g_pszAnswerOk, g_pszAnswerMove,
                                              "ERROR 10,10 is taken already", g_pszAnswerAbout};
    return {
        {"LineFeedEndings", Lines(session, "\n"), answers},
        {"CarriageReturnLineFeedEndings", Lines(session, "\r\n"), answers},
        {"CarriageReturnEndings", Lines(session, "\r"), answers},
        {"MixedEndings", "START 20\r\nTURN 10,10\rTURN 10,10\nABOUT\r\n", answers},
        // Empty lines, CR LF pairs split by nothing else, and blanks alone get no answer.
        {"EmptyLinesUnanswered", "\n\r\n\r\r\n  \t\nABOUT\n", {g_pszAnswerAbout}},
        {"LowerCaseCommands", Lines({"start 20", "about"}), {g_pszAnswerOk, g_pszAnswerAbout}},
    };
}

std::vector<CSessionCase> GameCases() {
    return {
        {"BeginMovesFirst", Lines({"START 20", "BEGIN"}), {g_pszAnswerOk, g_pszAnswerMove}},
        {"RestartEmptiesTheBoardAndKeepsItsSize",
         Lines({"RESTART", "START 5", "TURN 0,0", "RESTART", "TURN 0,0", "TURN 5,0", "RESTART x"}),
         {"ERROR no board yet: START first", g_pszAnswerOk, g_pszAnswerMove, g_pszAnswerOk,
          g_pszAnswerMove, "ERROR 5,0 is outside the board",
          "ERROR RESTART takes nothing after it"}},
        {"TakebackRemovesEitherSidesStone",
         Lines({"START 15", "TURN 7,7", "TAKEBACK 7,7", "TAKEBACK 7,7", "TURN 7,7"}) +
             BoardCommand({"o"}) +
             Lines(
                 {"TAKEBACK 0,0", "TAKEBACK 0,0", "TAKEBACK 15,0", "TAKEBACK 1", "TAKEBACK 1,1,1"}),
         {g_pszAnswerOk, g_pszAnswerMove, g_pszAnswerOk, "ERROR 7,7 holds no stone",
          g_pszAnswerMove, g_pszAnswerMove, g_pszAnswerOk, "ERROR 0,0 holds no stone",
          "ERROR 15,0 is outside the board", "ERROR TAKEBACK wants x,y.*",
          "ERROR TAKEBACK wants x,y.*"}},
        // The brain's four is blocked at its left end: only (7, 3) makes five, and it beats
        // blocking the opponent's open three.
        {"BoardCompletesItsOwnFour",
         "START 15\n" + BoardCommand({"", "", "", "..xoooo", "", "", "", "", "....xxx"}),
         {g_pszAnswerOk, "7,3"}},
        // The opponent's four down column 5 is blocked at its top: only (5, 9) stops five,
        // and it beats making four of the brain's open three.
        {"BoardBlocksTheOpponentsFour",
         "START 15\n" + BoardCommand({"", "..........ooo", "", "", ".....o", ".....x", ".....x",
                                      ".....x", ".....x"}),
         {g_pszAnswerOk, "5,9"}},
        // Taken as the brain's own, the stones of the winning line would leave a column of
        // mixed stones, worth nothing.
        {"BoardTakesWinningLineStonesAsTheOpponents",
         "START 15\n" +
             BoardCommand({"", "", "", "", ".....o", ".....x", ".....x", ".....w", ".....w"}),
         {g_pszAnswerOk, "5,9"}},
        {"BoardOnTheLastEmptyCell",
         "START 5\n" + BoardCommand(g_allButOneCell) +
             Lines({"BEGIN", "TURN 1,1", "TAKEBACK 0,0", "TURN 0,0"}),
         {g_pszAnswerOk, "4,4", "ERROR the board is full", "ERROR 1,1 is taken already",
          g_pszAnswerOk, "ERROR 0,0 fills the board and leaves no move to answer"}},
        {"BoardThatFillsTheBoard",
         "START 5\n" +
             BoardCommand({g_allButOneCell[0], g_allButOneCell[1], g_allButOneCell[2],
                           g_allButOneCell[3], "ooxxo"}) +
             "TURN 4,4\n",
         {g_pszAnswerOk, "ERROR the board is full", g_pszAnswerMove}},
    };
}

// Every line the brain cannot carry out gets ERROR or UNKNOWN, and the position stays: the
// stone on (1, 1) is still there at the end, and (10, 10) is still free. The brain's own
// answer to (1, 1) lies in a run of five through it, so it is never (10, 10); a cell next to
// (1, 1) could be that answer.
std::vector<CSessionCase> BadLineCases() {
    return {
        {"BadCommandLines",
         Lines({"TURN 1,1",   "BEGIN",       "TAKEBACK 1,1", "START",
                "START 15x",  "START 15,15", "RECTSTART 15", "START 15",
                "TURN 1,1",   "FOO",         "PLAY 2,2",     "TURN",
                "TURN a,b",   "TURN 1 2",    "TURN 1, 2",    "TURN -1,3",
                "TURN 1,2,3", "TURN 1,,2",   "TURN ,1",      "TURN 99999999999999999999,1",
                "TURN 15,0",  "TURN 0,15",   "TURN 1,1",     "BEGIN now",
                "ABOUT me",   "TURN 10,10"}),
         {"ERROR no board yet: START first",
          "ERROR no board yet: START first",
          "ERROR no board yet: START first",
          "ERROR START wants one board size.*",
          "ERROR START wants one board size.*",
          "ERROR START wants one board size.*",
          "ERROR RECTSTART wants width,height.*",
          g_pszAnswerOk,
          g_pszAnswerMove,
          "UNKNOWN command FOO",
          "UNKNOWN command PLAY",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR TURN wants x,y.*",
          "ERROR 99999999999999999999,1 is outside the board",
          "ERROR 15,0 is outside the board",
          "ERROR 0,15 is outside the board",
          "ERROR 1,1 is taken already",
          "ERROR BEGIN takes nothing after it",
          "ERROR ABOUT takes nothing after it",
          g_pszAnswerMove}},
        // One answer at DONE names the first problem; the position before BOARD stays.
        {"BadBoardLines",
         Lines({"START 15", "TURN 1,1", "BOARD",    "0,0,1",     "2,2",   "DONE",
                "BOARD",    "15,0,1",   "DONE",     "BOARD",     "0,0,4", "DONE",
                "BOARD",    "0,0,1",    "0,0,2",    "DONE",      "BOARD", "START 20",
                "DONE",     "BOARD x",  "TURN 1,1", "TURN 10,10"}),
         {g_pszAnswerOk, g_pszAnswerMove,
          "ERROR BOARD wants lines x,y,field and then DONE, not 2,2",
          "ERROR 15,0,1 is outside the board", "ERROR the field of 0,0,4 is not 1, 2 or 3",
          "ERROR 0,0 is given twice", "ERROR BOARD wants lines .*, not START 20",
          "ERROR BOARD takes nothing after it.*", "ERROR 1,1 is taken already", g_pszAnswerMove}},
        {"BoardBeforeStart",
         Lines({"BOARD", "1,1,1", "DONE", "START 20"}),
         {"ERROR no board yet: START first", g_pszAnswerOk}},
        {"NulAndInvalidUtf8Refused",
         std::string("START\0 20\n", 10) +
             Lines({"START 20\xff", "START \xc0\xb2\xb0", "START 20\xed\xa0\x80",
                    "START 2\xf4\x90\x80\x80", "INFO folder /tmp/\xc3\xa9t\xc3\xa9", "START 20",
                    "BOARD", std::string("1,1,1\0", 6), "DONE", "TURN 1,1"}),
         {"ERROR line holds a NUL byte", "ERROR line is not valid UTF-8",
          "ERROR line is not valid UTF-8", "ERROR line is not valid UTF-8",
          "ERROR line is not valid UTF-8", g_pszAnswerOk, "ERROR line holds a NUL byte",
          g_pszAnswerMove}},
        {"LineOfMegabytesRefused",
         std::string(3 << 20, 'A') + "\nSTART 20\n",
         {"ERROR line longer than 4096 bytes", g_pszAnswerOk}},
        {"LineOfMegabytesInsideBoard",
         "START 20\nBOARD\n" + std::string(3 << 20, '1') + "\nDONE\nTURN 0,0\n",
         {g_pszAnswerOk, "ERROR line longer than 4096 bytes", g_pszAnswerMove}},
    };
}

// INFO gets no answer; a rule other than free-style (0) or continuous (2) gets a MESSAGE.
std::vector<CSessionCase> InfoCases() {
    return {
        {"InfoUnanswered",
         Lines({"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left 90000",
                "INFO max_memory 83886080", "INFO game_type 1", "INFO folder /tmp/brain",
                "INFO evaluate 3,4", "INFO", "INFO rule 0", "INFO rule 2", "ABOUT"}),
         {g_pszAnswerAbout}},
        {"OtherRulesNamed",
         Lines({"INFO rule 1", "INFO rule 4", "INFO rule 9", "INFO rule x"}),
         {"MESSAGE .*free-style.*rule 1 .*", "MESSAGE .*rule 4 .*", "MESSAGE .*rule 9 .*",
          "MESSAGE .*rule x .*"}},
    };
}

std::vector<CSessionCase> EndCases() {
    return {
        {"EndStopsAtOnce", Lines({"START 20", "END", "TURN 1,1", "ABOUT"}), {g_pszAnswerOk}},
        {"EndInsideBoard", Lines({"START 20", "BOARD", "1,1,1", "END", "DONE"}), {g_pszAnswerOk}},
        {"EndOfInputWithoutLastLineEnd", "START 20\nTURN 1,1", {g_pszAnswerOk, g_pszAnswerMove}},
        {"EndOfInputInsideBoard", "START 20\nBOARD\n1,1,1\n", {g_pszAnswerOk}},
        {"NoInput", "", {}},
    };
}

std::string CaseName(const testing::TestParamInfo<CSessionCase>& info) {
    return info.param.pName;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScriptedSession, testing::ValuesIn(SizeCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(LineEnds, ScriptedSession, testing::ValuesIn(LineEndCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Games, ScriptedSession, testing::ValuesIn(GameCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(BadLines, ScriptedSession, testing::ValuesIn(BadLineCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Info, ScriptedSession, testing::ValuesIn(InfoCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(End, ScriptedSession, testing::ValuesIn(EndCases()), CaseName);

} // namespace
