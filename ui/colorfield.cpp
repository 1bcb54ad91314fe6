/*
 * Ties a colour text box to a button beside it. Every text change parses the text with
 * parseColorValue, redraws the button's swatch and, for unreadable text, turns the box pink and
 * puts the problem in its tooltip. Clicking the button opens a colour dialog, and a picked colour
 * is written back as text, which sets off the same check. The constructor runs the check once, so
 * the starting text is marked too.
 */
#include "ui/colorfield.h"

#include "convert/filters/colorvalue.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The swatch: the colour over a light and dark check (so that its alpha
// shows); "random" as four colours; nothing readable as a cross.
QIcon swatch(const ColorValue &value, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    const QRect all(QPoint(0, 0), size);
    // Squares are half the width plus one pixel so that odd sizes are covered: at 14 pixels, half
    // is 7 and each square is 8 wide.
    const int half = size.width() / 2;
    if (value.random) {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect((i % 2) * half, (i / 2) * half, half + 1, half + 1), colours[i]);
    } else if (value.valid) {
        // Two grey squares on white form the check; a colour whose alpha is below 255 is drawn
        // over them, so the check shows through.
        p.fillRect(QRect(0, 0, half, half), Qt::lightGray);
        p.fillRect(QRect(half, half, half + 1, half + 1), Qt::lightGray);
        p.fillRect(all, QColor(value.red, value.green, value.blue, value.alpha));
    } else {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(all.topLeft(), all.bottomRight());
        p.drawLine(all.topRight(), all.bottomLeft());
    }
    p.setPen(Qt::darkGray);
    // Shrunk by one pixel so that the border line falls inside the pixmap.
    p.drawRect(all.adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

// Parented to the edit, so it is destroyed along with it. The edit's own tooltip and palette are
// captured here, before check changes them.
ColorField::ColorField(QLineEdit *edit, QToolButton *button)
    : QObject(edit), m_edit(edit), m_button(button), m_toolTip(edit->toolTip()),
      m_normal(edit->palette())
{
    m_button->setToolTip(tr("Choose a colour"));
    m_button->setIconSize(QSize(14, 14));
    connect(m_edit, &QLineEdit::textChanged, this, &ColorField::check);
    connect(m_button, &QToolButton::clicked, this, &ColorField::choose);
    check();
}

void ColorField::check()
{
    const ColorValue value = parseColorValue(m_edit->text());
    m_button->setIcon(swatch(value, m_button->iconSize()));
    // Marked at once, so that a typo is seen before a run, not as "Error" after it.
    m_edit->setProperty("colorProblem", value.problem);
    m_edit->setToolTip(value.valid ? m_toolTip : value.problem);
    // Each check starts again from the saved palette, so fixing the text removes the pink.
    QPalette palette = m_normal;
    if (!value.valid) {
        palette.setColor(QPalette::Base, QColor(255, 214, 214));
        palette.setColor(QPalette::Text, Qt::black);
    }
    m_edit->setPalette(palette);
}

void ColorField::choose()
{
    const ColorValue value = parseColorValue(m_edit->text());
    QColorDialog dialog(m_edit->window());
    dialog.setObjectName(QStringLiteral("colorDialog"));
    dialog.setWindowTitle(m_edit->accessibleName());
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    // For random or unreadable text the dialog keeps its own starting colour.
    if (value.valid && !value.random)
        dialog.setCurrentColor(QColor(value.red, value.green, value.blue, value.alpha));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor picked = dialog.selectedColor();
    // Setting the text fires textChanged, which runs check and updates the swatch.
    m_edit->setText(colorValueText(picked.red(), picked.green(), picked.blue(), picked.alpha()));
}
