#include "desktop/video/WindowManager.h"

#include "desktop/Handle.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace desktop {
namespace {

/// A reply of xcb is the caller's to free.
template <class T>
void freeReply(T* reply) {
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc)
}

using Connection = Handle<xcb_connection_t, xcb_disconnect>;

xcb_atom_t atomOf(xcb_connection_t* connection, std::string_view name) {
    const Handle<xcb_intern_atom_reply_t, freeReply<xcb_intern_atom_reply_t>> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The 32-bit items of a property, or none where the window or the property is missing: a window that a window
/// manager left behind may be gone already.
std::vector<std::uint32_t> readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type) {
    constexpr std::uint32_t ENOUGH = 4096; // items, more than any window manager names
    const Handle<xcb_get_property_reply_t, freeReply<xcb_get_property_reply_t>> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, ENOUGH), nullptr));
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const std::span items(static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(std::uint32_t));
    return {items.begin(), items.end()};
}

} // namespace

bool hasFullscreenWindowManager() {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int skipped = 0; skipped < screenNumber && screen.rem > 0; ++skipped) {
        xcb_screen_next(&screen);
    }
    if (screen.rem == 0) {
        return false;
    }
    const xcb_window_t root = screen.data->root;
    const xcb_atom_t check = atomOf(connection.get(), "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = atomOf(connection.get(), "_NET_SUPPORTED");
    const xcb_atom_t fullscreen = atomOf(connection.get(), "_NET_WM_STATE_FULLSCREEN");
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || fullscreen == XCB_ATOM_NONE) {
        return false; // no window manager has ever said so on this display
    }
    // A window manager names on the root a window of its own, which names itself; one that has ended leaves the
    // root's name behind.
    const std::vector<std::uint32_t> named = readProperty(connection.get(), root, check, XCB_ATOM_WINDOW);
    if (named.empty()) {
        return false;
    }
    const std::vector<std::uint32_t> itself = readProperty(connection.get(), named.front(), check, XCB_ATOM_WINDOW);
    if (itself.empty() || itself.front() != named.front()) {
        return false;
    }
    const std::vector<std::uint32_t> atoms = readProperty(connection.get(), root, supported, XCB_ATOM_ATOM);
    return std::ranges::find(atoms, fullscreen) != atoms.end();
}

} // namespace desktop
