#include "frameclock.h"

#include "monotonic.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

FrameClockApplication::FrameClockApplication(int &argc, char **argv) : QApplication(argc, argv)
{ }

void FrameClockApplication::watch(QWidget *window)
{
    m_window = window;
}

bool FrameClockApplication::notify(QObject *receiver, QEvent *event)
{
    if (!m_window)
        return QApplication::notify(receiver, event);

    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->window() == m_window)
        ++m_paints;

    const bool drivesPainting = (type == QEvent::Expose || type == QEvent::UpdateRequest)
            && (receiver == static_cast<QObject *>(m_window)
                    || receiver == static_cast<QObject *>(m_window->windowHandle()));
    if (!drivesPainting)
        return QApplication::notify(receiver, event);

    if (m_depth++ == 0) {
        m_paints = 0;
        m_startNs = monotonicNs();
    }
    const bool result = QApplication::notify(receiver, event);
    if (--m_depth == 0 && m_paints > 0 && m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
        syncWithServer();
        m_lastFrameStartNs = m_startNs;
        m_lastFrameNs = monotonicNs();
        ++m_frames;
        emit framePainted(m_lastFrameNs);
    }
    return result;
}

void FrameClockApplication::syncWithServer()
{
    auto *x11 = nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
