#include "toolkit/IconLoader.h"

#include <QPixmap>

#include <cstdlib>

namespace {

// The standard 16-colour palette of 4-bit images.
constexpr QRgb g_palette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QRgb PixelColour(char code) {
    if (code >= '0' && code <= '9')
        return g_palette[code - '0'];
    if (code >= 'A' && code <= 'F')
        return g_palette[code - 'A' + 10];
    return qRgba(0, 0, 0, 0); // '.' and anything unknown: transparent
}

} // namespace

QImage AfxIconImage(const IconImageResource& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    for (int y = 0; y < image.height && y < static_cast<int>(image.rows.size()); ++y) {
        const char* row = image.rows[static_cast<size_t>(y)];
        for (int x = 0; x < image.width && row[x] != '\0'; ++x)
            result.setPixel(x, y, PixelColour(row[x]));
    }
    return result;
}

QIcon AfxLoadIcon(UINT id) {
    QIcon icon;
    if (const IconResource* resource = AfxFindIcon(id)) {
        for (const IconImageResource& image : resource->images)
            icon.addPixmap(QPixmap::fromImage(AfxIconImage(image)));
    }
    return icon;
}

QImage AfxLoadIconImage(UINT id, int size) {
    const IconResource* resource = AfxFindIcon(id);
    if (resource == nullptr || resource->images.empty())
        return QImage();
    const IconImageResource* best = &resource->images.front();
    for (const IconImageResource& image : resource->images) {
        if (std::abs(image.width - size) < std::abs(best->width - size))
            best = &image;
    }
    return AfxIconImage(*best);
}
