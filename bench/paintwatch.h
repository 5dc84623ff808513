#pragma once

#include <cstdint>
#include <map>
#include <optional>

struct xcb_connection_t;

// Sees, from outside a program, when its window is first painted: a client of
// the X server of its own that is told of every window made on the screen
// (SubstructureNotify on the root window) and, through the X DAMAGE
// extension, of every drawing into each of them. Qt paints a window by putting
// its backing store's image into it, the whole window at the first frame. A
// window counts as painted once the drawing into it covers its whole area and
// what it shows, read back from the server, is more than one colour; the time
// is when the watch read the event of the drawing that did it. Now and then
// (about one start-up in a few hundred) the server fills a window that has
// just been mapped with one colour before Qt has painted it; such a fill is
// not a paint, and is counted apart.
class PaintWatch
{
public:
    PaintWatch();
    ~PaintWatch();
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    // Whether the display could be opened and has the DAMAGE extension; said
    // on stderr when not.
    bool ok() const { return m_ok; }

    // Forgets the windows seen so far: only windows made after this count.
    void reset();
    // Waits up to timeoutMs for a window made since reset() to be painted all
    // over; when it was (CLOCK_MONOTONIC, ns), or nothing.
    std::optional<std::int64_t> waitForPaintedWindow(int timeoutMs);
    // The drawings that covered a window in one colour, since the watch began.
    int oneColourFills() const { return m_oneColourFills; }

private:
    struct Watched {
        std::uint32_t damage = 0;
        // The window's size, and the bounding box of what has been drawn.
        int width = 0, height = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        void forgetDrawing()
        {
            left = width;
            top = height;
            right = bottom = 0;
        }
    };
    // Handles one event; the window whose area it completed, or 0.
    std::uint32_t handle(const void *event);
    // Whether the window shows more than one colour.
    bool hasInk(std::uint32_t window, const Watched &watched);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    bool m_ok = false;
    std::map<std::uint32_t, Watched> m_windows;
    int m_oneColourFills = 0;
};
