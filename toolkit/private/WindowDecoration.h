#pragma once

// The caption and border of a top-level window, drawn by the toolkit where
// the window system leaves them to the program.

#include <QMargins>
#include <QStyleOptionTitleBar>
#include <QWidget>

// Lies under everything else the window holds and fills it: a border of the
// sizing-frame metrics and, inside its top edge, a caption of the caption
// metric with the window's icon, its title and, for a window with a system
// menu, a close box. There is no minimize or maximize box, and the border
// does not resize. Dragging the caption moves the window. On the full
// screen the window shows neither.
class CWindowDecoration : public QWidget {
public:
    // True on a window system whose windows carry no decoration but what the
    // program draws (Wayland without server-side decorations, where a
    // window's own size must include it).
    static bool IsDrawnByToolkit();

    // Gives window a decoration and makes its contents margins leave room
    // for it; answers those margins. Call it before the window first shows.
    static QMargins Attach(QWidget* window, bool closeBox);

    // What the caption holds, as window hints: the title, and with a system
    // menu the close box.
    Qt::WindowFlags CaptionFlags() const { return m_captionFlags; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CWindowDecoration(QWidget* window, bool closeBox);

    static QMargins Margins();
    QStyleOptionTitleBar CaptionOption() const;
    QStyle::SubControl CaptionControlAt(QPoint point) const;

    Qt::WindowFlags m_captionFlags;
    bool m_bClosePressed = false;
};
