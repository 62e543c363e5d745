# Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) and prints a
# line for every top-level window that was mapped: "toplevel N own WxH"
# when its last minimum size equals the size of its first window geometry
# after that minimum was set, the size it showed itself at before the
# compositor gave it another (a window's own size changes with the scale
# where the compositor's fractional scale comes after its first frame), and
# its last maximum size is that too, the last window
# geometry it committed, out of every state it was put in, is that size
# again, and every frame it committed was drawn at the window geometry in
# effect with it (a buffer of that size in surface coordinates: its own
# divided by the buffer scale, or its viewport's destination), which is what
# the compositor takes the window's size for; else "toplevel N min AxB max
# CxD geometry WxH last LxM", and "drew WxH at a geometry of AxB" after it
# for the first frame that was not. One frame is let through: the first one
# after an acknowledged configure, drawn at the size of the frame before it,
# which Qt was still drawing when it applied the configure (Qt 6.4 under
# mutter, now and then under load); such frames are counted at the end of
# the line, "late N". weston ends the connection of a maximized window that
# commits one. With -v own_frames=1 every frame must be drawn at the
# window's own size, its first window geometry.

# The object of a request line, "interface@id" (or "interface#id"): the word
# after the arrow.
function object_of(line,    rest) {
    rest = line
    sub(/^.* -> /, "", rest)
    sub(/\..*$/, "", rest)
    return rest
}

function finish(toplevel,    size) {
    if (!(toplevel in geometry))
        return
    size = geometry[toplevel]
    ++count
    late = (toplevel in lateFrames) ? " late " lateFrames[toplevel] : ""
    if (minimum[toplevel] == size && maximum[toplevel] == size &&
        last[toplevel] == size && !(toplevel in misdrawn))
        print "toplevel", count, "own", size late
    else
        print "toplevel", count, "min", minimum[toplevel], "max", maximum[toplevel], "geometry", size,
              "last", last[toplevel], misdrawn[toplevel] late
    delete geometry[toplevel]
    delete misdrawn[toplevel]
    delete lateFrames[toplevel]
}

# A request line: "[time]  -> object@id.request(arguments)"; the time may be
# padded with blanks. From libwayland 1.23 on (Debian 13) the object is
# written "interface#id", after the name of its queue.
/ -> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
    toplevelOf[object_of($0)] = new_id($0)
}
/ -> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ {
    xdgOf[value($0, 2)] = new_id($0)
}
/ -> wl_shm_pool[@#][0-9]+\.create_buffer\(/ {
    bufferSize[new_id($0)] = value($0, 3) "x" value($0, 4)
}
/ -> wp_viewporter[@#][0-9]+\.get_viewport\(/ {
    surfaceOfViewport[new_id($0)] = value($0, 2)
}
# What a surface's next commit applies: the buffer attached, its scale, the
# viewport's destination, and for an xdg_surface its window geometry.
/ -> wl_surface[@#][0-9]+\.attach\(/ {
    attached[object_of($0)] = value($0, 1)
}
/ -> wl_surface[@#][0-9]+\.set_buffer_scale\(/ {
    scaleOf[object_of($0)] = value($0, 1)
}
/ -> wp_viewport[@#][0-9]+\.set_destination\(/ {
    object = surfaceOfViewport[object_of($0)]
    if (value($0, 1) > 0)
        destination[object] = value($0, 1) "x" value($0, 2)
    else
        delete destination[object]
}
/ -> wl_surface[@#][0-9]+\.commit\(/ {
    object = object_of($0)
    xdg = xdgOf[object]
    if (xdg in pendingGeometry) {
        inEffect[xdg] = pendingGeometry[xdg]
        delete pendingGeometry[xdg]
    }
    if (!(object in attached))
        next
    buffer = attached[object]
    delete attached[object]
    toplevel = toplevelOf[xdg]
    if (toplevel == "" || !(buffer in bufferSize) || toplevel in misdrawn)
        next
    if (object in destination) {
        drawn = destination[object]
    } else {
        split(bufferSize[buffer], extent, "x")
        scale = (object in scaleOf) ? scaleOf[object] : 1
        drawn = (extent[1] / scale) "x" (extent[2] / scale)
    }
    if (own_frames && (toplevel in geometry) && drawn != geometry[toplevel])
        misdrawn[toplevel] = "drew " drawn ", not its own size " geometry[toplevel]
    else if (drawn == inEffect[xdg])
        ;
    else if (acked[xdg] && drawn == lastDrawn[xdg])
        ++lateFrames[toplevel]
    else
        misdrawn[toplevel] = "drew " drawn " at a geometry of " inEffect[xdg]
    lastDrawn[xdg] = drawn
    acked[xdg] = 0
}
/ -> xdg_surface[@#][0-9]+\.ack_configure\(/ {
    acked[object_of($0)] = 1
}
/ -> xdg_toplevel[@#][0-9]+\.set_min_size\(/ {
    object = object_of($0)
    size = value($0, 1) "x" value($0, 2)
    if ((object in minimum) && minimum[object] != size)
        delete geometry[object]
    minimum[object] = size
}
/ -> xdg_toplevel[@#][0-9]+\.set_max_size\(/ {
    object = object_of($0)
    maximum[object] = value($0, 1) "x" value($0, 2)
}
/ -> xdg_surface[@#][0-9]+\.set_window_geometry\(/ {
    object = object_of($0)
    if (!(object in toplevelOf))
        next
    if (!(toplevelOf[object] in geometry))
        geometry[toplevelOf[object]] = value($0, 3) "x" value($0, 4)
    last[toplevelOf[object]] = value($0, 3) "x" value($0, 4)
    pendingGeometry[object] = value($0, 3) "x" value($0, 4)
}
# A destroyed surface's id is taken by the next one created, a cursor's as
# well (a compositor with a pointer).
/ -> wl_surface[@#][0-9]+\.destroy\(/ {
    delete xdgOf[object_of($0)]
}
/ -> xdg_toplevel[@#][0-9]+\.destroy\(/ {
    object = object_of($0)
    finish(object)
}

END {
    for (toplevel in geometry)
        finish(toplevel)
}
