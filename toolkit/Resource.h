#pragma once

#include "toolkit/Types.h"

#include <span>

// Resources as data: the application object hands the toolkit the program's
// table (see CWinApp), and the toolkit looks resources up by id.

struct MenuItemResource {
    const char* text; // null for a separator
    UINT id;
};

struct MenuPopupResource {
    const char* text;
    std::span<const MenuItemResource> items;
};

struct MenuResource {
    UINT id;
    std::span<const MenuPopupResource> popups;
};

// Control classes of a dialog template.
enum class DialogControlClass { Button, Static, Edit, ComboBox };

struct DialogControlResource {
    DialogControlClass controlClass;
    int id; // -1 for a control nobody addresses
    const char* text;
    int x, y, cx, cy; // dialog units
    DWORD style;      // WS_CHILD | WS_VISIBLE are implied
    UINT image = 0;   // icon id of an SS_ICON static
};

struct DialogResource {
    UINT id;
    const char* caption;
    DWORD style;
    int x, y, cx, cy; // dialog units
    int pointSize;
    const char* faceName;
    std::span<const DialogControlResource> controls;
};

// One entry of a dialog-initialisation resource: a message sent to a control
// when its dialog opens, such as CB_ADDSTRING with an item's text.
struct DialogInitEntry {
    int controlId;
    UINT message;
    const char* text;
};

struct DialogInitResource {
    UINT dialogId;
    std::span<const DialogInitEntry> entries;
};

// One image of an icon, 4 bits per pixel with the standard 16-colour palette:
// each row holds one character a pixel, '0' to '9' and 'A' to 'F' for the
// palette index, '.' for a transparent pixel.
struct IconImageResource {
    int width;
    int height;
    std::span<const char* const> rows;
};

// The images of an icon, one for each size it was drawn at, and a drawing
// of its picture that scales to any size (SVG), or null for none.
struct IconResource {
    UINT id;
    std::span<const IconImageResource> images;
    const char* drawing = nullptr;
};

struct StringResource {
    UINT id;
    const char* text;
};

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionResource {
    UINT id;
    unsigned short fileVersion[4];
    unsigned short productVersion[4];
    DWORD fileFlagsMask;
    DWORD fileFlags;
    DWORD fileOS;
    DWORD fileType;
    DWORD fileSubtype;
    DWORD fileDate;
    const char* stringBlock;
    std::span<const VersionString> strings;
    unsigned short translationLanguage;
    unsigned short translationCodePage;
};

struct ResourceTable {
    std::span<const MenuResource> menus;
    std::span<const DialogResource> dialogs;
    std::span<const DialogInitResource> dialogInits;
    std::span<const IconResource> icons;
    std::span<const StringResource> strings;
    std::span<const VersionResource> versions;
};
