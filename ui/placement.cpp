/*
 * Two helpers for where windows open, both of which place by a screen's available area rather than
 * its whole area.
 */
#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    // The parent's screen, else the primary one. With neither, the window stays where it is.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For example, an area of 0,0 1920×1040 and an 800×600 window give 560,220.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QPoint topRightOfPrimaryScreen(QSize size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A primary monitor need not start at x = 0: place by its own area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QPoint(area.x() + area.width() - size.width() - 5, area.y() + 5);
}
