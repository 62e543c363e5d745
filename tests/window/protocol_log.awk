# The fields of a Wayland client's protocol log (WAYLAND_DEBUG=client) that
# the window tests' checks read; loaded before each of them (awk -f).

# The field-th argument of a request or an event line.
function value(line, field,    args) {
    args = line
    sub(/^[^(]*\(/, "", args)
    sub(/\).*$/, "", args)
    split(args, parts, ", ")
    return parts[field]
}

# The object named by a request's new id, "interface@id" (or "#id").
function new_id(line,    id) {
    id = line
    sub(/.*new id /, "", id)
    sub(/[,)].*$/, "", id)
    return id
}
