#include "res/Resources.h"

#include "res/ProductVersion.h"
#include "res/ResourceIds.h"
#include "toolkit/Codes.h"

namespace {

using enum DialogControlClass;

constexpr DialogControlResource g_aboutControls[] = {
    {Static, IDC_STATIC, "", 11, 17, 20, 20, SS_ICON, IDR_BOARDFRAME},
    {Static, IDC_STATIC, g_pszAboutVersionLine, 40, 10, 119, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {Static, IDC_STATIC, "Get five in a row to win", 40, 25, 119, 8, SS_LEFT | WS_GROUP},
    {Button, IDOK, "OK", 178, 7, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
};

} // namespace

constinit const DialogResource g_aboutDialog{
    .id = IDD_ABOUT,
    .caption = "About Vornu",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .x = 0,
    .y = 0,
    .cx = 217,
    .cy = 55,
    .pointSize = 8,
    .faceName = "MS Sans Serif",
    .controls = g_aboutControls,
};
