#include "frame/BoardFrame.h"

#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "toolkit/Functions.h"

#include <algorithm>

namespace {

// Cells are a thirtieth of the screen height, margins a fifth of a cell.
constexpr int g_nCellsPerScreenHeight = 30;
constexpr int g_nMarginsPerCell = 5;

} // namespace

BEGIN_MESSAGE_MAP(CBoardFrame, CFrameWnd)
ON_COMMAND(ID_SETTINGS, OnSettings)
ON_WM_PAINT()
ON_COMMAND(ID_GAME_NEW, OnGameNew)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CBoardFrame::CBoardFrame() {
    m_nStartSide = SIDE_X;
    m_nComputerSide = SIDE_O;
    m_nBoardSize = g_nDefaultBoardSize;
    // The geometry comes first: creating the window sizes it from there.
    SetGeometry(GetSystemMetrics(SM_CYSCREEN));
    m_bGameActive = 0;
    LoadFrame(IDR_BOARDFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
    SetAccessibleGrid(this);
    StartGame();
}

CBoardFrame::~CBoardFrame() = default;

void CBoardFrame::SetGeometry(int screenHeight) {
    // A screen under 30 pixels would give empty cells, which the click rule
    // divides by; such a screen gets the smallest cell there is.
    m_nCellHeight = std::max(1, screenHeight / g_nCellsPerScreenHeight);
    m_nCellWidth = m_nCellHeight; // cells are square
    m_nMarginX = m_nCellWidth / g_nMarginsPerCell;
    m_nMarginY = m_nCellHeight / g_nMarginsPerCell;
}

BOOL CBoardFrame::PreCreateWindow(CREATESTRUCT& cs) {
    const CSize size = CalcWindowSize();
    cs.cx = size.cx;
    cs.cy = size.cy;
    // A caption with a system menu and a thin border: the window cannot be
    // resized, minimized or maximized.
    cs.style = WS_BORDER | WS_SYSMENU;
    return CFrameWnd::PreCreateWindow(cs);
}

CSize CBoardFrame::CalcWindowSize() {
    return Geometry().WindowSize(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
                                 GetSystemMetrics(SM_CYMENU), GetSystemMetrics(SM_CYCAPTION));
}

void CBoardFrame::FitWindowToBoard() {
    const CSize size = CalcWindowSize();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(&placement);
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + size.cx;
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + size.cy;
    SetWindowPlacement(&placement);
}
