#pragma once

// A top-level window of fixed size that still takes every size the window
// system gives it.

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// A window of fixed size keeps its own size, and what it holds keeps the
// size it has there, whatever size the window system gives the window.
// Under Wayland, a compositor that
// maximizes the window or puts it on the full screen names the size the
// window must take, and ends the connection of a window that draws at
// another: the window takes that size, and its contents stay at their own
// size in the middle of it, the rest in the ground colour, until the state
// ends. In the normal state the compositor only suggests a size (a tile's,
// or the one it remembers from before a quick run of states, which may be
// the full screen's), and the window keeps its own: a tiling compositor
// then shows it inside its tile, a floating one takes its size. The
// compositor is told that the window has that one size, as its smallest and
// its largest. Elsewhere
// the window system keeps the window at the size it is told, and the
// window is simply of fixed size.
class CFixedSizeWindow : public QObject {
public:
    // Readies window, whose decorations take margins inside it, before it
    // first shows.
    static void Attach(QWidget* window, const QMargins& decoration);

    // Gives window its own size, decorations included.
    static void SetSize(QWidget* window, QSize size);
    static bool IsFixed(const QWidget* window);
    // The window's own size where it is fixed, else its size.
    static QSize Size(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFixedSizeWindow(QWidget* window, const QMargins& decoration);

    static CFixedSizeWindow* Of(const QWidget* window);
    // The size the window shows at where the compositor leaves it its own:
    // its own size, in whole device pixels.
    QSize ShownSize() const;
    // After the device pixel ratio changed, the shown size again.
    void TakeRatio();
    // A size given that is no whole number of device pixels, made one.
    void TakeWholeSize();
    void PlaceContents();
    // The margins the decorations take in the window's present state.
    QMargins Decoration() const;
    // Once the window system's queued events are in, gives the window its
    // own size back if the normal state finds it at another.
    void KeepOwnSizeSoon();
    void KeepOwnSize();
    // Tells the compositor the window's own size as its largest, once it can.
    void SendLargestSize();
    // Tells the compositor the window geometry Qt has for the window, always
    // or where it has not been told this size yet, once the window has drawn.
    void SendGeometry(bool bAlways);
    // The room around the contents, in the ground colour.
    void PaintGround();
    // Whether an event of type that would draw the widget now waits, posted
    // to receiver again, until Qt has handed the widget the size its window
    // already has on the window system; nRounds counts the rounds it has
    // waited.
    bool PutOffDrawing(QObject* receiver, QEvent::Type type, int& nRounds);

    QWidget* m_window;
    QPointer<QObject> m_watchedHandle; // the window's QWindow, once watched
    QMargins m_decoration;
    QSize m_size;         // empty until the window is given its own size
    QSize m_shown;        // the size shown where the compositor leaves it its own
    QSize m_sentGeometry; // the window geometry's size last sent here
    bool m_bKeepQueued = false;
    bool m_bLargestToSend = false;
    bool m_bDrawn = false;   // drawn since it was last shown
    int m_nExposeRounds = 0; // the rounds an expose has waited for the window's size
    int m_nUpdateRounds = 0; // those an update request has
};
