#pragma once

// The toolkit's side of a window, on Qt widgets.

#include "toolkit/Wnd.h"
#include "toolkit/private/DeviceScale.h"

#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

class CAccessibleGrid;
class CClientArea;

// Held by the widgets that forward events to a CWnd; cleared when the
// window is destroyed, so that a widget waiting for deletion forwards
// nothing.
class CWindowLink {
public:
    CWnd* Owner() const { return m_pOwner; }
    void Link(CWnd* pOwner) { m_pOwner = pOwner; }
    // Sends command nID to the window, as its menu items and buttons do.
    void SendCommand(UINT nID) const;

private:
    CWnd* m_pOwner = nullptr;
};

class CWindowHost {
public:
    // owns: the top-level widget is deleted with the host; a control's host
    // leaves its widget to the dialog.
    CWindowHost(QWidget* widget, CWindowLink* link, bool owns);
    CWindowHost(const CWindowHost&) = delete;
    CWindowHost& operator=(const CWindowHost&) = delete;
    ~CWindowHost();

    QWidget* Widget() const { return m_widget; }
    CClientArea* Client() const { return m_client.data(); }
    void SetClient(CClientArea* client) { m_client = client; }

    // A frame's outer size counts the caption and borders that the window
    // manager adds around the widget, as the toolkit's metrics measure them
    // now; the menu bar takes its metric's height again, so that the client
    // area keeps the size the program asked for.
    void SetFrame(bool frame) { m_bFrame = frame; }
    QSize OuterExtra() const;
    void ApplyMenuBarHeight();

private:
    QPointer<QWidget> m_widget;
    CWindowLink* m_link;
    QPointer<CClientArea> m_client;
    bool m_bFrame = false;
    bool m_owns;
};

// The client area of a frame, drawn straight into the window's backing
// store, the one picture of the window there is. Every Qt paint event draws
// its whole area anew: the window's WM_PAINT handler paints it, and the
// calls a client context made outside a paint request, kept until a paint
// request paints over them, are painted again over that. A client context's
// drawing reaches the screen through such a paint of the area it touched,
// at once when the context is released. A part waiting to be painted
// (invalid) shows the paint request alone, as the window system the program
// was written for paints it after whatever was drawn there before. It takes the keyboard focus
// and hands key presses to the window as WM_KEYDOWN.
// Client pixels map to the window's device pixels from the device pixel
// nearest the area's corner (CDeviceScale), for the drawing and the presses
// alike.
class CClientArea : public QWidget, public CWindowLink {
public:
    // One drawing call of a client context, kept until a paint has put it
    // on screen: it paints in the area's device pixels.
    using Drawing = std::function<void(QPainter&, const CDeviceScale&)>;

    explicit CClientArea(QWidget* parent);

    // What assistive technology reads of the area; null for none.
    const CAccessibleGrid* AccessibleGrid() const { return m_pAccessibleGrid; }
    void SetAccessibleGrid(const CAccessibleGrid* grid) { m_pAccessibleGrid = grid; }

    // The painter of the paint request being served, in the area's device
    // pixels; null outside WM_PAINT.
    QPainter* PaintRequestPainter() const { return m_pPaintPainter; }
    const CDeviceScale& Scale() const { return m_scale; }
    void Invalidate();
    void Invalidate(const QRect& area);
    bool HasInvalidArea() const { return !m_invalid.isEmpty(); }
    // Has the invalid part painted now.
    void UpdateNow();

    // Keeps a client context's drawing call, which may have touched the
    // client pixels of rect (and paints every one of them when opaque), for
    // every paint of that part until a paint request paints over it.
    void Record(const QRect& touched, Drawing drawing, bool opaque);
    void Flush();

protected:
    // What a handler throws ends the program here rather than unwinding
    // through Qt, which does not allow it.
    void paintEvent(QPaintEvent* event) noexcept override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) noexcept override;
    void keyPressEvent(QKeyEvent* event) noexcept override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct RecordedDrawing {
        QRect touched;
        QRegion hidden; // painted over by paint requests since
        Drawing drawing;
    };

    CDeviceScale CurrentScale() const { return CDeviceScale(devicePixelRatioF()); }
    void PaintRequest(QPainter& painter);
    void ReplayRecorded(QPainter& painter, const QRegion& painted, const QRegion& invalid);
    void DropRecordedWithin(const QRegion& region);

    const CAccessibleGrid* m_pAccessibleGrid = nullptr;
    CDeviceScale m_scale;
    QRegion m_invalid;
    QRegion m_unflushed;
    std::vector<RecordedDrawing> m_recorded;
    QPainter* m_pPaintPainter = nullptr;
    bool m_bPainting = false;
};

// The Qt widget of a window, and the client area of a frame; null for no
// window, and for a window not created or already destroyed.
QWidget* AfxWidgetOf(const CWnd* pWnd);
CClientArea* AfxClientAreaOf(const CWnd* pWnd);

// Readies a top-level widget before it first shows: where the toolkit draws
// window decorations, it gets them and keeps its fixed size in every window
// state. Answers the room the decorations take inside the widget.
QMargins AfxPrepareTopLevel(QWidget* window, bool closeBox);

// Puts on screen whatever was drawn outside paint requests in any window,
// so that it is there before a modal box opens.
void AfxFlushClientDrawing();

// Converts between the toolkit's colours and Qt's.
inline QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The text of a window: a top-level window's title, a control's content.
void SetWidgetText(QWidget* widget, const QString& text);
QString WidgetText(const QWidget* widget);

// Both ways the whole text is converted, a NUL in it included.
inline QString ToQString(const CString& text) {
    return QString::fromUtf8(text.Str().data(), text.GetLength());
}
inline CString FromQString(const QString& text) {
    return CString(text.toStdString());
}
