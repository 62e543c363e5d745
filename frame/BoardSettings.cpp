#include "frame/BoardFrame.h"

#include "dialogs/SettingsDlg.h"
#include "engine/Side.h"

void CBoardFrame::OnSettings() {
    CSettingsDlg dialog;
    dialog.m_strStartSide = SideLetter(SideOfCode(m_nStartSide));
    dialog.m_strComputerSide = SideLetter(SideOfCode(m_nComputerSide));
    dialog.m_nBoardSize = m_nBoardSize;
    if (dialog.DoModal() != IDOK)
        return;
    m_nStartSide = SideCode(SideOfLetter(dialog.m_strStartSide.Str()));
    m_nBoardSize = dialog.m_nBoardSize;
    m_nComputerSide = SideCode(SideOfLetter(dialog.m_strComputerSide.Str()));
    FitWindowToBoard();
    OnGameNew();
}
