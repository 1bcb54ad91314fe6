#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class QLineEdit;
class QToolButton;

// A colour box of the filter tabs: the typed text, checked as the encoder
// reads colours at every change (an unreadable one is marked, and its
// tooltip says why), and a button beside it that shows the colour and opens
// the colour dialog.
class ColorField : public QObject
{
    Q_OBJECT
public:
    // `button` shows the swatch; both stay the caller's to place.
    ColorField(QLineEdit *edit, QToolButton *button);
    Q_DISABLE_COPY_MOVE(ColorField)

    // Opens the colour dialog at the current colour; a colour picked is
    // written into the box.
    void choose();

private:
    void check();

    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_toolTip; // the box's own, shown while its colour is readable
    QPalette m_normal;
};
