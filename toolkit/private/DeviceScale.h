#pragma once

// Client-area pixels on the device pixels of a screen whose device pixel
// ratio may be any factor.

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <algorithm>
#include <cmath>

// The program draws in client pixels; what it draws lands on whole device
// pixels. A pixel edge of the client area maps to the nearest device pixel
// edge, so neighbouring areas share their device edges; at ratio 1 both
// grids are the same.
class CDeviceScale {
public:
    explicit CDeviceScale(qreal ratio = 1.0) : m_ratio(ratio) {}

    qreal Ratio() const { return m_ratio; }

    int Edge(int clientEdge) const { return static_cast<int>(std::lround(clientEdge * m_ratio)); }
    QPointF Point(QPoint client) const { return QPointF(client) * m_ratio; }

    // The device pixels of the client pixels of rect, edges snapped.
    QRect Rect(const QRect& rect) const {
        return QRect(QPoint(Edge(rect.left()), Edge(rect.top())),
                     QPoint(Edge(rect.right() + 1) - 1, Edge(rect.bottom() + 1) - 1));
    }

    // Every device pixel that some part of region covers.
    QRegion Cover(const QRegion& region) const {
        QRegion covered;
        for (const QRect& rect : region) {
            const int left = static_cast<int>(std::floor(rect.left() * m_ratio));
            const int top = static_cast<int>(std::floor(rect.top() * m_ratio));
            const int right = static_cast<int>(std::ceil((rect.right() + 1) * m_ratio));
            const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * m_ratio));
            covered |= QRect(left, top, right - left, bottom - top);
        }
        return covered;
    }

    // The client pixel whose device pixels, from its snapped edge to the
    // next one, hold the device pixel: the inverse of Edge, so that a press
    // lands in the client pixel that is drawn there.
    int ClientPixel(int device) const {
        int client = static_cast<int>(std::floor((device + 0.5) / m_ratio));
        while (client > 0 && Edge(client) > device)
            --client;
        while (Edge(client + 1) <= device)
            ++client;
        return client;
    }

    // The device pixel at which an area lies whose corner is at a point in
    // the window's client pixels: the nearest device pixel edge, as Qt
    // places a widget on a window's device pixels.
    QPoint Origin(QPoint windowPoint) const {
        return QPoint(Edge(windowPoint.x()), Edge(windowPoint.y()));
    }

    // The device pixels an area of client size needs.
    QSize Size(QSize client) const {
        return QSize(static_cast<int>(std::ceil(client.width() * m_ratio)),
                     static_cast<int>(std::ceil(client.height() * m_ratio)));
    }

    // The smallest size of at least client whose width and height are
    // whole numbers of device pixels (client itself at a whole ratio; at
    // 1.25 a multiple of 4, at 1.5 of 2), and the largest of at most
    // client. A compositor that scales by a fraction places a surface on
    // the device pixel nearest its corner and rounds its far edges the same
    // way: only a surface of whole device pixels shows its buffer pixel for
    // pixel wherever it lies.
    QSize WholeSizeAbove(QSize client) const {
        return QSize(WholeLength(client.width(), 1), WholeLength(client.height(), 1));
    }
    QSize WholeSizeBelow(QSize client) const {
        return QSize(WholeLength(client.width(), -1), WholeLength(client.height(), -1));
    }

    // A pen's width in whole device pixels, never less than one, so that a
    // line keeps the same width wherever it lies.
    int PenWidth(int clientWidth) const {
        return std::max(1, static_cast<int>(std::lround(clientWidth * m_ratio)));
    }

private:
    // Compositors scale by a number of 120ths, so a whole length is at most
    // 119 pixels away.
    int WholeLength(int client, int step) const {
        for (int length = client; length > 0 && std::abs(length - client) < 120; length += step) {
            const qreal device = length * m_ratio;
            if (std::abs(device - std::round(device)) < 1e-6)
                return length;
        }
        return client;
    }

    qreal m_ratio;
};
