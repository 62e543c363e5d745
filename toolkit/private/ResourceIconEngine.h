#pragma once

// An icon of the resource table as Qt draws icons.

#include "toolkit/Resource.h"

#include <QIconEngine>

// Gives Qt the icon's picture at exactly the device pixels it asks for,
// whatever the device pixel ratio; the sizes it tells the window system
// the icon comes in are those of its images.
class CResourceIconEngine : public QIconEngine {
public:
    explicit CResourceIconEngine(const IconResource& icon) : m_icon(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    const IconResource& m_icon; // the resource table lives as long as the program
};
