#include "res/Resources.h"

#include "res/ResourceIds.h"
#include "toolkit/Codes.h"

namespace {

constexpr MenuItemResource kGameItems[] = {
    {"&Uj", ID_GAME_NEW},
    {nullptr, 0},
    {"Kilép", ID_APP_EXIT},
};

constexpr MenuItemResource kSettingsItems[] = {
    {"Beállítás...", ID_SETTINGS},
};

constexpr MenuItemResource kHelpItems[] = {
    {"&About Vornu...", ID_APP_ABOUT},
};

constexpr MenuPopupResource kBoardFramePopups[] = {
    {"&Játszma", kGameItems},
    {"Beállítás", kSettingsItems},
    {"&Help", kHelpItems},
};

} // namespace

constinit const MenuResource g_boardFrameMenu{IDR_BOARDFRAME, kBoardFramePopups};
