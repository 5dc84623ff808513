// firstpaint PROGRAM [ARGUMENT...]
//
// Starts PROGRAM and ends as soon as a window it made has been painted, so
// that the time a run of this takes (hyperfine) is the time from the start of
// a program to its first frame on the screen. No Debian tool waits for a
// first paint: xdotool search --sync polls until a window is there, and
// --onlyvisible sees it mapped, not painted.
//
// As a compositor is, this X client is told of every window made on the
// screen and, through the X DAMAGE extension, of every drawing into it. Qt
// paints a whole window at its first frame by putting its backing store's
// image into it, so a window counts as painted once drawings have covered its
// whole area and it shows more than one colour: now and then a window that has
// just been mapped is filled with black before Qt paints it.
//
// PROGRAM is then killed and not waited for: its ending takes a millisecond or
// two, which are no part of its start (bench/run leaves a pause between runs).
// The time of a run takes in this program's own start and the reading back of
// the window, the same for a program and its bare window.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

extern char **environ;

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template<class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// What has been drawn into a window: the bounding box of the drawings.
struct Drawing {
    int left = INT16_MAX, top = INT16_MAX, right = 0, bottom = 0;
};

bool showsMoreThanOneColour(
        xcb_connection_t *connection, xcb_window_t window, const xcb_rectangle_t &geometry)
{
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry.width,
                    geometry.height, ~0u),
            nullptr));
    if (!image || image->depth != 24)
        return false;
    const auto *pixels = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    return std::any_of(pixels, pixels + count,
            [&](std::uint32_t pixel) { return ((pixel ^ pixels[0]) & 0xffffff) != 0; });
}

pid_t program = 0;

// A program that paints nothing within the time is stopped, and the run fails.
void giveUp(int)
{
    kill(program, SIGKILL);
    _exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstpaint PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_query_extension_reply_t *damage = xcb_connection_has_error(connection)
            ? nullptr
            : xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "firstpaint: no X display with the DAMAGE extension\n");
        return 1;
    }
    // The server takes no other DAMAGE request before this one.
    std::free(xcb_damage_query_version_reply(connection,
            xcb_damage_query_version(
                    connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(xcb_request_check(connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));

    if (posix_spawnp(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::signal(SIGALRM, giveUp);
    alarm(10);

    std::map<xcb_window_t, Drawing> windows;
    bool painted = false;
    while (!painted) {
        const Reply<xcb_generic_event_t> event(xcb_wait_for_event(connection));
        if (!event)
            break;
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection);
            windows[created->window] = {};
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            const auto found = windows.find(drawn->drawable);
            if (found == windows.end())
                continue;
            Drawing &d = found->second;
            d.left = std::min<int>(d.left, drawn->area.x);
            d.top = std::min<int>(d.top, drawn->area.y);
            d.right = std::max(d.right, drawn->area.x + drawn->area.width);
            d.bottom = std::max(d.bottom, drawn->area.y + drawn->area.height);
            if (d.left > 0 || d.top > 0 || d.right < drawn->geometry.width
                    || d.bottom < drawn->geometry.height)
                continue;
            // Held while the window is read back, so that what the program does
            // after its first frame does not slow the reading down.
            kill(program, SIGSTOP);
            painted = showsMoreThanOneColour(connection, drawn->drawable, drawn->geometry);
            if (!painted) {
                d = {}; // a fill in one colour
                kill(program, SIGCONT);
            }
        }
    }
    kill(program, SIGKILL);
    return painted ? 0 : 1;
}
