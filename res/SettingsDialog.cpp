#include "res/Resources.h"

#include "engine/Side.h"
#include "res/ResourceIds.h"
#include "toolkit/Codes.h"

namespace {

using enum DialogControlClass;

// Template order is also the tab order, so the dialog opens on "OK".
constexpr DialogControlResource g_settingsControls[] = {
    {Button, IDOK, "OK", 15, 90, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {Button, IDCANCEL, "Mégsem", 100, 90, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {Static, IDC_STATIC, "Pálya mérete:", 41, 21, 45, 8, SS_LEFT | WS_GROUP},
    {Edit, IDC_BOARD_SIZE, "", 96, 20, 13, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {Static, IDC_STATIC, "Kezdõ játékos:", 41, 40, 50, 8, SS_LEFT | WS_GROUP},
    // A list's height includes its dropped-down part.
    {ComboBox, IDC_START_SIDE, "", 96, 40, 30, 39,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {Static, IDC_STATIC, "Számítógép: ", 41, 60, 45, 8, SS_LEFT | WS_GROUP},
    {ComboBox, IDC_COMPUTER_SIDE, "", 96, 60, 30, 40,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
};

// Each list holds the two sides' letters. Both lists sort, so each shows
// "O" above "X" whatever the order of adding.
constexpr DialogInitEntry g_settingsListItems[] = {
    {IDC_START_SIDE, CB_ADDSTRING, SideLetter(Side::X)},
    {IDC_START_SIDE, CB_ADDSTRING, SideLetter(Side::O)},
    {IDC_COMPUTER_SIDE, CB_ADDSTRING, SideLetter(Side::O)},
    {IDC_COMPUTER_SIDE, CB_ADDSTRING, SideLetter(Side::X)},
};

} // namespace

constinit const DialogResource g_settingsDialog{
    .id = IDD_SETTINGS,
    .caption = "Beállítások",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .x = 0,
    .y = 0,
    .cx = 167,
    .cy = 111,
    .pointSize = 8,
    .faceName = "MS Sans Serif",
    .controls = g_settingsControls,
};

constinit const DialogInitResource g_settingsDialogInit{IDD_SETTINGS, g_settingsListItems};
