#include "toolkit/private/ResourceIconEngine.h"

#include "toolkit/private/IconPicture.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

void CResourceIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int side = std::min(rect.width(), rect.height());
    QPixmap picture = pixmap(QSize(side, side) * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QPixmap CResourceIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    return QPixmap::fromImage(AfxIconPicture(m_icon, std::min(size.width(), size.height())));
}

QSize CResourceIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
}

QList<QSize> CResourceIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const IconImageResource& image : m_icon.images)
        sizes.append(QSize(image.width, image.height));
    return sizes;
}

QString CResourceIconEngine::key() const {
    return QStringLiteral("AfxResourceIcon");
}

QIconEngine* CResourceIconEngine::clone() const {
    return new CResourceIconEngine(m_icon);
}
