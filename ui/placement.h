#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Places a window in the middle of the available area of the screen that
// its parent window is on (the primary screen without a parent), not over
// the parent.
void centreOnScreen(QWidget *window);

// The top-left corner for a window of `size` 5 pixels in from the top and
// right edges of the primary screen's available area.
QPoint topRightOfPrimaryScreen(QSize size);
