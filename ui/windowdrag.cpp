#include "ui/windowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window) {}

void WindowDrag::watch(QWidget *part)
{
    part->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a press on a watched part itself: one that a child (a link,
        // a button) passed up to its watched parent starts nothing.
        const QPoint global = mouse->globalPosition().toPoint();
        QWidget *hit = m_window->childAt(m_window->mapFromGlobal(global));
        if (watched == (hit ? hit : m_window) && mouse->button() != Qt::RightButton) {
            // The window manager or compositor moves it where it can: under
            // Wayland a client cannot place its own window at all. Where it
            // cannot (no such window manager, offscreen), the window follows
            // the mouse itself.
            QWindow *handle = m_window->windowHandle();
            if (handle && handle->startSystemMove())
                break;
            m_anchor = mouse->globalPosition().toPoint();
            m_dragging = true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const QPoint p = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            m_window->move(m_window->pos() + p - m_anchor);
            m_anchor = p;
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
