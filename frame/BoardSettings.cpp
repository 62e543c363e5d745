#include "frame/BoardFrame.h"

#include "dialogs/SettingsDlg.h"
#include "frame/SideText.h"

namespace {

// A side as the settings dialog's lists give it back: exactly "X" is the X
// side, any other text the O side.
int SideFromText(const CString& text) {
    return text == "X" ? SIDE_X : SIDE_O;
}

} // namespace

void CBoardFrame::OnSettings() {
    CSettingsDlg dialog;
    dialog.m_strStartSide = SideText(m_nStartSide);
    dialog.m_strComputerSide = SideText(m_nComputerSide);
    dialog.m_nBoardSize = m_nBoardSize;
    if (dialog.DoModal() != IDOK)
        return;
    m_nStartSide = SideFromText(dialog.m_strStartSide);
    m_nBoardSize = dialog.m_nBoardSize;
    m_nComputerSide = SideFromText(dialog.m_strComputerSide);
    FitWindowToBoard();
    OnGameNew();
}
