/*
 * Turns a stream of X events into one time, that of a new window's first real paint. The
 * constructor asks the server to report windows created on the root, handle() attaches a damage
 * object to each and grows a box around what is drawn, and waitForPaintedWindow() reads the pixels
 * back once that box covers the window. The map from window id to drawing state links these steps
 * and is kept between calls until reset() empties it.
 */
#include "paintwatch.h"

#include "monotonic.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// xcb allocates replies and errors with malloc, so they must be released with free() and not
// delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template<class T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

PaintWatch::PaintWatch()
{
    // Even a failed xcb_connect returns a connection object, so the destructor can disconnect
    // after any of the early returns below, which leave m_ok false.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        std::fprintf(stderr, "paint watch: cannot open the display\n");
        return;
    }
    const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "paint watch: the X server has no DAMAGE extension\n");
        return;
    }
    // The server assigns extension event numbers at run time, so the type handle() compares with
    // is built from the base it reported.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The server takes no other DAMAGE request before this one.
    Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(m_connection,
            xcb_damage_query_version(
                    m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waiting for the check means the selection is in force when the constructor returns: a window
    // created after that is reported.
    Reply<xcb_generic_error_t> error(xcb_request_check(m_connection,
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
    if (error) {
        std::fprintf(stderr, "paint watch: cannot watch the root window\n");
        return;
    }
    m_ok = true;
}

PaintWatch::~PaintWatch()
{
    xcb_disconnect(m_connection);
}

void PaintWatch::reset()
{
    // Windows of earlier processes, destroyed or not yet, are no longer
    // followed; their damage objects go with them.
    m_windows.clear();
}

std::uint32_t PaintWatch::handle(const void *event)
{
    const auto *generic = static_cast<const xcb_generic_event_t *>(event);
    // The top bit marks events sent by a client with SendEvent and is no part of the type.
    const std::uint8_t type = generic->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto *created = static_cast<const xcb_create_notify_event_t *>(event);
        if (created->parent != m_root)
            return 0;
        Watched watched;
        watched.damage = xcb_generate_id(m_connection);
        watched.width = created->width;
        watched.height = created->height;
        watched.forgetDrawing();
        xcb_damage_create(m_connection, watched.damage, created->window,
                XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Polling for events does not send buffered requests. Without the flush the damage object
        // could come into being after the first frame was drawn, and that frame would go
        // unreported.
        xcb_flush(m_connection);
        m_windows[created->window] = watched;
        return 0;
    }
    if (type == XCB_DESTROY_NOTIFY) {
        m_windows.erase(static_cast<const xcb_destroy_notify_event_t *>(event)->window);
        return 0;
    }
    if (type != m_damageEvent)
        return 0;
    const auto *damage = static_cast<const xcb_damage_notify_event_t *>(event);
    const auto found = m_windows.find(damage->drawable);
    if (found == m_windows.end())
        return 0;
    Watched &w = found->second;
    w.width = damage->geometry.width;
    w.height = damage->geometry.height;
    // For a 400x300 window the box starts at left 400, top 300, right 0, bottom 0. A drawing of
    // 400x200 at the origin leaves bottom at 200, so 0 is returned; one of 400x100 at y 200 brings
    // it to 300 and completes the window.
    w.left = std::min<int>(w.left, damage->area.x);
    w.top = std::min<int>(w.top, damage->area.y);
    w.right = std::max(w.right, damage->area.x + damage->area.width);
    w.bottom = std::max(w.bottom, damage->area.y + damage->area.height);
    if (w.left > 0 || w.top > 0 || w.right < w.width || w.bottom < w.height)
        return 0;
    return damage->drawable;
}

std::optional<std::int64_t> PaintWatch::waitForPaintedWindow(int timeoutMs)
{
    const std::int64_t deadline = monotonicNs() + std::int64_t(timeoutMs) * 1'000'000;
    pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    for (;;) {
        // The time of an event is when it had been read off the connection.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // Taken before handle() and the image round trip, so that neither adds to the measured
            // time.
            const std::int64_t readNs = monotonicNs();
            const std::uint32_t window = handle(event);
            std::free(event);
            if (!window)
                continue;
            Watched &watched = m_windows.at(window);
            if (hasInk(window, watched))
                return readNs;
            ++m_oneColourFills;
            watched.forgetDrawing();
        }
        // A broken connection yields no more events, and poll() could return at once each time, so
        // the loop ends here instead of spinning until the deadline.
        if (xcb_connection_has_error(m_connection))
            return std::nullopt;
        const std::int64_t left = deadline - monotonicNs();
        if (left <= 0)
            return std::nullopt;
        // Rounded up to whole milliseconds: 2.5 ms left waits 3, and less than 1 ms waits 1 rather
        // than polling with a timeout of 0.
        poll(&fd, 1, int(left / 1'000'000) + 1);
    }
}

bool PaintWatch::hasInk(std::uint32_t window, const Watched &watched)
{
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                    std::uint16_t(watched.width), std::uint16_t(watched.height), ~0u),
            nullptr));
    if (!image || image->depth != 24)
        return false;
    const auto *data = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(image.get()));
    const int words = xcb_get_image_data_length(image.get()) / 4;
    // At depth 24 the pixels are read as 32-bit words whose top byte carries no colour, so it is
    // masked off. One pixel that differs from the first is enough.
    return std::any_of(data, data + words,
            [&](std::uint32_t pixel) { return (pixel & 0xffffff) != (data[0] & 0xffffff); });
}
