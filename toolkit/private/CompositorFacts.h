#pragma once

// What a Wayland compositor offers and reports about its outputs, read on a
// connection of the toolkit's own. Toolkit sources only.

#include <string>
#include <vector>

class QScreen;

struct CompositorOutput {
    std::string name; // empty before version 4 of wl_output
    // The top-left corner in the compositor's space, as wl_output's
    // geometry tells it; xdg-output, from which Qt takes a screen's
    // position, reports the same corner.
    int x = 0;
    int y = 0;
    int modeHeight = 0; // of the current mode, in device pixels
    int scale = 1;      // device pixels to a logical pixel, as wl_output tells it
};

struct CompositorFacts {
    // The compositor draws decorations for the windows that ask
    // (zxdg_decoration_manager_v1).
    bool bServerSideDecorations = false;
    std::vector<CompositorOutput> outputs;
};

// The facts of the session's compositor, read once; empty outside Wayland
// or where no connection can be made.
const CompositorFacts& AfxCompositorFacts();

// The height of screen in the logical pixels windows are measured in. Qt
// takes a screen's size from xdg-output, which a compositor may report in
// device pixels (mutter's default layout at a scale of 2 reports the mode's
// 1536 rows as the logical height, with wl_output.scale 2): where the
// logical height is the mode's while the scale is above 1, the mode's
// height over the scale is the real one. The screen is found among the
// outputs by its name where the compositor names them (wl_output version 4),
// else by its top-left corner (mutter 43 offers version 3); where several
// match, as mirrored outputs do, the least of their heights is answered, so
// that a window of that height fits each.
int AfxLogicalScreenHeight(const QScreen& screen);
