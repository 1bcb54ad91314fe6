#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the job list after Ambrell ended without closing: how many
// files of the list left behind had not been converted, with Restore and
// Discard.
class RestoreBar : public QFrame
{
    Q_OBJECT
public:
    explicit RestoreBar(QWidget *parent);
    Q_DISABLE_COPY_MOVE(RestoreBar)

    // Shows the bar for a list with `unconverted` files not converted.
    void offer(qsizetype unconverted);
    QString message() const;

signals:
    void restoreChosen();
    void discardChosen();

private:
    QLabel *m_message;
    QPushButton *m_restoreButton;
    QPushButton *m_discardButton;
};
