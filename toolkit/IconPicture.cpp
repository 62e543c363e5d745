#include "toolkit/private/IconPicture.h"

#include "toolkit/IconPixels.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace {

QImage RenderDrawing(const char* drawing, int pixels) {
    QSvgRenderer renderer{QByteArray(drawing)};
    if (!renderer.isValid())
        return QImage();
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    return picture;
}

} // namespace

QImage AfxIconImage(const IconImageResource& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const IconPixel pixel = IconImagePixel(image, x, y);
            result.setPixel(x, y, qRgba(pixel.red, pixel.green, pixel.blue, pixel.alpha));
        }
    }
    return result;
}

QImage AfxIconPicture(const IconResource& icon, int pixels) {
    const IconImageResource* nearest = nullptr;
    for (const IconImageResource& image : icon.images) {
        if (image.width == pixels && image.height == pixels)
            return AfxIconImage(image);
        if (nearest == nullptr ||
            std::abs(image.width - pixels) < std::abs(nearest->width - pixels))
            nearest = &image;
    }
    if (icon.drawing != nullptr) {
        if (QImage drawn = RenderDrawing(icon.drawing, pixels); !drawn.isNull())
            return drawn;
    }
    if (nearest == nullptr)
        return QImage();
    return AfxIconImage(*nearest).scaled(pixels, pixels, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
}
