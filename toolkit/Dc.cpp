#include "toolkit/Dc.h"

#include "toolkit/Codes.h"
#include "toolkit/Wnd.h"
#include "toolkit/private/DeviceScale.h"
#include "toolkit/private/WindowHost.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

// Paints on a client area, in its device pixels. A paint request's context
// paints at once, on the painter of the paint being served, and only there;
// a client context's calls are kept by the area and painted by the paint
// that its release asks for, so that contexts may be open on one window at
// the same time and their calls keep their order.
class CSurfacePainter {
public:
    CSurfacePainter(CClientArea* area, bool paintRequest)
        : m_area(area), m_bPaintRequest(paintRequest) {}
    CSurfacePainter(const CSurfacePainter&) = delete;
    CSurfacePainter& operator=(const CSurfacePainter&) = delete;

    ~CSurfacePainter() {
        if (!m_bPaintRequest && m_area)
            m_area->Flush();
    }

    bool IsActive() const { return !m_area.isNull(); }

    // Runs or keeps one drawing call, which may touch the client pixels of
    // touched; an opaque one paints all of them.
    void Paint(const QRect& touched, CClientArea::Drawing drawing, bool opaque = false) {
        if (!m_area)
            return;
        if (!m_bPaintRequest) {
            m_area->Record(touched, std::move(drawing), opaque);
            return;
        }
        if (QPainter* painter = m_area->PaintRequestPainter()) {
            painter->save();
            drawing(*painter, m_area->Scale());
            painter->restore();
        }
    }

private:
    QPointer<CClientArea> m_area;
    bool m_bPaintRequest;
};

namespace {

// The pixels of a one-pixel line from one point to the next, without the
// end point.
QPolygon LinePixels(QPoint from, QPoint to) {
    QPolygon pixels;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint point = from;
    while (point != to) {
        pixels << point;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            point.ry() += stepY;
        }
    }
    return pixels;
}

// A one-pixel line without its end point, in whole device pixels of the
// same width all along: a row or column of client pixels covers the device
// pixels of those client pixels along the line and the pen's width across
// it, from the device edge where they start; any other line steps through
// the device pixels between its ends.
void PaintThinLine(QPainter& painter, const CDeviceScale& scale, QPoint from, QPoint to,
                   const QColor& colour) {
    const int width = scale.PenWidth(1);
    if (from.x() == to.x() || from.y() == to.y()) {
        const QPolygon pixels = LinePixels(from, to);
        if (pixels.isEmpty())
            return;
        const QRect span = scale.Rect(pixels.boundingRect());
        const QRect line = from.y() == to.y()
                               ? QRect(span.left(), span.top(), span.width(), width)
                               : QRect(span.left(), span.top(), width, span.height());
        painter.fillRect(line, colour);
        return;
    }
    const QPoint deviceFrom = scale.Point(from).toPoint();
    const QPoint deviceTo = scale.Point(to).toPoint();
    for (const QPoint& pixel : LinePixels(deviceFrom, deviceTo))
        painter.fillRect(QRect(pixel, QSize(width, width)), colour);
}

// What a fresh context has selected: a black one-pixel pen and the white
// brush.
const CPen& StockPen() {
    static const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    return pen;
}

const CBrush& StockBrush() {
    static const CBrush brush(RGB(255, 255, 255));
    return brush;
}

} // namespace

CDC::CDC(std::unique_ptr<CSurfacePainter> painter)
    : m_pPainter(std::move(painter)), m_pPenSelected(&StockPen()), m_pBrushSelected(&StockBrush()) {
}

CDC::~CDC() = default;

const CPen* CDC::SelectObject(const CPen* pPen) {
    const CPen* previous = m_pPenSelected;
    m_pPenSelected = pPen;
    m_nPenWidth = pPen->GetWidth() < 1 ? 1 : pPen->GetWidth();
    m_crPen = pPen->GetColor();
    return previous;
}

const CBrush* CDC::SelectObject(const CBrush* pBrush) {
    const CBrush* previous = m_pBrushSelected;
    m_pBrushSelected = pBrush;
    m_crBrush = pBrush->GetColor();
    return previous;
}

void CDC::FillRect(const RECT* pRect, const CBrush* pBrush) {
    const QRect rect(QPoint(pRect->left, pRect->top), QPoint(pRect->right - 1, pRect->bottom - 1));
    if (rect.isEmpty())
        return;
    const QColor colour = ToQColor(pBrush->GetColor());
    m_pPainter->Paint(
        rect,
        [rect, colour](QPainter& painter, const CDeviceScale& scale) {
            painter.fillRect(scale.Rect(rect), colour);
        },
        true);
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    const QPoint from(m_ptCurrent.x, m_ptCurrent.y);
    const QPoint to(x, y);
    m_ptCurrent = CPoint(x, y);
    if (!m_pPainter->IsActive())
        return FALSE;
    const QRect touched =
        QRect(from, to).normalized().adjusted(-m_nPenWidth, -m_nPenWidth, m_nPenWidth, m_nPenWidth);
    const QColor colour = ToQColor(m_crPen);
    const int penWidth = m_nPenWidth;
    m_pPainter->Paint(touched,
                      [from, to, colour, penWidth](QPainter& painter, const CDeviceScale& scale) {
                          if (penWidth == 1) {
                              PaintThinLine(painter, scale, from, to, colour);
                          } else {
                              painter.setPen(QPen(colour, scale.PenWidth(penWidth), Qt::SolidLine,
                                                  Qt::RoundCap, Qt::RoundJoin));
                              painter.drawLine(scale.Point(from), scale.Point(to));
                          }
                      });
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (!m_pPainter->IsActive())
        return FALSE;
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    const QRect touched = box.adjusted(-m_nPenWidth, -m_nPenWidth, m_nPenWidth, m_nPenWidth);
    const QColor pen = ToQColor(m_crPen);
    const QColor brush = ToQColor(m_crBrush);
    const int clientPenWidth = m_nPenWidth;
    m_pPainter->Paint(touched, [x1, y1, x2, y2, pen, brush,
                                clientPenWidth](QPainter& painter, const CDeviceScale& scale) {
        const int penWidth = scale.PenWidth(clientPenWidth);
        painter.setPen(QPen(pen, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(brush);
        // The outline runs inside the box, whose last column and row stay
        // outside the figure as a rectangle's right and bottom edges do:
        // the pen's centre line is inset by half its width.
        // A box narrower than the pen keeps at least its centre.
        const qreal ratio = scale.Ratio();
        const QRectF device(std::min(x1, x2) * ratio, std::min(y1, y2) * ratio,
                            std::abs(x2 - x1) * ratio, std::abs(y2 - y1) * ratio);
        const qreal inset =
            std::min(penWidth / 2.0, std::min(device.width(), device.height()) / 2.0);
        painter.drawEllipse(device.adjusted(inset, inset, -inset, -inset));
    });
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd)
    : CDC(std::make_unique<CSurfacePainter>(AfxClientAreaOf(pWnd), true)) {}

CClientDC::CClientDC(CWnd* pWnd)
    : CDC(std::make_unique<CSurfacePainter>(AfxClientAreaOf(pWnd), false)) {}
