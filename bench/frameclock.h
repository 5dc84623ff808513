#pragma once

#include <QApplication>

#include <cstdint>
#include <functional>

// Tells when a frame of one watched window has been painted.
//
// Qt Widgets paints a top-level window when its QWindow gets an Expose event
// (the first frame on X11, once the window is mapped) or when it or its QWindow
// gets an UpdateRequest (every later frame): the dirty widgets get their Paint
// events, draw into the backing store, and the backing store is flushed to the
// window. A frame counts once such a delivery has returned, painted at least
// one widget and left the window exposed; the X server is then asked for a
// round trip, so that it has taken the flushed image in before the frame is
// stamped.
//
// The clock sees the events in the application object's notify(), which
// FrameClockApplication below overrides for it.
class FrameClock
{
public:
    void watch(QWidget *window) { m_window = window; }
    // Called once after each frame.
    void setOnFrame(std::function<void()> onFrame) { m_onFrame = std::move(onFrame); }

    // When the last frame began (its Expose or UpdateRequest was delivered)
    // and when it was done.
    std::int64_t lastFrameStartNs() const { return m_lastFrameStartNs; }
    std::int64_t lastFrameNs() const { return m_lastFrameNs; }
    int frames() const { return m_frames; }

    // Whether the event, about to be delivered, paints the watched window; if
    // it does, frameBegins() and frameEnds() are to be called around its
    // delivery.
    bool paintsWindow(QObject *receiver, QEvent *event);
    void frameBegins();
    void frameEnds();

private:
    QWidget *m_window = nullptr;
    std::function<void()> m_onFrame;
    int m_depth = 0;
    int m_paints = 0;
    int m_frames = 0;
    std::int64_t m_startNs = 0;
    std::int64_t m_lastFrameStartNs = 0;
    std::int64_t m_lastFrameNs = 0;
};

// An application object of the class Application (QApplication, or a
// program's own) with a frame clock in its notify().
template<class Application> class FrameClockApplication : public Application
{
public:
    FrameClockApplication(int &argc, char **argv) : Application(argc, argv) { }

    FrameClock &clock() { return m_clock; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_clock.paintsWindow(receiver, event))
            return Application::notify(receiver, event);
        m_clock.frameBegins();
        const bool result = Application::notify(receiver, event);
        m_clock.frameEnds();
        return result;
    }

private:
    FrameClock m_clock;
};
