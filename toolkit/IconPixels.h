#pragma once

#include "toolkit/Resource.h"
#include "toolkit/Types.h"

// The pixels of an icon resource's images, as plain data: for the toolkit's
// icons and for tools that write the images out as files.

// The standard 16-colour palette of 4-bit images.
constexpr COLORREF g_acrIconPalette[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// The palette index a pixel code of an icon row names; -1 for '.' and any
// other code, which are transparent.
constexpr int IconPaletteIndex(char code) {
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}

struct IconPixel {
    BYTE red, green, blue, alpha;
};

// Pixel (x, y) of an image: opaque in its palette colour, or transparent
// where the code names none, beyond a short row and below the last row.
constexpr IconPixel IconImagePixel(const IconImageResource& image, int x, int y) {
    constexpr IconPixel transparent{0, 0, 0, 0};
    if (y < 0 || y >= static_cast<int>(image.rows.size()) || x < 0 || x >= image.width)
        return transparent;
    const char* row = image.rows[static_cast<size_t>(y)];
    for (int i = 0; i < x; ++i) {
        if (row[i] == '\0')
            return transparent;
    }
    const int index = IconPaletteIndex(row[x]);
    if (index < 0)
        return transparent;
    const COLORREF colour = g_acrIconPalette[index];
    return {static_cast<BYTE>(GetRValue(colour)), static_cast<BYTE>(GetGValue(colour)),
            static_cast<BYTE>(GetBValue(colour)), 255};
}
