# Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) and prints a
# line for every top-level window that was mapped: "toplevel N own WxH"
# when its last minimum size equals the size of its first window geometry
# after that minimum was set, the size it showed itself at before the
# compositor gave it another (a window's own size changes with the scale
# where the compositor's fractional scale comes after its first frame), and
# its last maximum size is that too, and the last window
# geometry it committed, out of every state it was put in, is that size
# again; else "toplevel N min AxB max CxD geometry WxH last LxM".

function value(line, field,    args) {
    args = line
    sub(/^[^(]*\(/, "", args)
    sub(/\).*$/, "", args)
    split(args, parts, ", ")
    return parts[field]
}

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
    if (minimum[toplevel] == size && maximum[toplevel] == size &&
        last[toplevel] == size)
        print "toplevel", count, "own", size
    else
        print "toplevel", count, "min", minimum[toplevel], "max", maximum[toplevel], "geometry", size,
              "last", last[toplevel]
    delete geometry[toplevel]
}

# A request line: "[time]  -> object@id.request(arguments)"; the time may be
# padded with blanks. From libwayland 1.23 on (Debian 13) the object is
# written "interface#id", after the name of its queue.
/ -> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
    surface = object_of($0)
    toplevel = $0
    sub(/.*new id /, "", toplevel)
    sub(/\).*$/, "", toplevel)
    toplevelOf[surface] = toplevel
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
}
/ -> xdg_toplevel[@#][0-9]+\.destroy\(/ {
    object = object_of($0)
    finish(object)
}

END {
    for (toplevel in geometry)
        finish(toplevel)
}
