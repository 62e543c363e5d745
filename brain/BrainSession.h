#pragma once

#include "brain/CommandText.h"
#include "brain/GameRecord.h"
#include "brain/LineReader.h"
#include "engine/Board.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// One conversation with a tournament manager over the pipe protocol: each line of input gets
// its answers, and the brain's moves are CBoard::ComputerMove's, the brain playing the
// computer's side. A line that cannot be carried out gets ERROR and leaves the position as it
// was; a command the brain does not know gets UNKNOWN; either way the game goes on.
class CBrainSession {
public:
    // Answers line on out, each answer one line ended by LF. False once END has come: the
    // brain then reads no more. Memory the session cannot get is thrown as std::bad_alloc, with
    // the position as it was before the line; pbrain-vornu then ends.
    bool HandleLine(const CInputLine& line, std::ostream& out);

private:
    using CHandler = void (CBrainSession::*)(std::string_view argument, std::ostream& out);
    struct CCommand {
        std::string_view name;
        CHandler handler;
    };
    static CHandler FindHandler(std::string_view name);

    void HandleCommand(const CCommandText& command, std::ostream& out);
    void OnStart(std::string_view argument, std::ostream& out);
    void OnRectStart(std::string_view argument, std::ostream& out);
    void OnRestart(std::string_view argument, std::ostream& out);
    void OnBegin(std::string_view argument, std::ostream& out);
    void OnTurn(std::string_view argument, std::ostream& out);
    void OnBoard(std::string_view argument, std::ostream& out);
    void OnTakeback(std::string_view argument, std::ostream& out);
    void OnInfo(std::string_view argument, std::ostream& out);
    void OnAbout(std::string_view argument, std::ostream& out);
    void OnEnd(std::string_view argument, std::ostream& out);

    // The lines between BOARD and DONE.
    void HandleBoardLine(std::string_view text, std::ostream& out);
    void AddBoardStone(std::string_view text);
    void NoteBoardProblem(std::string problem);
    void FinishBoard(std::ostream& out);

    void StartBoard(int width, int height, std::ostream& out);
    // False, with the ERROR answered, when there is no board yet.
    bool HasBoard(std::ostream& out);
    struct CCell {
        int nX;
        int nY;
    };
    // The cell that argument names, or nothing, with the ERROR answered, for a malformed
    // argument, a cell off the board or no board at all.
    std::optional<CCell> ReadBoardCell(std::string_view command, std::string_view argument,
                                       std::ostream& out);
    // False, with the ERROR answered, when something follows a command that takes nothing.
    static bool TakesNothing(std::string_view command, std::string_view argument,
                             std::ostream& out);
    // Makes record the position and sets the board up from it.
    void Adopt(CGameRecord record);
    void MatchBoardToRecord();
    // Puts the opponent's move, if any, then plays the brain's and answers it.
    void Play(std::ostream& out, std::optional<CCell> opponentMove = std::nullopt);

    CGameRecord m_record;
    CBoard m_board;
    // False while the board may differ from the record: while it is changed, and after a change
    // that ran out of memory half-way.
    bool m_bBoardMatchesRecord = false;
    bool m_bEnded = false;
    // While a BOARD command is read: the position it sets up and the first problem in it.
    bool m_bReadingBoard = false;
    CGameRecord m_boardPosition;
    std::string m_strBoardProblem;
};
