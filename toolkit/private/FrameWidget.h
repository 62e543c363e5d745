#pragma once

// The Qt window of a CFrameWnd.

#include "toolkit/private/WindowHost.h"

#include <QMainWindow>

class CFrameWidget : public QMainWindow, public CWindowLink {
public:
    CFrameWidget() = default;

    // Builds the menu bar from a menu resource; each item sends its command
    // to the frame, and opening a popup enables exactly the items some
    // handler along the command route takes.
    void BuildMenuBar(UINT nIDResource, int height);
    void UpdateMenuItems(QMenu* popup);

protected:
    void closeEvent(QCloseEvent* event) noexcept override;
};
