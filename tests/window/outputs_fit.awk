# Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) and prints a
# line for every output a top-level window's surface entered: "fits WxH in
# AxB" when the window geometry it had then (or, before it sent one, the
# first it sent) lies within the output's logical size, its current mode
# over its scale, else "exceeds WxH beyond AxB". The log may hold several
# connections of the one program: an output whose bound object is released
# is forgotten, so that a connection ended early (the toolkit's own) does
# not stand for the one the windows live on.

# The object an event or a request line is about, "interface@id" (or
# "interface#id", libwayland 1.23 on): for an event the word the line starts
# with after its time, for a request the word after the arrow.
function object_of(line,    rest) {
    rest = line
    if (rest ~ / -> /)
        sub(/^.* -> /, "", rest)
    else
        sub(/^\[[^]]*\] */, "", rest)
    sub(/\..*$/, "", rest)
    sub(/^.* /, "", rest)
    return rest
}

function id_of(object) {
    sub(/^[a-z_0-9]*[@#]/, "", object)
    return object
}

/ wl_output[@#][0-9]+\.geometry\(/ {
    output = id_of(object_of($0))
    scale[output] = 1
    delete mode[output]
}
/ wl_output[@#][0-9]+\.mode\(/ {
    if (value($0, 1) % 2 == 1)
        mode[id_of(object_of($0))] = value($0, 2) "x" value($0, 3)
}
/ wl_output[@#][0-9]+\.scale\(/ {
    scale[id_of(object_of($0))] = value($0, 1)
}
/ -> wl_output[@#][0-9]+\.release\(/ {
    output = id_of(object_of($0))
    delete mode[output]
    delete scale[output]
}
/ -> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ {
    surfaceOfXdg[new_id($0)] = value($0, 2)
}
/ -> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
    toplevelSurface[surfaceOfXdg[object_of($0)]] = 1
}
/ -> xdg_surface[@#][0-9]+\.set_window_geometry\(/ {
    surface = surfaceOfXdg[object_of($0)]
    size = value($0, 3) "x" value($0, 4)
    geometry[surface] = size
    for (k = 1; k <= waiting[surface]; ++k)
        judge(size, waitingOutput[surface, k])
    waiting[surface] = 0
}
# A destroyed surface's id is taken by the next one created.
/ -> wl_surface[@#][0-9]+\.destroy\(/ {
    surface = object_of($0)
    delete toplevelSurface[surface]
    delete geometry[surface]
    waiting[surface] = 0
}
/ wl_surface[@#][0-9]+\.enter\(/ {
    surface = object_of($0)
    if (!(surface in toplevelSurface))
        next
    output = value($0, 1)
    sub(/^[a-z_0-9]*[@#]/, "", output)
    if (surface in geometry)
        judge(geometry[surface], output)
    else
        waitingOutput[surface, ++waiting[surface]] = output
}

function judge(size, output,    own, logical, width, height) {
    if (!(output in mode)) {
        print "exceeds " size " beyond an output that told no mode"
        return
    }
    split(size, own, "x")
    split(mode[output], logical, "x")
    width = logical[1] / scale[output]
    height = logical[2] / scale[output]
    print (own[1] <= width && own[2] <= height ? "fits " size " in " : "exceeds " size " beyond ") \
        width "x" height
}
