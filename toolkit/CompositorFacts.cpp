#include "toolkit/private/CompositorFacts.h"

#include <QGuiApplication>
#include <QScreen>

#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client-protocol.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Version 4 tells the output's name.
constexpr uint32_t g_nOutputVersion = 4;

struct Reading {
    CompositorFacts facts;
    std::vector<wl_output*> outputs;
};

void OnGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                const char*, const char*, int32_t) {
    auto* output = static_cast<CompositorOutput*>(data);
    output->x = x;
    output->y = y;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t, int32_t height, int32_t) {
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<CompositorOutput*>(data)->modeHeight = height;
}

void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, int32_t factor) {
    static_cast<CompositorOutput*>(data)->scale = factor;
}

void OnName(void* data, wl_output*, const char* name) {
    static_cast<CompositorOutput*>(data)->name = name;
}

void OnDescription(void*, wl_output*, const char*) {}

const wl_output_listener g_outputListener = {OnGeometry, OnMode, OnDone,
                                             OnScale,    OnName, OnDescription};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    auto* reading = static_cast<Reading*>(data);
    if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0)
        reading->facts.bServerSideDecorations = true;
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        const uint32_t bound = std::min(version, g_nOutputVersion);
        reading->outputs.push_back(
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, bound)));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener g_registryListener = {OnGlobal, OnGlobalRemove};

CompositorFacts ReadFacts() {
    Reading reading;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return reading.facts;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &g_registryListener, &reading);
    wl_display_roundtrip(display); // the globals
    // Each output's listener writes into its own record, which stays where
    // it is from here on.
    reading.facts.outputs.resize(reading.outputs.size());
    for (size_t k = 0; k < reading.outputs.size(); ++k)
        wl_output_add_listener(reading.outputs[k], &g_outputListener, &reading.facts.outputs[k]);
    wl_display_roundtrip(display); // what each output tells of itself
    for (wl_output* output : reading.outputs) {
        if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output);
        else
            wl_output_destroy(output);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return reading.facts;
}

} // namespace

const CompositorFacts& AfxCompositorFacts() {
    static const CompositorFacts facts =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? ReadFacts()
                                                                             : CompositorFacts{};
    return facts;
}

namespace {

// Whether output is the one Qt shows as screen.
bool IsOutputOf(const CompositorOutput& output, const QScreen& screen) {
    const QString name = screen.name();
    if (!output.name.empty() && !name.isEmpty())
        return output.name == name.toStdString();
    const QPoint corner = screen.geometry().topLeft();
    return output.x == corner.x() && output.y == corner.y();
}

// The logical height of output, which Qt reports as height.
int LogicalHeight(const CompositorOutput& output, int height) {
    if (output.scale <= 1 || output.modeHeight != height)
        return height;
    return output.modeHeight / output.scale;
}

} // namespace

int AfxLogicalScreenHeight(const QScreen& screen) {
    const int height = screen.geometry().height();
    const std::vector<CompositorOutput>& outputs = AfxCompositorFacts().outputs;
    if (outputs.size() == 1)
        return LogicalHeight(outputs.front(), height);
    std::optional<int> least;
    for (const CompositorOutput& output : outputs) {
        if (IsOutputOf(output, screen))
            least = std::min(least.value_or(height), LogicalHeight(output, height));
    }
    return least.value_or(height);
}
