/*
 * A label whose minimum width hint is capped and whose painting elides the text to the contents
 * width. Layouts may shrink it while text() keeps the whole string.
 */
#include "ui/elidedlabel.h"

#include <QPainter>
#include <QStyle>

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a few letters; the rest is elided.
    const QSize whole = QLabel::minimumSizeHint();
    // With an average character of 7 px the hint is at most 56 px; a shorter text keeps its own
    // smaller width.
    return {std::min(whole.width(), fontMetrics().averageCharWidth() * 8), whole.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
