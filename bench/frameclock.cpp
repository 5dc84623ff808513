/*
 * Times each painted frame of the watched window, from its outermost Expose or UpdateRequest to
 * the X server's reply after the delivery.
 */
#include "frameclock.h"

#include "monotonic.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

void syncWithServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    // The focus itself is discarded: X handles a connection's requests in order, so this reply
    // means the earlier ones were processed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

bool FrameClock::paintsWindow(QObject *receiver, QEvent *event)
{
    if (!m_window)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->window() == m_window)
        ++m_paints;
    return (type == QEvent::Expose || type == QEvent::UpdateRequest)
            && (receiver == static_cast<QObject *>(m_window)
                    || receiver == static_cast<QObject *>(m_window->windowHandle()));
}

void FrameClock::frameBegins()
{
    // Deliveries can nest: depths 1, 2, 1, 0 make one frame, timed from the first.
    if (m_depth++ == 0) {
        m_paints = 0;
        m_startNs = monotonicNs();
    }
}

void FrameClock::frameEnds()
{
    // The decrement stands first so that each call undoes its frameBegins(), even when no frame
    // counts.
    if (--m_depth != 0 || m_paints == 0 || !m_window->windowHandle()
            || !m_window->windowHandle()->isExposed())
        return;
    syncWithServer();
    m_lastFrameStartNs = m_startNs;
    m_lastFrameNs = monotonicNs();
    ++m_frames;
    if (m_onFrame)
        m_onFrame();
}
