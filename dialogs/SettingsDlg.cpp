#include "dialogs/SettingsDlg.h"

#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "toolkit/DataExchange.h"

BEGIN_MESSAGE_MAP(CSettingsDlg, CDialog)
END_MESSAGE_MAP()

CSettingsDlg::CSettingsDlg(CWnd* pParent) : CDialog(IDD_SETTINGS, pParent) {}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_START_SIDE, m_strStartSide);
    DDX_CBString(pDX, IDC_COMPUTER_SIDE, m_strComputerSide);
    DDX_Text(pDX, IDC_BOARD_SIZE, m_nBoardSize);
    DDV_MinMaxInt(pDX, m_nBoardSize, g_nMinBoardSize, g_nMaxBoardSize);
}
