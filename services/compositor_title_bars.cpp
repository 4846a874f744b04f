// Asks the compositor for its globals (one round trip, well under a
// millisecond) before Qt connects to it.
#include "services/compositor_title_bars.h"

#include <cstring>

#include <dlfcn.h>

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

// libwayland-client, opened only where a Wayland display is there to ask:
// linked, it would be loaded at every start, under X11 too.
struct WaylandClient {
    void *library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    decltype(&wl_display_connect) connect = Find<decltype(&wl_display_connect)>("wl_display_connect");
    decltype(&wl_display_roundtrip) roundtrip = Find<decltype(&wl_display_roundtrip)>("wl_display_roundtrip");
    decltype(&wl_display_disconnect) disconnect =
        Find<decltype(&wl_display_disconnect)>("wl_display_disconnect");
    decltype(&wl_proxy_marshal_flags) marshal =
        Find<decltype(&wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
    decltype(&wl_proxy_get_version) version = Find<decltype(&wl_proxy_get_version)>("wl_proxy_get_version");
    decltype(&wl_proxy_add_listener) addListener =
        Find<decltype(&wl_proxy_add_listener)>("wl_proxy_add_listener");
    decltype(&wl_proxy_destroy) destroy = Find<decltype(&wl_proxy_destroy)>("wl_proxy_destroy");
    const wl_interface *registryInterface = Find<const wl_interface *>("wl_registry_interface");

    WaylandClient() = default;
    WaylandClient(const WaylandClient &) = delete;
    WaylandClient &operator=(const WaylandClient &) = delete;
    ~WaylandClient()
    {
        if (library != nullptr) {
            dlclose(library);
        }
    }
    [[nodiscard]] bool Usable() const
    {
        return connect != nullptr && roundtrip != nullptr && disconnect != nullptr && marshal != nullptr &&
               version != nullptr && addListener != nullptr && destroy != nullptr &&
               registryInterface != nullptr;
    }

private:
    template <typename Symbol> Symbol Find(const char *name) const
    {
        return library != nullptr ? reinterpret_cast<Symbol>(dlsym(library, name)) : nullptr;
    }
};

bool CompositorOffersTitleBars()
{
    const WaylandClient wayland;
    if (!wayland.Usable()) {
        return false;
    }
    wl_display *display = wayland.connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool offered = false;
    static const wl_registry_listener kListener{&NoteGlobal, &IgnoreRemovedGlobal};
    // wl_display_get_registry and wl_registry_add_listener, spelled out, as
    // their inline forms need the library linked.
    auto *displayProxy = reinterpret_cast<wl_proxy *>(display);
    wl_proxy *registry = wayland.marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, wayland.registryInterface,
                                         wayland.version(displayProxy), 0, nullptr);
    if (registry != nullptr) {
        wayland.addListener(registry,
                            reinterpret_cast<void (**)()>(const_cast<wl_registry_listener *>(&kListener)),
                            &offered);
        wayland.roundtrip(display);
        wayland.destroy(registry);
    }
    wayland.disconnect(display);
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
