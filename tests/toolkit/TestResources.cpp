/*
 * Builds the test application's resources as constant tables that refer to one another from the
 * bottom up: items to popups to the menu, controls to dialogs, list entries to the form's initial
 * contents. Each table therefore stands above the one that names it. The function at the end
 * gathers the outermost tables into one object and hands out a reference to it.
 */
#include "tests/toolkit/TestResources.h"

#include "toolkit/Codes.h"

namespace {

using enum DialogControlClass;

constexpr MenuItemResource g_fileItems[] = {
    {"&New", ID_TEST_NEW},
    {nullptr, 0},
    {"E&xit", ID_APP_EXIT},
};
constexpr MenuItemResource g_optionItems[] = {{"&Unhandled...", ID_TEST_UNHANDLED}};
constexpr MenuItemResource g_helpItems[] = {{"&About...", ID_APP_ABOUT}};
constexpr MenuPopupResource g_framePopups[] = {
    {"&File", g_fileItems},
    {"&Options", g_optionItems},
    {"&Help", g_helpItems},
};
constexpr MenuResource g_menus[] = {{IDR_TEST_FRAME, g_framePopups}};

// OK first, so that the form opens on it.
constexpr DialogControlResource g_formControls[] = {
    {Button, IDOK, "OK", 15, 90, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {Button, IDCANCEL, "Cancel", 100, 90, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {Static, -1, "Number:", 41, 21, 45, 8, SS_LEFT | WS_GROUP},
    {Edit, IDC_TEST_NUMBER, "", 96, 20, 13, 12,
     ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {ComboBox, IDC_TEST_LIST, "", 96, 40, 30, 39,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {ComboBox, IDC_TEST_OTHER_LIST, "", 96, 60, 30, 40,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
};
// The button sits in the middle of its 112 by 34 box: 40 + 32 / 2 = 56 across and 10 + 14 / 2 = 17
// down.
constexpr DialogControlResource g_aboutControls[] = {
    {Button, IDOK, "OK", 40, 10, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
};
// DS_SETFONT goes with the point size and typeface that both dialogs below give.
constexpr DWORD g_nBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DialogResource g_dialogs[] = {
    {IDD_TEST_FORM, "Form", g_nBoxStyle, 0, 0, 167, 111, 8, "MS Sans Serif", g_formControls},
    {IDD_TEST_ABOUT, "About", g_nBoxStyle, 0, 0, 112, 34, 8, "MS Sans Serif", g_aboutControls},
};

// Added unsorted: each list shows "O" above "X".
constexpr DialogInitEntry g_formListItems[] = {
    {IDC_TEST_LIST, CB_ADDSTRING, "X"},
    {IDC_TEST_LIST, CB_ADDSTRING, "O"},
    {IDC_TEST_OTHER_LIST, CB_ADDSTRING, "O"},
    {IDC_TEST_OTHER_LIST, CB_ADDSTRING, "X"},
};
// The entries are tied to the form by its dialog ID and to its lists by their control IDs, so a
// changed ID must change in both places.
constexpr DialogInitResource g_dialogInits[] = {{IDD_TEST_FORM, g_formListItems}};

} // namespace

const ResourceTable& ToolkitTestResources() {
    // Built on the first call, so that a global object's constructor in another source file can
    // already use it, whatever order the files' globals are initialised in.
    static const ResourceTable table{
        .menus = g_menus,
        .dialogs = g_dialogs,
        .dialogInits = g_dialogInits,
        .icons = {},
        .strings = {},
        .versions = {},
    };
    return table;
}
