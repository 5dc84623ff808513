#pragma once

#include <QApplication>

#include <cstdint>

// The application object of the benchmark: tells when a frame of one watched
// window has been painted.
//
// Qt Widgets paints a top-level window when its QWindow gets an Expose event
// (the first frame on X11, once the window is mapped) or when it or its QWindow
// gets an UpdateRequest (every later frame): the dirty widgets get their Paint
// events, draw into the backing store, and the backing store is flushed to the
// window. A frame counts once such a delivery has returned, painted at least
// one widget and left the window exposed; the X server is then asked for a
// round trip, so that it has taken the flushed image in before the frame is
// stamped.
class FrameClockApplication : public QApplication
{
    Q_OBJECT

public:
    FrameClockApplication(int &argc, char **argv);

    void watch(QWidget *window);
    // When the last frame began (its Expose or UpdateRequest was delivered)
    // and when it was done.
    std::int64_t lastFrameStartNs() const { return m_lastFrameStartNs; }
    std::int64_t lastFrameNs() const { return m_lastFrameNs; }
    int frames() const { return m_frames; }

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void framePainted(qint64 ns);

private:
    void syncWithServer();

    QWidget *m_window = nullptr;
    int m_depth = 0;
    int m_paints = 0;
    int m_frames = 0;
    std::int64_t m_startNs = 0;
    std::int64_t m_lastFrameStartNs = 0;
    std::int64_t m_lastFrameNs = 0;
};
