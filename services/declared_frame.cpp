// The declared frame: one property read on the X server, or Qt's figure.
#include "services/declared_frame.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// The X11 frame extents as the manager set them, in device pixels: left,
// right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    constexpr std::string_view kName = "_NET_FRAME_EXTENTS";
    // The request only looks the name up (the 1 means only if it exists), so a server where nobody
    // has used it answers XCB_ATOM_NONE. XCB replies are allocated with malloc and belong to the
    // caller, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(kName.size()), kName.data()),
            nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // A missing property has another type and fails here. The request's length of 4 counts 32-bit
    // units, so a full answer is 16 bytes; a shorter one would leave the copy below reading past
    // its end.
    if (!property || property->type != XCB_ATOM_CARDINAL || property->format != 32 ||
        xcb_get_property_value_length(property.get()) != 4 * 4) {
        return std::nullopt;
    }
    std::array<uint32_t, 4> extents{};
    std::memcpy(extents.data(), xcb_get_property_value(property.get()), sizeof extents);
    // QMargins takes left, top, right, bottom, so the middle two swap: extents 1, 2, 30, 4 become
    // QMargins(1, 30, 2, 4).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

} // namespace

std::optional<QMargins> DeclaredFrame(const QWindow &window)
{
    // (The offscreen platform offers the X11 interface without a connection.)
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        // winId() creates the native window if there is none yet.
        const std::optional<QMargins> extents = FrameExtents(x11->connection(), window.winId());
        if (!extents) {
            return std::nullopt;
        }
        // The server counts device pixels and Qt logical ones: at a ratio of 1.5, a 37 pixel title
        // bar becomes 25.
        const double ratio = window.devicePixelRatio();
        const auto scaled = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
        return QMargins(scaled(extents->left()), scaled(extents->top()), scaled(extents->right()),
                        scaled(extents->bottom()));
    }
    const QMargins margins = window.frameMargins();
    // Four zeros count as no answer here, whereas on X11 a property holding four zeros is returned
    // as a frame of zero width.
    return margins.isNull() ? std::nullopt : std::optional(margins);
}
