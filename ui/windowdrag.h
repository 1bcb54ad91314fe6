#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a window by dragging: through the window manager's own move
// (QWindow::startSystemMove), else by exactly the mouse's movement while any button but the
// right one is held on one of the watched parts of it. A press that lands on
// an unwatched child of a watched part does not drag.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    explicit WindowDrag(QWidget *window);
    void watch(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_anchor;
};
