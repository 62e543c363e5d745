#include "res/Resources.h"

#include "res/ResourceIds.h"
#include "toolkit/Codes.h"

namespace {

constexpr MenuItemResource g_gameItems[] = {
    {"&Uj", ID_GAME_NEW},
    {nullptr, 0},
    {"Kilép", ID_APP_EXIT},
};

constexpr MenuItemResource g_settingsItems[] = {
    {"Beállítás...", ID_SETTINGS},
};

constexpr MenuItemResource g_helpItems[] = {
    {"&About Vornu...", ID_APP_ABOUT},
};

constexpr MenuPopupResource g_boardFramePopups[] = {
    {"&Játszma", g_gameItems},
    {"Beállítás", g_settingsItems},
    {"&Help", g_helpItems},
};

} // namespace

constinit const MenuResource g_boardFrameMenu{IDR_BOARDFRAME, g_boardFramePopups};
