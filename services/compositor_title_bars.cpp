// Asks the compositor for its globals (one round trip, well under a
// millisecond) before Qt connects to it.
#include "services/compositor_title_bars.h"

#include <cstring>

#include <QByteArray>
#include <QtGlobal>
#include <wayland-client.h>

namespace {

void NoteGlobal(void *data, wl_registry * /*registry*/, uint32_t /*name*/, const char *interface,
                uint32_t /*version*/)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool *>(data) = true;
    }
}

void IgnoreRemovedGlobal(void * /*data*/, wl_registry * /*registry*/, uint32_t /*name*/) {}

bool CompositorOffersTitleBars()
{
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool offered = false;
    static const wl_registry_listener kListener{&NoteGlobal, &IgnoreRemovedGlobal};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

// Whether Qt is to run on Wayland: as the user asks, or, when nobody asks,
// wherever a Wayland display is there to connect to.
bool QtRunsOnWayland()
{
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        return false;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("wayland");
}

} // namespace

void PreferCompositorTitleBars()
{
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || !QtRunsOnWayland()) {
        return;
    }
    if (CompositorOffersTitleBars()) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
}
