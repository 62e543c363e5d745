// How the real pbrain-vornu reads and writes its pipes: it answers each line as soon as the line
// has ended, without waiting for more input, and its memory stays bounded under a line that
// never ends; it waits on a non-blocking input or output; and a descriptor that fails, a
// manager that goes away or memory that runs out end it with one line on standard error and
// status 1, or at the end of its input with 0, never by a signal.

#include "tests/brain/BrainProcess.h"
#include "tests/brain/SessionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace {

// The answer, or an empty text where none came.
std::string ExpectAnswer(CBrainProcess& brain, const char* pPattern) {
    const std::optional<std::string> answer = brain.ReadLine();
    EXPECT_TRUE(answer.has_value()) << "no answer, expected " << pPattern;
    if (!answer)
        return {};
    EXPECT_TRUE(std::regex_match(*answer, std::regex(pPattern)))
        << "answer \"" << *answer << "\", expected " << pPattern;
    return *answer;
}

// The brain's line on standard error for a failed read or write.
std::string FailureLine(const char* pWhat, int error) {
    return std::string("pbrain-vornu: cannot ") + pWhat + ": " + std::strerror(error) + "\n";
}

// The brain ends with status, not by a signal, having written to its standard error one of
// errors (the empty one: nothing).
void ExpectEnd(CBrainProcess& brain, int status, const std::vector<std::string>& errors) {
    const std::optional<int> exit = brain.WaitForExit();
    ASSERT_TRUE(exit.has_value()) << "the brain did not end";
    EXPECT_EQ(brain.Signal(), 0) << "ended by " << strsignal(brain.Signal());
    EXPECT_EQ(*exit, status);
    const std::string written = brain.ReadErrors();
    EXPECT_TRUE(std::find(errors.begin(), errors.end(), written) != errors.end())
        << "standard error: \"" << written << "\"";
}

// Each line is sent only once the answer to the one before has come, as a manager does; a CR
// alone ends a line without the brain waiting for a possible LF.
TEST(PipeInput, AnswersEachLineBeforeTheNextArrives) {
    CBrainProcess brain;
    brain.Send("START 15\r");
    ExpectAnswer(brain, g_pszAnswerOk);
    brain.Send("\nBEGIN\n");
    // On an empty board every cell is worth the same, so the brain may open
    // in the corner the manager's move would take.
    const bool cornerTaken = ExpectAnswer(brain, g_pszAnswerMove) == "0,0";
    brain.Send(cornerTaken ? "TURN 1,1\r\n" : "TURN 0,0\r\n");
    ExpectAnswer(brain, g_pszAnswerMove);
    brain.Send("INFO timeout_turn 1000\r\nABOUT\r");
    ExpectAnswer(brain, g_pszAnswerAbout);
    brain.Send("END\r\n");
    EXPECT_EQ(brain.WaitForExit(), 0);
    EXPECT_EQ(brain.ReadRest(), "");
}

// 64 MiB without a line end: the brain reads it all but keeps no more than a line's worth, then
// refuses the line and goes on. Its peak memory is compared before and after.
TEST(PipeInput, MemoryStaysBoundedUnderAnEndlessLine) {
    constexpr std::size_t chunkSize = std::size_t{1} << 20;
    constexpr int chunks = 64;
    constexpr long allowedGrowthKiB = 4 * 1024;
    CBrainProcess brain;
    brain.Send("START 20\n");
    ExpectAnswer(brain, g_pszAnswerOk);
    const long before = brain.PeakMemoryKiB();
    ASSERT_GT(before, 0);

    const std::string chunk(chunkSize, '7');
    for (int i = 0; i < chunks; ++i)
        ASSERT_TRUE(brain.Send(chunk)) << "the brain stopped reading after " << i << " MiB";
    brain.Send("\nTURN 3,3\n");
    ExpectAnswer(brain, "ERROR line longer than 4096 bytes");
    ExpectAnswer(brain, g_pszAnswerMove);
    EXPECT_LT(brain.PeakMemoryKiB() - before, allowedGrowthKiB);
}

// A manager that stops reading the brain's answers must not leave it hanging: once it closes
// both pipes the brain ends.
TEST(PipeInput, EndsWhenTheManagerGoes) {
    CBrainProcess brain;
    brain.Send("START 20\n");
    ExpectAnswer(brain, g_pszAnswerOk);
    brain.CloseInput();
    EXPECT_EQ(brain.WaitForExit(), 0);
}

// A non-blocking input that has nothing yet is waited on, and the brain plays each line as it
// comes, also one that comes in two parts.
TEST(PipeInput, WaitsOnANonBlockingInputForLinesThatComeLate) {
    CBrainProcess brain(CBrainSetup{.bNonBlockingInput = true});
    ASSERT_TRUE(brain.WaitUntilInputTaken()) << "the brain did not wait for its first command";
    brain.Send("START 10\n");
    ExpectAnswer(brain, g_pszAnswerOk);
    ASSERT_TRUE(brain.WaitUntilInputTaken());
    brain.Send("BEG");
    ASSERT_TRUE(brain.WaitUntilInputTaken()) << "the brain did not wait for the rest of BEGIN";
    brain.Send("IN\n");
    ExpectAnswer(brain, g_pszAnswerMove);
    brain.Send("END\n");
    ExpectEnd(brain, 0, {""});
    EXPECT_EQ(brain.ReadRest(), "");
}

// A manager that reads late fills a non-blocking output pipe: the brain waits for room, and
// every one of its 5,001 answers arrives.
TEST(PipeInput, WaitsOnANonBlockingOutputThatIsReadLate) {
    constexpr int aboutCount = 5000;
    CBrainProcess brain(CBrainSetup{.bNonBlockingOutput = true});
    std::string commands = "START 10\n";
    for (int i = 0; i < aboutCount; ++i)
        commands += "ABOUT\n";
    ASSERT_TRUE(brain.Send(commands + "END\n"));
    ASSERT_TRUE(brain.WaitUntilOutputFull()) << "the brain never waited with its output full";
    const std::vector<std::string> answers = SplitLines(brain.ReadRest());
    ExpectEnd(brain, 0, {""});
    ASSERT_EQ(answers.size(), std::size_t{aboutCount + 1});
    EXPECT_EQ(answers[0], g_pszAnswerOk);
    const std::regex about(g_pszAnswerAbout);
    EXPECT_EQ(
        std::count_if(answers.begin() + 1, answers.end(),
                      [&](const std::string& answer) { return std::regex_match(answer, about); }),
        aboutCount);
}

struct CReadFailureCase {
    const char* pName;
    EBrainWiring wiring;
    int nError;
};

void PrintTo(const CReadFailureCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

class ReadFailure : public testing::TestWithParam<CReadFailureCase> {};

TEST_P(ReadFailure, EndsTheBrainWithItsLine) {
    CBrainProcess brain(CBrainSetup{.wiring = GetParam().wiring});
    EXPECT_EQ(brain.ReadRest(), "");
    ExpectEnd(brain, 1, {FailureLine("read standard input", GetParam().nError)});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadFailure,
    testing::Values(CReadFailureCase{"Closed", EBrainWiring::InputClosed, EBADF},
                    CReadFailureCase{"Directory", EBrainWiring::InputDirectory, EISDIR}),
    [](const auto& info) { return std::string(info.param.pName); });

// A manager on a socket pair sends START 10 and then goes, reads nothing more, or ends its side.
// The brain's SIGPIPE is at its default, as a manager leaves it: a brain that did not ignore it
// would be killed by its failed write.
struct CManagerCase {
    const char* pName;
    void (*pAfterStart)(CBrainProcess& manager);
    int nStatus;
    std::vector<std::string> errors;
};

void PrintTo(const CManagerCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

void CloseBoth(CBrainProcess& manager) {
    manager.CloseInput();
    manager.CloseOutput();
}

const std::string g_strReadReset = FailureLine("read standard input", ECONNRESET);
const std::string g_strWriteBroken = FailureLine("write standard output", EPIPE);

const CManagerCase g_managerCases[] = {
    // The brain's OK either finds the socket closed already, or is left unread and resets it.
    {"ClosesAtOnce", CloseBoth, 1, {g_strReadReset, g_strWriteBroken}},
    {"ClosesWithTheAnswerUnread",
     [](CBrainProcess& manager) {
         ASSERT_TRUE(manager.WaitForOutput());
         CloseBoth(manager);
     },
     1,
     {g_strReadReset}},
    {"StoppedReadingBefore", nullptr, 1, {g_strWriteBroken}},
    {"EndsItsSideAfterTheAnswer",
     [](CBrainProcess& manager) {
         ExpectAnswer(manager, g_pszAnswerOk);
         manager.ShutDown(SHUT_WR);
     },
     0,
     {""}},
};

class SocketManager : public testing::TestWithParam<CManagerCase> {};

TEST_P(SocketManager, EndsTheBrainWithoutASignal) {
    const CManagerCase& c = GetParam();
    CBrainProcess manager(CBrainSetup{.wiring = EBrainWiring::SocketPair});
    if (c.pAfterStart == nullptr)
        manager.ShutDown(SHUT_RD);
    ASSERT_TRUE(manager.Send("START 10\n"));
    if (c.pAfterStart != nullptr)
        c.pAfterStart(manager);
    ExpectEnd(manager, c.nStatus, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Sockets, SocketManager, testing::ValuesIn(g_managerCases),
                         [](const auto& info) { return std::string(info.param.pName); });

#if defined(__SANITIZE_ADDRESS__)
#define VORNU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNU_ADDRESS_SANITIZER 1
#endif
#endif

// Under RLIMIT_AS, from the address space a short game takes down, 4 KiB at a time, to a limit
// too tight for the program to be loaded at all (status 127, from the loader or exec): at each
// limit the brain plays the game, or ends with its line and status 1, never by a signal. Some
// limit must leave the brain running without the memory it needs.
TEST(PipeInput, EndsWithALineWhenMemoryRunsOut) {
#ifdef VORNU_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, "
                    "so no address-space limit can leave the brain running out of memory";
#endif
    constexpr long stepKiB = 4;
    constexpr int mostSteps = 512;
    constexpr int notLoaded = 127;
    const std::string script = "START 10\nBEGIN\nEND\n";
    long needed = 0;
    {
        CBrainProcess brain;
        brain.Send("START 10\nBEGIN\n");
        ExpectAnswer(brain, g_pszAnswerOk);
        ExpectAnswer(brain, g_pszAnswerMove);
        needed = brain.AddressSpaceKiB();
        ASSERT_GT(needed, 0);
    }
    int outOfMemory = 0;
    int played = 0;
    for (int step = 0; step < mostSteps; ++step) {
        const long limit = needed - step * stepKiB;
        CBrainProcess brain(CBrainSetup{.addressSpaceLimit = static_cast<rlim_t>(limit) * 1024});
        brain.Send(script);
        const std::string output = brain.ReadRest();
        const std::optional<int> exit = brain.WaitForExit();
        ASSERT_TRUE(exit.has_value()) << limit << " KiB: the brain did not end";
        const std::string errors = brain.ReadErrors();
        ASSERT_EQ(brain.Signal(), 0) << limit << " KiB: ended by " << strsignal(brain.Signal())
                                     << ", standard error: " << errors;
        if (*exit == notLoaded)
            break;
        if (*exit == 1) {
            ++outOfMemory;
            EXPECT_EQ(errors, "pbrain-vornu: out of memory\n") << limit << " KiB";
            EXPECT_TRUE(output.empty() || output == "OK\n") << limit << " KiB: " << output;
            continue;
        }
        ++played;
        EXPECT_EQ(*exit, 0) << limit << " KiB: " << errors;
        EXPECT_EQ(errors, "") << limit << " KiB";
        const std::vector<std::string> answers = SplitLines(output);
        ASSERT_EQ(answers.size(), 2u) << limit << " KiB: " << output;
        EXPECT_EQ(answers[0], g_pszAnswerOk) << limit << " KiB";
        EXPECT_TRUE(std::regex_match(answers[1], std::regex(g_pszAnswerMove))) << limit << " KiB";
    }
    EXPECT_GT(played, 0) << "not even " << needed << " KiB, what the game took, was enough";
    if (outOfMemory == 0)
        GTEST_SKIP() << "here the loader needs more address space than the brain: every limit "
                        "that let the program load let the brain have all it needed";
}

} // namespace
