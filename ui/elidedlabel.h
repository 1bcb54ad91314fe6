#pragma once

#include <QLabel>

// A one-line label that shortens its text with "…" when space runs out,
// instead of clipping it or widening the window. text() stays whole.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
