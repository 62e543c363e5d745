#pragma once

#include "brain/LineReader.h"

#include <string>
#include <string_view>
#include <vector>

// A plain model of what the brain must answer, written apart from the brain: it follows the
// position from the commands and the brain's moves, and for each line of input decides which
// answers the line calls for. Check aborts, naming the fault, when the brain's answers break
// the protocol: a malformed answer line, an answer too many or missing, an ERROR where a move
// was due or the reverse, or a move onto a cell that is off the board or taken.
class CBrainModel {
public:
    // The brain's answers to line, as it wrote them, and whether it goes on reading.
    void Check(const CInputLine& line, std::string_view answers, bool bGoesOn);

private:
    // What a line calls for from the brain.
    enum class EReply { None, Ok, Error, Unknown, Move, About };

    EReply Expect(const CInputLine& line);
    EReply ExpectBoardLine(const std::string& word, std::string_view text);
    EReply ExpectCommand(const std::string& word, std::string_view argument);
    EReply ExpectStart(int width, int height);
    EReply ExpectTurn(std::string_view argument);
    EReply ExpectTakeback(std::string_view argument);
    void Follow(const std::string& reply);
    bool IsFree(int x, int y) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    // 'b' the brain's stone, 'o' the opponent's, '.' empty.
    std::vector<char> m_cells;
    bool m_bReadingBoard = false;
    bool m_bBoardFaulty = false;
    std::vector<char> m_boardCells;
    // What the line just checked changes once its reply is known.
    enum class EPending {
        Nothing,
        Start,
        Restart,
        OpponentThenMove,
        Move,
        BoardThenMove,
        Takeback
    };
    EPending m_pending = EPending::Nothing;
    int m_nPendingX = 0;
    int m_nPendingY = 0;
};
